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

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer;
# any report fails its test.
# Leaks inside system libraries (D-Bus at exit) are listed in tests/lsan.supp.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
step "sanitizer build" bash -c 'cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOMQ_SANITIZE=ON >/dev/null && cmake --build build-asan'
if [[ " ${failed[*]} " != *" sanitizer build "* ]]; then
  step "sanitizer tests" env QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j2
fi
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

# Each fuzz target briefly, from the seed corpora.
step "fuzz" bash scripts/fuzz.sh "${OMQ_FUZZ_SECONDS:-20}"

echo
if [[ ${#failed[@]} -eq 0 ]]; then
  echo "ALL PASSED"
  exit 0
fi
echo "FAILED: ${failed[*]}"
exit 1
