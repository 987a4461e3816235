#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in the working folder run/.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
mkdir -p run
for f in scripts/run-defaults/*; do
  [[ -e "$f" ]] || continue
  [[ -e "run/$(basename "$f")" ]] || cp "$f" run/
done
cd run
exec ../build/ui/ostravell "$@"
