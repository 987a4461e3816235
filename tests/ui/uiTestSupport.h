// Support of the main-window tests: a fresh process per started window (the tables and App are
// process-wide), a working folder with the fixture files, and a host that answers the window's
// dialogs from a script and runs test steps while the message loop is idle.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/headlessHost.h"
#include "platform/win.h"

// Runs BODY in a forked child and fails the calling test when the child's checks failed or it
// did not end normally; the child's failure messages are printed by the child itself.
void inFreshProcess(const std::function<void()> &body);

// A temporary working folder holding the fixture configuration, the icon library and the
// settings, made the current directory.
class WorkDir {
 public:
  WorkDir();
  ~WorkDir();
  const std::string &path() const { return dir; }
  // Replaces the line "KEY=..." of the user configuration file by "KEY=VALUE".
  void setCfgKey(const std::string &key, const std::string &value);
  void remove(const std::string &file);
  // Writes an application configuration file with CATEGORIES categories and GROUPS favourite
  // groups (ids from 1, category 0 first) and no bouquets.
  void writeOvc(int categories, int groups);

 private:
  std::string dir;
};

class TestHost : public platform::HeadlessHost {
 public:
  TestHost();
  ~TestHost() override;
  // STEP runs on the user-interface thread the next time its message queue is empty.
  void whenIdle(std::function<void()> step);
  bool waitEvents(int ms) override;
  std::vector<std::string> unexpectedDialogs;

 private:
  std::vector<std::function<void()>> steps;
};

// The command line of the process as the program would get it, program name first.
void setArgs(const std::vector<std::string> &args);

// Sets up the instance and creates the main window as the entry point does.
HWND startMainWindow();

std::string windowText(HWND hwnd);
bool isChecked(HWND hwnd);
