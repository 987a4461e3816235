// The statement a session has sent ahead: on the wire while the job still works on the rows of
// the one before it, its reply read by the query that asks for that same statement (see
// statementRun.h). One at a time: the protocol takes no second statement before the reply of the
// first has been read.
#pragma once
#include <mysql.h>

#include <string>

class StatementAhead {
 public:
  // Sends SQL on CONN without waiting for its reply. A failed send is told by the query of SQL,
  // with the connector's error of the send.
  void send(MYSQL *conn, const std::string &sql);
  // The start of SQL's reply on CONN, as mysql_real_query: 0, or not 0 with the connector's
  // error. SQL is sent unless it went ahead. The reply of another statement sent ahead is read
  // and dropped first; a sound job never leaves one (see dropped()).
  int query(MYSQL *conn, const std::string &sql);
  // Nothing is ahead any more: the connection is closed.
  void forget() { pending_ = false; }

  // The replies read and dropped in this process so far, for the tests: none in a sound job.
  static unsigned dropped();

 private:
  std::string sql_;
  bool pending_ = false;
  bool sent_ = false;  // the send succeeded
};
