// A stand-in for a receiver's telnet shell on loopback: it sends the option greeting and the
// prompts the client expects, records the negotiation, the login and every command line, and
// echoes each command as a shell would. It executes nothing but what a shell prints for an echo
// of the last exit status. Sessions are served one after the other, each recorded on its own.
// Some modes misbehave as broken or overloaded receivers do.
#pragma once
#include "tests/platform/loopback_listener.h"
#include "transfer/TelnetLimits.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// A loopback port nobody listens on.
inline int unusedPort() {
  int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(probe, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(probe, reinterpret_cast<sockaddr *>(&addr), &len);
  ::close(probe);
  return ntohs(addr.sin_port);
}

// Limits of the client shortened for as long as it lives, so a peer that never gives its prompt
// fails a test in seconds.
class ScopedTelnetLimits {
public:
  explicit ScopedTelnetLimits(const TelnetLimits &shorter) : saved(telnetLimits()) { setTelnetLimits(shorter); }
  ~ScopedTelnetLimits() { setTelnetLimits(saved); }

private:
  TelnetLimits saved;
};

// What the peer's shell prints: its prompt (none when empty), and after each command's echo, the
// command's output, the exit status that `echo "... $?"` in the command line shows, and what the
// command line prints after that echo (a `tail` of a log).
struct TelnetShell {
  std::string prompt = "# ";
  std::string output;
  int status = 0;
  std::string afterStatus;
};

class TelnetPeer {
public:
  enum class Mode {
    ShortGreeting,      // greeting, then "login: " once the answer came
    LongGreeting,
    GreetingWithPrompt, // greeting and login prompt in one chunk
    Silent,             // accepts and never says a word
    PromptThenSilent,   // "login: " without a greeting, then not a word more
    SplitEcho,          // echoes each command in two chunks, cut in the middle of the password
    RefusesLogin,       // answers the password, and every line after it, as a refused login
    AsksLoginAgain,     // the same with a new login prompt alone
    AsksPasswordAgain,  // the same with a new password prompt
    HangsUpAtOnce,      // closes the connection as soon as it is open
    HangsUpAfterPassword,
    HangsUpAfterCommand, // echoes the first command, then closes
    ShutsDownAfterCommand, // echoes the first command, a shutdown line, and closes 0.2 s later
    SlowCommand,        // the first command's prompt comes back after `paceMs`
    FloodsLogin,        // after the greeting "login: " and z's without end, never a prompt
    TricklesLogin,      // the same, one byte every `paceMs`
    IgnoresExit,        // answers "exit" with its prompt, as a shell that ignores it, until the client closes
  };

  static constexpr const char *shortGreeting = "\xFF\xFD\x01\xFF\xFD\x1F\xFF\xFB\x01\xFF\xFB\x03";
  static constexpr const char *longGreeting = "\xFF\xFD\x01\xFF\xFD\x1F\xFF\xFD\x21\xFF\xFB\x01\xFF\xFB\x03";

  explicit TelnetPeer(Mode mode, std::string secret = "", int paceMs = 0, TelnetShell shell = {})
      : mode(mode), secret(std::move(secret)), paceMs(paceMs), shell(std::move(shell)) {
    listener = listenOnLoopback(port);
    worker = std::thread([this] { serve(); });
  }

  ~TelnetPeer() {
    stopping = true;
    worker.join();
    ::close(listener);
  }

  int port = 0;

  // What the client sent in a session (the first one unless named), after its login.
  std::vector<std::string> commands(size_t session = 0) {
    std::lock_guard<std::mutex> l(m);
    if (session >= sessions.size() || sessions[session].lines.size() <= 2) return {};
    const std::vector<std::string> &lines = sessions[session].lines;
    return std::vector<std::string>(lines.begin() + 2, lines.end());
  }
  // Every line the client sent in a session: the user, the password, the commands.
  std::vector<std::string> lines(size_t session = 0) {
    std::lock_guard<std::mutex> l(m);
    return session < sessions.size() ? sessions[session].lines : std::vector<std::string>{};
  }
  std::string user(size_t session = 0) { return line(session, 0); }
  std::string password(size_t session = 0) { return line(session, 1); }
  std::string negotiation() {
    std::lock_guard<std::mutex> l(m);
    return sessions.empty() ? "" : sessions[0].options;
  }
  bool connected() { return sessionCount() > 0; }
  // How long after "exit" the client closed a session that ignored it; waits up to LIMIT for that
  // close, and has nothing when it did not come.
  std::optional<std::chrono::steady_clock::duration> closedAfterExit(size_t session, std::chrono::seconds limit) {
    std::unique_lock<std::mutex> l(m);
    const bool closed = closes.wait_for(l, limit, [&] { return session < sessions.size() && sessions[session].exitToClose; });
    return closed ? sessions[session].exitToClose : std::nullopt;
  }
  size_t sessionCount() {
    std::lock_guard<std::mutex> l(m);
    return sessions.size();
  }

private:
  struct Session {
    std::string options;
    std::vector<std::string> lines;
    std::optional<std::chrono::steady_clock::duration> exitToClose;
  };

  std::string line(size_t session, size_t i) {
    std::lock_guard<std::mutex> l(m);
    if (session >= sessions.size()) return "";
    const std::vector<std::string> &lines = sessions[session].lines;
    return i < lines.size() ? lines[i] : "";
  }

  std::string currentOptions() {
    std::lock_guard<std::mutex> l(m);
    return sessions.back().options;
  }

  void send(const std::string &s) { ::send(peer, s.data(), s.size(), MSG_NOSIGNAL); }
  // Ends early when the peer is stopping, so a test that failed does not wait for a slow mode.
  void pause(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!stopping && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  // Waits up to ms for bytes; false when the client closed or the peer is stopping.
  bool receive(int ms) {
    pollfd p{peer, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return !stopping;
    char chunk[4096];
    ssize_t n = ::recv(peer, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    std::lock_guard<std::mutex> l(m);
    Session &session = sessions.back();
    for (ssize_t i = 0; i < n; ++i) {
      if (static_cast<unsigned char>(chunk[i]) == 0xFF || optionBytes > 0) {
        session.options += chunk[i];
        optionBytes = optionBytes > 0 ? optionBytes - 1 : 2;
      } else if (chunk[i] == '\n') {
        session.lines.push_back(partial);
        partial.clear();
      } else {
        partial += chunk[i];
      }
    }
    return true;
  }

  size_t lineCount() {
    std::lock_guard<std::mutex> l(m);
    return sessions.back().lines.size();
  }

  void serve() {
    while (!stopping) {
      pollfd p{listener, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      peer = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
      {
        std::lock_guard<std::mutex> l(m);
        sessions.emplace_back();
        optionBytes = 0;
        partial.clear();
      }
      serveSession();
      ::close(peer);
    }
  }

  void serveSession() {
    if (mode == Mode::HangsUpAtOnce) return;
    if (mode == Mode::Silent || mode == Mode::PromptThenSilent) {
      if (mode == Mode::PromptThenSilent) send("login: ");
      while (receive(50)) {}
      return;
    }
    if (mode == Mode::GreetingWithPrompt) {
      send(std::string(shortGreeting) + "login: ");
    } else {
      std::string greeting = mode == Mode::LongGreeting ? longGreeting : shortGreeting;
      send(greeting);
      size_t expected = mode == Mode::LongGreeting ? 21 : 18;
      for (int i = 0; i < 40 && currentOptions().size() < expected; ++i) receive(50);
      if (mode == Mode::FloodsLogin || mode == Mode::TricklesLogin) {
        babble();
        return;
      }
      send("login: ");
    }
    const size_t session = sessionCount() - 1;
    size_t answered = 0;
    bool open = true;
    while (open && !stopping) {
      open = receive(50);
      while (answered < lineCount()) {
        std::string text = line(session, answered);
        if (answered == 0) {
          send("Password: ");
        } else if (answered == 1 && mode == Mode::HangsUpAfterPassword) {
          return;
        } else if (!refusal().empty()) {
          send(refusal());
        } else if (answered == 1) {
          send("\r\nWelcome\r\n" + shell.prompt);
        } else {
          echo(text + "\r\n");
          if (text == "exit") {
            if (mode == Mode::IgnoresExit) ignoreExit(session);
            open = false;
            break;
          }
          if (answered == 2 && mode == Mode::HangsUpAfterCommand) return;
          if (answered == 2 && mode == Mode::ShutsDownAfterCommand) {
            send("\r\nThe system is going down for reboot NOW!\r\n");
            pause(200);
            return;
          }
          if (mode == Mode::SlowCommand && answered == 2) {
            pause(paceMs);
            send("Finished.\r\n");
          }
          send(shell.output + statusEchoes(text) + shell.afterStatus);
          pause(30);
          send(shell.prompt);
        }
        ++answered;
      }
    }
  }

  // The prompt again, and every byte the client sends after it read, until the client closes.
  void ignoreExit(size_t session) {
    const auto exitAt = std::chrono::steady_clock::now();
    send(shell.prompt);
    while (receive(50)) {}
    if (stopping) return;
    std::lock_guard<std::mutex> l(m);
    sessions[session].exitToClose = std::chrono::steady_clock::now() - exitAt;
    closes.notify_all();
  }

  // What a refusing mode answers to the password and every line after it.
  std::string refusal() const {
    switch (mode) {
    case Mode::RefusesLogin:
      return "\r\nLogin incorrect\r\nreceiver login: ";
    case Mode::AsksLoginAgain:
      return "\r\nreceiver login: ";
    case Mode::AsksPasswordAgain:
      return "\r\nPassword: ";
    default:
      return "";
    }
  }

  // What a shell prints for each `echo "..."` of LINE: its text, "$?" standing for the status.
  std::string statusEchoes(const std::string &line) const {
    const std::string word = "echo \"";
    std::string printed;
    for (size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
      const size_t start = at + word.size();
      const size_t end = line.find('"', start);
      if (end == std::string::npos) break;
      std::string text = line.substr(start, end - start);
      for (size_t q; (q = text.find("$?")) != std::string::npos;) text.replace(q, 2, std::to_string(shell.status));
      printed += text + "\r\n";
    }
    return printed;
  }

  // What follows the greeting in the flooding and trickling modes, until the client hangs up.
  void babble() {
    const std::string prompt = "login: ";
    const bool flood = mode == Mode::FloodsLogin;
    if (flood) send(prompt);
    for (size_t sent = 0; receive(0) && !stopping; ++sent) {
      if (flood) {
        send(std::string(256, 'z'));
        pause(10);
      } else {
        send(std::string(1, sent < prompt.size() ? prompt[sent] : 'z'));
        pause(paceMs);
      }
    }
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
  int paceMs;
  TelnetShell shell;
  int listener = -1;
  int peer = -1;
  std::atomic<bool> stopping{false};
  std::thread worker;
  std::mutex m;
  std::condition_variable closes;
  std::vector<Session> sessions;
  int optionBytes = 0;
  std::string partial;
};
