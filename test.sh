#!/usr/bin/env bash
# Installs what is missing, builds, starts the test services, runs every test, stops the services.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
trap 'scripts/services.sh stop' EXIT
scripts/services.sh start
set -a; source build/services.env; set +a
ctest --test-dir build --output-on-failure -j "$(nproc)"
if [[ -x scripts/fuzz.sh ]]; then scripts/fuzz.sh; fi
