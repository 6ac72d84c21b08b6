# Shared by the shell tests that need a real X server. Sourcing it makes a
# scratch folder $work and, at exit, stops the program ($omq_pid) and the X
# server ($xvfb_pid) and removes the folder.

work="$(mktemp -d)"
# The program's settings go to the scratch folder, never the user's own.
export XDG_CONFIG_HOME="$work/config"
xvfb_pid=""
omq_pid=""
x11_cleanup() {
  [[ -n "$omq_pid" ]] && kill "$omq_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap x11_cleanup EXIT

# Starts an Xvfb of our own on a free display number.
start_xvfb() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  [[ -s "$work/display" ]] || return 1
  export DISPLAY=":$(head -1 "$work/display")"
}

# Waits for a visible window whose name matches; prints its id.
wait_window() {
  local pattern="$1" id=""
  for _ in $(seq 1 100); do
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
