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
#                               db/seed.sql; prints the OV_DB_* lines on stdout once the port is
#                               bound, before the server is ready, and closes stdout
#   scripts/db.sh load FILE...  empty the database and load the schema and the given data files
#                               (SQL, or an executable that prints SQL, e.g. db/generate)
#   scripts/db.sh env           print the OV_DB_* lines of the running server
#   scripts/db.sh admin         run the SQL on stdin as the server's administrator (batch output)
#   scripts/db.sh halt          stop the server and keep its folder
#   scripts/db.sh use PID       for process PID (a ./run.sh): when another live process uses the
#                               running server, print its keys as they are; else as "resume";
#                               two at once take turns
#   scripts/db.sh leave PID     PID no longer uses the server; the last live user out halts it
#   scripts/db.sh stop          stop the server and remove its folder
#
# OV_DB_INSTANCE names the instance (default "test"), so the demo, the tests and the benchmark
# can run side by side; the folder also depends on the work tree, so two checkouts never share one.
# OV_DB_TLS_DIR, when set, names a folder with cert.pem and key.pem: the server then offers
# encrypted connections with that certificate.
#
# The server's port and local socket are bound before it starts (scripts/holdSockets.pl, which
# runs "start" and "resume" again as "held start" and "held resume" with the two open) and handed
# to it: a client of the printed keys that comes before the server is ready waits for it instead
# of being refused.
set -euo pipefail
# Few processes before the keys: a warm start of ./run.sh waits for them.
here=.
[[ "$0" == */* ]] && here="${0%/*}"
repo="$(cd "$here/.." && pwd)"
instance="${OV_DB_INSTANCE:-test}"
read -r tag _ < <(printf '%s' "$repo" | cksum)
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
admin_user=root
((EUID == 0)) || admin_user="$(id -un)"
admin_socket="$dir/sock"
as_admin() { mariadb --no-defaults --socket="$admin_socket" -u "$admin_user" "$@"; }

# Only a server of this instance counts: a recycled pid of another process is left alone.
running() {
  [[ -f "$dir/pid" ]] && tr '\0' ' ' < "/proc/$(cat "$dir/pid")/cmdline" 2>/dev/null | grep -q -- "--datadir=$dir/data"
}

# The processes that use the server, one "PID START-TIME" line each: a process killed without
# leaving, or a recycled id, is no user. Read and written under the instance's lock, descriptor 9,
# which "use" holds until its server is ready or failed; the server itself never holds it.
users="$dir/users"
take_lock() {
  [[ -d "$dir" ]] || mkdir -p "$dir"
  exec 9>> "$dir/lock"
  flock 9
}

# "PID START-TIME" of a live process, or nothing.
process_of() {
  local pid="$1" stat
  { read -r stat < "/proc/$pid/stat"; } 2> /dev/null || return 0
  # Fields from the third on, after the name in parentheses; the start time is the 22nd.
  set -- ${stat##*) }
  echo "$pid ${20}"
}

# The users that are still alive, but for the process $1.
other_users() {
  local pid start
  [[ -f "$users" ]] || return 0
  while read -r pid start; do
    [[ "$pid" != "$1" && "$(process_of "$pid")" == "$pid $start" ]] && echo "$pid $start"
  done < "$users"
  return 0
}

write_users() { printf '%s\n' "$@" | { grep -v '^$' || true; } > "$users"; }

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

# Starts the server on the data folder, $1 telling how it listens:
#   open     on the held port and socket (descriptors 3 and 4), running $dir/init.sql, when there
#            is one, before it takes a client; should the hand-over fail, the server's own attempt
#            at the same port fails too, as it is held;
#   private  on a socket of its own and no port, while the folder is made: a client of the keys
#            given out waits in the held port's queue and never meets it half made.
start_server() {
  local run_as=() listen=() pid deadline
  ((EUID == 0)) && run_as=(--user=root)
  if [[ "$1" == open ]]; then
    admin_socket="$dir/sock"
    listen=(--socket="$admin_socket" --port="$(< "$dir/port")" --bind-address=127.0.0.1)
    [[ -f "$dir/init.sql" ]] && listen+=(--init-file="$dir/init.sql")
    [[ -n "${OV_DB_TLS_DIR:-}" ]] && listen+=(--ssl-cert="$OV_DB_TLS_DIR/cert.pem" --ssl-key="$OV_DB_TLS_DIR/key.pem")
  else
    admin_socket="$dir/private.sock"
    listen=(--socket="$admin_socket" --skip-networking)
  fi
  [[ -d "$dir/tmp" ]] || mkdir "$dir/tmp"
  : > "$dir/error.log"
  (
    exec 9>&-
    if [[ "$1" == open ]]; then export LISTEN_FDS=2 LISTEN_PID="$BASHPID"; else exec 3<&- 4<&-; fi
    exec mariadbd --no-defaults --datadir="$dir/data" --tmpdir="$dir/tmp" "${run_as[@]}" "${listen[@]}" \
      --pid-file="$dir/pid" --log-error="$dir/error.log" --skip-name-resolve --skip-log-bin \
      --character-set-server=latin1 --collation-server=latin1_swedish_ci \
      --innodb-buffer-pool-size=128M --innodb-flush-log-at-trx-commit=0 --innodb-doublewrite=0 \
      --innodb-temp-data-file-path=ibtmp1:1M:autoextend
  ) </dev/null >/dev/null 2>&1 &
  pid=$!
  echo "$pid" > "$dir/pid"
  deadline=$((SECONDS + START_LIMIT_S))
  # The administrator's client waits in the socket's queue until the server takes it; this script
  # holds the socket too, so a server that ended leaves the client to its own time limit.
  until as_admin --connect-timeout=2 -e 'SELECT 1' >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" || true
      return 1
    fi
    ((SECONDS < deadline)) || { halt_server; return 1; }
    sleep 0.05
  done
}

print_env() {
  echo "OV_DB_HOST=127.0.0.1"
  echo "OV_DB_PORT=$(< "$dir/port")"
  echo "OV_DB_USER=$db_user"
  echo "OV_DB_PASSWORD=$(< "$dir/password")"
  echo "OV_DB_NAME=$db_name"
}

# The account's password, made anew: 160 bits of the system's random source, through SRANDOM; ours
# alone from the moment its file exists.
new_password() {
  (umask 077 && printf '%08x' "$SRANDOM" "$SRANDOM" "$SRANDOM" "$SRANDOM" "$SRANDOM" > "$dir/password")
}

# The statement that gives the account its password, "CREATE" or "ALTER": it reaches the server on
# standard input or in a file of ours alone (printf is built in), never on a command line, which
# is open to every user through /proc.
account_sql() {
  printf "%s USER '%s'@'127.0.0.1' IDENTIFIED BY '%s';\n" "$1" "$db_user" "$(< "$dir/password")"
}

# What a folder's data was made from: the schema, the data files and this script.
made_from() {
  local sum _
  read -r sum _ < <(cat "$repo/db/schema.sql" "$@" "$repo/scripts/db.sh" | sha256sum)
  echo "$sum"
}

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

# Gives out the keys, and stdout with them: a reader that waits for its end goes on at once. Keys
# once given stay those of the run, even when the folder is made anew after them.
keys_given=0
give_keys() {
  print_env
  exec >/dev/null
  keys_given=1
}

# With the port and socket held: a new folder, the account, the schema and the data files.
make_anew() {
  local install_as=(--auth-root-socket-user="$admin_user")
  ((EUID == 0)) && install_as=(--user=root)
  rm -rf "$dir/data" "$dir/made-from" "$dir/init.sql"
  mkdir -p "$dir/tmp"
  mariadb-install-db --no-defaults --datadir="$dir/data" --tmpdir="$dir/tmp" "${install_as[@]}" --skip-test-db \
    --auth-root-authentication-method=socket >"$dir/install.log" 2>&1 ||
    { cat "$dir/install.log" >&2; exit 1; }
  start_server private || { cat "$dir/error.log" >&2; log "server did not start"; exit 1; }
  account_sql CREATE | as_admin
  (($#)) || set -- "$repo/db/seed.sql"
  load "$@"
  halt_server
  start_server open || { cat "$dir/error.log" >&2; log "server did not start"; exit 1; }
  ((keys_given)) || give_keys
}

# With the port and socket held and the keys given: the kept folder, whose server gives the account
# its new password before it takes a client.
resume_kept() {
  if [[ -f "$dir/made-from" && "$(< "$dir/made-from")" == "$(made_from "$repo/db/seed.sql")" ]]; then
    (umask 077 && account_sql ALTER > "$dir/init.sql")
    if start_server open; then
      rm -f "$dir/init.sql"
      return
    fi
    rm -f "$dir/init.sql"
    log "the kept database did not start: making it anew"
  elif [[ -d "$dir/data" ]]; then
    log "the kept database is not the seed's: making it anew"
  fi
  make_anew
}

# Runs this script again as "held COMMAND [ARG...]", with the server's port and socket bound.
hold() {
  [[ -d "$dir" ]] || mkdir "$dir"
  exec "$repo/scripts/holdSockets.pl" "$dir" "$repo/scripts/db.sh" held "$@"
}

case "${1:-}" in
  start) shift; stop_server; hold start "$@" ;;
  resume) halt_server; hold resume ;;
  held)
    new_password
    case "${2:-}" in
      start) shift 2; make_anew "$@" ;;
      resume) give_keys; resume_kept ;;
    esac
    ;;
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
  use)
    take_lock
    others="$(other_users "$2")"
    write_users "$others" "$(process_of "$2")"
    if [[ -n "$others" ]] && running; then print_env; exit; fi
    halt_server
    hold resume
    ;;
  leave)
    take_lock
    others="$(other_users "$2")"
    write_users "$others"
    [[ -n "$others" ]] || halt_server
    ;;
  halt) halt_server ;;
  stop) stop_server ;;
  *) echo "usage: $0 start [FILE...]|resume|load FILE...|env|admin|halt|stop|use PID|leave PID" >&2; exit 2 ;;
esac
