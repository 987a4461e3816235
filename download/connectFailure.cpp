#include "download/connectFailure.h"

#include <errmsg.h>

namespace {

// A timer may end its wait a little before the second it was set to; a failure this close to the
// time-out is the time-out's.
constexpr std::chrono::milliseconds TIMER_SLACK(100);

}  // namespace

std::string connectFailure(const LangStruct &lang, MYSQL *conn, std::chrono::steady_clock::duration took,
                           unsigned timeout) {
  const unsigned err = mysql_errno(conn);
  // The connector's own errors: when the wait ran out its text names a system error number at
  // best, and a refused connection can come out as "operation in progress".
  if (err >= CR_MIN_ERROR && took >= std::chrono::seconds(timeout) - TIMER_SLACK)
    return std::string(lang.dbNoAnswer) + " (" + std::to_string(timeout) + " s).";
  if (err == CR_CONNECTION_ERROR || err == CR_CONN_HOST_ERROR) return lang.dbRefused;
  return mysql_error(conn);
}
