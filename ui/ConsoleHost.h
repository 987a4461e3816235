// The host of a run without a display: message boxes are written to standard output and take
// their first button, and the end of standard input closes the main window.
#pragma once
#include "platform/headlessHost.h"

class ConsoleHost : public platform::HeadlessHost {
 public:
  int messageBox(const platform::MessageBoxRequest &request) override;
  bool waitEvents(int ms) override;

 private:
  bool inputEnded = false;
};
