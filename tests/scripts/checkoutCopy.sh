# Sourced by the tests that run ./run.sh: a copy of the checkout's run.sh and scripts beside the
# built program. Nothing in the copy is newer than its last build, so run.sh starts the program as
# it is, and the checkout's own working folder and demo database stay as they are.
#   copy_checkout REPO PROGRAM COPY
copy_checkout() {
  local repo="$1" program="$2" copy="$3"
  mkdir -p "$copy/build/ui" "$copy/db" "$copy/run"
  cp -R "$repo/run.sh" "$repo/scripts" "$copy/"
  cp "$repo/db/schema.sql" "$repo/db/seed.sql" "$copy/db/"
  ln -s "$program" "$copy/build/ui/ostravell"
  touch "$copy/build/.run-built"
}
