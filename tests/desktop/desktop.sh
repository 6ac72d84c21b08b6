#!/usr/bin/env bash
# Runs a window test on a real desktop: an X server of its own (Xvfb) with a
# window manager (openbox), which frames windows after they are shown, keeps
# focus and owns the screen's pixels; with --bare, the X server alone:
#   tests/desktop/desktop.sh [--bare] <artifacts folder> <test program> [its arguments]
# Exits 77 (skipped) when Xvfb, openbox or the X tools are missing. On a
# failure it keeps a screenshot and the logs in the artifacts folder.
set -uo pipefail

bare=""
[[ "${1:-}" == --bare ]] && { bare=1; shift; }
artifacts="$(realpath -m "${1:?artifacts folder}")"
shift
name="$(basename "$1")"
source "$(dirname "$0")/../x11.sh"
for tool in Xvfb openbox xmessage xprop xwininfo xdotool import; do
  command -v "$tool" >/dev/null || { echo "desktop: $tool is not installed; skipped"; exit 77; }
done
failed() {
  mkdir -p "$artifacts"
  import -window root "$artifacts/$name-failure.png" 2>/dev/null &&
    echo "desktop: screenshot saved at $artifacts/$name-failure.png"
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
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@"
rc=$?
[[ $rc -eq 0 ]] || failed "$name ended with status $rc"
