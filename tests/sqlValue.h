// The one number a counting query answers, read from the connection's last result.
#pragma once
#include <mysql.h>

#include <cstdlib>

// -1 when the query left no result set; 0 for an empty one or a NULL value.
inline long long firstValue(MYSQL *db) {
  MYSQL_RES *res = mysql_store_result(db);
  if (!res) return -1;
  MYSQL_ROW row = mysql_fetch_row(res);
  long long v = row && row[0] ? std::atoll(row[0]) : 0;
  mysql_free_result(res);
  return v;
}
