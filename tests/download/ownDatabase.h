// A database of the test server for one test fixture: the schema, the seed data and extra rows of
// tests/download/data, made through the server's administrator (scripts/db.sh admin, the
// instance of OV_DB_INSTANCE) because the list account may only read. The list account gets
// the same rights on it as on the shared one.
#pragma once
#include <string>

// Creates (anew) the database NAME from db/schema.sql, db/seed.sql and the files EXTRA (paths
// below the repository); "" on success, else what went wrong.
std::string makeOwnDatabase(const std::string &name, const std::string &extra);

// Runs SQL as the server's administrator; false when it could not be run or failed.
bool runAdminSql(const std::string &sql);
