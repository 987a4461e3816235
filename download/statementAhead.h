// The statement a session has sent ahead: on the wire while the job still works on the rows of
// the one before it, its reply read by the query that asks for that same statement (see
// statementRun.h). One at a time: the protocol takes no second statement before the reply of the
// first has been read.
#pragma once
#include <mysql.h>

#include <functional>

#include "download/statement.h"

class StatementAhead {
 public:
  // Called before the header of each reply is read, with the columns its statement names; false
  // when the reply cannot be read.
  using ReplyComes = std::function<bool(unsigned columns)>;

  // Sends the statement on CONN without waiting for its reply. A failed send is told by the
  // query of that statement, with the connector's error of the send.
  void send(MYSQL *conn, const Statement &statement);
  // The start of the statement's reply on CONN, as mysql_real_query: 0, or not 0 with the
  // connector's error, or without touching the connector when REPLYCOMES refuses the reply. It is
  // sent unless it went ahead. The reply of another statement sent ahead is read and dropped
  // first; a sound job never leaves one (see dropped()).
  int query(MYSQL *conn, const Statement &statement, const ReplyComes &replyComes);
  // Nothing is ahead any more: the connection is closed.
  void forget() { pending_ = false; }

  // The replies read and dropped in this process so far, for the tests: none in a sound job.
  static unsigned dropped();

 private:
  Statement ahead_;
  bool pending_ = false;
  bool sent_ = false;  // the send succeeded
};
