#!/usr/bin/env bash
# The database server of the tests: the seed data plus the odd rows of db/test-rows.sql.
set -euo pipefail
cd "$(dirname "$0")/../.."
export OV_DB_INSTANCE="${OV_DB_INSTANCE:-test}"
case "${1:-}" in
  start) scripts/db.sh start db/seed.sql db/test-rows.sql ;;
  stop) scripts/db.sh stop ;;
  *) echo "usage: $0 start|stop" >&2; exit 2 ;;
esac
