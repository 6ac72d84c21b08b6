#!/usr/bin/env bash
# The real program in each shipped language in a real X server: its data
# entry dialog and the chart's Upcoming Days window (opened from the chart
# menu by its access key) must carry the captions the translation gives
# them. Saves, for each language, pictures of the dialog, of the main window
# with a chart at its design size, of the Upcoming Days window and of the
# open File menu, for a person to look at:
#   tests/l10n/screens.sh <path of omq> <translations folder> [artifacts folder]
# Exits 77 (skipped) when Xvfb, xdotool, ImageMagick or xmllint are missing.
set -uo pipefail

omq="$(realpath "${1:?path of omq}")"
tsdir="$(realpath "${2:?translations folder}")"
artifacts="$(realpath -m "${3:-$PWD/l10n-artifacts}")"
source "$(dirname "$0")/../x11.sh"
for tool in Xvfb xdotool import xmllint; do
  command -v "$tool" >/dev/null || { echo "l10n: $tool is not installed; skipped"; exit 77; }
done
mkdir -p "$artifacts"
rm -f "$artifacts"/*.png

start_xvfb || { echo "l10n: Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }

# A visible window whose name is exactly the text: xdotool's own search
# does not match names beyond ASCII.
window_named() {
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == "$1" ]] && { echo "$id"; return 0; }
  done
  return 1
}

wait_named() {
  for _ in $(seq 1 100); do
    window_named "$1" && return 0
    sleep 0.1
  done
  return 1
}

gone_named() {
  for _ in $(seq 1 100); do
    window_named "$1" >/dev/null || return 0
    sleep 0.1
  done
  return 1
}

failed=()
# A text of the translation source, or the source itself for C.
ts_text() { # .ts file or "", context, source
  [[ -z "$1" ]] && { echo "$3"; return; }
  xmllint --xpath "string(//context[name=\"$2\"]/message[source=\"$3\"]/translation)" "$1"
}

shoot() { # language, locale, .ts file ("" for C)
  local language="$1" locale="$2" ts="$3"
  local caption upcoming item key
  caption="$(ts_text "$ts" TForm1 "Enter your data")"
  # The chart is Dude's, the name the data entry dialog offers.
  upcoming="$(ts_text "$ts" TUpcoming "Upcoming Days of %1")"
  upcoming="${upcoming//%1/Dude}"
  item="$(ts_text "$ts" Planning "&Upcoming Days…")"
  key="${item#*&}"
  key="${key:0:1}"
  mkdir -p "$work/$language" && cd "$work/$language" || return 1
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LC_TIME -u QT_QPA_PLATFORM LANG="$locale" "$omq" >"$work/$language.log" 2>&1 &
  omq_pid=$!
  local main dialog
  # A busy machine can take a while to start a program in a large font.
  main=""
  for _ in 1 2 3; do
    main=$(wait_window '^Omnira Biorhythm$') && break
  done
  [[ -n "$main" ]] || {
    import -window root "$artifacts/$language-failure.png"
    echo "l10n: $language: no main window after 30 s: $(tail -5 "$work/$language.log")"
    return 1
  }
  xdotool windowfocus --sync "$main" 2>/dev/null
  xdotool key F2
  dialog=$(wait_named "$caption" || wait_named "$caption") || {
    import -window root "$artifacts/$language-failure.png"
    echo "l10n: $language: no dialog captioned \"$caption\" (see $language-failure.png)"
    return 1
  }
  sleep 0.3
  import -window "$dialog" "$artifacts/$language-dialog.png"
  xdotool windowfocus --sync "$dialog" 2>/dev/null
  xdotool key Return
  gone_named "$caption"
  sleep 0.8
  import -window "$main" "$artifacts/$language-main.png"
  # The chart's menu from the keyboard, then its Upcoming Days item by its
  # access key.
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove $((X + 150)) $((Y + 150)) click 1
  sleep 0.3
  xdotool key shift+F10
  sleep 0.5
  xdotool key "${key,,}"
  local list
  list=$(wait_named "$upcoming" || wait_named "$upcoming") || {
    import -window root "$artifacts/$language-failure.png"
    echo "l10n: $language: no window captioned \"$upcoming\" after the chart menu's \"$item\" (see $language-failure.png)"
    return 1
  }
  sleep 0.5
  import -window "$list" "$artifacts/$language-upcoming.png"
  xdotool windowfocus --sync "$list" 2>/dev/null
  xdotool key Escape
  gone_named "$upcoming" || {
    echo "l10n: $language: Escape left \"$upcoming\" open"
    return 1
  }
  xdotool windowfocus --sync "$main" 2>/dev/null
  sleep 0.3
  # The File menu, opened from the menu bar's first title.
  xdotool mousemove $((X + 12)) $((Y + 10)) click 1
  sleep 0.5
  import -window root -crop "$((WIDTH + 40))x$((HEIGHT + 40))+$X+$Y" +repage "$artifacts/$language-menu.png"
  kill "$omq_pid" 2>/dev/null
  wait "$omq_pid" 2>/dev/null
  omq_pid=""
  echo "l10n: $language: pictures saved"
}

shoot C C.UTF-8 "" || failed+=(C)
for ts in "$tsdir"/omq_*.ts; do
  language="$(basename "$ts" .ts)"
  language="${language#omq_}"
  case "$language" in
    *_*) locale="$language.UTF-8" ;;
    ja) locale="ja_JP.UTF-8" ;;
    *) locale="${language}_${language^^}.UTF-8" ;;
  esac
  shoot "$language" "$locale" "$ts" || failed+=("$language")
done

echo "l10n: pictures in $artifacts"
if ((${#failed[@]})); then
  echo "l10n: FAILED for ${failed[*]}"
  exit 1
fi
echo "l10n: passed"
