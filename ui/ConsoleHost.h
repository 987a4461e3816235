// The host of a run without a display: message boxes are written to standard output and take
// their first button, and the end of standard input closes the main window. The user-interface
// thread waits on its input and on a wake-up that other threads give when they queue a message
// or a call for it, so a job's call is served at once, not after the input's wait ran out.
#pragma once
#include "platform/headlessHost.h"
#include "platform/win.h"

class ConsoleHost : public platform::HeadlessHost {
 public:
  ConsoleHost();
  ~ConsoleHost() override;
  ConsoleHost(const ConsoleHost &) = delete;
  ConsoleHost &operator=(const ConsoleHost &) = delete;

  int messageBox(const platform::MessageBoxRequest &request) override;
  bool waitEvents(int ms) override;
  void wake() override;

 private:
  DWORD uiThread;
  int wakeFd;
  bool inputEnded = false;
};
