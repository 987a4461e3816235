// Why the connection to the database server failed, in words a user can act on. The status bar
// keeps one fixed text for every cause; the box behind it gives this reason.
#pragma once
#include <mysql.h>

#include <chrono>
#include <string>

#include "core/lang.h"

// The reason of CONN's failed connect, which took TOOK against a connect time-out of TIMEOUT
// seconds: no answer within the time-out, a connection refused, or else the connector's own
// text (such as the server's "Access denied for user ...").
std::string connectFailure(const LangStruct &lang, MYSQL *conn, std::chrono::steady_clock::duration took,
                           unsigned timeout);
