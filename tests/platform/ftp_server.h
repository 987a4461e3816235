// Starts the loopback FTP server of the tests (Debian's pyftpdlib) with a temporary tree of its own
// as root, so tests running in parallel never share a server or a tree.
#pragma once
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct FtpServerProcess {
  static constexpr const char *user = "receiver";
  static constexpr const char *password = "s3c@r$t!";

  explicit FtpServerProcess(int stopAfterStores = 0, const std::string &banner = "") {
    char dir[] = "/tmp/ov-ftp-root-XXXXXX";
    root = ::mkdtemp(dir);
    // Everything the child needs is built before the fork: a child of a threaded process may
    // only exec.
    const std::string stopAfter = std::to_string(stopAfterStores);
    const std::string script = OV_SOURCE_DIR "/tests/platform/ftp_server.py";
    std::vector<const char *> argv = {"python3", script.c_str(), root.c_str(), user, password, stopAfter.c_str()};
    if (!banner.empty()) argv.push_back(banner.c_str());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return;
    pid = ::fork();
    if (pid == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      ::dup2(out[1], 1);
      ::execv("/usr/bin/python3", const_cast<char *const *>(argv.data()));
      ::_exit(127);
    }
    ::close(out[1]);
    // The port line, which may come in pieces.
    std::string line;
    pollfd p{out[0], POLLIN, 0};
    char c;
    while (line.find('\n') == std::string::npos && ::poll(&p, 1, 15000) > 0 && ::read(out[0], &c, 1) == 1) line += c;
    if (line.find('\n') != std::string::npos) port = std::atoi(line.c_str());
    ::close(out[0]);
  }

  ~FtpServerProcess() {
    stop();
    std::filesystem::remove_all(root);
  }

  void stop() {
    if (pid > 0) {
      ::kill(pid, SIGTERM);
      ::waitpid(pid, nullptr, 0);
      pid = -1;
    }
  }

  std::filesystem::path path(const std::string &remote) const { return root + remote; }

  std::string read(const std::string &remote) const {
    std::ifstream in(path(remote), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  void write(const std::string &remote, const std::string &bytes) const {
    std::filesystem::create_directories(path(remote).parent_path());
    std::ofstream(path(remote), std::ios::binary) << bytes;
  }

  std::string root;
  pid_t pid = -1;
  int port = 0;
};
