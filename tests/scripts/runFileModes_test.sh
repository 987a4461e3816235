#!/usr/bin/env bash
# ./run.sh makes the working folder's Settings.ini and Default.cfg readable by their owner only
# where they are regular files, and leaves anything else of those names as it is: a folder, a
# FIFO, a symbolic link and the file it names keep their modes. Each case makes one of the two
# names such a thing, the other a regular file, and runs ./run.sh headless to its end.
#   tests/scripts/runFileModes_test.sh PROGRAM
set -euo pipefail
export LC_ALL=C
repo="$(cd "$(dirname "$0")/../.." && pwd)"
program="$1"
work="$(mktemp -d)"
copy="$work/checkout"
source "$repo/tests/scripts/checkoutCopy.sh"
copy_checkout "$repo" "$program" "$copy"
trap 'OV_DB_INSTANCE=demo "$copy/scripts/db.sh" stop; rm -rf "$work"' EXIT

# Each maker leaves NAME in the working folder with a mode other than 600, and says in $kept the
# mode that must stay: its own, or, for a link, that of the file it names.
regular() { cp "$repo/scripts/run-defaults/$1" "$copy/run/$1"; chmod 644 "$copy/run/$1"; }
folder() { mkdir -m 750 "$copy/run/$1"; kept=750; }
fifo() { mkfifo -m 640 "$copy/run/$1"; kept=640; }
link() {
  cp "$repo/scripts/run-defaults/$1" "$work/linked-$1"
  chmod 644 "$work/linked-$1"
  ln -s "$work/linked-$1" "$copy/run/$1"
  kept=644
}
# The mode that stands now, and the kind of thing, as the case made it.
mode() { stat -L -c %a "$copy/run/$1"; }
kind_of() {
  if [[ -L "$copy/run/$1" ]]; then echo link
  elif [[ -d "$copy/run/$1" ]]; then echo folder
  elif [[ -p "$copy/run/$1" ]]; then echo fifo
  elif [[ -f "$copy/run/$1" ]]; then echo regular
  fi
}

cases=(
  'folder|Settings.ini' 'fifo|Settings.ini' 'link|Settings.ini'
  'folder|Default.cfg' 'fifo|Default.cfg' 'link|Default.cfg'
  'regular|Settings.ini'
)

failed=0
fail() { echo "$1: $2"; failed=1; }
for entry in "${cases[@]}"; do
  IFS='|' read -r kind name <<< "$entry"
  other=Settings.ini
  [[ "$name" == Settings.ini ]] && other=Default.cfg
  case="a $kind named $name"
  rm -rf "$copy/run/Settings.ini" "$copy/run/Default.cfg" "$work"/linked-*
  kept=600
  "$kind" "$name"
  regular "$other"
  # The program's own start may fail on what the case made; only the script's work counts here.
  OV_HEADLESS=1 "$copy/run.sh" < /dev/null > "$work/log" 2>&1 || true
  [[ "$(kind_of "$name")" == "$kind" ]] || fail "$case" "it is now a $(kind_of "$name")"
  [[ "$(mode "$name")" == "$kept" ]] || fail "$case" "its mode is $(mode "$name"), not $kept"
  # The regular file beside it shows that the script came to the modes at all.
  [[ "$(mode "$other")" == 600 ]] || fail "$case" "the regular $other has mode $(mode "$other"): $(cat "$work/log")"
done
((failed == 0)) || exit 1
echo "${#cases[@]} kinds of working folder file"
