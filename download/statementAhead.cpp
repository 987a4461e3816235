/*
 * Sends one statement ahead and later pairs it with the query that asks for it. A process-wide
 * atomic counter records each reply that was read only to be dropped.
 */
#include "download/statementAhead.h"

#include <atomic>

namespace {
std::atomic<unsigned> droppedReplies{0};
}

void StatementAhead::send(MYSQL *conn, const Statement &statement) {
  ahead_ = statement;
  pending_ = true;
  sent_ = mysql_send_query(conn, statement.sql.data(), statement.sql.size()) == 0;
}

int StatementAhead::query(MYSQL *conn, const Statement &statement, const ReplyComes &replyComes) {
  if (pending_) {
    pending_ = false;
    // Nothing touched the connection since the send, so a failed one still holds its error.
    if (statement.sql == ahead_.sql) return sent_ && replyComes(statement.columns) ? mysql_read_query_result(conn) : 1;
    // A different statement is asked for, so the reply of the one ahead is read and its result
    // freed unread, leaving the connection free for the new one.
    ++droppedReplies;
    if (!replyComes(ahead_.columns)) return 1;
    if (sent_ && mysql_read_query_result(conn) == 0)
      if (MYSQL_RES *res = mysql_use_result(conn)) mysql_free_result(res);
  }
  return replyComes(statement.columns) ? mysql_real_query(conn, statement.sql.data(), statement.sql.size()) : 1;
}

unsigned StatementAhead::dropped() { return droppedReplies; }
