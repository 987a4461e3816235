#!/usr/bin/env bash
# start: runs every scripts/services/*.sh start and gathers the KEY=VALUE lines they print
# into build/services.env; stop: stops them all again.
set -euo pipefail
cd "$(dirname "$0")/.."
env_file=build/services.env
case "${1:-}" in
  start)
    # The lines hold the test server's password.
    rm -f "$env_file"
    (umask 077 && : > "$env_file")
    for svc in scripts/services/*.sh; do
      [[ -e "$svc" ]] || continue
      bash "$svc" start | grep -E '^[A-Z_]+=' >> "$env_file"
    done
    ;;
  stop)
    for svc in scripts/services/*.sh; do
      [[ -e "$svc" ]] || continue
      bash "$svc" stop || true
    done
    ;;
  *) echo "usage: $0 start|stop" >&2; exit 2 ;;
esac
