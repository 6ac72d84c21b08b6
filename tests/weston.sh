# Shared by the shell tests that need a Wayland compositor. Sourcing it makes
# a scratch folder $work and, at exit, stops the program ($omq_pid) and the
# compositor ($weston_pid) and removes the folder.

work="$(mktemp -d)"
# The program's settings go to the scratch folder, never the user's own.
export XDG_CONFIG_HOME="$work/config"
weston_pid=""
omq_pid=""
weston_cleanup() {
  [[ -n "$omq_pid" ]] && kill "$omq_pid" 2>/dev/null
  [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap weston_cleanup EXIT

# Starts Weston on its headless backend with the pixman renderer, its socket
# in a runtime folder of its own (mode 0700, as the client library wants),
# at output scale $1 (1 by default), and waits until it listens. With the
# module in OMQ_WESTON_SEAT it has a seat (keyboard focus and a clipboard).
# Exports WAYLAND_DISPLAY and XDG_RUNTIME_DIR and unsets DISPLAY, so that
# nothing started from here reaches an X server.
start_weston() {
  local scale="${1:-1}" socket="omq-wayland-$$" modules=()
  [[ -n "${OMQ_WESTON_SEAT:-}" && -f "$OMQ_WESTON_SEAT" ]] && modules=(--modules="$OMQ_WESTON_SEAT")
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 0700 "$XDG_RUNTIME_DIR" || return 1
  # No animations: a closing window fades out, and only then does the shell
  # give the keyboard back, a second or more on a busy machine.
  printf '[shell]\nanimation=none\nclose-animation=none\nstartup-animation=none\nfocus-animation=none\n' \
    >"$work/weston.ini"
  # 1280 x 1024 logical pixels at any scale; no idle time: the shell would
  # lock the screen and hide the windows.
  weston --backend=headless-backend.so --socket="$socket" --use-pixman --scale="$scale" \
    --width=$((1280 * scale)) --height=$((1024 * scale)) --idle-time=0 --config="$work/weston.ini" "${modules[@]}" \
    --log="$work/weston.log" >/dev/null 2>&1 &
  weston_pid=$!
  for _ in $(seq 1 100); do
    [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && break
    kill -0 "$weston_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  [[ -S "$XDG_RUNTIME_DIR/$socket" ]] || return 1
  export WAYLAND_DISPLAY="$socket"
  unset DISPLAY
}

# Keeps the compositor's log and the program's output beside a failure's
# other artifacts.
keep_weston_logs() {
  local artifacts="$1" prefix="$2"
  mkdir -p "$artifacts"
  [[ -f "$work/weston.log" ]] && cp "$work/weston.log" "$artifacts/$prefix-weston.log"
  [[ -f "$work/omq.log" ]] && cp "$work/omq.log" "$artifacts/$prefix-omq.log"
  echo "$prefix: the compositor's log and the program's output saved in $artifacts"
}
