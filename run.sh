#!/usr/bin/env bash
# Installs what is missing, builds the program, and starts it in the working folder run/.
set -euo pipefail
cd "$(dirname "$0")"
root="$PWD"
# Two starts at once in one checkout install, build and write the working folder's files one
# after the other; the lock goes with the setup, and neither the database server nor the program
# holds it.
mkdir -p build
exec {setup}>> build/.run-setup
flock "$setup"
# The database server's start begins first, once the server is installed, and the rest runs
# beside it.
command -v mariadbd > /dev/null || scripts/packages.sh

# The demo database server with the seed data starts while the packages and the build are
# checked; the settings point at it, and it stops when the program ends. Its folder is kept for
# the next start; its password is made anew at each start. With a kept folder its keys come before
# it is ready, and the program starts without waiting for it: a download started at once waits
# in the server's queue until the server takes it. A start beside a running one shares its server
# and keys, and the last run to end halts it.
export OV_DB_INSTANCE=demo
trap 'wait; "$root"/scripts/db.sh leave "$$"' EXIT
exec {db_out}< <(umask 077 && exec scripts/db.sh use "$$" {setup}>&-)
db_start=$!
# The look at the packages yields the processors to the server's start as well.
nice scripts/packages.sh
# Ninja's own check that nothing is to be built re-reads every folder of the sources, seconds on a
# busy machine, and takes the processors from the server's start: it runs only when the tree is not
# as it was at the start of the last build that ended well, or the program is not there. The tree
# is every file with its inode, size and time, and every folder with its inode: a folder's time
# changes when the build or a run makes an entry that is no source, such as run/ in the top folder.
# A link is itself, and what it leads to outside the tree (a source kept elsewhere and linked back,
# or a folder of them) is taken as if it stood where the link is, so that a change there builds
# too; so is the file a link leads to wherever that file is, in the tree too (versions of a source
# kept side by side, the source a link to one of them), as the build reads that file where the link
# is. A link to a folder in the tree or in a folder taken already, one to a folder that holds the
# tree (the checkout's parent, the home folder), one that leads nowhere and one in a loop of links
# are the link alone: no link makes the walk go round, fail, or come back into what the runs change.
# What git keeps out of the sources (.gitignore: a name anywhere, or a path from the top) is what
# the build and the runs make, and is left out, as are git's folder and the file the settings'
# merge writes where run/Settings.ini links into the tree.
built=build/.run-built
skip=(-path ./.git)
if [[ -f .gitignore ]]; then
  while read -r pattern; do
    [[ -n "$pattern" && "$pattern" != "#"* ]] || continue
    pattern="${pattern%/}"
    if [[ "$pattern" == */* ]]; then skip+=(-o -path "./${pattern#/}"); else skip+=(-o -name "$pattern"); fi
  done < .gitignore
fi
if [[ -L run/Settings.ini ]]; then
  settings="$(realpath -m --relative-to=. run/Settings.ini)"
  [[ "$settings" == ../* ]] || skip+=(-o -path "./$settings")
fi
links=build/.run-links
# The places given, walked, and the links found, each with the type of what it leads to (f a file,
# N nowhere, L a loop, ? what cannot be looked at), into $links. A link's own line is marked, as
# the line of the file it leads to comes under the same name.
walk() {
  find -H "$@" \( "${skip[@]}" \) -prune -o -type l -printf '%i %s %T@ -> %p\n' -fprintf "$links" '%Y%p\0' \
    -o -type d -printf '%i %p/\n' -o -printf '%i %s %T@ %p\n' 2> /dev/null
}
# A walk that fails (a file gone between its listing and its look, such as an editor's temporary
# one, or a folder that cannot be read) tells no state: the build runs and nothing is recorded, so
# the next start looks again. Its complaint stays off the terminal: the start goes on all the same,
# and the build tells of what it meets in the sources.
tree_state() {
  local starts=(.) taken=() found=() leading=() places=() link i place
  while ((${#starts[@]})); do
    walk "${starts[@]}" || return
    mapfile -d '' found < "$links"
    leading=()
    starts=()
    for link in "${found[@]}"; do
      case "$link" in
        f*) starts+=("${link:1}") ;;
        [NL?]*) ;;
        *) leading+=("${link:1}") ;;
      esac
    done
    ((${#leading[@]})) || continue
    ((${#taken[@]})) || taken=("$(pwd -P)")
    # Where each leads, in full, in place of the links.
    realpath -ze -- "${leading[@]}" > "$links" 2> /dev/null || return
    mapfile -d '' places < "$links"
    for i in "${!leading[@]}"; do
      [[ "${taken[0]}/" == "${places[i]%/}"/* ]] && continue
      for place in "${taken[@]}"; do
        [[ "${places[i]}/" == "${place%/}"/* ]] && continue 2
      done
      taken+=("${places[i]}")
      starts+=("${leading[i]}")
    done
  done
}
# Ninja goes by times alone: a source older than what was built from it counts as built, whatever
# it holds. So a file (or what a link leads to) that is not as it was at the start of the last build
# that knew the tree and whose time is not after that build's end (an older copy put back, a link
# pointed at an older file, a file renamed onto another's name; one saved while the build compiled
# it, whose object, written after it, counts as newer) makes out of date what it feeds
# (scripts/outOfDate.sh); the sources' times stay as they are (a link's file may lie outside the
# tree). A link's own line and a folder's feed nothing: what a link leads to has lines of its own.
# That build's record is kept whether it ended well or not (one that failed built part of its
# outputs from the tree it saw), with the build's end as its time.
tried=build/.run-tried
given_back_older() {
  awk -v end="$(stat -c %.9Y "$tried")" '
    NR == FNR { before[$0]; next }
    !($0 in before) && !/\/$/ && $4 != "->" && $3 + 0 <= end + 0 { sub(/^[^ ]* [^ ]* [^ ]* \.\//, ""); print }
  ' "$tried" - <<< "$state"
}
if state="$(tree_state)"; then known=1; else known=0; fi
if ((!known)) || [[ ! -e "$built" || ! -x build/ui/ostravell || "$state" != "$(< "$built")" ]]; then
  rm -f "$built"
  if ((known)); then
    if [[ -e "$tried" && -f build/build.ninja ]]; then
      mapfile -t older < <(given_back_older)
      ((!${#older[@]})) || scripts/outOfDate.sh "${older[@]}"
    fi
    printf '%s\n' "$state" > "$tried"
  fi
  (trap '((!known)) || touch "$tried"' EXIT; scripts/build.sh ostravell)
  if ((known)); then cp "$tried" "$built.$$" && mv "$built.$$" "$built"; fi
fi

# Default.cfg holds the receiver's login and Settings.ini the database password: every file this
# script makes from here on is the user's alone from the moment it exists. The program itself
# runs with the user's own file mask.
user_umask="$(umask)"
umask 077
mkdir -p run
for f in scripts/run-defaults/*; do
  [[ -e "$f" ]] || continue
  [[ -e "run/${f##*/}" || -L "run/${f##*/}" ]] || cp "$f" run/
done
# Copied by an older version of this script, with the mode of the defaults. A link's file is the
# user's, often outside the working folder, and keeps its mode; a folder or a FIFO of that name is
# no file of ours and keeps its own.
for f in run/Default.cfg run/Settings.ini; do
  if [[ -f "$f" && ! -L "$f" ]]; then chmod 600 "$f"; fi
done
# The database's keys replace their lines; keys the defaults gained after the user's Settings.ini
# was made come in with their default values; every other line stays as it is. One pass, once
# the server gave its keys; it tells itself why it gave none.
db_env="$(cat <&"$db_out")"
[[ -n "$db_env" ]] || { wait "$db_start"; exit 1; }
printf '%s\n' "$db_env" | scripts/mergeSettings.pl run/Settings.ini scripts/run-defaults/Settings.ini
exec {setup}>&-

cd run
umask "$user_umask"
../build/ui/ostravell "$@"
