#include "download/connectFailure.h"

#include <errmsg.h>

#include "core/formatText.h"
#include "core/timeSettings.h"

namespace {

// The setting whose time ended the wait, and its seconds: the limit's base, or else the
// connector's connect time-out, which it waits for the connection and the greeting with.
std::string endedWait(const LangStruct &lang, const DownloadLimit &limit) {
  if (limit.passed()) return formatText(lang.dbNoAnswer, timeSettingKey(TimeKey::DB_DOWNLOAD), limit.baseSeconds());
  return formatText(lang.dbNoAnswer, timeSettingKey(TimeKey::DB_CONNECT), timeSetting(TimeKey::DB_CONNECT));
}

}  // namespace

std::string connectFailure(const LangStruct &lang, MYSQL *conn, const DownloadLimit &limit) {
  // The connector's text names a system error number at best when a wait ran out.
  if (limit.ranOut() || limit.passed()) return limit.received() > 0 ? lang.dbSlowAnswer : endedWait(lang, limit);
  const unsigned err = mysql_errno(conn);
  if (err == CR_CONNECTION_ERROR || err == CR_CONN_HOST_ERROR) return lang.dbRefused;
  if ((err == CR_SERVER_LOST || err == CR_SERVER_GONE_ERROR) && limit.closedByServer()) return lang.dbClosed;
  const char *client = mysql_error(conn);
  return *client ? client : lang.dbNoReason;
}
