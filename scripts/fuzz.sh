#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehavior-
# Sanitizer) and runs each for a set time, from the seed corpora.
#   scripts/fuzz.sh [seconds per target]   (default 20)
# Prints the executions of each target; fails on any finding, whose input is
# kept under build-fuzz/findings/.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-20}"
targets=(chartfile textfile shortdate inttext curve)
clangxx="$(command -v clang++ || command -v clang++-14 || true)"
if [[ -z "$clangxx" ]]; then
  echo "fuzz: clang++ is not installed (scripts/setup.sh test installs it)" >&2
  exit 1
fi

cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER="$clangxx" >/dev/null || exit 1
cmake --build build-fuzz || exit 1
mkdir -p build-fuzz/findings

failed=()
for t in "${targets[@]}"; do
  work="build-fuzz/corpus/$t"
  mkdir -p "$work"
  cp -n fuzz/corpus/"$t"/* "$work"/ 2>/dev/null || true
  # Limits for each input: time, memory, length.
  limits=(-timeout=5 -rss_limit_mb=512 -malloc_limit_mb=64 -max_len=65536)
  if [[ "$t" == textfile ]]; then
    # Past the longest line the reader takes, which a seed reaches at once;
    # reading any of it is quick and small.
    [[ -e "$work/too-long" ]] || head -c 131073 /dev/zero | tr '\0' x >"$work/too-long"
    limits=(-timeout=1 -rss_limit_mb=512 -malloc_limit_mb=16 -max_len=262144)
  fi
  log="build-fuzz/fuzz_$t.log"
  # Runs in parallel jobs would muddle the logs: one process per target.
  build-fuzz/fuzz_"$t" "$work" -max_total_time="$seconds" "${limits[@]}" -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$t-" >"$log" 2>&1
  rc=$?
  runs=$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  if [[ $rc -eq 0 ]]; then
    printf 'fuzz %-10s %12s executions in %ss, no finding\n' "$t" "${runs:-?}" "$seconds"
  else
    printf 'fuzz %-10s FINDING (exit %d); see %s and build-fuzz/findings/\n' "$t" "$rc" "$log"
    grep -E "ERROR|SUMMARY|Test unit written" "$log" | head -5
    failed+=("$t")
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  exit 1
fi
