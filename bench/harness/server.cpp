/*
 * Drives the benchmark's database instance through the shell script held in script, whose instance
 * name carries this process's id. start hands the script the data file and copies the NAME=VALUE
 * lines it prints into the environment. load and admin pipe further commands to the same script,
 * and the statement log is switched on and read back through admin queries. The destructor stops
 * the instance only once start has been called.
 */
#include "bench/harness/server.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "bench/harness/process.h"

namespace bench {

Server::Server()
    : script("OV_DB_INSTANCE=bench-" + std::to_string(getpid()) + " '" + sourceRoot() + "/scripts/db.sh'") {}

Server::~Server() {
  if (!started) return;
  try {
    sh(script + " stop");
  } catch (const Failure &) {
    std::fprintf(stderr, "the benchmark's database server did not stop\n");
  }
}

void Server::start(const std::string &file) {
  // Set before the script runs, so a start that throws part way still gets a stop from the
  // destructor.
  started = true;
  std::istringstream env(sh(script + " start '" + file + "'"));
  for (std::string line; std::getline(env, line);) {
    const size_t eq = line.find('=');
    // Lines without '=' are skipped; splitting at the first '=' lets a value hold '=', and an
    // existing variable is overwritten.
    if (eq != std::string::npos) setenv(line.substr(0, eq).c_str(), line.substr(eq + 1).c_str(), 1);
  }
}

void Server::load(const std::string &file) { sh(script + " load '" + file + "' >/dev/null"); }

std::string Server::admin(const std::string &sql) { return sh("echo \"" + sql + "\" | " + script + " admin"); }

void Server::logStatements() {
  admin("SET GLOBAL log_output = 'TABLE'; TRUNCATE mysql.general_log; SET GLOBAL general_log = 1;");
}

int Server::writeLoggedStatements(const std::string &file) {
  admin("SET GLOBAL general_log = 0;");
  std::istringstream logged(
      admin("SELECT argument FROM mysql.general_log WHERE command_type = 'Query' AND user_host LIKE 'ovlist%'"));
  std::ofstream out(file);
  int statements = 0;
  std::string line;
  std::getline(logged, line);  // the column's name
  for (; std::getline(logged, line);)
    if (!line.empty()) {
      out << line << ";\n";
      ++statements;
    }
  if (!out.flush()) throw Failure("cannot write " + file);
  return statements;
}

}  // namespace bench
