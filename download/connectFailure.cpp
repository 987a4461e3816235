#include "download/connectFailure.h"

#include <errmsg.h>

#include "core/formatText.h"
#include "core/timeSettings.h"

namespace {

// The settings of the connector's own time-outs while it connects, the first one named when two
// give the same time.
constexpr TimeKey CONNECTOR_WAITS[] = {TimeKey::DB_CONNECT, TimeKey::DB_READ};

const char *settingKey(TimeKey id) {
  for (const TimeSetting &t : TIME_SETTINGS)
    if (t.id == id) return t.key;
  return "";
}

// The setting whose time ended the wait, and its seconds.
std::string endedWait(const LangStruct &lang, const DownloadLimit &limit) {
  if (limit.passed()) return formatText(lang.dbNoAnswer, settingKey(TimeKey::DB_DOWNLOAD), limit.baseSeconds());
  for (TimeKey id : CONNECTOR_WAITS)
    if (timeSetting(id) * 1000 == limit.ranOutAfterMs())
      return formatText(lang.dbNoAnswer, settingKey(id), timeSetting(id));
  return formatText(lang.dbNoAnswer, settingKey(CONNECTOR_WAITS[0]), limit.ranOutAfterMs() / 1000);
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
