#!/usr/bin/env bash
# Runs a command, a bench most often, beside a build of the project from scratch with 8 jobs, as
# a user who compiles while the program runs: a copy of the checkout (its tracked files as they
# are now) in a folder of its own, configured and built whole without the compiler's cache, then
# thrown away and built again, until the command ends. The command starts once the first build
# compiles, in the checkout's root. Afterwards prints the builds finished and the machine's load
# while the command ran, read every 5 s (lowest, highest and median), and ends with the command's
# status; with 1 when the builds stopped before the command ended.
#   bench/besideBuild.sh COMMAND [ARG...]
#   e.g. bench/besideBuild.sh build/bench/bench_download_first 9
# The CPU or memory stress of stress-ng does not show what a build beside the program costs it.
set -euo pipefail
cd "$(dirname "$0")/.."
(($#)) || { echo "usage: $0 COMMAND [ARG...]" >&2; exit 2; }
JOBS=8
SAMPLE_SECONDS=5
work="$(mktemp -d)"
builder=0 sampler=0
cleanup() {
  # The builds run in a process group of their own: the loop, cmake, ninja and the compilers.
  if ((builder)); then kill -- "-$builder" 2>/dev/null || true; wait "$builder" 2>/dev/null || true; fi
  if ((sampler)); then kill "$sampler" 2>/dev/null || true; wait "$sampler" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/src"
git ls-files -z | tar --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -xf - -C "$work/src"
mkfifo "$work/compiling"
: > "$work/builds"
setsid bash -c '
  set -u
  work="$1" jobs="$2" first=1
  while :; do
    rm -rf "$work/build"
    if ! cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > "$work/build.log" 2>&1; then
      cat "$work/build.log" >&2
      ((first)) && echo failed > "$work/compiling"
      exit 1
    fi
    if ((first)); then echo compiling > "$work/compiling"; first=0; fi
    cmake --build "$work/build" -j "$jobs" >> "$work/build.log" 2>&1 || { tail -20 "$work/build.log" >&2; exit 1; }
    echo done >> "$work/builds"
  done' besideBuild "$work" "$JOBS" &
builder=$!
read -r started < "$work/compiling"
[[ "$started" == compiling ]] || exit 1

while :; do
  cut -d' ' -f1 /proc/loadavg >> "$work/loads"
  sleep "$SAMPLE_SECONDS"
done &
sampler=$!

status=0
# The benches tell which of their goals holds beside a build.
OV_BESIDE_BUILD="$JOBS" "$@" || status=$?
if ! kill -0 "$builder" 2>/dev/null; then
  echo "the builds stopped before the command ended: its figures were not all taken beside one" >&2
  status=1
fi
kill "$sampler"
wait "$sampler" 2>/dev/null || true
sampler=0
sort -g "$work/loads" | awk -v builds="$(wc -l < "$work/builds")" -v jobs="$JOBS" '
  { load[NR] = $1 }
  END {
    printf "beside builds from scratch with %d jobs (%d finished): load average %.1f to %.1f, median %.1f (%d readings)\n",
           jobs, builds, load[1], load[NR], NR % 2 ? load[(NR + 1) / 2] : (load[NR / 2] + load[NR / 2 + 1]) / 2, NR
  }'
exit "$status"
