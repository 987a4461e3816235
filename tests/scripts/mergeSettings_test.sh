#!/usr/bin/env bash
# The merge of Settings.ini that ./run.sh runs, on hostile files: every line of the user's own
# stays byte for byte and in its order, whatever its bytes and line ends (LF, CR LF, CR alone,
# mixed); a last line without its end stays the last, as it is; each database key is there once
# with the server's value; each key of the defaults is there once; the lines that come in end as
# the user's last line end does. A file that cannot be read as lines stays as it is, and the
# message names it.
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
  'CR alone, a database key first|-DB_HOST=10.0.0.5\r|+RECEIVER_PASSWORD_ENIGMA=my-box-pw\r|+ALI_FTP_PASSWORD=12345678\r'
  'CR alone, no final line end|+FTP_PORT=21\r|-DB_PORT=1\r|+ALI_FTP_PASSWORD=1'
  'mixed line ends|-DB_HOST=x\r|+FTP_PORT=21\r\n|-DB_PORT=2\n|+TELNET_PORT=23\r|+\n|+FORUM_URL1=a\n'
  'a CR before a CR LF|+FTP_PORT=21\r|+\r\n|-DB_NAME=n\r|+\r\n'
  'spaces around a key, a key twice|-  DB_NAME = x\n|+ \t\n|-DB_NAME=y\n|-\tDB_HOST\t=z\n'
  'lookalikes of the database keys|+DB_HOSTNAME=keep\n|+#DB_HOST=comment\n|+DB_HOST\n|+xDB_PORT=1\n'
  'bytes that are no text|+\xff\xfe\x01=\x7f\n|+\xc3(\n|+=\n|+TELNET_TIMEOUT=\xc0\xaf'
  'an empty file|'
)

failed=0
fail() { echo "$1: $2"; failed=1; }

# Into $last, the case's last line when it is one to keep and has no line end (no NUL byte in
# such a line here); into $end, the line end of its last line that has one, LF when none has.
last_and_end() {
  local i part text
  part="${!#}"
  last="$(printf -- "${part:1}"; echo .)"
  last="${last%.}"
  [[ "${part:0:1}" == "+" && "$last" != *[$'\r\n'] ]] || last=""
  end=$'\n'
  for ((i = $#; i > 0; i--)); do
    part="${!i}"
    text="$(printf -- "${part:1}"; echo .)"
    text="${text%.}"
    case "$text" in
      *$'\r\n') end=$'\r\n'; return ;;
      *$'\n') end=$'\n'; return ;;
      *$'\r') end=$'\r'; return ;;
    esac
  done
}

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
  # The user's lines: those before the new ones, then a last line without its end, if any.
  last_and_end "${parts[@]:1}"
  size="$(stat -c %s "$kept")" tail_size="${#last}"
  head_size=$((size - tail_size)) new_size=$(($(stat -c %s "$file") - size))
  cmp -s -n "$head_size" "$kept" "$file" || fail "$name" "the user's lines are not all kept, in order, byte for byte"
  [[ "$(tail -c "$tail_size" "$file")" == "$last" ]] || fail "$name" "the last line without its end is not the last, as it was"
  new="$(tail -c +"$((head_size + 1))" "$file" | head -c "$new_size"; echo .)"
  new="${new%.}"
  [[ "${new//"$end"/}" != *[$'\r\n']* && "$new" == *"$end" ]] || fail "$name" "a line that came in does not end as the user's"
  # Any CR or LF ends a line for the program's reader.
  tr '\r' '\n' < "$file" > "$work/lines"
  while IFS='=' read -r key value; do
    key="${key#OV_}"
    [[ "$(grep -a -c -E "^[[:space:]]*$key[[:space:]]*=" "$work/lines")" == 1 ]] || fail "$name" "$key is not there once"
    grep -a -q -x -F "$key=$value" "$work/lines" || fail "$name" "$key has not the server's value"
  done <<< "$server"
  while IFS= read -r key; do
    [[ "$(grep -a -c -E "^[[:space:]]*$key[[:space:]]*=" "$work/lines")" == 1 ]] || fail "$name" "the default key $key is not there once"
  done < <(sed -n 's/^\([A-Z0-9_]*\)=.*/\1/p' "$defaults")
  [[ "$(stat -c %a "$file")" == 600 ]] || fail "$name" "others may read it"
done

# What cannot be read as lines: the thing stays, and the message names it.
unreadable=(
  'a folder|mkdir "$target"'
  'a FIFO|mkfifo "$target"'
  'a link to a folder|mkdir "$work/elsewhere" && ln -s "$work/elsewhere" "$target"'
  'a link to nothing|ln -s "$work/elsewhere/Settings.ini" "$target"'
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

# A link, as to one settings file for several working folders: the file it names is merged, in its
# own folder, and keeps its mode and, where this test may give it another, its owner; the link
# stays as it was; nothing is left beside either.
links=(
  'a link to a file in another folder|ln -s "$work/shared/Settings.ini" "$target"'
  'a relative link|ln -s ../shared/Settings.ini "$target"'
  'a link to a link|ln -s "$work/shared/Settings.ini" "$work/shared/link" && ln -s ../shared/link "$target"'
)
for entry in "${links[@]}"; do
  name="${entry%%|*}"
  target="$work/linked/Settings.ini" shared="$work/shared/Settings.ini"
  rm -rf "$work/linked" "$work/shared"
  mkdir "$work/linked" "$work/shared"
  printf 'FTP_PORT=2121\rDB_HOST=old\r' > "$shared"
  chmod 640 "$shared"
  ((EUID != 0)) || chown 65534:65534 "$shared"
  owner="$(stat -c %u:%g "$shared")"
  eval "${entry#*|}"
  link="$(readlink "$target")" own="$(ls -A "$work/shared")"
  if ! printf '%s\n' "$server" | "$merge" "$target" "$defaults" 2> "$work/err"; then
    fail "$name" "the merge failed: $(cat "$work/err")"; continue
  fi
  [[ -s "$work/err" ]] && fail "$name" "a message: $(cat "$work/err")"
  [[ -L "$target" && "$(readlink "$target")" == "$link" ]] || fail "$name" "the link did not stay as it was"
  [[ "$(head -c 14 "$shared")" == $'FTP_PORT=2121\r' ]] || fail "$name" "the user's line is not kept in the file it names"
  tr '\r' '\n' < "$shared" | grep -q -x -F 'DB_PORT=40123' || fail "$name" "the file it names has not the server's keys"
  [[ "$(stat -c %a "$shared")" == 640 ]] || fail "$name" "the mode of the file it names changed"
  [[ "$(stat -c %u:%g "$shared")" == "$owner" ]] || fail "$name" "the owner of the file it names changed"
  [[ "$(ls -A "$work/linked")" == Settings.ini && "$(ls -A "$work/shared")" == "$own" ]] || fail "$name" "a file was left"
done

((failed == 0)) || exit 1
echo "${#cases[@]} hostile files merged, ${#links[@]} linked ones through their links, ${#unreadable[@]} left as they are"
