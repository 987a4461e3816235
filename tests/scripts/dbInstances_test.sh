#!/usr/bin/env bash
# Eight servers of scripts/db.sh started at once, each of its own instance: each loads the seed,
# answers a query of the list account on its own port, shuts down cleanly and leaves no folder.
# Servers that share a temporary folder, or take the same port, fail here.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
count=8
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

one() {
  export OV_DB_INSTANCE="parallel$1-$$"
  trap '"$repo/scripts/db.sh" stop' EXIT
  local env port password name
  env="$("$repo/scripts/db.sh" start)"
  port="$(sed -n 's/^OV_DB_PORT=//p' <<< "$env")"
  password="$(sed -n 's/^OV_DB_PASSWORD=//p' <<< "$env")"
  name="$(sed -n 's/^OV_DB_NAME=//p' <<< "$env")"
  MYSQL_PWD="$password" mariadb --no-defaults -N -h 127.0.0.1 -P "$port" -u ovlist \
    -e 'SELECT COUNT(*) FROM Sats' "$name" > "$work/answer$1"
  echo "$port" > "$work/port$1"
  "$repo/scripts/db.sh" halt
  grep -q "Shutdown complete" "${TMPDIR:-/tmp}/ov-db-$OV_DB_INSTANCE"-*/error.log
  "$repo/scripts/db.sh" stop
  if compgen -G "${TMPDIR:-/tmp}/ov-db-$OV_DB_INSTANCE-*" > /dev/null; then echo "the folder stayed"; return 1; fi
}

pids=()
for i in $(seq "$count"); do
  one "$i" > "$work/log$i" 2>&1 &
  pids+=($!)
done
failed=0
for i in $(seq "$count"); do
  if ! wait "${pids[i - 1]}"; then
    echo "instance $i failed:"; cat "$work/log$i"; failed=1
  fi
done
((failed == 0)) || exit 1
# Each read the whole seed: the same number of satellites, and some.
answers="$(sort -u "$work"/answer*)"
[[ "$answers" =~ ^[1-9][0-9]*$ ]] || { echo "the instances read these numbers of satellites: $answers"; exit 1; }
echo "$count instances started, answered, stopped; ports: $(cat "$work"/port* | tr '\n' ' ')"
