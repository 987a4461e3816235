// A stand-in for a receiver's telnet shell on loopback: it sends the option greeting and the
// prompts the client expects, records the negotiation, the login and every command line, and
// echoes each command as a shell would. It executes nothing.
#pragma once
#include "tests/platform/loopback_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TelnetPeer {
public:
  enum class Mode {
    ShortGreeting,      // greeting, then "login: " once the answer came
    LongGreeting,
    GreetingWithPrompt, // greeting and login prompt in one chunk
    Silent,             // accepts and never says a word
    SplitEcho,          // echoes each command in two chunks, cut in the middle of the password
    RefusesLogin,       // answers the password, and every line after it, as a refused login
  };

  static constexpr const char *shortGreeting = "\xFF\xFD\x01\xFF\xFD\x1F\xFF\xFB\x01\xFF\xFB\x03";
  static constexpr const char *longGreeting = "\xFF\xFD\x01\xFF\xFD\x1F\xFF\xFD\x21\xFF\xFB\x01\xFF\xFB\x03";

  explicit TelnetPeer(Mode mode, std::string secret = "") : mode(mode), secret(std::move(secret)) {
    listener = listenOnLoopback(port);
    worker = std::thread([this] { serve(); });
  }

  ~TelnetPeer() {
    stopping = true;
    worker.join();
    ::close(listener);
  }

  int port = 0;

  std::vector<std::string> commands() {
    std::lock_guard<std::mutex> l(m);
    return lines.size() > 2 ? std::vector<std::string>(lines.begin() + 2, lines.end()) : std::vector<std::string>{};
  }
  std::string user() { return line(0); }
  std::string password() { return line(1); }
  std::string negotiation() {
    std::lock_guard<std::mutex> l(m);
    return options;
  }
  bool connected() {
    std::lock_guard<std::mutex> l(m);
    return accepted;
  }

private:
  std::string line(size_t i) {
    std::lock_guard<std::mutex> l(m);
    return i < lines.size() ? lines[i] : "";
  }

  void send(const std::string &s) { ::send(peer, s.data(), s.size(), MSG_NOSIGNAL); }
  void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

  // Waits up to ms for bytes; false when the client closed or the peer is stopping.
  bool receive(int ms) {
    pollfd p{peer, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return !stopping;
    char chunk[4096];
    ssize_t n = ::recv(peer, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    std::lock_guard<std::mutex> l(m);
    for (ssize_t i = 0; i < n; ++i) {
      if (static_cast<unsigned char>(chunk[i]) == 0xFF || optionBytes > 0) {
        options += chunk[i];
        optionBytes = optionBytes > 0 ? optionBytes - 1 : 2;
      } else if (chunk[i] == '\n') {
        lines.push_back(partial);
        partial.clear();
      } else {
        partial += chunk[i];
      }
    }
    return true;
  }

  size_t lineCount() {
    std::lock_guard<std::mutex> l(m);
    return lines.size();
  }

  void serve() {
    pollfd p{listener, POLLIN, 0};
    while (!stopping && ::poll(&p, 1, 50) == 0) {}
    if (stopping) return;
    peer = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    {
      std::lock_guard<std::mutex> l(m);
      accepted = true;
    }
    if (mode == Mode::Silent) {
      while (receive(50)) {}
      ::close(peer);
      return;
    }
    if (mode == Mode::GreetingWithPrompt) {
      send(std::string(shortGreeting) + "login: ");
    } else {
      std::string greeting = mode == Mode::LongGreeting ? longGreeting : shortGreeting;
      send(greeting);
      size_t expected = mode == Mode::LongGreeting ? 21 : 18;
      for (int i = 0; i < 40 && negotiation().size() < expected; ++i) receive(50);
      send("login: ");
    }
    size_t answered = 0;
    bool open = true;
    while (open && !stopping) {
      open = receive(50);
      while (answered < lineCount()) {
        std::string text = line(answered);
        if (answered == 0) {
          send("Password: ");
        } else if (mode == Mode::RefusesLogin) {
          send("\r\nLogin incorrect\r\nreceiver login: ");
        } else if (answered == 1) {
          send("\r\nWelcome\r\n# ");
        } else {
          echo(text + "\r\n");
          if (text == "exit") {
            open = false;
            break;
          }
          pause(30);
          send("# ");
        }
        ++answered;
      }
    }
    ::close(peer);
    while (!stopping) pause(20);
  }

  void echo(const std::string &text) {
    size_t at = secret.empty() ? std::string::npos : text.find(secret);
    if (mode != Mode::SplitEcho || at == std::string::npos) {
      send(text);
      return;
    }
    size_t cut = at + secret.size() / 2;
    send(text.substr(0, cut));
    pause(100);
    send(text.substr(cut));
  }

  Mode mode;
  std::string secret;
  int listener = -1;
  int peer = -1;
  std::atomic<bool> stopping{false};
  std::thread worker;
  std::mutex m;
  bool accepted = false;
  std::string options;
  int optionBytes = 0;
  std::vector<std::string> lines;
  std::string partial;
};
