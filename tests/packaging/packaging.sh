#!/usr/bin/env bash
# What a desktop, a shell and Debian's tools read of the program besides the
# program itself: the AppStream metadata (appstreamcli), the manual page
# (man), the bash completion (bash with the completion's own function) and
# the Debian package (cpack, then lintian):
#   tests/packaging/packaging.sh <build folder> <source folder> [--no-package]
# --no-package leaves the package out (a sanitizer build is not what ships).
# Exits 77 (skipped) when appstreamcli, man or lintian is missing.
set -uo pipefail

build="$(realpath "${1:?build folder}")"
source_dir="$(realpath "${2:?source folder}")"
package=1
[[ "${3:-}" == --no-package ]] && package=""
packaging="$source_dir/packaging"
omq="$build/app/omq"
for tool in appstreamcli man lintian cpack dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "packaging: $tool is not installed; skipped"; exit 77; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "packaging: FAILED: $*"
  failures=$((failures + 1))
}

# Every option --help lists, long names.
mapfile -t options < <("$omq" --help | grep -oE '^  (-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+')
((${#options[@]} >= 7)) || fail "omq --help lists only: ${options[*]}"

# --- AppStream
metainfo=("$packaging"/*.metainfo.xml)
((${#metainfo[@]} == 1)) || fail "not one metainfo file: ${metainfo[*]}"
metainfo="${metainfo[0]}"
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli validate --pedantic: $(cat "$work/appstream.log")"
# What it names is what the package has.
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[[ -f "$packaging/$launchable" ]] || fail "the launchable '$launchable' is not packaging's desktop entry"
mime=$(sed -n 's:.*<mime-type type="\([^"]*\)".*:\1:p' "$packaging/omq-mime.xml")
grep -q "<mediatype>$mime</mediatype>" "$metainfo" || fail "the metainfo does not provide $mime"
grep -q '<binary>omq</binary>' "$metainfo" || fail "the metainfo does not provide the omq binary"
grep -q '<image type="source"[^>]*>https://[^<]*/docs/screenshot\.png</image>' "$metainfo" ||
  fail "the README's screenshot is not among the metainfo's screenshots"
size=$(sed -n 's:.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)".*:\1x\2:p' "$metainfo")
if command -v identify >/dev/null; then
  [[ "$(identify -format '%wx%h' "$source_dir/docs/screenshot.png")" == "$size" ]] ||
    fail "the screenshot's size in the metainfo ($size) is not the picture's"
fi
# A summary in every language the program speaks.
languages=$(sed -n 's/^set(OMQ_LANGUAGES \(.*\))$/\1/p' "$source_dir/translations/Translations.cmake")
for language in $languages; do
  grep -q "<summary xml:lang=\"$language\">" "$metainfo" || fail "no summary in $language"
done

# --- The manual page
MANWIDTH=80 man --warnings -l "$packaging/omq.1" >"$work/man.txt" 2>"$work/man.err" || fail "man could not render omq.1"
[[ ! -s "$work/man.err" ]] || fail "man warns: $(cat "$work/man.err")"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES EXAMPLES; do
  grep -q "^$section" "$work/man.txt" || fail "the manual page has no $section section"
done
described=$(sed -n '/^OPTIONS/,/^EXIT STATUS/p' "$work/man.txt")
for option in "${options[@]}"; do
  grep -qE -- "^ +(-[a-z], )?$option\b" <<<"$described" || fail "the manual page's OPTIONS do not describe $option"
done

# --- Bash completion: its function called as bash calls it, in a folder of
# pictures, chart files and others.
mkdir -p "$work/files/folder"
touch "$work/files/"{a.png,B.SVG,c.pdf,d.txt,e.omq,"my chart.omq",f.png.txt}
completion="$packaging/omq.bash-completion"
complete_words() {
  # complete_words WORD... : what completing the last word offers, one a line.
  (cd "$work/files" && bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    "$(complete -p omq | sed "s/.*-F \([^ ]*\) .*/\1/")"; ((${#COMPREPLY[@]} == 0)) || printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$completion" "$@")
}
expect() {
  local what="$1" want="$2"
  shift 2
  local got
  got=$(complete_words "$@" | tr '\n' '|')
  [[ "$got" == "$want" ]] || fail "completing '$*' ($what) offers '$got', not '$want'"
}
expect "pictures and folders after --export" "B.SVG|a.png|c.pdf|folder|" omq --export ""
expect "pictures after another option" "a.png|" omq --name Ann --export a
expect "chart files and folders as arguments" "e.omq|folder|my chart.omq|" omq ""
expect "a name with a blank" "my chart.omq|" omq my
expect "long options" "--export|" omq --ex
expect "nothing for a name" "" omq --name ""
expect "every span after --days" "14|180|30|365|60|7|90|" omq --export a.png --days ""
expect "spans by their first digits" "30|365|" omq --days 3
expect "cycle names after --cycles" "aesthetic|awareness|" omq --cycles a
expect "after a comma, the names not yet listed" "physical,passion|" omq --cycles physical,p
expect "a listed name in another case, blanks after the comma" "Passion, physical|" omq --cycles "Passion, p"
expect "no name left" "" omq --cycles physical,emotional,e
expect "no such name" "" omq --cycles x
offered=$(complete_words omq - | tr '\n' ' ')
for option in "${options[@]}"; do
  [[ " $offered " == *" $option "* ]] || fail "the completion does not offer $option (it offers: $offered)"
done
for option in $offered; do
  [[ " ${options[*]} " == *" $option "* ]] || fail "the completion offers $option, which omq --help does not list"
done

# Installed where bash-completion looks for it (under /usr, as packaged).
if pkg-config --exists bash-completion 2>/dev/null; then
  where=$(pkg-config --variable=completionsdir bash-completion)
  [[ "$where" == /usr/share/bash-completion/completions ]] ||
    fail "bash-completion looks in $where, the package installs into /usr/share/bash-completion/completions"
fi

# --- The Debian package, as the README builds it, read by lintian.
deb=""
if [[ -n "$package" ]]; then
  (cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || fail "cpack: $(tail -5 "$work/cpack.log")"
  deb=$(ls "$work"/package/omq_*.deb 2>/dev/null | head -1)
fi
if [[ -z "$package" ]]; then
  echo "packaging: the package is left out"
elif [[ -z "$deb" ]]; then
  fail "cpack made no package: $(tail -5 "$work/cpack.log")"
else
  dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
  for file in ./usr/bin/omq ./usr/share/man/man1/omq.1.gz ./usr/share/bash-completion/completions/omq \
              "./usr/share/metainfo/$(basename "$metainfo")" ./usr/share/applications/omq.desktop \
              ./usr/share/doc/omq/copyright ./usr/share/doc/omq/changelog.gz; do
    grep -qxF "$file" "$work/contents" || fail "the package lacks $file"
  done
  grep -qE '^\./usr/lib/([^/]+/)?omq/omq-print\.so$' "$work/contents" || fail "the package lacks the printing module"
  # No error and no warning; the README lists the notes left.
  lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || fail "lintian: $(grep -v 'root privileges' "$work/lintian.log")"
fi

if ((failures)); then
  echo "packaging: $failures checks failed"
  exit 1
fi
echo "packaging: passed"
