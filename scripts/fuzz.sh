#!/usr/bin/env bash
# Builds the fuzz targets of the readers of outside data with clang, libFuzzer and
# AddressSanitizer into build-fuzz/ and runs each for a short time on its corpus; exits non-zero
# on a finding. OV_FUZZ_SECONDS sets the time per target (default: a minute shared by all).
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(cfg_reader ovc_reader settings_reader icon_library db_rows ftp_reply ftp_listing telnet_stream)
seconds="${OV_FUZZ_SECONDS:-$((60 / ${#targets[@]}))}"

[[ -f build-fuzz/CMakeCache.txt ]] ||
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DOV_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

# Absolute paths: a target may change its working folder.
out="$PWD/build-fuzz"
mkdir -p "$out/artifacts"
for t in "${targets[@]}"; do
  # New inputs go to the scratch corpus; the kept corpus in the tree is only read.
  mkdir -p "$out/corpus/$t"
  echo "fuzzing $t for ${seconds}s"
  "$out/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=0 \
    -artifact_prefix="$out/artifacts/$t-" "$out/corpus/$t" "$PWD/tests/fuzz/corpus/$t" \
    2> "$out/fuzz_$t.log" || {
    tail -n 40 "$out/fuzz_$t.log"
    echo "fuzz_$t found a fault; the input is in build-fuzz/artifacts/" >&2
    exit 1
  }
done
