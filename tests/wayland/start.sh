#!/usr/bin/env bash
# The README's start command on a Wayland session: scripts/run.sh, with no
# X server and no platform named, shows the main window natively on Wayland
# (Weston of the test's own, headless):
#   tests/wayland/start.sh <path of omq> <source folder> [artifacts folder]
# Exits 77 (skipped) when Weston is not installed.
set -uo pipefail

omq="$(realpath "${1:?path of omq}")"
source_dir="$(realpath "${2:?source folder}")"
artifacts="$(realpath -m "${3:-$PWD/wayland-artifacts}")"
command -v weston >/dev/null || { echo "start on Wayland: weston is not installed; skipped"; exit 77; }
source "$(dirname "$0")/../weston.sh"
fail() {
  keep_weston_logs "$artifacts" start-on-wayland
  echo "start on Wayland: FAILED: $*"
  exit 1
}
start_weston || fail "Weston did not start"

# A checkout of its own whose build is the program under test; cmake only
# records how it was called.
checkout="$work/checkout"
mkdir -p "$checkout/scripts" "$checkout/build/app" "$work/bin" "$work/caller"
cp "$source_dir/scripts/run.sh" "$source_dir/scripts/setup.sh" "$checkout/scripts/"
ln -s "$omq" "$checkout/build/app/omq"
printf '#!/bin/sh\necho "$@" >>"%s/cmake.log"\n' "$work" >"$work/bin/cmake"
chmod +x "$work/bin/cmake"
cd "$work/caller"
# Every request the program makes of the compositor is logged.
env -u QT_QPA_PLATFORM -u DISPLAY PATH="$work/bin:$PATH" WAYLAND_DEBUG=1 bash "$checkout/scripts/run.sh" \
  >"$work/omq.log" 2>&1 &
omq_pid=$!
shown=""
for _ in $(seq 1 300); do
  grep -q 'xdg_toplevel@[0-9]*\.set_title("Omnira Biorhythm")' "$work/omq.log" && grep -q 'wl_surface@[0-9]*\.commit()' "$work/omq.log" &&
    { shown=1; break; }
  kill -0 "$omq_pid" 2>/dev/null || break
  sleep 0.1
done
[[ -n "$shown" ]] || fail "no main window on the compositor: $(grep -v '^\[' "$work/omq.log" | tail -5)"
grep -q -- "--build $checkout/build --target omq" "$work/cmake.log" ||
  fail "run.sh did not build the program alone: $(cat "$work/cmake.log")"
kill -0 "$omq_pid" 2>/dev/null || fail "the program ended: $(grep -v '^\[' "$work/omq.log" | tail -5)"
echo "start on Wayland: passed"
