#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/,
# then with ThreadSanitizer into build-tsan/, and runs every test of each (the display tests and
# the database tests included) with the test services. Exits non-zero when a build fails or any
# test fails or reports; the first report of each failed test is in its ctest output.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/packages.sh >/dev/null
mkdir -p build
trap 'scripts/services.sh stop' EXIT
scripts/services.sh start
set -a; source build/services.env; set +a

# Leaks that the display's font library keeps for the life of the process are not ours.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitize/lsan.supp:print_suppressions=0"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/scripts/sanitize/tsan.supp"

failed=0
for run in "asan address,undefined" "tsan thread"; do
  read -r name sanitizers <<<"$run"
  dir="build-$name"
  echo "== $sanitizers: building $dir"
  [[ -f "$dir/CMakeCache.txt" ]] ||
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOV_SANITIZE="$sanitizers" \
      -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
  cmake --build "$dir" -j "$(nproc)"
  echo "== $sanitizers: running the tests"
  ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" || failed=1
done
exit "$failed"
