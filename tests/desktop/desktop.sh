#!/usr/bin/env bash
# Runs a window test on a real desktop: an X server of its own (Xvfb) with a
# window manager (openbox), which frames windows after they are shown, keeps
# focus and owns the screen's pixels; with --bare, the X server alone:
#   tests/desktop/desktop.sh [--bare] <artifacts folder> <test program> [its arguments]
# Exits 77 (skipped) when Xvfb, openbox or the X tools are missing. On a
# failure it keeps, in the artifacts folder, a screenshot of each failed test
# function (the test takes it while its windows are still up), the test's
# output and the logs.
set -uo pipefail

bare=""
[[ "${1:-}" == --bare ]] && { bare=1; shift; }
artifacts="$(realpath -m "${1:?artifacts folder}")"
shift
name="$(basename "$1")${bare:+-bare-x}"
source "$(dirname "$0")/../x11.sh"
for tool in Xvfb openbox xmessage xprop xwininfo xdotool; do
  command -v "$tool" >/dev/null || { echo "desktop: $tool is not installed; skipped"; exit 77; }
done
mkdir -p "$artifacts"
rm -f "$artifacts/$name"-*failure.png
export OMQ_FAILURE_SCREENSHOT="$artifacts/$name"
failed() {
  local shot shots=0
  for shot in "$artifacts/$name"-*failure.png; do
    [[ -e "$shot" ]] || continue
    echo "desktop: screenshot saved at $shot"
    shots=1
  done
  [[ $shots -eq 1 ]] || echo "desktop: no screenshot: no test function failed with its windows up"
  keep_logs "$artifacts" "$name"
  echo "desktop: FAILED: $*"
  exit 1
}
start_xvfb || failed "Xvfb did not start"
if [[ -z "$bare" ]]; then
  start_wm || failed "openbox did not start"
  # The test may hold the window manager up, as a busy one is.
  export OMQ_TEST_WM_PID="$wm_pid"
fi
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@" 2>&1 | tee "$work/omq.log"
rc=${PIPESTATUS[0]}
[[ $rc -eq 0 ]] || failed "$(basename "$1") ended with status $rc"
