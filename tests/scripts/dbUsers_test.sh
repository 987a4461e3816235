#!/usr/bin/env bash
# "scripts/db.sh use" and "leave" from many processes at once, as ./run.sh in one checkout calls
# them: every user gets the keys of the one running server, and they keep working while any
# user is alive, however the starts and ends of the others interleave; a user killed without
# leaving counts no more, and the last one out halts the server.
#
# The users are sleeping processes the test ends.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
export OV_DB_INSTANCE="users-$$"
work="$(mktemp -d)"
sleepers=()
trap 'kill "${sleepers[@]}" 2> /dev/null || true; "$repo/scripts/db.sh" stop; rm -rf "$work"' EXIT

user() {
  sleep infinity &
  disown
  sleepers+=($!)
}
# In the background for each process given: "use" into its keys file, or "leave"; each job's id
# into $jobs.
jobs=()
at_once() {
  local command="$1" pid
  shift
  for pid; do
    "$repo/scripts/db.sh" "$command" "$pid" > "$work/keys-$pid" 2> "$work/log-$pid" &
    jobs+=($!)
  done
}
all_done() {
  local job status=0
  for job in "${jobs[@]}"; do wait "$job" || status=1; done
  jobs=()
  ((status == 0)) || { echo "a start or an end failed: $(cat "$work"/log-*)"; return 1; }
}
value() { sed -n "s/^$2=//p" "$work/keys-$1"; }
# The keys of each process given open the list account.
served() {
  local pid answer
  for pid; do
    answer="$(MYSQL_PWD="$(value "$pid" OV_DB_PASSWORD)" mariadb --no-defaults -N --connect-timeout=120 \
      -h 127.0.0.1 -P "$(value "$pid" OV_DB_PORT)" -u ovlist -e 'SELECT COUNT(*) FROM Sats' ovdb 2>&1)" || true
    [[ "$answer" =~ ^[1-9][0-9]*$ ]] || { echo "the keys of user $pid: $answer"; return 1; }
  done
}
one_set_of_keys() {
  [[ "$(for pid; do cat "$work/keys-$pid"; echo; done | sort -u | grep -c PASSWORD)" == 1 ]] ||
    { echo "the users got different keys"; return 1; }
}

failed=0
fail() { echo "$1"; failed=1; }

# Eight starts at once.
for _ in {1..8}; do user; done
first=("${sleepers[@]}")
at_once use "${first[@]}"
all_done || failed=1
one_set_of_keys "${first[@]}" || failed=1
served "${first[@]}" || failed=1

# Seven of them end while four others start, all at once: the one left and the four share a
# server that runs.
for _ in {1..4}; do user; done
second=("${sleepers[@]:8}")
at_once leave "${first[@]:1}"
at_once use "${second[@]}"
all_done || failed=1
kill "${first[@]:1}"
one_set_of_keys "${first[0]}" "${second[@]}" || failed=1
served "${first[0]}" "${second[@]}" || failed=1

# All but one killed without leaving: that one's end is the last.
kill -9 "${first[0]}" "${second[@]:1}"
"$repo/scripts/db.sh" leave "${second[0]}"
[[ -z "$("$repo/scripts/db.sh" env)" ]] || fail "the server runs on after the last user's end"

((failed == 0)) || exit 1
echo "twelve users started and ended in two waves at once, one server throughout"
