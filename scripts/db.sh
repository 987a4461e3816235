#!/usr/bin/env bash
# A throwaway MariaDB server for the tests, the demo and the benchmarks: its own data folder,
# temporary folder, port and socket on 127.0.0.1, never a system service.
#
#   scripts/db.sh start [FILE...]  start a new server (a leftover one of the same instance is
#                               replaced), create the list account, load the schema and the data
#                               files (default db/seed.sql); prints the OV_DB_* lines on stdout
#   scripts/db.sh resume        start the server on the folder that "halt" kept, with a new
#                               password for the account; a folder made from another schema, seed
#                               or script, or one that does not start, is made anew with
#                               db/seed.sql; prints the OV_DB_* lines on stdout
#   scripts/db.sh load FILE...  empty the database and load the schema and the given data files
#                               (SQL, or an executable that prints SQL, e.g. db/generate)
#   scripts/db.sh env           print the OV_DB_* lines of the running server
#   scripts/db.sh admin         run the SQL on stdin as the server's administrator (batch output)
#   scripts/db.sh halt          stop the server and keep its folder
#   scripts/db.sh stop          stop the server and remove its folder
#
# OV_DB_INSTANCE names the instance (default "test"), so the demo, the tests and the benchmark
# can run side by side; the folder also depends on the work tree, so two checkouts never share one.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
instance="${OV_DB_INSTANCE:-test}"
tag="$(printf '%s' "$repo" | cksum | cut -d' ' -f1)"
dir="${TMPDIR:-/tmp}/ov-db-${instance}-${tag}"
db_name=ovdb
db_user=ovlist
# The list tables the account may read; it may also update the usage counter.
list_tables=(TeamMsg Sats Transponders Channels Bouquets ChannelBouquet ChannelAudio Languages
             ChannelCas Favorites ChannelFavorite Categories Nations)
counter_table=DravikToolsCounter
# Upper bounds only, for a machine under load: a server starts or stops within seconds.
START_LIMIT_S=300
STOP_LIMIT_S=120

log() { echo "db.sh: $*" >&2; }

# The administrator is the system user that runs this script, authenticated by the socket.
admin_user="$(id -un)"
as_admin() { mariadb --no-defaults --socket="$dir/sock" -u "$admin_user" "$@"; }

# Only a server of this instance counts: a recycled pid of another process is left alone.
running() {
  [[ -f "$dir/pid" ]] && tr '\0' ' ' < "/proc/$(cat "$dir/pid")/cmdline" 2>/dev/null | grep -q -- "--datadir=$dir/data"
}

# A clean shutdown, so that a kept folder starts again without a recovery.
halt_server() {
  running || return 0
  local pid deadline=$((SECONDS + STOP_LIMIT_S))
  pid="$(cat "$dir/pid")"
  kill "$pid" 2>/dev/null || true
  while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && kill -9 "$pid" 2>/dev/null || true
  rm -f "$dir/pid"
}

stop_server() {
  halt_server
  rm -rf "$dir"
}

# A port below the range the system gives outgoing connections, so that only a listening socket
# can hold it.
random_port() {
  local low _
  read -r low _ < /proc/sys/net/ipv4/ip_local_port_range
  echo $((10000 + SRANDOM % (low - 10000)))
}

# Starts the server on the data folder. Another server may hold the chosen port, or bind it
# first: then the server ends without answering, and the next try takes another port.
start_server() {
  local run_as=() pid attempt deadline
  [[ "$(id -u)" == 0 ]] && run_as=(--user=root)
  mkdir -p "$dir/tmp"
  for attempt in $(seq 20); do
    random_port > "$dir/port"
    : > "$dir/error.log"
    mariadbd --no-defaults --datadir="$dir/data" --tmpdir="$dir/tmp" "${run_as[@]}" \
      --socket="$dir/sock" --port="$(cat "$dir/port")" --bind-address=127.0.0.1 \
      --pid-file="$dir/pid" --log-error="$dir/error.log" --skip-name-resolve --skip-log-bin \
      --character-set-server=latin1 --collation-server=latin1_swedish_ci \
      --innodb-buffer-pool-size=128M --innodb-flush-log-at-trx-commit=0 --innodb-doublewrite=0 \
      --innodb-temp-data-file-path=ibtmp1:1M:autoextend </dev/null >/dev/null 2>&1 &
    pid=$!
    echo "$pid" > "$dir/pid"
    deadline=$((SECONDS + START_LIMIT_S))
    # It answers on its socket once it listens on its port too.
    until as_admin -e 'SELECT 1' >/dev/null 2>&1; do
      if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" || true
        grep -q "Bind on TCP/IP port" "$dir/error.log" && continue 2
        return 1
      fi
      ((SECONDS < deadline)) || { halt_server; return 1; }
      sleep 0.05
    done
    return 0
  done
  log "no free port after $attempt tries"
  return 1
}

print_env() {
  echo "OV_DB_HOST=127.0.0.1"
  echo "OV_DB_PORT=$(cat "$dir/port")"
  echo "OV_DB_USER=$db_user"
  echo "OV_DB_PASSWORD=$(cat "$dir/password")"
  echo "OV_DB_NAME=$db_name"
}

# The account's password, made anew: CREATE or ALTER the user. The password is ours alone from
# the moment its file exists, and reaches the server on standard input (printf is built in): a
# command line is open to every user through /proc.
new_password() {
  (umask 077 && head -c 18 /dev/urandom | base64 | tr -d '/+=' > "$dir/password")
  printf "%s USER '%s'@'127.0.0.1' IDENTIFIED BY '%s';\n" "$1" "$db_user" "$(< "$dir/password")" | as_admin
}

# What a folder's data was made from: the schema, the data files and this script.
made_from() { cat "$repo/db/schema.sql" "$@" "$repo/scripts/db.sh" | sha256sum | cut -d' ' -f1; }

# Schema and data into a fresh database, then a copy that lacks the audio table (for the tests of
# a failing query), and the account's rights on both.
load() {
  local f
  rm -f "$dir/made-from"
  {
    echo "DROP DATABASE IF EXISTS $db_name; CREATE DATABASE $db_name CHARACTER SET latin1;"
    echo "USE $db_name;"
    cat "$repo/db/schema.sql"
    for f in "$@"; do
      if [[ -x "$f" && "$f" != *.sql ]]; then "$f"; else cat "$f"; fi
      echo
    done
    echo "DROP DATABASE IF EXISTS ${db_name}_noaudio; CREATE DATABASE ${db_name}_noaudio CHARACTER SET latin1;"
    for t in "${list_tables[@]}" "$counter_table"; do
      [[ "$t" == ChannelAudio ]] && continue
      echo "CREATE TABLE ${db_name}_noaudio.$t LIKE $db_name.$t;"
      echo "INSERT INTO ${db_name}_noaudio.$t SELECT * FROM $db_name.$t;"
    done
    for d in "$db_name" "${db_name}_noaudio"; do
      for t in "${list_tables[@]}"; do
        [[ "$d" != "$db_name" && "$t" == ChannelAudio ]] && continue
        echo "GRANT SELECT ON $d.$t TO '$db_user'@'127.0.0.1';"
      done
      echo "GRANT SELECT, UPDATE ON $d.$counter_table TO '$db_user'@'127.0.0.1';"
    done
  } | as_admin
  made_from "$@" > "$dir/made-from"
}

start() {
  stop_server
  mkdir -p "$dir/tmp"
  local install_as=(--auth-root-socket-user="$admin_user")
  [[ "$(id -u)" == 0 ]] && install_as=(--user=root)
  mariadb-install-db --no-defaults --datadir="$dir/data" --tmpdir="$dir/tmp" "${install_as[@]}" --skip-test-db \
    --auth-root-authentication-method=socket >"$dir/install.log" 2>&1 ||
    { cat "$dir/install.log" >&2; exit 1; }
  start_server || { cat "$dir/error.log" >&2; log "server did not start"; exit 1; }
  new_password CREATE
  (($#)) || set -- "$repo/db/seed.sql"
  load "$@"
  print_env
}

resume() {
  halt_server
  if [[ "$(cat "$dir/made-from" 2>/dev/null)" == "$(made_from "$repo/db/seed.sql")" ]] && start_server; then
    new_password ALTER
    print_env
  else
    [[ -d "$dir" ]] && log "the kept database is not the seed's, or did not start: making it anew"
    start
  fi
}

case "${1:-}" in
  start) shift; start "$@" ;;
  resume) resume ;;
  load)
    shift
    running || { log "no server running for instance $instance"; exit 1; }
    (($#)) || set -- "$repo/db/seed.sql"
    load "$@"
    ;;
  env) running && print_env ;;
  admin)
    running || { log "no server running for instance $instance"; exit 1; }
    as_admin --batch "$db_name"
    ;;
  halt) halt_server ;;
  stop) stop_server ;;
  *) echo "usage: $0 start [FILE...]|resume|load FILE...|env|admin|halt|stop" >&2; exit 2 ;;
esac
