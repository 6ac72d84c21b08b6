#!/usr/bin/env bash
# The real program in a real X server, its descriptor limit lowered from
# outside after start (`prlimit --pid`) below what it already holds:
# each command that needs descriptors says so in an error box that is drawn,
# its windows are still drawn, and the program lives on.
#   tests/e2e/descriptors.sh <path of omq> [artifacts folder]
# Exits 77 (skipped) when Xvfb, xdotool, ImageMagick or prlimit are missing.
set -uo pipefail

omq="$(realpath "${1:?path of omq}")"
artifacts="$(realpath -m "${2:-$PWD/descriptors-artifacts}")"
source "$(dirname "$0")/../x11.sh"
for tool in Xvfb xdotool import convert prlimit; do
  command -v "$tool" >/dev/null || { echo "descriptors: $tool is not installed; skipped"; exit 77; }
done
# UndefinedBehaviorSanitizer checks a vtable through a pipe: with no
# descriptor left it reports every virtual call as invalid.
if [[ "$(ldd "$omq" 2>/dev/null)" == *libasan* ]]; then
  echo "descriptors: the sanitizers' own checks need free descriptors; skipped"
  exit 77
fi
mkdir -p "$artifacts"

step="start"
fail() {
  local shot="$artifacts/descriptors-failure.png"
  import -window root "$shot" 2>/dev/null
  echo "descriptors: FAILED at '$step': $*"
  echo "descriptors: screenshot saved at $shot; the program said: $(tail -5 "$work/omq.log" 2>/dev/null)"
  exit 1
}

keys() {
  xdotool windowfocus --sync "$1" 2>/dev/null
  shift
  xdotool key --delay 60 "$@"
}

# A window is drawn when most of it shows the dialogs' background colour
# (an undrawn one shows whatever lay below it).
drawn() {
  local shot="$work/window.png" total grey
  import -window "$1" "$shot" 2>/dev/null || return 1
  total=$(convert "$shot" -format '%[fx:w*h]' info:)
  grey=$(convert "$shot" -fill black +opaque '#EFEFEF' -fill white -opaque '#EFEFEF' -format '%[fx:int(mean*w*h+0.5)]' info:)
  ((grey * 2 > total))
}

start_xvfb || { echo "descriptors: Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
cd "$work"
printf 'Dude\r\n1/16/1969\r\n5/1/2024\r\n20194\r\n' >chart.omq
# Started with stdin, stdout and stderr only, so that its first own
# descriptors are 3 and up, and with a soft limit below the hard one.
env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 bash -c '
  for fd in /proc/$$/fd/*; do fd=${fd##*/}; ((fd > 2)) && eval "exec $fd>&-"; done
  exec prlimit --nofile=64: "$@"' _ "$omq" chart.omq >"$work/omq.log" 2>&1 &
omq_pid=$!
main=$(wait_window '^Omnira Biorhythm$') || fail "no main window"
sleep 1

step="raised"
read -r soft hard < <(awk '/^Max open files/ {print $4, $5}' "/proc/$omq_pid/limits")
[[ "$soft" == "$hard" ]] || fail "the soft limit was not raised at start: $soft of $hard"

step="limit"
# Numbers 3 to 8 are all that a limit of 9 leaves, and all are taken.
prlimit --pid "$omq_pid" --nofile=9: || fail "prlimit refused"
for fd in 3 4 5 6 7 8; do
  [[ -e /proc/$omq_pid/fd/$fd ]] || fail "descriptor $fd is free at start: $(ls -l /proc/$omq_pid/fd)"
done

step="F2"
keys "$main" F2
box=$(wait_window '^Omnira Biorhythm Quendar$') || fail "no error box"
sleep 0.5
drawn "$box" || fail "the error box is not drawn"
keys "$box" Return
dialog=$(wait_window '^Enter your data$') || fail "the data entry dialog did not follow"
sleep 0.5
drawn "$dialog" || fail "the data entry dialog is not drawn"
keys "$dialog" alt+c
wait_gone '^Enter your data$' || fail "the data entry dialog did not close"

step="Ctrl+S"
keys "$main" ctrl+s
box=$(wait_window '^Omnira Biorhythm Quendar$') || fail "no error box"
sleep 0.5
drawn "$box" || fail "the error box is not drawn"
keys "$box" Return
wait_gone '^Omnira Biorhythm Quendar$' || fail "the error box did not close"
kill -0 "$omq_pid" 2>/dev/null || fail "the program ended"

step="limit back"
prlimit --pid "$omq_pid" --nofile=1024: || fail "prlimit refused"
keys "$main" ctrl+s
save=$(wait_window '^Save') || fail "the save dialog did not appear with descriptors back"
xdotool windowfocus --sync "$save" 2>/dev/null
xdotool type --delay 40 "saved"
xdotool key Return
for _ in $(seq 1 30); do [[ -s saved.omq ]] && break; sleep 0.1; done
cmp -s chart.omq saved.omq || fail "saved.omq is not the chart: $(od -c saved.omq | head -3)"
kill -0 "$omq_pid" 2>/dev/null || fail "the program ended"
echo "descriptors: passed"
