// The display host opens web addresses with the desktop's opener found on PATH, as it is, without
// a shell between; without an opener, or for what is no web address, ShellExecute fails with the
// reason Windows gives, so the program can tell the user why nothing opened. The opener's own
// failure (no browser) is not seen: it may run as long as the browser it starts, and nobody waits.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/fltk/fltkHost.h"
#include "platform/platform.h"
#include "xSession.h"

namespace {

namespace fs = std::filesystem;

// A folder for PATH with an opener that writes the address it was given into a pipe beside it,
// which the test reads as the opener writes it, and then ends with `exitStatus`; none when null.
class OpenerFolder {
 public:
  explicit OpenerFolder(const char *exitStatus) {
    char pattern[] = "/tmp/ov-opener-XXXXXX";
    dir = mkdtemp(pattern);
    const fs::path opened = dir / "opened";
    mkfifo(opened.c_str(), 0600);
    reader = open(opened.c_str(), O_RDONLY | O_NONBLOCK);
    if (!exitStatus) return;
    const fs::path opener = dir / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"${0%/*}/opened\"\nexit " << exitStatus << "\n";
    chmod(opener.c_str(), 0755);
  }
  ~OpenerFolder() {
    close(reader);
    fs::remove_all(dir);
  }
  // What the opener wrote, once it has closed the pipe; empty when it did not within the limit.
  std::string opened() {
    std::string text;
    char buffer[256];
    pollfd in{reader, POLLIN, 0};
    while (poll(&in, 1, xsession::WAIT_LIMIT_MS) > 0) {
      ssize_t got = read(reader, buffer, sizeof buffer);
      if (got <= 0) break;  // the opener has closed the pipe
      text.append(buffer, got);
    }
    return text;
  }
  fs::path dir;

 private:
  int reader = -1;
};

TEST(FltkShell, OpensWebAddressesWithTheOpenerOnThePath) {
  const struct {
    const char *openerExit;  // null: no opener on the path
    const char *file;
    intptr_t result;  // ShellExecute's: above 32 when opened
  } cases[] = {
      {"0", "https://forum.example/kv?a=1&b=2 x", 33},
      {"0", "http://forum.example/", 33},
      {"3", "https://forum.example/", 33},  // as xdg-open ends when it finds no browser
      {nullptr, "https://forum.example/", SE_ERR_NOASSOC},
      {"0", "forum.example", ERROR_FILE_NOT_FOUND},
      {"0", "file:///etc/passwd", ERROR_FILE_NOT_FOUND},
      {"0", "", ERROR_FILE_NOT_FOUND},
  };
  const std::string path = getenv("PATH") ? getenv("PATH") : "";
  platform::fltk::FltkHost host;
  platform::setHost(&host);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    OpenerFolder folder(c.openerExit);
    setenv("PATH", folder.dir.c_str(), 1);
    EXPECT_EQ((intptr_t)ShellExecuteA(nullptr, "open", c.file, nullptr, nullptr, SW_SHOWNORMAL), c.result);
    setenv("PATH", path.c_str(), 1);
    // Nothing is started when the shell says no.
    if (c.result > 32) {
      EXPECT_EQ(folder.opened(), std::string(c.file) + "\n");
    }
  }
  platform::setHost(nullptr);
}

}  // namespace
