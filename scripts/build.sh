#!/usr/bin/env bash
# Configures build/ when it is new and builds the targets given, or all.
set -euo pipefail
cd "$(dirname "$0")/.."

# Ninja tells in a moment that nothing is to be done, which the start of ./run.sh waits for.
[[ -f build/CMakeCache.txt ]] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" ${1:+--target "$@"}
