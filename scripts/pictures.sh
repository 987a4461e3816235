#!/usr/bin/env bash
# Makes the pictures of docs/pictures/ from the program's own window, as a user sees it on a
# fresh clone: the program built as ./run.sh builds it, the run defaults in a working folder of
# its own, the seed data in a database instance of its own, the window on an X server of its own
# without a window manager. It goes through the pages as the README's "A first list" does: the
# seed's satellites are chosen in the defaults, Hot Bird is made the current satellite, each page
# is shown by a click on its tab, the list is downloaded, previewed, written as Enigma2 into the
# working folder and handed to the FTP page. Run it again when the window changes.
#   scripts/pictures.sh
# Needs the packages of scripts/packages.txt (Xvfb, xdotool, ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
out="$root/docs/pictures"
# A picture this large or larger is made again with fewer colours.
SIZE_GOAL=60000
# Where the user clicks, in the window's own pixels (the window keeps its size, 931 by 645); the
# places come from ui/build*.cpp and the tab bar's captions.
TAB_Y=31
TAB_X=(47 155 279 411 537 639)
HOT_BIRD=(94 147)            # the name button of "13.0E Hot Bird 13B/13C/13E", row 4 of the defaults
DOWNLOAD_DATA=(95 91)
GENERATE_FILE=(95 315)
PREVIEW_SATELLITES=(139 89)  # page 4's "Satellites"
FIRST_SATELLITE=(52 134)     # the box that opens the tree's first satellite

scripts/build.sh ostravell > /dev/null

work="$(mktemp -d -t ostravell-pictures.XXXXXX)"
xvfb=0 program=0
export OV_DB_INSTANCE=pictures
cleanup() {
  if ((program)); then kill "$program" 2> /dev/null || true; wait "$program" 2> /dev/null || true; fi
  if ((xvfb)); then kill "$xvfb" 2> /dev/null || true; fi
  scripts/db.sh stop > /dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and names it once it takes clients.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -nolisten tcp -screen 0 1280x1024x24 2> "$work/xvfb.log" &
xvfb=$!
read -r -u "$displayfd" number
export DISPLAY=":$number"

# The settings point at the instance through their OV_ variables.
while IFS= read -r line; do
  [[ "$line" == OV_DB_*=* ]] && export "${line?}"
done < <(scripts/db.sh start)

mkdir "$work/run"
cp scripts/run-defaults/* "$work/run/"
(cd "$work/run" && exec "$root/build/ui/ostravell") > "$work/program.log" 2>&1 &
program=$!

# The first visible window whose title matches $1, once it maps; the script ends when none does.
window_of() {
  local found
  found="$(timeout 120 xdotool search --sync --onlyvisible --name "$1")" ||
    { echo "no window \"$1\" came up" >&2; exit 1; }
  echo "${found%%$'\n'*}"
}
main="$(window_of '^Ostravell')"
eval "$(xdotool getwindowgeometry --shell "$main")"
area="${WIDTH}x${HEIGHT}+${X}+${Y}"

# What the window's area of the screen shows, as a checksum.
look() { import -window root -crop "$area" rgb:- | md5sum; }
# Waits until the window's area of the screen holds still: what a click changed is drawn.
still() {
  local before="" now tries=0
  while now="$(look)" && [[ "$now" != "$before" ]]; do
    ((++tries < 100)) || { echo "the window did not hold still" >&2; exit 1; }
    before="$now"
    sleep 0.2
  done
}
# Clicks the window at $1, $2, waits until the window shows the click's change and that change is
# drawn whole.
click() {
  local before tries=0
  before="$(look)"
  xdotool mousemove --window "$main" "$1" "$2" click 1
  while [[ "$(look)" == "$before" ]]; do
    ((++tries < 100)) || { echo "a click at $1, $2 changed nothing" >&2; exit 1; }
    sleep 0.2
  done
  still
}
# The window's area of the screen, a box over it too, as docs/pictures/$1.png, in few colours.
picture() {
  local colours
  still
  import -window root -crop "$area" +repage "$work/shot.png"
  for colours in 128 64 32; do
    convert "$work/shot.png" -dither None -colors "$colours" -strip "PNG8:$out/$1.png"
    (($(stat -c %s "$out/$1.png") < SIZE_GOAL)) && break
  done
  echo "$out/$1.png: $(stat -c %s "$out/$1.png") bytes"
}
# Answers the box or dialog whose title matches $1 with Return, as the user's keyboard types it,
# once it maps and has the keyboard, and waits until it is gone. (A key sent to the window itself
# could find it gone before its release, and leave the key held down.)
answer() {
  local box tries=0
  box="$(window_of "$1")"
  until [[ "$(xdotool getwindowfocus)" == "$box" ]]; do
    ((++tries < 100)) || { echo "\"$1\" did not take the keyboard" >&2; exit 1; }
    sleep 0.1
  done
  xdotool key Return
  tries=0
  while xdotool search --onlyvisible --name "$1" > /dev/null; do
    ((++tries < 100)) || { echo "\"$1\" stayed after Return" >&2; exit 1; }
    sleep 0.2
  done
}
page() { click "${TAB_X[$1]}" "$TAB_Y"; }

mkdir -p "$out"
click "${HOT_BIRD[@]}"
picture satellites-setup
page 1
picture satellites-search-filter
page 2
picture general-search-filter
page 3
click "${DOWNLOAD_DATA[@]}"
window_of '^Message$' > /dev/null
picture download-and-generate
answer '^Message$'
page 4
click "${PREVIEW_SATELLITES[@]}"
click "${FIRST_SATELLITE[@]}"
picture list-preview-editor
page 3
click "${GENERATE_FILE[@]}"
answer 'Choose Destination Folder'
answer '^Message$'
page 5
picture ftp-function
