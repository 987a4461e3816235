#!/usr/bin/env bash
# Installs what is missing, builds, starts the test services, runs every test, runs the tests
# that print dates again on a clock set to other days, stops the services.
set -euo pipefail
cd "$(dirname "$0")"
scripts/packages.sh
scripts/build.sh
trap 'scripts/services.sh stop' EXIT
scripts/services.sh start
set -a; source build/services.env; set +a
ctest --test-dir build --output-on-failure -j "$(nproc)"
# A wall clock that starts a few seconds before a midnight that ends a year, and one before the
# end of a leap day in a zone east of UTC, each running on from there in every test process.
# The services above keep the real clock; the monotonic clock stays real, so waits end.
for clock in 'UTC @2031-12-31 23:59:55' 'Asia/Kolkata @2028-02-29 23:59:57'; do
  echo "the tests that print dates, on a clock at ${clock#* } (${clock%% *})"
  TZ="${clock%% *}" FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f "${clock#* }" \
    ctest --test-dir build --output-on-failure -j "$(nproc)" -L '^test_(core|writers|ui)$'
done
if [[ -x scripts/fuzz.sh ]]; then scripts/fuzz.sh; fi
