#!/usr/bin/env bash
# "scripts/db.sh resume" on a kept folder gives its keys before the server is ready, and a client
# of those keys that comes before the server takes clients is served once it does: with the new
# password, never refused. The keys hold when the kept folder does not start and is made anew.
#
# A stand-in mariadbd, first on PATH, holds the server back until the test has read the keys and
# its client's connection waits in the port's queue; it then runs the real server in its own
# process, as the handed-over port and socket require. Each case: what the stand-in does first.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
export OV_DB_INSTANCE="early-$$"
work="$(mktemp -d)"
trap '"$repo/scripts/db.sh" stop; rm -rf "$work"' EXIT
real="$(command -v mariadbd)"

mkdir "$work/bin"
cat > "$work/bin/mariadbd" <<EOF
#!/usr/bin/env bash
# The first start of a case fails when the case says so; every start waits for its go.
if [[ -e "$work/fail-once" ]]; then rm "$work/fail-once"; exit 1; fi
until [[ -e "$work/go" ]]; do sleep 0.01; done
exec "$real" "\$@"
EOF
chmod +x "$work/bin/mariadbd"

"$repo/scripts/db.sh" start > /dev/null
"$repo/scripts/db.sh" halt

# True once the port's listening socket has a connection in its queue (/proc/net/tcp: state 0A,
# the queue's length in the rx field).
queued() {
  local hex
  hex="$(printf '%04X' "$1")"
  awk -v p=":$hex" '$2 ~ p"$" && $4 == "0A" { split($5, q, ":"); if (q[2] != "00000000") found = 1 } END { exit !found }' \
    /proc/net/tcp
}

value() { sed -n "s/^$1=//p" "$work/keys"; }

failed=0
for case in "waits" "fails once, then waits"; do
  rm -f "$work/go" "$work/fail-once"
  [[ "$case" == fails* ]] && : > "$work/fail-once"
  old_password="$(cat "${TMPDIR:-/tmp}/ov-db-$OV_DB_INSTANCE"-*/password)"
  exec {keys}< <(PATH="$work/bin:$PATH" exec "$repo/scripts/db.sh" resume 2> "$work/resume.log")
  resume=$!
  # The keys come while the server is held back: a script that gives them only once the server
  # is ready waits for ever here, and is let go after a bound far above a start's.
  if ! read -r -t 60 -u "$keys" first; then
    echo "$case: no keys came while the server was held back"
    : > "$work/go"
    failed=1
    wait "$resume" || true
    "$repo/scripts/db.sh" halt
    continue
  fi
  { echo "$first"; cat <&"$keys"; } > "$work/keys"
  exec {keys}<&-
  port="$(value OV_DB_PORT)"
  MYSQL_PWD="$(value OV_DB_PASSWORD)" mariadb --no-defaults -N -h 127.0.0.1 -P "$port" -u "$(value OV_DB_USER)" \
    -e 'SELECT COUNT(*) FROM Sats' "$(value OV_DB_NAME)" > "$work/answer" 2> "$work/client.log" &
  client=$!
  until queued "$port"; do
    kill -0 "$client" 2> /dev/null || break
    sleep 0.01
  done
  : > "$work/go"
  client_status=0 resume_status=0
  wait "$client" || client_status=$?
  wait "$resume" || resume_status=$?
  if ((client_status != 0 || resume_status != 0)) || ! [[ "$(cat "$work/answer")" =~ ^[1-9][0-9]*$ ]]; then
    echo "$case: client $client_status ($(cat "$work/client.log" "$work/answer")), resume $resume_status:"
    cat "$work/resume.log"
    failed=1
  elif MYSQL_PWD="$old_password" mariadb --no-defaults -h 127.0.0.1 -P "$port" -u "$(value OV_DB_USER)" \
      -e 'SELECT 1' > /dev/null 2>&1; then
    echo "$case: the password of the last start still opens the account"
    failed=1
  fi
  "$repo/scripts/db.sh" halt
done
((failed == 0))
echo "the early client was served in each case"
