/*
 * Gives the main-window tests their process, folder and host. inFreshProcess forks so each window
 * starts with fresh process-wide tables; WorkDir copies the fixture files into a new /tmp folder,
 * makes it the current directory and removes it when destroyed; TestHost registers itself as the
 * platform host, records unexpected dialogs and runs queued steps one per idle wait.
 */
#include "uiTestSupport.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/platform.h"
#include "ui/Ostravell.h"

namespace fs = std::filesystem;

void inFreshProcess(const std::function<void()> &body) {
  // Flushes before forking so buffered output is not printed twice, once by each process.
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    body();
    std::fflush(stdout);
    // _exit skips the child's static destructors and atexit handlers; the exit code carries
    // whether any check failed.
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "checks failed in the child (see above)";
}

WorkDir::WorkDir() {
  char pattern[] = "/tmp/ov-ui-XXXXXX";
  // mkdtemp replaces the six X's in the local array in place, and the name is copied into dir.
  dir = mkdtemp(pattern);
  const fs::path data = fs::path(OV_SOURCE_DIR) / "tests/ui/data";
  for (const char *name : {"Default.cfg", "OVconfig.ovc", "Settings.ini"})
    fs::copy_file(data / name, fs::path(dir) / name);
  fs::copy_file(fs::path(OV_SOURCE_DIR) / "scripts/run-defaults/Ostravell.icl",
                fs::path(dir) / "Ostravell.icl");
  fs::current_path(dir);
}

// Leaves the folder before deleting it; the error_code overloads keep the destructor from
// throwing.
WorkDir::~WorkDir() {
  std::error_code ec;
  fs::current_path("/", ec);
  fs::remove_all(dir, ec);
}

void WorkDir::setCfgKey(const std::string &key, const std::string &value) {
  fs::path cfg = fs::path(dir) / "Default.cfg";
  std::ifstream in(cfg, std::ios::binary);
  std::stringstream out;
  std::string line;
  while (std::getline(in, line)) {
    // Lines keep the "\r" that getline leaves before "\n", so the replaced line gets one too; if
    // the key is absent the file is rewritten unchanged.
    if (line.rfind(key + "=", 0) == 0) line = key + "=" + value + "\r";
    out << line << "\n";
  }
  in.close();
  std::ofstream(cfg, std::ios::binary) << out.str();
}

void WorkDir::remove(const std::string &file) { fs::remove(fs::path(dir) / file); }

void WorkDir::writeOvc(int categories, int groups) {
  std::ofstream out(fs::path(dir) / "OVconfig.ovc", std::ios::binary);
  out << "# Kelvaro Team\r\n# Ostravell Global Application Config\r\n"
         "# Non modificare questo file!\r\n\r\n[CAT]\r\n";
  for (int i = 0; i < categories; i++) out << i << "#Category " << i << "#\r\n";
  out << "[/CAT]\r\n\r\n[FAV]\r\n";
  for (int i = 1; i <= groups; i++) out << i << "#Group " << i << "#\r\n";
  out << "[/FAV]\r\n\r\n[BOU]\r\n[/BOU]\r\n\r\n[NAT]\r\n1#Italy#\r\n[/NAT]\r\n";
}

TestHost::TestHost() {
  setUnexpectedHandler([this](const std::string &what) { unexpectedDialogs.push_back(what); });
  platform::setHost(this);
}

TestHost::~TestHost() { platform::setHost(nullptr); }

void TestHost::whenIdle(std::function<void()> step) { steps.push_back(std::move(step)); }

// Runs at most one queued step per call, oldest first, ignores the wait time, and always reports
// no event.
bool TestHost::waitEvents(int) {
  if (steps.empty()) return false;
  std::function<void()> step = steps.front();
  steps.erase(steps.begin());
  step();
  return false;
}

void setArgs(const std::vector<std::string> &args) {
  std::vector<char *> argv;
  // The pointers point into the callers' strings, so args must stay alive while the command line
  // is in use.
  for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
  platform::setCommandLine((int)argv.size(), argv.data());
}

HWND startMainWindow() {
  App.SetInstance(GetModuleHandle(nullptr));
  return App.Create(nullptr);
}

std::string windowText(HWND hwnd) {
  char buf[512] = "";
  // Text longer than 511 characters is cut off.
  GetWindowText(hwnd, buf, sizeof buf);
  return buf;
}

bool isChecked(HWND hwnd) { return SendMessage(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED; }
