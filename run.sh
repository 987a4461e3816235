#!/usr/bin/env bash
# Installs what is missing, builds the program, and starts it in the working folder run/.
set -euo pipefail
cd "$(dirname "$0")"
root="$PWD"
scripts/packages.sh

# The demo database server with the seed data starts while the program is built; the settings
# point at it, and it stops when the program ends. Its folder is kept for the next start; its
# password is made anew at each start.
export OV_DB_INSTANCE=demo
trap 'wait; "$root"/scripts/db.sh halt' EXIT
exec {db_out}< <(umask 077 && scripts/db.sh resume)
db_start=$!
scripts/build.sh ostravell

# Default.cfg holds the receiver's login and Settings.ini the database password: every file this
# script makes from here on is the user's alone from the moment it exists. The program itself
# runs with the user's own file mask.
user_umask="$(umask)"
umask 077
mkdir -p run
for f in scripts/run-defaults/*; do
  [[ -e "$f" ]] || continue
  [[ -e "run/$(basename "$f")" ]] || cp "$f" run/
done
# Copied by an older version of this script, with the mode of the defaults.
chmod 600 run/Default.cfg run/Settings.ini
# The database's keys replace their lines; keys the defaults gained after the user's Settings.ini
# was made come in with their default values; every other line stays as it is. One pass, once
# the server gave its keys.
db_env="$(cat <&"$db_out")"
wait "$db_start"
printf '%s\n' "$db_env" | scripts/mergeSettings.pl run/Settings.ini scripts/run-defaults/Settings.ini

cd run
umask "$user_umask"
../build/ui/ostravell "$@"
