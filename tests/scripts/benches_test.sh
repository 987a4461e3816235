#!/usr/bin/env bash
# The benchmarks of what a user meets run to their end, two of them at once: each starts its own
# database server and X server and works in folders of its own. No figure is judged here.
#   benches_test.sh BENCH_BINARY_DIR
set -euo pipefail
bin="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$bin/bench_download" 1 > "$out/first" 2> "$out/first.err" &
first=$!
"$bin/bench_download" 1 > "$out/second" 2> "$out/second.err" &
second=$!
"$bin/bench_generate" 1 Enigma2 > "$out/generate"
status=0
wait "$first" || status=1
wait "$second" || status=1
for run in first second; do
  # Both data sets, each with the program's time and the ratio to the client.
  count="$(grep -c '^  the program, click to closing box: *[0-9.]* s' "$out/$run" || true)"
  ratios="$(grep -c '^  ratio program / client: [0-9.]*' "$out/$run" || true)"
  if ((count != 2 || ratios != 2)); then
    echo "bench_download ($run) did not time both data sets:"
    cat "$out/$run" "$out/$run.err"
    status=1
  fi
done
if (("$(grep -c ', Enigma2: [0-9.]* s (median of 1)' "$out/generate" || true)" != 2)); then
  echo "bench_generate did not time both data sets:"
  cat "$out/generate"
  status=1
fi
exit "$status"
