#!/usr/bin/env bash
# Builds the program (installing what is missing) and starts it in the
# caller's folder: chart files are named relative to it, and omq.ini is read
# and written there. Only the program is built (its help file comes with
# it); scripts/test.sh builds the tests, benchmarks and tools.
# On a Wayland session (WAYLAND_DISPLAY) it runs natively on Wayland, through
# Qt's Wayland platform (qt6-wayland); elsewhere on X.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

bash "$root/scripts/setup.sh" build
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target omq

# Without a display the program says so in one line, and how to run it headless.
exec "$root/build/app/omq" "$@"
