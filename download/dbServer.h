// One job's session with the database server: connection, message row and version gate, queries
// with whole stored results, field reading, escaping, the usage counter and the common failure
// exit. Shared by the three download jobs and the application configuration update.
#pragma once
#include <mysql.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/fnParam.h"

constexpr int SERVER_MSG_SIZE = 350;
// Shown for every connection failure, whatever the cause.
constexpr const char *DB_CONNECT_FAILED = "Can't connect to MySql server on xx:xx:xx:xx (10053)";
// Time-outs in seconds unless the settings DB_CONNECT_TIMEOUT / DB_READ_TIMEOUT say otherwise:
// a dead or silent server must end the job, not leave the inputs greyed.
constexpr int DB_CONNECT_TIMEOUT_DEFAULT = 5;
constexpr int DB_READ_TIMEOUT_DEFAULT = 10;

struct DbSession {
  explicit DbSession(T_FnPARAM *p) : p(p) {}
  ~DbSession() { close(); }
  DbSession(const DbSession &) = delete;
  DbSession &operator=(const DbSession &) = delete;
  void close();

  T_FnPARAM *p;
  MYSQL *conn = nullptr;
  char serverMsg[SERVER_MSG_SIZE] = "";
};

// A stored result; released when it goes out of scope. A statement without a result set gives
// zero rows.
struct DbResult {
  DbResult() = default;
  ~DbResult();
  DbResult(const DbResult &) = delete;
  DbResult &operator=(const DbResult &) = delete;
  MYSQL_ROW next();

  MYSQL_RES *res = nullptr;
  uint64_t rows = 0;
};

// Connects with compression and the time-outs; on failure shows the fixed connection text.
bool dbConnect(DbSession &s);
// Reads the message row of this application key into serverMsg, showForum and pVer. Without a
// row it shows the old-version box and cancels.
bool dbMessageRow(DbSession &s);
// Sends SQL and stores its whole result. On failure shows the error title and the client's
// error text behind PREFIX (a format with one %s, or null for the bare text).
bool dbQuery(DbSession &s, const std::string &sql, const char *prefix, DbResult &out);
// Adds one to the usage counter of this application key; failures are ignored.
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
