// The benchmark's own database server (scripts/db.sh), an instance named after the run's process,
// so that two runs at once never meet; stopped, its folder removed, with the object.
#pragma once
#include <string>

namespace bench {

class Server {
 public:
  Server();
  ~Server();
  Server(const Server &) = delete;
  Server &operator=(const Server &) = delete;

  // Starts it on the data FILE (SQL, or a program that prints it, as db/generate) and takes its
  // OV_DB_* lines into the environment, where the program and its child processes find them.
  void start(const std::string &file);
  // Empties the database and loads FILE.
  void load(const std::string &file);

  // The statements of the list account are logged from here on.
  void logStatements();
  // The statements logged since logStatements(), one per line of FILE with its semicolon, the
  // log turned off; returns their count.
  int writeLoggedStatements(const std::string &file);

 private:
  std::string admin(const std::string &sql);
  std::string script;
  bool started = false;
};

}  // namespace bench
