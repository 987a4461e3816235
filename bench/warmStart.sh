#!/usr/bin/env bash
# ./run.sh's warm start (nothing to build, the demo database made before) to its window, against
# the demo database's own start, measured in the same runs: they take turns (the database alone,
# then the whole start, then the second start of a fresh clone), each one's ratio to the database
# taken, the medians printed with the load. The fresh clone is of the last commit, in the bench's
# own folder: its first start builds it, untimed; before each later turn it is made fresh again (no
# working folder, no note of a build, no icon library) and started once, untimed, which checks the
# build and draws the icon library as a clone's first start does.
# Beside it, when a query sent with the settings' keys at the window's map was answered: the
# window may come before the database is ready, and a download started at once waits for it. And
# when the first download ended, which a user started as soon as the window mapped (the download
# page's tab clicked at once, "Download Data" as soon as the page showed): its closing box's map.
#   bench/warmStart.sh [pairs]   (9 without)
# The window shows on an X server of the bench's own, where a listener notes every top-level
# window that maps: the program's first map is the window reached. The user is
# build/bench/bench_warmStartUser, which learns where to click from the program's window made once
# before the runs. The program is then ended by its process id, and run.sh halts the database as
# it does when the program ends.
set -euo pipefail
cd "$(dirname "$0")/.."
pairs="${1:-9}"
GOAL=1.3
work="$(mktemp -d)"
clone="$work/clone"
xvfb=0 listener=0 start=0 user=0
cleanup() {
  if ((start)); then kill "$start" 2>/dev/null || true; wait "$start" 2>/dev/null || true; fi
  if ((user)); then kill "$user" 2>/dev/null || true; fi
  if ((listener)); then kill "$listener" 2>/dev/null || true; fi
  if ((xvfb)); then kill "$xvfb" 2>/dev/null || true; fi
  OV_DB_INSTANCE=demo scripts/db.sh halt || true
  if [[ -x "$clone/scripts/db.sh" ]]; then OV_DB_INSTANCE=demo "$clone/scripts/db.sh" stop || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

now() { date +%s.%N; }
since() { awk -v t0="$1" -v t1="$(now)" 'BEGIN { printf "%.3f\n", t1 - t0 }'; }
maps() { grep -c '^MapNotify' "$work/events" || true; }
# Waits until the listener noted more maps than $1; false when process $2 ended first.
map_after() {
  until (($(maps) > $1)); do
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.005
  done
}
# The program run.sh ($1) started.
program_of() {
  local stat pid comm state ppid rest
  for stat in /proc/[0-9]*/stat; do
    read -r pid comm state ppid rest 2>/dev/null < "$stat" || continue
    [[ "$ppid" == "$1" && "$comm" == "(ostravell)" ]] && echo "$pid"
  done
  return 0
}

# Xvfb picks a free display and names it once it takes clients.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -nolisten tcp -screen 0 1280x1024x24 2> "$work/xvfb.log" &
xvfb=$!
read -r -u "$displayfd" number
export DISPLAY=":$number"
: > "$work/events"
# xev writes its lines as they come only when told to.
stdbuf -oL xev -root -event substructure > "$work/events" &
listener=$!
# A probe window's map shows that the listener listens; one mapped before it did goes unseen, so
# the probe comes again until one is seen.
until (($(maps) > 0)); do
  xev -name probe > /dev/null &
  probe=$!
  sleep 0.2
  kill "$probe"
  wait "$probe" 2>/dev/null || true
done

# One start first, untimed: builds what is missing and makes the database's folder.
OV_HEADLESS=1 ./run.sh < /dev/null > "$work/first.log" 2>&1 || { cat "$work/first.log"; exit 1; }
# The user, and where it clicks: the program's window made of copies of the user's files.
scripts/build.sh bench_warmStartUser > "$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
user_program="$PWD/build/bench/bench_warmStartUser"
mkdir "$work/where"
cp run/Default.cfg run/OVconfig.ovc run/Settings.ini run/Ostravell.icl "$work/where/"
(cd "$work/where" && "$user_program" --where "$work/place")
# The fresh clone and its first start, which builds it.
git clone -q --no-checkout "$PWD" "$clone"
git -C "$clone" checkout -q --detach "$(git rev-parse HEAD)"
(cd "$clone" && OV_HEADLESS=1 ./run.sh < /dev/null > "$work/clone.log" 2>&1) || { cat "$work/clone.log"; exit 1; }
# The clone as fresh, but for its build, and its first start.
fresh_clone() {
  rm -rf "$clone/run" "$clone/build/.run-built" "$clone/scripts/run-defaults/Ostravell.icl"
  (cd "$clone" && OV_HEADLESS=1 ./run.sh < /dev/null > "$work/clone.log" 2>&1) || { cat "$work/clone.log" >&2; return 1; }
}

# The database alone, as run.sh starts it, into $took; halted, untimed, after.
database() {
  local t0
  t0="$(now)"
  OV_DB_INSTANCE=demo scripts/db.sh use "$$" > /dev/null
  took="$(since "$t0")"
  OV_DB_INSTANCE=demo scripts/db.sh leave "$$"
}

# The key $2 of the working folder's Settings.ini in the checkout $1.
setting() { sed -n "s/^$2=//p" "$1/run/Settings.ini"; }

# The whole start of ./run.sh in the checkout $1 to the window's map, into $took, to the answer of
# a query sent then, into $served, and to the closing box of the user's download, into
# $downloaded; then the program ended, and the database with it.
window() {
  local t0 before box checkout="$1"
  before="$(maps)"
  # The last pair's log goes first: its "ready" is not this user's.
  rm -f "$work/user.log"
  "$user_program" --user "$work/place" > "$work/user.log" &
  user=$!
  until grep -qs '^ready' "$work/user.log"; do
    kill -0 "$user" 2>/dev/null || return 1
    sleep 0.005
  done
  t0="$(now)"
  (cd "$checkout" && exec ./run.sh) > "$work/run.log" 2>&1 &
  start=$!
  map_after "$before" "$start" || { cat "$work/run.log" >&2; return 1; }
  took="$(since "$t0")"
  MYSQL_PWD="$(setting "$checkout" DB_PASSWORD)" mariadb --no-defaults -N -h "$(setting "$checkout" DB_HOST)" \
    -P "$(setting "$checkout" DB_PORT)" -u "$(setting "$checkout" DB_USER)" -e 'SELECT 1' \
    "$(setting "$checkout" DB_NAME)" > /dev/null
  served="$(since "$t0")"
  wait "$user" || { cat "$work/run.log" >&2; return 1; }
  user=0
  read -r _ box < <(tail -n 1 "$work/user.log")
  downloaded="$(awk -v t0="$t0" -v t1="$box" 'BEGIN { printf "%.3f\n", t1 - t0 }')"
  kill "$(program_of "$start")"
  wait "$start" 2>/dev/null || true
  start=0
}

load_before="$(cut -d' ' -f1 /proc/loadavg)"
db=() whole=() ratios=() answers=() downloads=() download_ratios=() second=() second_ratios=() second_warm=()
ratio() { awk -v w="$1" -v d="$2" 'BEGIN { printf "%.3f\n", w / d }'; }
for ((i = 0; i < pairs; i++)); do
  database
  db+=("$took")
  window "$PWD"
  whole+=("$took")
  answers+=("$served")
  downloads+=("$downloaded")
  download_ratios+=("$(ratio "$downloaded" "${db[i]}")")
  ratios+=("$(ratio "${whole[i]}" "${db[i]}")")
  ((i == 0)) || fresh_clone
  window "$clone"
  second+=("$took")
  second_ratios+=("$(ratio "$took" "${db[i]}")")
  second_warm+=("$(ratio "$took" "${whole[i]}")")
done
median() { printf '%s\n' "$@" | sort -g | sed -n "$((($# + 1) / 2))p"; }
printf 'the demo database started alone:  %.2f s (median of %d)\n' "$(median "${db[@]}")" "$pairs"
printf 'the warm ./run.sh to its window:  %.2f s (median of %d)\n' "$(median "${whole[@]}")" "$pairs"
printf 'ratio: %.2f, the median of the pairs (goal at most %s)\n' "$(median "${ratios[@]}")" "$GOAL"
printf 'the second ./run.sh of a fresh clone to its window:  %.2f s (median of %d), ratio %.2f (goal at most %s), %.2f times the warm start in the same turns\n' \
  "$(median "${second[@]}")" "$pairs" "$(median "${second_ratios[@]}")" "$GOAL" "$(median "${second_warm[@]}")"
printf 'a query sent at the window answered: %.2f s after the start (median of %d)\n' "$(median "${answers[@]}")" "$pairs"
printf 'a download started as the window mapped, its closing box: %.2f s after the start (median of %d), %.2f times the database'"'"'s own start\n' \
  "$(median "${downloads[@]}")" "$pairs" "$(median "${download_ratios[@]}")"
echo "load average: $load_before before, $(cut -d' ' -f1 /proc/loadavg) after"
