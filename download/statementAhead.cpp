#include "download/statementAhead.h"

#include <atomic>

namespace {
std::atomic<unsigned> droppedReplies{0};
}

void StatementAhead::send(MYSQL *conn, const std::string &sql) {
  sql_ = sql;
  pending_ = true;
  sent_ = mysql_send_query(conn, sql.data(), sql.size()) == 0;
}

int StatementAhead::query(MYSQL *conn, const std::string &sql) {
  if (pending_) {
    pending_ = false;
    // Nothing touched the connection since the send, so a failed one still holds its error.
    if (sql == sql_) return sent_ && mysql_read_query_result(conn) == 0 ? 0 : 1;
    ++droppedReplies;
    if (sent_ && mysql_read_query_result(conn) == 0)
      if (MYSQL_RES *res = mysql_use_result(conn)) mysql_free_result(res);
  }
  return mysql_real_query(conn, sql.data(), sql.size());
}

unsigned StatementAhead::dropped() { return droppedReplies; }
