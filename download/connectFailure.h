// Why the connection to the database server failed, in words a user can act on. The status bar
// keeps one fixed text for every cause; the box behind it gives this reason.
#pragma once
#include <mysql.h>

#include <string>

#include "core/lang.h"
#include "download/downloadLimit.h"

// The reason of CONN's failed connect, made under LIMIT: no answer when its last wait ran out
// before any byte came, naming the setting whose time ended it (the limit's base, or the
// connector's connect time-out), an answer too slow when one ran out after, a connection refused,
// one the server closed, or else the connector's own text (such as the server's "Access denied
// for user ...").
std::string connectFailure(const LangStruct &lang, MYSQL *conn, const DownloadLimit &limit);
