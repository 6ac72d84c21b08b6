#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test.
set -uo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh test || exit 1

failed=()
step() {
  local name="$1"
  shift
  echo "==> $name"
  if "$@"; then
    echo "==> $name: passed"
  else
    echo "==> $name: FAILED"
    failed+=("$name")
  fi
}

step "build" bash -c 'cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null && cmake --build build'
if [[ ${#failed[@]} -eq 0 ]]; then
  step "tests" env QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2
fi

echo
if [[ ${#failed[@]} -eq 0 ]]; then
  echo "ALL PASSED"
  exit 0
fi
echo "FAILED: ${failed[*]}"
exit 1
