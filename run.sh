#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in the working folder run/.
set -euo pipefail
cd "$(dirname "$0")"
root="$PWD"
scripts/setup.sh
mkdir -p run
for f in scripts/run-defaults/*; do
  [[ -e "$f" ]] || continue
  [[ -e "run/$(basename "$f")" ]] || cp "$f" run/
done

# The demo database server with the seed data; the settings point at it, and it stops when the
# program ends. Its password is made anew at each start, so Settings.ini is readable by us only.
export OV_DB_INSTANCE=demo
trap '"$root"/scripts/db.sh stop' EXIT
db_env="$(scripts/db.sh start)"
touch run/Settings.ini
while IFS='=' read -r name value; do
  key="${name#OV_}"
  grep -v "^[[:space:]]*${key}[[:space:]]*=" run/Settings.ini > run/Settings.ini.new || true
  printf '%s=%s\n' "$key" "$value" >> run/Settings.ini.new
  mv run/Settings.ini.new run/Settings.ini
done <<< "$db_env"
chmod 600 run/Settings.ini

cd run
../build/ui/ostravell "$@"
