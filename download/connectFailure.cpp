#include "download/connectFailure.h"

#include <errmsg.h>

std::string connectFailure(const LangStruct &lang, MYSQL *conn, const DownloadLimit &limit, unsigned timeout) {
  // The connector's text names a system error number at best when a wait ran out.
  if (limit.ranOut() || limit.passed()) {
    if (limit.received() > 0) return lang.dbSlowAnswer;
    return std::string(lang.dbNoAnswer) + " (" + std::to_string(timeout) + " s).";
  }
  const unsigned err = mysql_errno(conn);
  if (err == CR_CONNECTION_ERROR || err == CR_CONN_HOST_ERROR) return lang.dbRefused;
  if ((err == CR_SERVER_LOST || err == CR_SERVER_GONE_ERROR) && limit.closedByServer()) return lang.dbClosed;
  return mysql_error(conn);
}
