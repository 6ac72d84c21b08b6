#!/usr/bin/env bash
# Installs the build into a folder of its own, checks what lands where, then
# starts the installed program as its desktop entry says, with a chart file,
# in a real X server of its own:
#   tests/install/install.sh <build folder> [artifacts folder]
# Exits 77 (skipped) when Xvfb or xdotool are missing.
set -uo pipefail

build="$(realpath "${1:?build folder}")"
artifacts="$(realpath -m "${2:-$PWD/install-artifacts}")"
source "$(dirname "$0")/../x11.sh"
fail() {
  mkdir -p "$artifacts"
  [[ -n "${DISPLAY:-}" ]] && import -window root "$artifacts/install-failure.png" 2>/dev/null &&
    echo "install: screenshot saved at $artifacts/install-failure.png"
  keep_logs "$artifacts" install
  echo "install: FAILED: $*"
  exit 1
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
for f in bin/omq share/omq/omq.hlp share/applications/omq.desktop share/mime/packages/omq.xml \
         share/icons/hicolor/scalable/apps/omq.svg share/icons/hicolor/48x48/apps/omq.png \
         share/icons/hicolor/256x256/apps/omq.png share/metainfo/invalid.omnira.quendar.metainfo.xml \
         share/man/man1/omq.1.gz share/bash-completion/completions/omq share/doc/omq/copyright; do
  [[ -f "$prefix/$f" ]] || fail "$f is not installed"
done
desktop="$prefix/share/applications/omq.desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
fi
grep -q '^MimeType=application/x-omq-chart;$' "$desktop" || fail "the desktop entry does not claim chart files"
grep -q 'pattern="\*.omq"' "$prefix/share/mime/packages/omq.xml" || fail "the MIME type does not match *.omq"
grep -q 'type="application/x-omq-chart"' "$prefix/share/mime/packages/omq.xml" || fail "the MIME type has another name"

# The printing module lands in a folder of its own under the libraries, and
# the installed program finds it there: it writes an SVG picture.
module=$(find "$prefix" -name omq-print.so -path '*/lib*/omq/*')
[[ -n "$module" ]] || fail "the printing module is not installed: $(cd "$prefix" && find . -name 'omq-print*')"
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/omq" --export installed.svg \
   --name Ann --birth 1969-01-16 --start 2024-05-01) >"$work/export.log" 2>&1 ||
  fail "the installed program wrote no SVG picture: $(cat "$work/export.log")"
grep -q '<svg' "$work/installed.svg" || fail "the installed program's SVG picture is not SVG"

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "install: $tool is not installed; the start is skipped"; exit 77; }
done
start_xvfb || fail "Xvfb did not start"

# The entry's command line, the file in place of %F, the installed program
# found on PATH as a desktop would find it.
chart="$work/My chart.omq"
printf 'Ann\r\n1/16/1969\r\n5/1/2024\r\n20194\r\n' >"$chart"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[[ "$exec_line" == "omq %F" ]] || fail "unexpected Exec line: $exec_line"
mkdir "$work/home" && cd "$work/home"
env -u QT_QPA_PLATFORM PATH="$prefix/bin:$PATH" LC_ALL=C.UTF-8 omq "$chart" >"$work/omq.log" 2>&1 &
omq_pid=$!
main=$(wait_window '^Omnira Biorhythm$') || fail "the installed program shows no main window: $(cat "$work/omq.log")"
sleep 1
# The chart window opens at the client area's corner.
title=$(maximised_title "$main" 100 58)
[[ "$title" == "Omnira Biorhythm - [$chart]" ]] || fail "the chart file did not open: title is '$title'"
echo "install: passed"
