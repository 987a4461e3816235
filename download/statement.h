// A statement with the number of columns of its result, as its SELECT list names them (0 for one
// that gives no result set): each reader reads a row as wide as that, so a reply with other
// columns is refused before any row is read. A reply without a result set is taken only for a
// statement of no columns; to one of columns it is another statement's.
#pragma once
#include <string>

struct Statement {
  unsigned columns;
  std::string sql;
};
