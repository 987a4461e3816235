// The program: hands its command line to the entry point, as Windows would, and returns its
// exit code. With a display the window is shown on it; without one (or with the switch
// "-headless" or OV_HEADLESS=1) the window runs headless until standard input ends. A display
// named that cannot be opened ends the start: the user asked for a window, and a program waiting
// on its input instead would look like one that hangs.
#include <cstdio>
#include <string>

#include "core/keepFreedMemory.h"
#include "download/dbLibrary.h"
#include "platform/fltk/fltkHost.h"
#include "platform/platform.h"
#include "ui/ConsoleHost.h"
#include "ui/Ostravell.h"

namespace {

int runWindow(int argc, char **argv) {
  std::string args;
  for (int i = 1; i < argc; i++) args += (i > 1 ? " " : "") + std::string(argv[i]);
  return WinMain(GetModuleHandle(nullptr), nullptr, args.data(), SW_SHOWDEFAULT);
}

}  // namespace

int main(int argc, char **argv) {
  keepFreedMemory();
  platform::setCommandLine(argc, argv);
  if (platform::fltk::displayWanted(argc, argv)) {
    platform::fltk::FltkHost display;
    if (!display.open()) {
      std::fprintf(stderr, "Ostravell cannot open %s; -headless or OV_HEADLESS=1 runs it without a window.\n",
                   display.openFailure().c_str());
      return 1;
    }
    platform::setHost(&display);
    int code = runWindow(argc, argv);
    // The display goes with main; what the process still destroys must not reach it.
    platform::setHost(nullptr);
    dbLibraryStartOver();
    return code;
  }
  ConsoleHost console;
  platform::setHost(&console);
  std::printf("Ostravell runs without a display; end the input (Ctrl-D) to close it.\n");
  std::fflush(stdout);
  int code = runWindow(argc, argv);
  // The console goes with main; what the process still destroys must not reach it.
  platform::setHost(nullptr);
  dbLibraryStartOver();
  return code;
}
