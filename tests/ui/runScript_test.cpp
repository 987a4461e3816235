// ./run.sh and the demo database it starts keep their passwords to the user: no file that holds
// one is ever readable by others, not even for a moment before a chmod or a rename, and the
// database account's password never stands on a command line.
//
// The script runs in a copy of the tree (its own run/ folder and demo database) whose build step
// is left out: the program is the one built here. The demo database's folder outlives a run, with
// a new password at each start, and is made anew when its data changed. Small stand-ins for mv, chmod and the database
// client, first on PATH, note the mode of every file before it is moved or its mode changed, and
// every client command line.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/readFile.h"

namespace fs = std::filesystem;

namespace {

constexpr int START_TIMEOUT_S = 120;
const char *const TOOLS[] = {"mv", "chmod", "mariadb"};

std::string pathOf(const std::string &tool) {
  std::string found;
  FILE *p = popen(("command -v " + tool).c_str(), "r");
  char buf[512];
  if (p && fgets(buf, sizeof buf, p)) found = buf;
  if (p) pclose(p);
  while (!found.empty() && found.back() == '\n') found.pop_back();
  return found;
}

void writeScript(const fs::path &file, const std::string &text) {
  std::ofstream(file) << text;
  fs::permissions(file, fs::perms::owner_all);
}

// The tree: run.sh itself, the defaults, the database scripts, a copy of its data, the built program.
struct TreeCopy {
  fs::path root;
  fs::path log;

  TreeCopy() {
    char pattern[] = "/tmp/ov-runsh-XXXXXX";
    root = mkdtemp(pattern);
    const fs::path src = OV_SOURCE_DIR;
    fs::copy_file(src / "run.sh", root / "run.sh");
    fs::create_directories(root / "scripts");
    fs::create_symlink(src / "scripts/db.sh", root / "scripts/db.sh");
    fs::create_symlink(src / "scripts/holdSockets.pl", root / "scripts/holdSockets.pl");
    fs::create_symlink(src / "scripts/mergeSettings.pl", root / "scripts/mergeSettings.pl");
    fs::create_symlink(src / "scripts/run-defaults", root / "scripts/run-defaults");
    for (const char *step : {"packages.sh", "build.sh"}) writeScript(root / "scripts" / step, "#!/bin/sh\nexit 0\n");
    fs::copy(src / "db", root / "db");
    // A build folder of its own: the runs' notes of the last build and their lock stay in the copy.
    fs::create_directories(root / "build/ui");
    fs::create_symlink(fs::path(OV_BINARY_DIR) / "ui/ostravell", root / "build/ui/ostravell");
    log = root / "tools.log";
    fs::create_directories(root / "shim");
    for (const char *tool : TOOLS)
      writeScript(root / "shim" / tool,
                  "#!/bin/sh\n"
                  "for a in \"$@\"; do\n"
                  "  printf 'arg %s\\n' \"$a\" >> '" + log.string() + "'\n"
                  "  [ -f \"$a\" ] && stat -c 'mode %a %n' \"$a\" >> '" + log.string() + "'\n"
                  "done\n"
                  "exec " + pathOf(tool) + " \"$@\"\n");
  }
  ~TreeCopy() {
    std::system(("OV_DB_INSTANCE=demo '" + (root / "scripts/db.sh").string() + "' stop").c_str());
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  // The folder of the demo database, as scripts/db.sh names it.
  fs::path databaseFolder() const {
    std::string sum;
    FILE *p = popen(("printf '%s' '" + root.string() + "' | cksum").c_str(), "r");
    char buf[128];
    if (p && fgets(buf, sizeof buf, p)) sum = std::string(buf).substr(0, std::string(buf).find(' '));
    if (p) pclose(p);
    const char *tmp = getenv("TMPDIR");
    return fs::path(tmp && *tmp ? tmp : "/tmp") / ("ov-db-demo-" + sum);
  }
};

// run.sh with the user's usual mask, the program kept open by its input until the pipe closes.
class RunScript {
 public:
  explicit RunScript(const TreeCopy &tree) {
    int in[2];
    if (pipe(in) != 0) return;
    // Emptied before the script starts: what an earlier run wrote there must not be taken for
    // this one's start.
    const int out = open((tree.root / "run.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    pid = fork();
    if (pid == 0) {
      dup2(in[0], 0);
      close(in[0]);
      close(in[1]);
      dup2(out, 1);
      dup2(out, 2);
      umask(022);
      setenv("PATH", ((tree.root / "shim").string() + ":" + getenv("PATH")).c_str(), 1);
      setenv("OV_HEADLESS", "1", 1);
      execl("/bin/bash", "bash", (tree.root / "run.sh").c_str(), (char *)nullptr);
      _exit(127);
    }
    close(in[0]);
    close(out);
    input = in[1];
  }
  ~RunScript() {
    if (input >= 0) close(input);
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  // The exit status once the input ended, -1 when the script did not end.
  int end() {
    close(input);
    input = -1;
    for (int i = 0; i < START_TIMEOUT_S * 10; i++) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return -1;
  }

 private:
  pid_t pid = 0;
  int input = -1;
};

bool othersMayRead(const fs::path &file) {
  struct stat st;
  return stat(file.c_str(), &st) == 0 && (st.st_mode & 077) != 0;
}

std::string valueOf(const std::string &text, const std::string &key) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  return "";
}

// The demo database's password in Settings.ini once the program of a run has started; "" when it
// did not start.
std::string passwordOnceStarted(const TreeCopy &tree) {
  for (int i = 0; i < START_TIMEOUT_S * 10; i++) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (readFile(tree.root / "run.out").find("without a display") != std::string::npos)
      return valueOf(readFile(tree.root / "run/Settings.ini"), "DB_PASSWORD");
  }
  return "";
}

// The number of satellites the list account reads from the demo database, with the settings'
// port and password; -1 when it reads none.
int satellitesRead(const TreeCopy &tree) {
  const std::string settings = readFile(tree.root / "run/Settings.ini");
  setenv("MYSQL_PWD", valueOf(settings, "DB_PASSWORD").c_str(), 1);
  const std::string command = "mariadb --no-defaults -N -h 127.0.0.1 -P " + valueOf(settings, "DB_PORT") + " -u " +
                              valueOf(settings, "DB_USER") + " -e 'SELECT COUNT(*) FROM Sats' " + valueOf(settings, "DB_NAME");
  FILE *p = popen(command.c_str(), "r");
  unsetenv("MYSQL_PWD");
  char buf[64] = "";
  const bool read = p && fgets(buf, sizeof buf, p);
  const bool ended = p && pclose(p) == 0;
  return read && ended ? std::atoi(buf) : -1;
}

TEST(RunScript, NoFileWithAPasswordIsEverReadableByOthers) {
  TreeCopy tree;
  RunScript run(tree);
  const std::string password = passwordOnceStarted(tree);
  ASSERT_FALSE(password.empty()) << "the program did not start:\n" << readFile(tree.root / "run.out");

  // While the program runs: the working folder and the database's own files.
  for (const fs::path &folder : {tree.root / "run", tree.databaseFolder()}) {
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      std::string text = readFile(entry.path());
      bool holdsPassword = text.find(password) != std::string::npos ||
                           entry.path().filename() == "Default.cfg" || entry.path().filename() == "Settings.ini";
      if (holdsPassword) {
        EXPECT_FALSE(othersMayRead(entry.path())) << entry.path();
      }
    }
  }
  EXPECT_EQ(run.end(), 0) << readFile(tree.root / "run.out");

  // Before every move and mode change: the modes the files had; and the client's command lines.
  std::istringstream log(readFile(tree.log));
  std::string line;
  while (std::getline(log, line)) {
    if (line.rfind("arg ", 0) == 0) {
      EXPECT_EQ(line.find(password), std::string::npos) << "the password on a command line: " << line;
    } else if (line.rfind("mode ", 0) == 0) {
      int mode = std::stoi(line.substr(5), nullptr, 8);
      std::string file = line.substr(line.find(' ', 5) + 1);
      bool holdsPassword = file.find("Settings.ini") != std::string::npos || file.find("Default.cfg") != std::string::npos ||
                           file.find("password") != std::string::npos;
      if (holdsPassword) {
        EXPECT_EQ(mode & 077, 0) << line;
      }
    }
  }
}

// A second start finds the folder the first left, marked here, and gives the account a new
// password; a changed seed makes the folder anew.
TEST(RunScript, KeepsTheDatabaseFolderWithANewPasswordUntilItsDataChange) {
  TreeCopy tree;
  const fs::path mark = tree.databaseFolder() / "data/mark";
  const struct {
    const char *what;
    std::function<void()> before;
    bool kept;
  } starts[] = {
      {"first", [] {}, false},
      {"second", [&] { std::ofstream(mark) << "kept"; }, true},
      {"after a change of the seed", [&] { std::ofstream(tree.root / "db/seed.sql", std::ios::app) << "\n-- changed\n"; }, false},
  };
  std::string lastPassword;
  for (const auto &start : starts) {
    SCOPED_TRACE(start.what);
    start.before();
    RunScript run(tree);
    const std::string password = passwordOnceStarted(tree);
    ASSERT_FALSE(password.empty()) << "the program did not start:\n" << readFile(tree.root / "run.out");
    EXPECT_NE(password, lastPassword);
    lastPassword = password;
    EXPECT_EQ(fs::exists(mark), start.kept);
    EXPECT_GT(satellitesRead(tree), 0) << "the account reads the demo data with the new password";
    EXPECT_EQ(run.end(), 0) << readFile(tree.root / "run.out");
    EXPECT_TRUE(fs::is_directory(tree.databaseFolder() / "data")) << "the folder outlives the run";
  }
}

// A Settings.ini made before later keys came keeps every line of its own and gains the new keys
// with their default values, still readable by its owner only. The new lines go before a last
// line without its end, which would otherwise run into them.
TEST(RunScript, AnOlderSettingsFileGainsTheNewKeysAndKeepsItsOwn) {
  TreeCopy tree;
  fs::create_directories(tree.root / "run");
  const fs::path settings = tree.root / "run/Settings.ini";
  // The user's own values, one with a NUL byte; an emptied key; a last line without its line end.
  const std::string own = std::string("RECEIVER_PASSWORD_ENIGMA=mine\nFORUM_URL1=a") + '\0' +
                          "b\nALI_FTP_PASSWORD=\n";
  const std::string unended = "FTP_PORT=2121";
  std::ofstream(settings) << own + unended;
  RunScript run(tree);
  EXPECT_EQ(run.end(), 0) << readFile(tree.root / "run.out");
  const std::string text = readFile(settings);
  EXPECT_EQ(text.rfind(own, 0), 0u) << "the user's lines stay as they were, first";
  EXPECT_EQ(text.substr(text.size() - unended.size() - 1), "\n" + unended)
      << "the last line without its end stays the last, as it was";
  EXPECT_EQ(valueOf(text, "RECEIVER_PASSWORD_ENIGMA"), "mine");
  EXPECT_EQ(valueOf(text, "FTP_PORT"), "2121");
  EXPECT_EQ(text.find("ALI_FTP_PASSWORD="), text.rfind("ALI_FTP_PASSWORD=")) << "an emptied key stays empty";
  EXPECT_EQ(valueOf(text, "ALI_FTP_USER"), "anonymous");
  EXPECT_EQ(valueOf(text, "FERGUSON120_FTP_USER"), "anonymous");
  EXPECT_EQ(valueOf(text, "FERGUSON120_FTP_PASSWORD"), "qolim");
  EXPECT_EQ(valueOf(text, "RECEIVER_PASSWORD_AZBOX"), "pelun");
  EXPECT_FALSE(othersMayRead(settings));
}

}  // namespace
