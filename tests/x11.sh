# Shared by the shell tests that need a real X server. Sourcing it makes a
# scratch folder $work and, at exit, stops the program ($omq_pid), the window
# manager ($wm_pid) and the X server ($xvfb_pid) and removes the folder.

work="$(mktemp -d)"
# An X server only: from a Wayland session the program would go to Wayland.
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
# The program's settings go to the scratch folder, never the user's own.
export XDG_CONFIG_HOME="$work/config"
xvfb_pid=""
wm_pid=""
omq_pid=""
x11_cleanup() {
  [[ -n "$omq_pid" ]] && kill "$omq_pid" 2>/dev/null
  [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap x11_cleanup EXIT

# Starts an Xvfb of our own on a free display number. Without -noreset the
# server resets each time its last client leaves, and drops a client that
# connects meanwhile: the tests' own xdotool polls leave it often, and under
# load the reset takes long enough for the program's connection to fall into
# it. -audit 2 logs each client's connection, for reading a failure.
start_xvfb() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -audit 2 >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  [[ -s "$work/display" ]] || return 1
  export DISPLAY=":$(head -1 "$work/display")"
}

# Starts openbox on our X server and waits until it manages windows: it
# names itself on the root window before it frames windows, and a window
# mapped in between may stay unframed. A probe window, shown again every two
# seconds until openbox frames it, tells.
start_wm() {
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  wm_pid=$!
  local probe="" framed=1 tries
  for tries in $(seq 1 300); do
    kill -0 "$wm_pid" 2>/dev/null || break
    if [[ -n "$probe" ]] && xprop -name omq-wm-probe _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; then
      framed=0
      break
    fi
    if (( tries % 20 == 1 )); then
      [[ -n "$probe" ]] && { kill "$probe" 2>/dev/null; wait "$probe" 2>/dev/null; }
      xmessage -name omq-wm-probe -geometry +0+0 probe >>"$work/wm.log" 2>&1 &
      probe=$!
    fi
    sleep 0.1
  done
  [[ -n "$probe" ]] && { kill "$probe" 2>/dev/null; wait "$probe" 2>/dev/null; }
  return $framed
}

# Keeps the X server's log and the program's output beside a failure's
# other artifacts.
keep_logs() {
  local artifacts="$1" prefix="$2"
  mkdir -p "$artifacts"
  [[ -f "$work/xvfb.log" ]] && cp "$work/xvfb.log" "$artifacts/$prefix-xvfb.log"
  [[ -f "$work/omq.log" ]] && cp "$work/omq.log" "$artifacts/$prefix-omq.log"
  [[ -f "$work/wm.log" ]] && cp "$work/wm.log" "$artifacts/$prefix-wm.log"
  echo "$prefix: X server log and program output saved in $artifacts"
}

# Waits for a visible window whose name matches; prints its id.
wait_window() {
  local pattern="$1" id=""
  for _ in $(seq 1 200); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

wait_gone() {
  local pattern="$1"
  for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# The title of the main window once the chart window whose caption bar lies
# at (dx, dy) from its corner is maximised by a double click: the frame then
# shows the chart's caption in its own.
maximised_title() {
  local main="$1" dx="$2" dy="$3"
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove $((X + dx)) $((Y + dy)) click --repeat 2 --delay 80 1
  sleep 0.5
  xdotool getwindowname "$main"
}
