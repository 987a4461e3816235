#!/usr/bin/env bash
# The merge of Settings.ini that ./run.sh runs, on hostile files: every line of the user's own
# stays byte for byte and in its order, whatever its bytes; each database key is there once with
# the server's value; each key of the defaults is there once. A file that cannot be read as lines
# stays as it is, and the message names it.
#
# A case is its lines, each as a printf format: "+" a line that must stay, "-" a line of a key
# the server replaces.
set -euo pipefail
export LC_ALL=C
repo="$(cd "$(dirname "$0")/../.." && pwd)"
merge="$repo/scripts/mergeSettings.pl"
defaults="$repo/scripts/run-defaults/Settings.ini"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
server=$'OV_DB_HOST=127.0.0.1\nOV_DB_PORT=40123\nOV_DB_USER=ovlist\nOV_DB_PASSWORD=n3w=Pw\nOV_DB_NAME=ovdb'

cases=(
  'a NUL byte|+RECEIVER_PASSWORD_ENIGMA=a\0b\n|-DB_HOST=old\n|+FTP_PORT=21\n'
  'NUL bytes alone, an empty line|+\0\0\0\n|+\n|-DB_PASSWORD=x\0y\n|+\n'
  'Latin-1 bytes|+# Einstellungen f\xfcr den Empf\xe4nger\n|+FORUM_URL1=http://caf\xe9.example.org\n|-DB_PASSWORD=\xe9t\xe9\n'
  'no final line end|+FTP_PORT=2121\n|-DB_PORT=1\n|+ALI_FTP_PASSWORD='
  'a database key last, without its line end|+FTP_PORT=1\n|-DB_HOST=x'
  'CR LF line ends|+FTP_PORT=21\r\n|-DB_USER=old\r\n|+RECEIVER_PASSWORD_AZBOX=p\r\n|+\r\n'
  'spaces around a key, a key twice|-  DB_NAME = x\n|+ \t\n|-DB_NAME=y\n|-\tDB_HOST\t=z\n'
  'lookalikes of the database keys|+DB_HOSTNAME=keep\n|+#DB_HOST=comment\n|+DB_HOST\n|+xDB_PORT=1\n'
  'bytes that are no text|+\xff\xfe\x01=\x7f\n|+\xc3(\n|+=\n|+TELNET_TIMEOUT=\xc0\xaf'
  'an empty file|'
)

failed=0
fail() { echo "$1: $2"; failed=1; }

for entry in "${cases[@]}"; do
  IFS='|' read -r -a parts <<< "$entry"
  name="${parts[0]}"
  file="$work/Settings.ini" kept="$work/kept"
  : > "$file"
  : > "$kept"
  for part in "${parts[@]:1}"; do
    printf -- "${part:1}" >> "$file"
    [[ "${part:0:1}" == "-" ]] || printf -- "${part:1}" >> "$kept"
  done
  if ! printf '%s\n' "$server" | "$merge" "$file" "$defaults" 2> "$work/err"; then
    fail "$name" "the merge failed: $(cat "$work/err")"; continue
  fi
  [[ -s "$work/err" ]] && fail "$name" "a message: $(cat "$work/err")"
  size="$(stat -c %s "$kept")"
  cmp -s -n "$size" "$kept" "$file" || fail "$name" "the user's lines are not all kept, in order, byte for byte"
  if ((size > 0)) && [[ -n "$(tail -c 1 "$kept")" ]] && [[ "$(tail -c +"$((size + 1))" "$file" | head -c 1 | od -An -tx1)" != " 0a" ]]; then
    fail "$name" "the last line of the user's own runs into the next"
  fi
  while IFS='=' read -r key value; do
    key="${key#OV_}"
    [[ "$(grep -a -c -E "^[[:space:]]*$key[[:space:]]*=" "$file")" == 1 ]] || fail "$name" "$key is not there once"
    grep -a -q -x -F "$key=$value" "$file" || fail "$name" "$key has not the server's value"
  done <<< "$server"
  while IFS= read -r key; do
    [[ "$(grep -a -c -E "^[[:space:]]*$key[[:space:]]*=" "$file")" == 1 ]] || fail "$name" "the default key $key is not there once"
  done < <(sed -n 's/^\([A-Z0-9_]*\)=.*/\1/p' "$defaults")
  [[ "$(stat -c %a "$file")" == 600 ]] || fail "$name" "others may read it"
done

# What cannot be read as lines: the thing stays, and the message names it.
unreadable=(
  'a folder|mkdir "$target"'
  'a FIFO|mkfifo "$target"'
  'a link to a folder|mkdir "$work/elsewhere" && ln -s "$work/elsewhere" "$target"'
)
for entry in "${unreadable[@]}"; do
  name="${entry%%|*}"
  target="$work/unreadable/Settings.ini"
  rm -rf "$work/unreadable" "$work/elsewhere"
  mkdir "$work/unreadable"
  eval "${entry#*|}"
  before="$(stat -c '%F %i' "$target")"
  if ! printf '%s\n' "$server" | "$merge" "$target" "$defaults" 2> "$work/err"; then
    fail "$name" "the merge failed: $(cat "$work/err")"
  fi
  grep -q -F "$target" "$work/err" || fail "$name" "no message names it: $(cat "$work/err")"
  [[ "$(stat -c '%F %i' "$target")" == "$before" ]] || fail "$name" "it was changed"
  [[ -z "$(ls -A "$work/unreadable" | grep -v '^Settings.ini$')" ]] || fail "$name" "a file was left beside it"
done

((failed == 0)) || exit 1
echo "${#cases[@]} hostile files merged, ${#unreadable[@]} left as they are"
