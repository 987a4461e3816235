#!/usr/bin/env bash
# ./run.sh started twice in one checkout, a table of ways: a start beside a running one shares its
# demo database, so the keys each window read at its start keep working (the password read once,
# the port again at each connection) whatever the other run does; the server halts when the last
# run ends, and a killed run counts no more. A Settings.ini that is a link stays one, and the file
# it names keeps its mode and gets the keys.
#
# The runs go in a copy of the checkout's scripts beside the built program, so the checkout's own
# working folder and demo database stay as they are. Each program runs headless until the test
# ends its input.
#   tests/scripts/twoRuns_test.sh PROGRAM
set -euo pipefail
export LC_ALL=C
repo="$(cd "$(dirname "$0")/../.." && pwd)"
program="$1"
work="$(mktemp -d)"
copy="$work/checkout"

declare -A input=() pid=() password=()
cleanup() {
  local name fd
  for name in "${!input[@]}"; do
    fd="${input[$name]}"
    exec {fd}>&-
    wait "${pid[$name]}" 2> /dev/null || true
  done
  OV_DB_INSTANCE=demo "$copy/scripts/db.sh" stop
  rm -rf "$work"
}
trap cleanup EXIT

source "$repo/tests/scripts/checkoutCopy.sh"
copy_checkout "$repo" "$program" "$copy"
mkdir -p "$work/shared"

# A run's standard input is a FIFO the test holds open; no other run gets it, nor the setup's lock.
start() {
  mkfifo "$work/in-$1"
  (
    for fd in "${input[@]}" ${setup:-}; do exec {fd}>&-; done
    OV_HEADLESS=1 exec "$copy/run.sh" < "$work/in-$1" > "$work/log-$1" 2>&1
  ) &
  pid[$1]=$!
  exec {fd}> "$work/in-$1"
  input[$1]=$fd
}
stop_input() {
  local fd="${input[$1]}"
  exec {fd}>&-
  unset "input[$1]"
  rm "$work/in-$1"
}
key() { tr '\r' '\n' < "$copy/run/Settings.ini" | sed -n "s/^$1=//p"; }
# Up once the program says so; the keys it read at its start noted.
up() {
  until grep -q 'runs without a display' "$work/log-$1" 2> /dev/null; do
    kill -0 "${pid[$1]}" 2> /dev/null || { echo "the run ended: $(cat "$work/log-$1")"; return 1; }
    sleep 0.02
  done
  password[$1]="$(key DB_PASSWORD)"
}
# The list account answers the password the window read at its start on the port it reads now;
# a client that comes before the server is ready waits in the port's queue.
works() {
  local answer
  answer="$(MYSQL_PWD="${password[$1]}" mariadb --no-defaults -N --connect-timeout=120 -h 127.0.0.1 \
    -P "$(key DB_PORT)" -u ovlist -e 'SELECT COUNT(*) FROM Sats' ovdb 2>&1)" || true
  [[ "$answer" =~ ^[1-9][0-9]*$ ]] || { echo "$answer"; return 1; }
}
end() {
  stop_input "$1"
  wait "${pid[$1]}" || { echo "the run ended with $?: $(cat "$work/log-$1")"; return 1; }
}
# A run killed outright leaves no word; its program ends with its input.
killed() {
  kill -9 "${pid[$1]}"
  wait "${pid[$1]}" 2> /dev/null || true
  stop_input "$1"
}
server() { OV_DB_INSTANCE=demo "$copy/scripts/db.sh" env; }
halted() { [[ -z "$(server)" ]]; }
link() {
  printf 'FTP_PORT=2121\r' > "$work/shared/Settings.ini"
  cp "$repo/scripts/run-defaults/Default.cfg" "$work/shared/"
  chmod 644 "$work/shared/Settings.ini" "$work/shared/Default.cfg"
  ln -s ../../shared/Settings.ini "$copy/run/Settings.ini"
  ln -s "$work/shared/Default.cfg" "$copy/run/Default.cfg"
}
linked() {
  [[ "$(readlink "$copy/run/Settings.ini")" == ../../shared/Settings.ini ]] &&
    [[ "$(stat -c %a "$work/shared/Settings.ini" "$work/shared/Default.cfg")" == $'644\n644' ]] &&
    [[ "$(head -c 14 "$work/shared/Settings.ini")" == $'FTP_PORT=2121\r' && -n "$(key DB_PORT)" ]]
}
# The setup's lock held by the test, as by another start: a start waits for it before it writes
# anything in the working folder.
hold() {
  exec {setup}>> "$copy/build/.run-setup"
  flock "$setup"
}
waits() {
  until [[ -n "$(ps -o comm= --ppid "${pid[$1]}" | grep -x flock)" ]]; do
    kill -0 "${pid[$1]}" 2> /dev/null || { echo "the run ended: $(cat "$work/log-$1")"; return 1; }
    ! grep -q 'runs without a display' "$work/log-$1" || { echo "the program started without waiting"; return 1; }
    sleep 0.02
  done
  [[ ! -e "$copy/run/Settings.ini" ]] || { echo "Settings.ini was written before the lock was taken"; return 1; }
}
release() {
  exec {setup}>&-
  unset setup
}

cases=(
  'a start beside a running one, the first ends first|start A|up A|start B|up B|works A|works B|end A|works B|end B|halted'
  'two starts at once, the second ends first|start A|start B|up A|up B|works A|works B|end B|works A|end A|halted'
  'a killed run counts no more|start A|up A|works A|killed A|start B|up B|works B|end B|halted'
  'a linked Settings.ini and Default.cfg|link|start A|up A|works A|end A|halted|linked'
  'a start while another sets up|hold|start A|waits A|release|up A|works A|end A|halted'
)

failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r -a steps <<< "$entry"
  name="${steps[0]}"
  rm -f "$copy/run/Settings.ini" "$copy/run/Default.cfg"
  for step in "${steps[@]:1}"; do
    if ! $step > "$work/step" 2>&1; then
      echo "$name: \"$step\" failed: $(cat "$work/step")"
      failed=1
      break
    fi
  done
  for run in "${!input[@]}"; do end "$run" > /dev/null 2>&1 || true; done
  halted || OV_DB_INSTANCE=demo "$copy/scripts/db.sh" halt
done
((failed == 0)) || exit 1
echo "${#cases[@]} ways of two runs in one checkout"
