#!/usr/bin/env bash
# ./run.sh in a fresh clone, a table of what happens to the tree between two starts: the first
# start builds, and every start after one that built is warm (no build, not even the build's own
# check), whatever the runs and the build made in the tree: the working folder, the icon library,
# the settings' merge, a build folder beside the first. A real change of a source file or folder
# builds again, even one that leaves every time in the tree older than the last build: the program
# built then holds the source's own text, also when a link of a chain, or a link in the tree to
# one of two versions kept side by side, is pointed at an older file. What the build tool compiles
# is what the change feeds: one source given back older compiles one object, a header given back
# the objects that include it, under its name or through a link to its folder, a CMake file given
# back only what it compiles otherwise, and a link to a folder none; a header new to the tree, which
# may shadow another, compiles all.
# A walk of the tree that fails, as find's does when a file goes while it looks, still starts the
# program, with a build, and the next start looks again; find's complaint does not reach the
# terminal. An editor's files beside a source (Emacs' lock, a link that points nowhere or a file,
# and vim's swap file) and a link that points nowhere are no sources: the start builds and reaches
# the program. A source, or a folder of them, kept outside the tree and linked back is a source
# where the link is: its change there builds, and the library built holds the change; links in a
# loop, or to a folder that holds them or back into the tree, and a link to a folder that holds the
# tree are warm at the next start like any other file.
#
# The clone is a copy of the checkout's scripts whose build is the project's own scripts/build.sh
# on a few source files, which stand for the sources, through the project's cmake/ov.cmake, into
# the program build/ui/ostravell; a stand-in before it notes each build and draws the icon library.
# Each start runs headless to its end.
#   tests/scripts/warmStarts_test.sh PROGRAM
set -euo pipefail
export LC_ALL=C
# The compiles counted are the compiler's own: a compiler cache would give back the object it made
# before a header new to the tree came to shadow the one it read.
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
repo="$(cd "$(dirname "$0")/../.." && pwd)"
program="$1"
work="$(mktemp -d)"
copy="$work/clone"
trap 'OV_DB_INSTANCE=demo "$copy/scripts/db.sh" stop; rm -rf "$work"' EXIT

source "$repo/tests/scripts/checkoutCopy.sh"
copy_checkout "$repo" "$program" "$copy"
# A fresh clone has no working folder yet.
rm -r "$copy/run"
mkdir "$copy/core"
printf 'int list();\n' > "$copy/core/list.h"
printf '#include "core/list.h"\nint list() { return 1; }\nextern const char listText[] = "the list as edited";\n' \
  > "$copy/core/list.cpp"
mkdir "$copy/ui"
printf '#include "core/list.h"\nint run() { return list(); }\n' > "$copy/ui/window.cpp"
printf 'int run();\nint main() { run(); }\n' > "$copy/ui/main.cpp"
printf '# Ostravell\n' > "$copy/README.md"
mkdir "$copy/cmake"
cp "$repo/cmake/ov.cmake" "$copy/cmake/"
cat > "$copy/CMakeLists.txt" <<'SOURCES'
cmake_minimum_required(VERSION 3.20)
project(sources C CXX)
include(cmake/ov.cmake)
include_directories(${CMAKE_SOURCE_DIR})
ov_library(core core)
ov_library(ui ui EXCLUDE main.cpp DEPS core)
add_executable(ostravell ui/main.cpp)
target_link_libraries(ostravell PRIVATE ui)
set_target_properties(ostravell PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/ui)
SOURCES
cp "$repo/scripts/build.sh" "$copy/scripts/projectBuild.sh"
cat > "$copy/scripts/build.sh" <<'BUILD'
#!/usr/bin/env bash
set -euo pipefail
cd "$(dirname "$0")/.."
echo "$*" >> build/builds
[[ -e scripts/run-defaults/Ostravell.icl ]] || cp build/icon-library scripts/run-defaults/Ostravell.icl
exec scripts/projectBuild.sh "$@"
BUILD
# Older copies of a source, as a restore from a backup gives them back, and as a link of a chain
# may lead to; of the header as it was, and with a second function; of the CMake file, with one
# source compiled otherwise; a header new to the tree that shadows the one ui/window.cpp includes.
# Two versions of ui/main.cpp to keep side by side, and ui/window.cpp reaching the header through a
# link to its folder.
printf '#include "core/list.h"\nint list() { return 0; }\nextern const char listText[] = "the list given back";\n' \
  > "$work/list.cpp"
printf '#include "core/list.h"\nint list() { return 2; }\nextern const char listText[] = "the list a chain leads to";\n' \
  > "$work/chained.cpp"
printf 'int list();\n' > "$work/list.h"
printf 'int list();\nint other();\n' > "$work/list-other.h"
{
  cat "$copy/CMakeLists.txt"
  printf 'set_source_files_properties(ui/main.cpp PROPERTIES COMPILE_DEFINITIONS CMAKE_FILE_GIVEN_BACK)\n'
} > "$work/CMakeLists.txt"
printf 'int list();\nextern const char shadowText[] = "the header that shadows";\n' > "$work/shadow.h"
printf 'int run();\nint main() { run(); }\nextern const char mainText[] = "the first main";\n' > "$work/main-1.cpp"
printf 'int run();\nint main() { run(); }\nextern const char mainText[] = "the second main";\n' > "$work/main-2.cpp"
printf '#include "inc/list.h"\nint run() { return list(); }\n' > "$work/window.cpp"
touch -d '2001-02-03 04:05:06 UTC' "$work/list.cpp" "$work/chained.cpp" "$work/list.h" "$work/list-other.h" \
  "$work/CMakeLists.txt" "$work/shadow.h"
# Where sources kept out of the tree are.
mkdir "$work/outside"

# find as the test's PATH gives it: it fails once when $work/find-fails is there, having listed the
# tree, as it does when an editor's temporary file goes between its listing and its look.
mkdir "$work/bin"
cat > "$work/bin/find" <<FIND
#!/usr/bin/env bash
if rm "$work/find-fails" 2> /dev/null; then
  $(command -v find) "\$@"
  echo "find: './core/.#list.cpp': No such file or directory" >&2
  exit 1
fi
exec $(command -v find) "\$@"
FIND
chmod +x "$work/bin/find"

builds() { wc -l 2> /dev/null < "$copy/build/builds" || echo 0; }
# Starts the clone's ./run.sh, into $built the builds it ran and into $compiled the objects the
# build tool compiled, as its lines tell them.
start() {
  local before
  before="$(builds)"
  PATH="$work/bin:$PATH" OV_HEADLESS=1 "$copy/run.sh" < /dev/null > "$work/log" 2>&1 || { echo "the start failed: $(cat "$work/log")"; return 1; }
  if grep -q '^find:' "$work/log"; then echo "the start told find's complaint: $(cat "$work/log")"; return 1; fi
  built=$(($(builds) - before))
  compiled=$(grep -c 'Building CXX object' "$work/log" || true)
}

# Whether the library $1 of the sources' build defines the function $2; nm's listing is read whole
# before the match.
defines() { [[ "$(nm --defined-only -C "build/$1")" == *" T $2()"* ]]; }
# Whether the program built holds the text $1.
holds() { grep -aq "$1" build/ui/ostravell; }

# A settings file kept in the tree, beside run.sh, which the working folder's Settings.ini links to.
linked_settings() {
  mv "$copy/run/Settings.ini" "$copy/Settings.ini"
  ln -s ../Settings.ini "$copy/run/Settings.ini"
}

# Each case: its name, the change, whether the start after it builds (and how many objects it
# compiles, where given), whether the start after that does (warm unless given), and what holds of
# the build after the first.
cases=(
  'the first start of a fresh clone|:|builds 3'
  'a walk of the tree that fails|: > "$work/find-fails"|builds|builds'
  'the working folder removed|rm -r run|warm'
  'a build folder beside the first|mkdir build-asan|warm'
  "an editor's swap file beside a source|: > ui/.main.cpp.swp|warm"
  "an editor's lock beside a source, a link that points nowhere|ln -s 'root@stb.12345:1765870000' ui/.#main.cpp|builds"
  "an editor's lock beside a source, a file|rm ui/.#main.cpp && echo 'root@stb.12345:1765870000' > ui/.#main.cpp|builds"
  'a link that points nowhere, named as a source|ln -s gone.cpp core/old.cpp|builds'
  'a Settings.ini in the tree that the working folder links to|linked_settings|warm'
  'a source file changed|echo "int other();" >> core/list.h|builds 2'
  'a source file given back as an older copy|cp -p "$work/list.cpp" core/list.cpp|builds 1||holds "the list given back"'
  'a header given back as an older copy|cp -p "$work/list.h" core/list.h|builds 2'
  "a source's time set back, its text as it was|touch -d '2001-02-03 04:05:06 UTC' ui/window.cpp|builds 1"
  'the CMake file given back as an older copy|cp -p "$work/CMakeLists.txt" CMakeLists.txt|builds 1||grep -q CMAKE_FILE_GIVEN_BACK build/build.ninja'
  'a header new to the tree, older, that shadows the one a source includes|mkdir ui/core && cp -p "$work/shadow.h" ui/core/list.h|builds 3||holds "the header that shadows"'
  'the header that shadows removed|rm -r ui/core|builds 1||! holds "the header that shadows"'
  'versions of a source kept side by side, the source a link to the newer|mkdir ui/versions && cp "$work/main-1.cpp" ui/versions/ && cp "$work/main-2.cpp" ui/versions/ && ln -sf versions/main-2.cpp ui/main.cpp|builds 1||holds "the second main"'
  'the link pointed back at the older version|ln -sfn versions/main-1.cpp ui/main.cpp|builds 1||holds "the first main"'
  'a source that reaches its header through a link to the folder that holds it|ln -s core inc && cp "$work/window.cpp" ui/window.cpp|builds 1'
  'the header given back as an older copy, reached by one source through the link|cp -p "$work/list-other.h" core/list.h|builds 2'
  'a source file added to a folder|: > core/new.cpp|builds'
  'a source file removed|rm core/new.cpp|builds'
  'a source file renamed|mv core/list.cpp core/lists.cpp|builds'
  'a source file moved out of the tree and linked back|mv core/lists.cpp "$work/outside/" && ln -s "$work/outside/lists.cpp" core/lists.cpp|builds'
  'the linked source changed where it is|echo "int outside() { return 2; }" >> "$work/outside/lists.cpp"|builds 1||defines libcore.a outside'
  'the linked file put behind a second link, a chain to the same file|mv "$work/outside/lists.cpp" "$work/outside/lists-1.cpp" && ln -s lists-1.cpp "$work/outside/lists.cpp"|warm'
  'a link of the chain pointed at an older file|ln -sfn "$work/chained.cpp" "$work/outside/lists.cpp"|builds 1||holds "the list a chain leads to"'
  'a source folder moved out of the tree and linked back|mv ui "$work/outside/" && ln -s "$work/outside/ui" ui|builds'
  'a source changed through the linked folder|echo "int outsideUi() { return 3; }" >> ui/window.cpp|builds||defines libui.a outsideUi'
  'a source added to the linked folder where it is|echo "int added() { return 4; }" > "$work/outside/ui/added.cpp"|builds||defines libui.a added'
  'links in a loop, named as sources|ln -s loop2.cpp core/loop1.cpp && ln -s loop1.cpp core/loop2.cpp|builds'
  'a link to the folder that holds it|ln -s .. core/up|builds 0'
  'the link to the folder that holds it made again, with an older time|rm core/up && ln -s .. core/up && touch -h -d "2001-02-03 04:05:06 UTC" core/up|builds 0'
  'a link in the linked folder to that folder|ln -s . ui/again|builds 0'
  'a link in the linked folder back into the tree|ln -s "$copy/core" ui/core|builds 0'
  'a link to the folder that holds the checkout|mkdir docs && ln -s "$work" docs/parent|builds 0'
  'a folder added|mkdir extra|builds'
  'a file of the top folder removed|rm README.md|builds'
  'the program gone|rm build/ui/ostravell|builds'
)

failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name change expected next check <<< "$entry"
  (cd "$copy" && eval "$change")
  if ! start > "$work/step" 2>&1; then
    echo "$name: $(cat "$work/step")"; failed=1; continue
  fi
  read -r outcome objects <<< "$expected"
  want=0
  [[ "$outcome" == builds ]] && want=1
  ((built == want)) || { echo "$name: the start after it ran $built builds, not $want"; failed=1; }
  [[ -z "$objects" ]] || ((compiled == objects)) ||
    { echo "$name: the start after it compiled $compiled objects, not $objects"; failed=1; }
  [[ -z "$check" ]] || (cd "$copy" && eval "$check") || { echo "$name: after its start, not so: $check"; failed=1; }
  # The start after one that built and knew the tree, or after a warm one, is warm; after one
  # that did not know it, it builds, and the one after that is warm.
  for then in $next warm; do
    if ! start > "$work/step" 2>&1; then
      echo "$name, a later start: $(cat "$work/step")"; failed=1; continue 2
    fi
    want=0
    [[ "$then" == builds ]] && want=1
    ((built == want)) || { echo "$name: a later start ran $built builds, not $want"; failed=1; }
  done
done
((failed == 0)) || exit 1
echo "${#cases[@]} ways the tree changes between starts"
