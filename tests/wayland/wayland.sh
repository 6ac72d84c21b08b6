#!/usr/bin/env bash
# Runs a window test natively on Wayland, in a compositor of its own (Weston,
# headless), at output scale 1 or the one given:
#   tests/wayland/wayland.sh [--scale N] <artifacts folder> <test program> [its arguments]
# The test sees the scale in OMQ_WAYLAND_SCALE. Exits 77 (skipped) only when
# Weston is not installed. On a failure it keeps the compositor's log and
# the test's output in the artifacts folder.
set -uo pipefail

scale=1
if [[ "${1:-}" == --scale ]]; then
  scale="${2:?scale}"
  shift 2
fi
artifacts="$(realpath -m "${1:?artifacts folder}")"
shift
name="$(basename "$1")-scale-$scale"
command -v weston >/dev/null || { echo "wayland: weston is not installed; skipped"; exit 77; }
source "$(dirname "$0")/../weston.sh"
failed() {
  keep_weston_logs "$artifacts" "$name"
  echo "wayland: FAILED: $*"
  exit 1
}
start_weston "$scale" || failed "Weston did not start: $(tail -5 "$work/weston.log" 2>/dev/null)"
[[ -n "${OMQ_WESTON_SEAT:-}" ]] || echo "wayland: no seat module (libweston-10-dev missing at configure): no focus, no clipboard"
# Under the sanitizers, no leak check here: Qt's Wayland plugin never
# destroys its protocol objects at the end, and what they hold (the
# clipboard's picture) would count as leaked. The same code is checked for
# leaks offscreen and on X.
if [[ -n "${ASAN_OPTIONS:-}" ]]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
fi
QT_QPA_PLATFORM=wayland OMQ_WAYLAND_SCALE="$scale" "$@" 2>&1 | tee "$work/omq.log"
rc=${PIPESTATUS[0]}
[[ $rc -eq 0 ]] || failed "$(basename "$1") ended with status $rc"
