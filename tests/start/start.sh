#!/usr/bin/env bash
# Starting the program as users do: its command line without a display, the
# headless command it suggests, and scripts/run.sh called from another folder:
#   tests/start/start.sh <path of omq> <source folder> [artifacts folder]
# Exits 77 (skipped) when Xvfb, xvfb-run or xdotool are missing.
set -uo pipefail

omq="$(realpath "${1:?path of omq}")"
source_dir="$(realpath "${2:?source folder}")"
artifacts="$(realpath -m "${3:-$PWD/start-artifacts}")"
source "$(dirname "$0")/../x11.sh"

step="start"
fail() {
  mkdir -p "$artifacts"
  [[ -n "${DISPLAY:-}" ]] && import -window root "$artifacts/start-failure.png" 2>/dev/null &&
    echo "start: screenshot saved at $artifacts/start-failure.png"
  keep_logs "$artifacts" start
  echo "start: FAILED at '$step': $*"
  exit 1
}

# The program with no display of any kind.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

step="--help"
out=$(headless "$omq" --help 2>"$work/err"); rc=$?
[[ $rc -eq 0 ]] || fail "--help ended with $rc: $(cat "$work/err")"
[[ "$out" == Usage:* ]] || fail "--help does not start with the usage: $out"
for word in "chart files" "omq.ini" "--version"; do
  [[ "$out" == *"$word"* ]] || fail "--help does not mention $word: $out"
done
[[ ! -s "$work/err" ]] || fail "--help wrote to stderr: $(cat "$work/err")"

step="--version"
out=$(headless "$omq" --version 2>&1); rc=$?
[[ $rc -eq 0 && "$out" == "Omnira Biorhythm Quendar 2.0" ]] || fail "--version gave $rc: $out"

step="unknown option"
out=$(headless "$omq" --no-such-option 2>&1 >/dev/null); rc=$?
[[ $rc -eq 1 && "$out" == *"no-such-option"* ]] || fail "an unknown option gave $rc: $out"

step="a folder with files named as libraries"
# The program takes its libraries from the system only: files of the same
# names in the folder it is started from are never loaded.
mkdir -p "$work/libraries"
for lib in $(ldd "$omq" | awk '/=>/ { print $1 }'); do
  : >"$work/libraries/$lib"
done
out=$(cd "$work/libraries" && headless "$omq" --version 2>&1); rc=$?
[[ $rc -eq 0 && "$out" == "Omnira Biorhythm Quendar 2.0" ]] || fail "started among such files, --version gave $rc: $out"

step="no display"
out=$(cd "$work" && headless "$omq" "a chart.omq" 2>&1 >/dev/null); rc=$?
[[ $rc -eq 1 ]] || fail "without a display the program ended with $rc: $out"
for tool in Xvfb xvfb-run xdotool import; do
  command -v "$tool" >/dev/null || { echo "start: $tool is not installed; the rest is skipped"; exit 77; }
done
[[ "$out" == *"headless with: xvfb-run "* ]] || fail "no xvfb-run command suggested: $out"

step="the suggested command"
# Run as the message says, from the same folder; the chart file it names
# does not exist, so the program starts and says "File not found.".
suggested="${out##*headless with: }"
(cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash -c "exec $suggested" >"$work/omq.log" 2>&1) &
runner=$!
pid=""
for _ in $(seq 1 200); do
  pid=$(pgrep -f -n -x -- "$omq a chart.omq") && [[ -n "$pid" ]] && break
  sleep 0.1
done
[[ -n "$pid" ]] || { kill "$runner" 2>/dev/null; fail "the program did not start: $(cat "$work/omq.log")"; }
# Its X server is the one xvfb-run set up for it. That server resets when
# its last client leaves, so one search waits connected until the window shows.
eval "$(tr '\0' '\n' <"/proc/$pid/environ" | grep -E '^(DISPLAY|XAUTHORITY)=' | sed 's/^/export /')"
seen=$(timeout 30 xdotool search --sync --onlyvisible --name '^Omnira Biorhythm Quendar$' 2>/dev/null | head -1)
kill "$pid" 2>/dev/null
wait "$runner" 2>/dev/null
unset DISPLAY XAUTHORITY
[[ -n "$seen" ]] || fail "no message box under xvfb-run: $(cat "$work/omq.log")"

step="scripts/run.sh from another folder"
# A copy of the scripts in a checkout of its own, whose build is the program
# under test; cmake only records how it was called.
checkout="$work/checkout"
mkdir -p "$checkout/scripts" "$checkout/build/app" "$work/bin" "$work/caller/charts"
cp "$source_dir/scripts/run.sh" "$source_dir/scripts/setup.sh" "$checkout/scripts/"
ln -s "$omq" "$checkout/build/app/omq"
printf '#!/bin/sh\necho "$@" >>"%s/cmake.log"\n' "$work" >"$work/bin/cmake"
chmod +x "$work/bin/cmake"
printf 'Ann\r\n1/16/1969\r\n5/1/2024\r\n20194\r\n' >"$work/caller/charts/a.omq"
start_xvfb || fail "Xvfb did not start"
cd "$work/caller"
env -u QT_QPA_PLATFORM PATH="$work/bin:$PATH" LC_ALL=C.UTF-8 bash "$checkout/scripts/run.sh" charts/a.omq \
  >"$work/omq.log" 2>&1 &
omq_pid=$!
main=$(wait_window '^Omnira Biorhythm$') || fail "no main window: $(cat "$work/omq.log")"
grep -q -- "-S $checkout -B $checkout/build" "$work/cmake.log" || fail "not built in the checkout: $(cat "$work/cmake.log")"
[[ "$(readlink "/proc/$omq_pid/cwd")" == "$work/caller" ]] ||
  fail "the program runs in $(readlink "/proc/$omq_pid/cwd"), not in the caller's folder"
sleep 1
title=$(maximised_title "$main" 100 58)
[[ "$title" == "Omnira Biorhythm - [$work/caller/charts/a.omq]" ]] || fail "the chart did not open: title is '$title'"
cd "$work"

step=".gitignore"
if command -v git >/dev/null && git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  for ini in omq.ini scripts/omq.ini; do
    git -C "$source_dir" check-ignore -q "$ini" || fail "git status would show $ini"
  done
fi
echo "start: passed"
