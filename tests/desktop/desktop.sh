#!/usr/bin/env bash
# Runs a window test on a real desktop: an X server of its own (Xvfb) with a
# window manager (openbox), which frames windows after they are shown, keeps
# focus and owns the screen's pixels:
#   tests/desktop/desktop.sh <artifacts folder> <test program> [its arguments]
# Exits 77 (skipped) when Xvfb, openbox or the X tools are missing. On a
# failure it keeps a screenshot and the logs in the artifacts folder.
set -uo pipefail

artifacts="$(realpath -m "${1:?artifacts folder}")"
shift
name="$(basename "$1")"
source "$(dirname "$0")/../x11.sh"
for tool in Xvfb openbox xprop xwininfo xdotool import; do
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
start_wm || failed "openbox did not start"
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@"
rc=$?
[[ $rc -eq 0 ]] || failed "$name ended with status $rc"
