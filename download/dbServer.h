// One job's session with the database server: connection, message row and version gate, queries
// with whole held results, field reading, escaping, the usage counter and the common failure
// exit. Shared by the three download jobs and the application configuration update.
#pragma once
#include <mysql.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/fnParam.h"
#include "download/downloadLimit.h"
#include "download/heldRows.h"
#include "download/replyBound.h"
#include "download/roundTrip.h"
#include "download/statement.h"
#include "download/statementAhead.h"

constexpr int SERVER_MSG_SIZE = 350;
// The status bar's text for every connection failure, whatever the cause; a box gives the cause.
constexpr const char *DB_CONNECT_FAILED = "Can't connect to MySql server on xx:xx:xx:xx (10053)";

struct DbSession {
  explicit DbSession(T_FnPARAM *p) : p(p) {}
  ~DbSession() { close(); }
  DbSession(const DbSession &) = delete;
  DbSession &operator=(const DbSession &) = delete;
  void close();

  T_FnPARAM *p;
  MYSQL *conn = nullptr;
  std::optional<DownloadLimit> limit;  // from the start of the connection on
  std::optional<ReplyBound> bound;     // once connected
  char serverMsg[SERVER_MSG_SIZE] = "";
  // What the message row tells of the configuration, put there once the job has succeeded
  // (dbApplyMessageRow): a reply taken for the message row's may be another's, which only the
  // round trip at the end of the job's statements rules out.
  struct MessageRow {
    bool forum = false;  // a row asked for the web page at exit
    bool version = false;
    char pVer[sizeof(T_cfgStruct::pVer)] = "";
  } told;
  StatementAhead ahead;
};

// A result held whole, within the bound of HeldRows. A statement of no columns gives zero rows;
// one of columns is answered by a result set, or its reply is not its own.
struct DbResult {
  MYSQL_ROW next() { return held.next(); }

  HeldRows held;
  uint64_t rows = 0;
};

// Puts the session under its overall limit (a trickling server ends the job) and connects with
// compression and the time-outs (a silent one ends it too). On failure shows the fixed connection
// text in the status bar and a box with it and the cause.
bool dbConnect(DbSession &s);
// Reads the message row of this application key into serverMsg and told. Without a row, once the
// connection is known to hold nothing more, it shows the old-version box and cancels.
bool dbMessageRow(DbSession &s);
// Sends the statement, unless it went ahead, and holds its whole result. On failure shows the
// error title and, behind PREFIX (a format with one %s, or null for the bare text), why: a reply
// that is not the statement's, one with other columns than the statement's, the bound's text when
// the reply passed it, the overall limit's when it ended the connection, or else the client's
// error text (our own where it gives none), which names DB_READ_TIMEOUT when the server fell
// silent for it.
bool dbQuery(DbSession &s, const Statement &statement, const char *prefix, DbResult &out);
// Sends the statement of TRIP, unless it went ahead, and reads its answer: true when the answer
// came and nothing before it, so that every reply before was whole and its statement's. Else
// false, told as a failed query when TELL: a packet left of a reply, a reply that went to no
// statement, or the server's error is not the round trip's answer (the error is told with its
// text), and without a number drawn there is no round trip to make.
bool dbNothingMore(DbSession &s, const RoundTrip &trip, bool tell);
// The same with a round trip drawn for it.
bool dbNothingMore(DbSession &s, bool tell);
// What the message row told, into CFG: the program's configuration once the job has succeeded,
// or the copy of it a job writes to a file then. The one place that puts it there.
void dbApplyMessageRow(const DbSession &s, T_cfgStruct &cfg);
// Adds one to the usage counter of this application key, once the value read is known to be the
// counter's; failures are ignored.
void dbUsageCounter(DbSession &s);
// Closes the connection and restores the inputs with the list not ready; the job's result.
int dbFailExit(DbSession &s);

// The application key in single quotes, escaped for the connection.
std::string dbQuotedAppKey(DbSession &s);

// Column values: a null reads as 0 or as the empty text; a number is its leading decimal
// digits; a text is cut to the field.
int fieldInt(MYSQL_ROW row, int col);
void fieldText(char *dst, size_t size, MYSQL_ROW row, int col);
template <size_t N>
void fieldText(char (&dst)[N], MYSQL_ROW row, int col) {
  fieldText(dst, N, row, col);
}
