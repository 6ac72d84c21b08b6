#!/usr/bin/env bash
# The program as a screen reader reads it: on a session bus of the test's own
# (dbus-run-session) with the accessibility bus (at-spi-bus-launcher, which
# starts its registry), in an X server of its own with a window manager,
# read through AT-SPI by tests/a11y/screenreader.py (python3-pyatspi):
#   tests/a11y/atspi.sh <path of omq> [artifacts folder]
# Exits 77 (skipped) when one of those tools is missing.
set -uo pipefail

omq="$(realpath "${1:?path of omq}")"
artifacts="$(realpath -m "${2:-$PWD/a11y-artifacts}")"
here="$(cd "$(dirname "$0")" && pwd)"
launcher=/usr/libexec/at-spi-bus-launcher
# Debian's python3 with its packages, whatever python3 comes first on PATH.
python=/usr/bin/python3

if [[ -z "${OMQ_A11Y_BUS:-}" ]]; then
  for tool in dbus-run-session Xvfb openbox xdotool xmessage xprop; do
    command -v "$tool" >/dev/null || { echo "a11y: $tool is not installed; skipped"; exit 77; }
  done
  [[ -x "$launcher" && -x /usr/libexec/at-spi2-registryd ]] || { echo "a11y: at-spi2-core is not installed; skipped"; exit 77; }
  "$python" -c 'import pyatspi' 2>/dev/null || { echo "a11y: python3-pyatspi is not installed; skipped"; exit 77; }
  # Never the user's bus: a new one, which ends with this script.
  exec env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS OMQ_A11Y_BUS=1 \
    dbus-run-session -- bash "$0" "$@"
fi

source "$here/../x11.sh"
launcher_pid=""
# The accessibility bus, its registry and the bus launcher, by their ids:
# the launcher's descendants are looked up while it still runs.
a11y_cleanup() {
  [[ -n "$omq_pid" ]] && kill "$omq_pid" 2>/dev/null
  if [[ -n "$launcher_pid" ]]; then
    local pids=() next=("$launcher_pid") p
    while ((${#next[@]})); do
      pids+=("${next[@]}")
      mapfile -t next < <(for p in "${next[@]}"; do pgrep -P "$p"; done)
    done
    kill "${pids[@]}" 2>/dev/null
  fi
  x11_cleanup
}
trap a11y_cleanup EXIT

fail() {
  mkdir -p "$artifacts"
  [[ -n "${DISPLAY:-}" ]] && command -v import >/dev/null && import -window root "$artifacts/a11y-failure.png" 2>/dev/null &&
    echo "a11y: screenshot saved at $artifacts/a11y-failure.png"
  keep_logs "$artifacts" a11y
  echo "a11y: FAILED: $*"
  exit 1
}

# Its sockets in a runtime folder of its own.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
start_xvfb || fail "Xvfb did not start"
start_wm || fail "openbox did not start"
"$launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
launcher_pid=$!
# Up once the session bus knows the accessibility bus's address.
for _ in $(seq 1 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
  fail "the accessibility bus did not come up: $(cat "$work/atspi.log")"

mkdir -p "$work/folder"
(cd "$work/folder" && exec env -u QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 "$omq") \
  >"$work/omq.log" 2>&1 &
omq_pid=$!
wait_window '^Omnira Biorhythm$' >/dev/null || fail "no main window: $(cat "$work/omq.log")"
"$python" "$here/screenreader.py" || fail "the screen reader's view (above)"
echo "a11y: passed"
