/*
 * Builds a fixture's own database by piping one SQL script into scripts/db.sh admin: drop and
 * create, the schema, the seed, the extra file, and then a grant to the account that OV_DB_USER
 * names.
 */
#include "ownDatabase.h"

#include <cstdio>
#include <cstdlib>

#include "tests/readFile.h"

std::string makeOwnDatabase(const std::string &name, const std::string &extra) {
  std::string repo = OV_SOURCE_DIR;
  const char *user = std::getenv("OV_DB_USER");
  std::string sql = "DROP DATABASE IF EXISTS " + name + "; CREATE DATABASE " + name +
                    " CHARACTER SET latin1; USE " + name + ";\n" + readFile(repo + "/db/schema.sql") + "\n" +
                    readFile(repo + "/db/seed.sql") + "\n" + readFile(repo + "/" + extra) + "\n" +
                    "GRANT SELECT, UPDATE ON " + name + ".* TO '" + (user ? user : "") + "'@'127.0.0.1';\n";
  return runAdminSql(sql) ? "" : "scripts/db.sh admin failed for database " + name;
}

bool runAdminSql(const std::string &sql) {
  FILE *p = popen((std::string(OV_SOURCE_DIR) + "/scripts/db.sh admin > /dev/null").c_str(), "w");
  if (!p) return false;
  std::fwrite(sql.data(), 1, sql.size(), p);
  // pclose gives the script's exit status, so only a zero exit counts as success.
  return pclose(p) == 0;
}
