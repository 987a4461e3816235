#include "download/dbServer.h"

#include <sys/socket.h>

#include <climits>
#include <cstring>

#include "core/dravikFunc.h"
#include "core/formatText.h"
#include "core/lang.h"
#include "core/settings.h"
#include "core/timeSettings.h"
#include "core/widget.h"
#include "download/connectFailure.h"
#include "download/jobUi.h"

namespace {

// The server stores Windows-1252; the client must neither convert nor reinterpret it.
constexpr const char *DB_CHARSET = "latin1";
constexpr const char *SHOW_FORUM_YES = "Y";
constexpr int SHOW_FORUM_BY_ROW = 1;
constexpr int SHOW_FORUM_OLD_VERSION = 2;

void failStatus(DbSession &s, const char *prefix, const char *error) {
  jobStatus(s.p->Widget, 0, s.p->MsgLang->errTitle);
  if (prefix) jobStatusf(s.p->Widget, 1, prefix, error);
  else jobStatus(s.p->Widget, 1, error);
}

enum class Fetch { WHOLE, STRAY, OTHER_COLUMNS, PAST_BOUND, NO_MEMORY, FAILED };

// The result of the statement just sent, row by row into OUT. A result with other columns than
// the statement's, or past the bound, is left unread: the connection is shut, or releasing it
// would read the rest, however long. A statement of columns is answered by a result set, an empty
// one too, and one of none by no result set: any other reply is another statement's, where the
// bound did not see it, and the connection is shut before the statement's own could be taken for
// the next one's.
Fetch fetchWhole(DbSession &s, unsigned columns, DbResult &out) {
  MYSQL_RES *res = mysql_use_result(s.conn);
  if (!res && mysql_field_count(s.conn) != 0) return Fetch::FAILED;
  if (!res && columns == 0) return Fetch::WHOLE;
  if (!res || columns == 0) {
    shutdown(mysql_get_socket(s.conn), SHUT_RDWR);
    if (res) mysql_free_result(res);
    return Fetch::STRAY;
  }
  Fetch end = mysql_num_fields(res) == columns ? Fetch::WHOLE : Fetch::OTHER_COLUMNS;
  while (end == Fetch::WHOLE) {
    MYSQL_ROW row = mysql_fetch_row(res);
    if (!row) break;
    const HeldRows::Added added = out.held.add(row, mysql_fetch_lengths(res), columns);
    if (added != HeldRows::ADDED) end = added == HeldRows::PAST_BOUND ? Fetch::PAST_BOUND : Fetch::NO_MEMORY;
  }
  if (end == Fetch::WHOLE && mysql_errno(s.conn) != 0) end = Fetch::FAILED;
  if (end != Fetch::WHOLE && end != Fetch::FAILED) shutdown(mysql_get_socket(s.conn), SHUT_RDWR);
  mysql_free_result(res);
  out.rows = out.held.count();
  return end;
}

// Why the statement failed.
std::string queryFailure(DbSession &s, Fetch end) {
  const LangStruct &lang = *s.p->MsgLang;
  if (end == Fetch::NO_MEMORY) return lang.memAllocErr;
  if (end == Fetch::STRAY || s.bound->stray()) return lang.dbStrayAnswer;
  if (end == Fetch::OTHER_COLUMNS || s.bound->otherColumns()) return lang.dbOtherColumns;
  if (end == Fetch::PAST_BOUND || s.bound->passed()) return lang.dbTooMuch;
  if (s.limit->passed()) return lang.dbTooSlow;
  const char *client = mysql_error(s.conn);
  std::string why = *client ? client : lang.dbNoReason;
  // The connector tells a server that fell silent as a lost connection.
  if (s.limit->ranOut())
    why += (why.ends_with('.') ? " " : ". ") +
           formatText(lang.dbNoAnswer, timeSettingKey(TimeKey::DB_READ), timeSetting(TimeKey::DB_READ));
  return why;
}

// Sends the statement, unless it went ahead, and reads the header of its reply, within the
// reply's bound.
bool send(DbSession &s, const Statement &statement) {
  const bool sent =
      s.ahead.query(s.conn, statement, [&s](unsigned columns) { return s.bound->statement(columns); }) == 0;
  s.bound->rows();
  return sent;
}

std::string quoted(MYSQL *conn, const char *text) {
  size_t len = std::strlen(text);
  std::string out(2 * len + 3, '\0');
  out[0] = '\'';
  unsigned long n = mysql_real_escape_string(conn, &out[1], text, len);
  out.resize(n + 1);
  out += '\'';
  return out;
}

}  // namespace

void DbSession::close() {
  if (conn) mysql_close(conn);
  conn = nullptr;
  bound.reset();
  ahead.forget();
  limit.reset();
}

bool dbConnect(DbSession &s) {
  const T_cfgStruct *cfg = s.p->cfgParam;
  const unsigned connectTimeout = timeSetting(TimeKey::DB_CONNECT);
  const unsigned readTimeout = timeSetting(TimeKey::DB_READ);
  unsigned port = settingInt("DB_PORT", 0);
  s.conn = mysql_init(nullptr);
  if (!s.conn) {
    failStatus(s, nullptr, DB_CONNECT_FAILED);
    return false;
  }
  mysql_options(s.conn, MYSQL_OPT_COMPRESS, nullptr);
  mysql_options(s.conn, MYSQL_SET_CHARSET_NAME, DB_CHARSET);
  mysql_options(s.conn, MYSQL_OPT_CONNECT_TIMEOUT, &connectTimeout);
  mysql_options(s.conn, MYSQL_OPT_READ_TIMEOUT, &readTimeout);
  mysql_options(s.conn, MYSQL_OPT_WRITE_TIMEOUT, &readTimeout);
  mysql_options(s.conn, MYSQL_OPT_MAX_ALLOWED_PACKET, &PACKET_BYTES_MAX);
  s.limit.emplace(s.conn, timeSetting(TimeKey::DB_DOWNLOAD));
  if (mysql_real_connect(s.conn, cfg->mySqlIP, cfg->mySqlUsr, cfg->mySqlPwd, cfg->mySqlDB, port, nullptr, 0)) {
    s.bound.emplace(s.conn);
    return true;
  }
  const std::string why = connectFailure(*s.p->MsgLang, s.conn, *s.limit);
  s.close();
  failStatus(s, nullptr, DB_CONNECT_FAILED);
  jobBox(s.p->Widget, (std::string(DB_CONNECT_FAILED) + "\r\n" + why).c_str(), s.p->MsgLang->errTitle, MB_ICONERROR);
  return false;
}

std::string dbQuotedAppKey(DbSession &s) {
  std::string key = std::string(s.p->cfgParam->appName) + s.p->cfgParam->appVersion;
  return quoted(s.conn, key.c_str());
}

bool dbQuery(DbSession &s, const Statement &statement, const char *prefix, DbResult &out) {
  const Fetch end = send(s, statement) ? fetchWhole(s, statement.columns, out) : Fetch::FAILED;
  if (end == Fetch::WHOLE) return true;
  failStatus(s, prefix, queryFailure(s, end).c_str());
  return false;
}

bool dbMessageRow(DbSession &s) {
  LangStruct *lang = s.p->MsgLang;
  DbResult r;
  if (!dbQuery(s,
               {3, "SELECT msg, show_forum, plugin_version FROM TeamMsg WHERE in_use = 'Y' "
                   "AND application = " + dbQuotedAppKey(s)},
               nullptr, r))
    return false;
  if (r.rows == 0) {
    // An empty reply may be the start of another's, cut short: the version is old only when the
    // connection held nothing more.
    if (!dbNothingMore(s, true)) return false;
    jobStatus(s.p->Widget, 0, lang->errTitle);
    jobStatus(s.p->Widget, 1, lang->opCanceled);
    s.p->cfgParam->showForum = SHOW_FORUM_OLD_VERSION;
    jobBox(s.p->Widget, lang->oldVersion, lang->errTitle, MB_ICONERROR);
    return false;
  }
  while (MYSQL_ROW row = r.next()) {
    fieldText(s.serverMsg, row, 0);
    TranslateBackSlashn(s.serverMsg);
    if (row[1] && std::strcmp(row[1], SHOW_FORUM_YES) == 0) s.told.forum = true;
    fieldText(s.told.pVer, row, 2);
    s.told.version = true;
  }
  return true;
}

bool dbNothingMore(DbSession &s, const RoundTrip &trip, bool tell) {
  if (!trip.drawn()) {
    if (tell) failStatus(s, s.p->MsgLang->noRoundTrip, std::strerror(trip.error()));
    return false;
  }
  DbResult answer;
  Fetch end = send(s, trip.statement()) ? fetchWhole(s, trip.statement().columns, answer) : Fetch::FAILED;
  if (end == Fetch::WHOLE) {
    // A result of the statement's one column may still be what is left of another's.
    MYSQL_ROW row = answer.rows == 1 ? answer.next() : nullptr;
    if (!row || !trip.answeredBy(row[0])) end = Fetch::STRAY;
  }
  if (end != Fetch::WHOLE) {
    if (tell) failStatus(s, nullptr, queryFailure(s, end).c_str());
    return false;
  }
  return true;
}

bool dbNothingMore(DbSession &s, bool tell) { return dbNothingMore(s, RoundTrip(), tell); }

void dbApplyMessageRow(const DbSession &s, T_cfgStruct &cfg) {
  if (s.told.forum) cfg.showForum = SHOW_FORUM_BY_ROW;
  if (s.told.version) std::memcpy(cfg.pVer, s.told.pVer, sizeof cfg.pVer);
}

void dbUsageCounter(DbSession &s) {
  std::string key = dbQuotedAppKey(s);
  DbResult r;
  const Statement nextCount{1, "SELECT max(counter) + 1 FROM DravikToolsCounter WHERE application = " + key};
  if (!send(s, nextCount) || fetchWhole(s, nextCount.columns, r) != Fetch::WHOLE) return;
  MYSQL_ROW row = r.next();
  if (!row || !row[0]) return;
  const int next = fieldInt(row, 0);
  // A reply taken for the counter's may be another's, and the counter would be set to its value.
  if (!dbNothingMore(s, false)) return;
  send(s, {0, "UPDATE DravikToolsCounter SET counter = " + std::to_string(next) + " WHERE application = " + key});
}

int dbFailExit(DbSession &s) {
  s.close();
  showWidget4Job(s.p->Widget, s.p->catParam->count, s.p->favParam->count, false,
                 s.p->cfgParam->exportTXT);
  return 1;
}

int fieldInt(MYSQL_ROW row, int col) {
  const char *t = row[col];
  if (!t) return 0;
  while (*t == ' ' || *t == '\t') ++t;
  bool negative = *t == '-';
  if (*t == '-' || *t == '+') ++t;
  long long n = 0;
  for (; *t >= '0' && *t <= '9'; ++t) {
    n = n * 10 + (*t - '0');
    if (n > INT_MAX) return negative ? INT_MIN : INT_MAX;
  }
  return static_cast<int>(negative ? -n : n);
}

void fieldText(char *dst, size_t size, MYSQL_ROW row, int col) {
  const char *t = row[col] ? row[col] : "";
  size_t n = strnlen(t, size - 1);
  std::memcpy(dst, t, n);
  dst[n] = '\0';
}
