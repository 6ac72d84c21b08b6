#!/usr/bin/env bash
# The real program in a real X server, driven from outside as a user would:
#   tests/e2e/e2e.sh <path of omq> [artifacts folder]
# Starts and stops its own Xvfb. On failure it saves a screenshot and says
# where. Exits 77 (skipped) when Xvfb or xdotool are missing.
set -uo pipefail

omq="$(realpath "${1:?path of omq}")"
artifacts="$(realpath -m "${2:-$PWD/e2e-artifacts}")"
source "$(dirname "$0")/../x11.sh"
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool is not installed; skipped"; exit 77; }
done
mkdir -p "$artifacts"

step="start"

fail() {
  local shot="$artifacts/e2e-failure.png"
  import -window root "$shot" 2>/dev/null
  echo "e2e: FAILED at '$step': $*"
  echo "e2e: screenshot saved at $shot"
  keep_logs "$artifacts" e2e
  exit 1
}

# Keys go to the main window, as after a click on it.
keys() {
  xdotool windowfocus --sync "$main" 2>/dev/null
  xdotool key --delay 60 "$@"
}

colour_count() { # image, colour as #RRGGBB
  convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:int(mean*w*h+0.5)]' info:
}

# A display of our own, on a free number.
start_xvfb || { echo "e2e: Xvfb did not start: $(cat "$work/xvfb.log")"; keep_logs "$artifacts" e2e; exit 1; }
echo "e2e: X server on $DISPLAY"

# The program, in a fresh current folder, under the C locale (month/day/year).
cd "$work"
mkdir run && cd run
env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 "$omq" >"$work/omq.log" 2>&1 &
omq_pid=$!

step="start"
main=$(wait_window '^Omnira Biorhythm$') || fail "no window titled \"Omnira Biorhythm\""

step="F2"
keys F2
dialog=$(wait_window '^Enter your data$') || fail "the data entry dialog did not appear"
xdotool windowfocus --sync "$dialog" 2>/dev/null
xdotool key Return
wait_gone '^Enter your data$' || fail "the dialog did not close on Enter"
sleep 1
import -window "$main" "$work/chart.png" || fail "no screenshot of the main window"
for colour in '#0000FF' '#00FF00' '#FF00FF' '#FF0000'; do
  n=$(colour_count "$work/chart.png" "$colour")
  [[ "$n" -gt 0 ]] || { cp "$work/chart.png" "$artifacts/e2e-chart.png"; fail "no pixel of $colour in the chart (see e2e-chart.png)"; }
done
blue_at_1=$(colour_count "$work/chart.png" '#0000FF')

step="omq.ini"
printf 'Dude\r\n1/16/1969\r\n' | cmp -s - omq.ini || fail "omq.ini holds $(od -c omq.ini | head -3)"

step="Ctrl+S"
keys ctrl+s
save=$(wait_window '^Save') || fail "the save dialog did not appear"
xdotool windowfocus --sync "$save" 2>/dev/null
xdotool type --delay 40 "chart1"
xdotool key Return
wait_gone '^Save' || fail "the save dialog did not close"
for _ in $(seq 1 30); do [[ -s chart1.omq ]] && break; sleep 0.1; done
[[ $(grep -c $'\r$' chart1.omq) -eq 4 && $(wc -l <chart1.omq) -eq 4 ]] || fail "chart1.omq is not four CR LF lines: $(od -c chart1.omq | head -4)"
head -1 chart1.omq | grep -q $'^Dude\r$' || fail "chart1.omq does not start with the name"

step="F3"
keys F3
open=$(wait_window '^Open') || fail "the open dialog did not appear"
xdotool windowfocus --sync "$open" 2>/dev/null
xdotool type --delay 40 "chart1.omq"
xdotool key Return
wait_gone '^Open' || fail "the open dialog did not close"
sleep 0.5

step="Menu key > Export"
# The chart just opened has the focus: the menu key opens its menu (once),
# E picks Export, and the picture lands beside the chart file.
keys Menu
sleep 0.5
xdotool key e
exportdlg=$(wait_window '^Export Chart$') || fail "the export dialog did not appear"
xdotool windowfocus --sync "$exportdlg" 2>/dev/null
xdotool type --delay 40 "shared"
xdotool key Return
wait_gone '^Export Chart$' || fail "the export dialog did not close"
for _ in $(seq 1 30); do [[ -s shared.png ]] && break; sleep 0.1; done
[[ -s shared.png ]] || fail "no shared.png: $(ls)"
for colour in '#0000FF' '#00FF00' '#FF00FF' '#FF0000'; do
  n=$(colour_count shared.png "$colour")
  [[ "$n" -gt 0 ]] || { cp shared.png "$artifacts/e2e-shared.png"; fail "no pixel of $colour in the exported chart"; }
done

step="Window > Tile"
keys alt+w t
sleep 0.5
# The active chart, the one just opened, now spans the top strip.
title=$(maximised_title "$main" 263 58)
[[ "$title" == "Omnira Biorhythm - [$PWD/chart1.omq]" ]] || fail "the opened chart is not captioned with its full name: $title"

step="Window > Minimize All"
keys alt+w m
sleep 0.5
import -window "$main" "$work/minimised.png"
[[ $(colour_count "$work/minimised.png" '#FF0000') -eq 0 ]] || fail "a chart title still shows after Minimize All"

step="F1"
keys F1
helpwin=$(wait_window 'Help') || fail "the help viewer did not open"
xdotool windowfocus --sync "$helpwin" 2>/dev/null
xdotool key Escape
wait_gone 'Omnira Biorhythm Quendar Help' || fail "the help viewer did not close"

step="Ctrl+A"
keys ctrl+a
about=$(wait_window '^About Omnira Biorhyth 2.0$') || fail "the About box did not appear"
xdotool windowfocus --sync "$about" 2>/dev/null
xdotool key Return
wait_gone '^About Omnira Biorhyth 2.0$' || fail "Enter did not close the About box"

step="File > Exit"
keys alt+f x
for _ in $(seq 1 50); do kill -0 "$omq_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$omq_pid" 2>/dev/null; then
  fail "the program still runs 5 s after File > Exit"
fi
wait "$omq_pid"
rc=$?
omq_pid=""
[[ $rc -eq 0 ]] || fail "the program ended with status $rc: $(tail -5 "$work/omq.log")"

step="scale 2"
# On a screen of twice the density the same fresh chart is the 1x chart
# with every pixel doubled both ways, curve points included.
mkdir "$work/run2" && cd "$work/run2"
env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 QT_SCALE_FACTOR=2 "$omq" >"$work/omq.log" 2>&1 &
omq_pid=$!
main=$(wait_window '^Omnira Biorhythm$') || fail "no main window at scale 2"
keys F2
dialog=$(wait_window '^Enter your data$') || fail "the data entry dialog did not appear at scale 2"
xdotool windowfocus --sync "$dialog" 2>/dev/null
xdotool key Return
wait_gone '^Enter your data$' || fail "the dialog did not close on Enter at scale 2"
sleep 1
import -window "$main" "$work/chart2.png" || fail "no screenshot of the main window at scale 2"
blue_at_2=$(colour_count "$work/chart2.png" '#0000FF')
# About four times as many: labels cover the same share of the curve at
# both scales, and the legend's blue text, crisper at twice the size, adds
# a little. One device pixel per point would give about twice as many.
if (( blue_at_2 * 10 < blue_at_1 * 35 || blue_at_2 * 10 > blue_at_1 * 48 )); then
  cp "$work/chart.png" "$artifacts/e2e-chart.png"
  cp "$work/chart2.png" "$artifacts/e2e-chart-at-2.png"
  fail "blue pixels: $blue_at_1 at scale 1, $blue_at_2 at scale 2 (see e2e-chart*.png)"
fi
keys alt+f x
for _ in $(seq 1 50); do kill -0 "$omq_pid" 2>/dev/null || break; sleep 0.1; done
omq_pid=""
echo "e2e: passed"
