# Sourced by the tests that run ./run.sh: a copy of what a fresh clone holds for a start (run.sh,
# .gitignore, the scripts and the database's data) with a working folder and a build folder but
# nothing built yet, so the checkout's own working folder and demo database stay as they are. The
# copy's scripts/build.sh stands in for the build: it makes what a start takes of it, the program (a
# link to the one built) and the icon library, and notes each build as a line of build/builds.
#   copy_checkout REPO PROGRAM COPY
copy_checkout() {
  local repo="$1" program="$2" copy="$3"
  mkdir -p "$copy/build" "$copy/db" "$copy/run"
  cp -R "$repo/run.sh" "$repo/.gitignore" "$repo/scripts" "$copy/"
  cp "$repo/db/schema.sql" "$repo/db/seed.sql" "$copy/db/"
  # The icon library is drawn by the build into the tree.
  mv "$copy/scripts/run-defaults/Ostravell.icl" "$copy/build/icon-library"
  printf '%s\n' "$program" > "$copy/build/program"
  cat > "$copy/scripts/build.sh" <<'STAND_IN'
#!/usr/bin/env bash
set -euo pipefail
cd "$(dirname "$0")/.."
echo "$*" >> build/builds
mkdir -p build/ui
ln -sfn "$(< build/program)" build/ui/ostravell
[[ -e scripts/run-defaults/Ostravell.icl ]] || cp build/icon-library scripts/run-defaults/Ostravell.icl
STAND_IN
}
