#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those missing.
#   scripts/setup.sh build   what building and running need
#   scripts/setup.sh test    that, plus what the tests need
set -euo pipefail

profile="${1:-build}"

# xvfb and xauth: xvfb-run, which the program suggests where there is no display.
# Qt D-Bus (omq --remind) comes with qt6-base-dev.
# qt6-wayland: the program runs natively on a Wayland session.
# zlib1g-dev: large PNG pictures are deflated a band of rows at a time.
build_pkgs=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-wayland qt6-svg-dev libgl-dev libfontconfig-dev libxcb1-dev zlib1g-dev
  qt6-l10n-tools qt6-translations-l10n
  fonts-liberation fonts-dancingscript libbenchmark-dev
  xvfb xauth
)
test_pkgs=(
  xdotool x11-apps x11-utils openbox imagemagick poppler-utils libxml2-utils desktop-file-utils
  cups cups-client cups-bsd printer-driver-cups-pdf
  clang libclang-rt-14-dev
  fonts-noto-cjk
  python3-icalendar khal
  # A session bus of the tests' own for omq --remind; gio runs the autostart entry.
  dbus-daemon libglib2.0-bin
  weston libweston-10-dev wl-clipboard
  dbus-bin at-spi2-core python3-pyatspi
  appstream man-db lintian bash-completion
)

pkgs=("${build_pkgs[@]}")
if [[ "$profile" == test ]]; then
  pkgs+=("${test_pkgs[@]}")
fi

missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null; then
    sudo=(sudo)
  else
    echo "setup: these Debian packages are missing and I am not root: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
