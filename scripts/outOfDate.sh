#!/usr/bin/env bash
# Makes out of date in build/ what the files given (paths from the top folder) feed, for a build to
# make it again although their times are older than what was built from them: ninja, which goes by
# times alone, would count it as built. The objects whose dependencies, as ninja recorded them when
# it compiled them, name one of the files are removed, and with them what links them is built
# again; a file CMake reads makes CMake read its files anew. A file that neither names (a header
# new to the tree, which may shadow another the compiler found before) makes the build start over
# for the program: CMake reads its files anew, and ninja's outputs for the program are removed. The
# files themselves are not touched.
#   scripts/outOfDate.sh FILE...
set -euo pipefail
cd "$(dirname "$0")/.."

named="$(mktemp -d)"
trap 'rm -rf "$named"' EXIT
ninja -C build -t query build.ninja > "$named/query" 2> /dev/null || true
ninja -C build -t deps > "$named/deps" 2> /dev/null || true
# Ninja names a file as the compiler or CMake was given it, from build/ or in full, through the
# links on its way (a folder of the tree linked elsewhere in it, a source kept outside and linked
# back): each file named is matched by what it is, its device and inode, with the files given.
awk '
  /^    / { sub(/^ +(\|\|? )?/, ""); if (!($0 in seen)) { seen[$0]; print } }
' "$named/query" "$named/deps" > "$named/paths"
(cd build && xargs -r -d '\n' stat -L -c '%d:%i %n' -- < "$named/paths" 2> /dev/null) > "$named/build-ids" || true
stat -L -c '%d:%i %n' -- "$@" > "$named/ids" 2> /dev/null || true

# For each file given: "cmake" when CMake reads it, "object PATH" for each object built from it
# (PATH from build/), "unseen" when neither; each on a line.
mapfile -t verdicts < <(awk '
  function id(line) { return substr(line, 1, index(line, " ") - 1) }
  function name(line) { return substr(line, index(line, " ") + 1) }
  part == 1 { given[id($0)] = name($0); feeds[name($0)] = ""; next }
  part == 2 { if (id($0) in given) file[name($0)] = given[id($0)]; next }
  part == 3 && /^  outputs:/ { part = 0 }
  part == 3 && /^    / { sub(/^ +(\|\|? )?/, ""); if ($0 in file) feeds[file[$0]] = feeds[file[$0]] "\ncmake"; next }
  part == 4 && /^[^ ].*: #deps / { target = substr($0, 1, index($0, ": #deps ") - 1); next }
  part == 4 && /^    / { sub(/^ +/, ""); if ($0 in file) feeds[file[$0]] = feeds[file[$0]] "\nobject " target }
  END { for (f in feeds) print (feeds[f] == "" ? "unseen" : substr(feeds[f], 2)) }
' part=1 "$named/ids" part=2 "$named/build-ids" part=3 "$named/query" part=4 "$named/deps")

objects=()
reconfigure=0
for verdict in "${verdicts[@]}"; do
  case "$verdict" in
    unseen)
      cmake -S . -B build > /dev/null
      ninja -C build -t clean ostravell > /dev/null
      exit
      ;;
    cmake) reconfigure=1 ;;
    object\ *) objects+=("${verdict#object }") ;;
  esac
done
((!reconfigure)) || cmake -S . -B build > /dev/null
cd build
rm -f -- "${objects[@]}"
