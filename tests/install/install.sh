#!/usr/bin/env bash
# Installs the build into a folder of its own, checks what lands where, then
# starts the installed program as its desktop entry says, with a chart file,
# in a real X server of its own:
#   tests/install/install.sh <build folder> [artifacts folder]
# Exits 77 (skipped) when Xvfb or xdotool are missing.
set -uo pipefail

build="$(realpath "${1:?build folder}")"
artifacts="$(realpath -m "${2:-$PWD/install-artifacts}")"
work="$(mktemp -d)"
xvfb_pid=""
omq_pid=""
cleanup() {
  [[ -n "$omq_pid" ]] && kill "$omq_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  mkdir -p "$artifacts"
  [[ -n "${DISPLAY:-}" ]] && import -window root "$artifacts/install-failure.png" 2>/dev/null &&
    echo "install: screenshot saved at $artifacts/install-failure.png"
  echo "install: FAILED: $*"
  exit 1
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
for f in bin/omq share/omq/omq.hlp share/applications/omq.desktop share/mime/packages/omq.xml \
         share/icons/hicolor/scalable/apps/omq.svg share/icons/hicolor/48x48/apps/omq.png \
         share/icons/hicolor/256x256/apps/omq.png; do
  [[ -f "$prefix/$f" ]] || fail "$f is not installed"
done
desktop="$prefix/share/applications/omq.desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
fi
grep -q '^MimeType=application/x-omq-chart;$' "$desktop" || fail "the desktop entry does not claim chart files"
grep -q 'pattern="\*.omq"' "$prefix/share/mime/packages/omq.xml" || fail "the MIME type does not match *.omq"
grep -q 'type="application/x-omq-chart"' "$prefix/share/mime/packages/omq.xml" || fail "the MIME type has another name"

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "install: $tool is not installed; the start is skipped"; exit 77; }
done
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"

# The entry's command line, the file in place of %F, the installed program
# found on PATH as a desktop would find it.
chart="$work/My chart.omq"
printf 'Ann\r\n1/16/1969\r\n5/1/2024\r\n20194\r\n' >"$chart"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[[ "$exec_line" == "omq %F" ]] || fail "unexpected Exec line: $exec_line"
mkdir "$work/home" && cd "$work/home"
env -u QT_QPA_PLATFORM PATH="$prefix/bin:$PATH" LC_ALL=C.UTF-8 omq "$chart" >"$work/omq.log" 2>&1 &
omq_pid=$!
main=""
for _ in $(seq 1 100); do
  main=$(xdotool search --onlyvisible --name '^Omnira Biorhythm$' 2>/dev/null | head -1)
  [[ -n "$main" ]] && break
  sleep 0.1
done
[[ -n "$main" ]] || fail "the installed program shows no main window: $(cat "$work/omq.log")"
sleep 1
# The chart window opens at the client area's corner; a double click on its
# caption maximises it, and the frame's title then carries the caption.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 100)) $((Y + 58)) click --repeat 2 --delay 80 1
sleep 0.5
title=$(xdotool getwindowname "$main")
[[ "$title" == "Omnira Biorhythm - [$chart]" ]] || fail "the chart file did not open: title is '$title'"
# The help file is found where it was installed.
[[ -f "$prefix/share/omq/omq.hlp" ]] || fail "no help file"
echo "install: passed"
