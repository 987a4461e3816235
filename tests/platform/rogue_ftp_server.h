// An FTP server on loopback that misbehaves on purpose, standing for a broken or hostile
// receiver: it trickles, floods or never ends its greeting, stops reading a store, opens the data
// connection from another address (127.0.0.2) first or only, answers a store late, sends a
// listing that never ends, trickles a retrieval or sends one without end. Its quirks stand for
// receivers that fall short in their stores: it cuts stores and still answers "226", stops in the
// middle of a file, does not rename, refuses names starting with "." or gives no size of a file,
// or a wrong one; and for receivers that stop answering at a delete or hang up right after a
// rename. Otherwise it speaks enough FTP for a login, the commands of an upload and of a
// download, keeps what it is sent in memory and executes nothing. Each misbehaviour ends after
// giveUpMs, so a client without its own time limits comes back too (late).
#pragma once
#include "tests/platform/loopback_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// How the receiver tells the size of a file: SIZE, only in the lines of a LIST, or not at all.
enum class RogueSizes { Command, Listing, None };

// The ways a receiver's stores fall short; the defaults are those of a receiver that does
// everything right. Stores are counted from 1 over all sessions.
struct RogueQuirks {
  // The stores of which only the first cutAt bytes are kept, "226" answered all the same (all
  // of them when cutStores is empty); cutAt < 0 cuts none.
  int cutAt = -1;
  std::vector<int> cutStores = {};
  // This store keeps its first bytes, closes the data connection and answers "426".
  int abortStore = 0;
  // This store takes the data connection, then neither reads from it nor answers.
  int freezeStore = 0;
  // This delete is never answered: the receiver freezes.
  int freezeDelete = 0;
  // This rename (RNTO) is done, then the session ends without a reply.
  int dropAtRename = 0;
  // What SIZE answers for every file instead of its size, when not negative.
  long long announcedSize = -1;
  bool renames = true;  // false: RNFR is refused
  bool dotNames = true; // false: a store of a name starting with "." is refused ("553")
  RogueSizes sizes = RogueSizes::Command;
  // Called with the path once half of a retrieval's bytes are sent; the rest, and the end of the
  // data connection, wait until it returns, so a test can look at the file the client writes.
  std::function<void(const std::string &path)> amidRetrieve = nullptr;
};

class RogueFtpServer {
public:
  enum class Mode {
    Normal,
    TrickleGreeting,  // the greeting one byte every 50 ms, its line never ending
    FloodGreeting,    // 64 KiB without a line end every 100 ms
    EndlessGreeting,  // "220-" lines every 50 ms, the last line never coming
    StopsReading,     // takes the data connection of a store and never reads from it
    ForeignDataFirst, // opens each data connection from 127.0.0.2 first, then from its own address
    ForeignDataOnly,  // opens each data connection from 127.0.0.2 only
    SlowStore,        // answers each store 1.5 s after its data
    TrickleListing,   // the listing one byte every 50 ms, never ending
    FloodListing,     // a listing of endless lines, 6 MiB a second
    TrickleRetrieve,  // each retrieval one byte every trickleRetrieveMs, never ending
    FloodRetrieve,    // each retrieval the file's bytes over and over, never ending
  };

  using Sizes = RogueSizes;
  using Quirks = RogueQuirks;

  static constexpr int trickleRetrieveMs = 3000;

  static constexpr const char *foreignAddress = "127.0.0.2";
  static constexpr const char *greeting = "220 Rogue receiver ready.\r\n";

  explicit RogueFtpServer(Mode mode, int giveUpMs = 20000, Quirks quirks = {})
      : mode(mode), giveUpMs(giveUpMs), quirks(std::move(quirks)) {
    listener = listenOnLoopback(port);
    acceptor = std::thread([this] { acceptSessions(); });
  }

  ~RogueFtpServer() {
    stopping = true;
    acceptor.join();
    for (std::thread &t : sessionThreads) t.join();
    ::close(listener);
  }

  int port = 0;

  // What a store sent to the path (after renames), or "" when none did.
  std::string file(const std::string &path) {
    std::lock_guard<std::mutex> l(m);
    auto found = files.find(path);
    return found == files.end() ? "" : found->second;
  }
  void putFile(const std::string &path, const std::string &bytes) {
    std::lock_guard<std::mutex> l(m);
    files[path] = bytes;
  }
  std::map<std::string, std::string> allFiles() {
    std::lock_guard<std::mutex> l(m);
    return files;
  }
  // Bytes that reached the data connections opened from 127.0.0.2.
  size_t foreignBytes() const { return foreign; }
  int sessions() const { return accepted; }
  std::vector<std::string> commands() {
    std::lock_guard<std::mutex> l(m);
    return received;
  }

private:
  using Clock = std::chrono::steady_clock;

  static sockaddr_in address(const char *ip, int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, ip, &a.sin_addr);
    return a;
  }

  static void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

  bool givenUp(Clock::time_point since) const {
    return stopping || Clock::now() - since > std::chrono::milliseconds(giveUpMs);
  }

  static bool sendAll(int fd, const std::string &s) {
    return ::send(fd, s.data(), s.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(s.size());
  }

  // Waits up to ms for bytes; the count, 0 on the end of the stream, -1 on silence.
  static long receive(int fd, char *buffer, size_t size, int ms) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return -1;
    long n = ::recv(fd, buffer, size, 0);
    return n < 0 ? 0 : n;
  }

  void acceptSessions() {
    pollfd p{listener, POLLIN, 0};
    while (!stopping) {
      if (::poll(&p, 1, 50) <= 0) continue;
      int control = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
      if (control < 0) continue;
      ++accepted;
      sessionThreads.emplace_back([this, control] {
        serve(control);
        ::close(control);
      });
    }
  }

  // The greeting, then one command line after the other until QUIT or the end of the stream.
  void serve(int control) {
    if (!greet(control)) return;
    std::string pending;
    char chunk[4096];
    while (!stopping) {
      size_t end = pending.find("\r\n");
      if (end == std::string::npos) {
        long n = receive(control, chunk, sizeof chunk, 50);
        if (n == 0) return;
        if (n > 0) pending.append(chunk, static_cast<size_t>(n));
        continue;
      }
      std::string line = pending.substr(0, end);
      pending.erase(0, end + 2);
      {
        std::lock_guard<std::mutex> l(m);
        received.push_back(line);
      }
      if (!answer(control, line)) return;
    }
  }

  // Reads and answers nothing more until the server gives up; the session then ends.
  bool freeze(int control) {
    const Clock::time_point since = Clock::now();
    while (!givenUp(since)) pause(50);
    return false;
  }

  // False when the session ends with the greeting.
  bool greet(int control) {
    const Clock::time_point since = Clock::now();
    switch (mode) {
    case Mode::TrickleGreeting:
      for (const std::string text = "220 " + std::string(100000, 'x'); !givenUp(since);)
        for (size_t i = 0; i < text.size() && !givenUp(since) && sendAll(control, text.substr(i, 1)); ++i) pause(50);
      return false;
    case Mode::FloodGreeting:
      while (!givenUp(since) && sendAll(control, std::string(64 * 1024, 'x'))) pause(100);
      return false;
    case Mode::EndlessGreeting:
      while (!givenUp(since) && sendAll(control, "220-Welcome to the receiver.\r\n")) pause(50);
      return false;
    default:
      return sendAll(control, greeting);
    }
  }

  // False when the session ends here.
  bool answer(int control, const std::string &line) {
    const std::string verb = line.substr(0, line.find(' '));
    const std::string arg = line.size() > verb.size() + 1 ? line.substr(verb.size() + 1) : "";
    if (verb == "USER") return sendAll(control, "331 Password required.\r\n");
    if (verb == "PASS") return sendAll(control, "230 Logged in.\r\n");
    if (verb == "TYPE") return sendAll(control, "200 Type set.\r\n");
    if (verb == "CWD") return sendAll(control, "250 Folder changed.\r\n");
    if (verb == "QUIT") {
      sendAll(control, "221 Bye.\r\n");
      return false;
    }
    if (verb == "PORT") {
      unsigned h[4], p[2];
      if (std::sscanf(arg.c_str(), "%u,%u,%u,%u,%u,%u", &h[0], &h[1], &h[2], &h[3], &p[0], &p[1]) != 6)
        return sendAll(control, "501 Bad PORT.\r\n");
      dataPort = static_cast<int>(p[0] << 8 | p[1]);
      return sendAll(control, "200 PORT ok.\r\n");
    }
    if (verb == "DELE") {
      if (++deletes == quirks.freezeDelete) return freeze(control);
      std::lock_guard<std::mutex> l(m);
      return sendAll(control, files.erase(arg) ? "250 Deleted.\r\n" : "550 No such file.\r\n");
    }
    if (verb == "RNFR") {
      if (!quirks.renames) return sendAll(control, "502 Rename not implemented.\r\n");
      renameFrom = arg;
      return sendAll(control, "350 Ready for the new name.\r\n");
    }
    if (verb == "RNTO") {
      std::lock_guard<std::mutex> l(m);
      auto found = files.find(renameFrom);
      if (found == files.end()) return sendAll(control, "550 No such file.\r\n");
      files[arg] = found->second;
      files.erase(found);
      return ++renamed != quirks.dropAtRename && sendAll(control, "250 Renamed.\r\n");
    }
    if (verb == "SIZE" && quirks.sizes == Sizes::Command) {
      std::lock_guard<std::mutex> l(m);
      auto found = files.find(arg);
      const long long size = quirks.announcedSize >= 0 ? quirks.announcedSize : static_cast<long long>(found->second.size());
      return sendAll(control, found == files.end() ? "550 No such file.\r\n" : "213 " + std::to_string(size) + "\r\n");
    }
    if (verb == "STOR") return store(control, arg);
    if (verb == "RETR") return retrieve(control, arg);
    if (verb == "LIST" && quirks.sizes == Sizes::Listing) return listWithSizes(control, arg);
    if (verb == "NLST" || verb == "LIST") return list(control);
    return sendAll(control, "502 Not implemented.\r\n");
  }

  // A data connection to the client's PORT, opened from the given local address.
  int connectData(const char *from, int receiveBuffer = 0) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (receiveBuffer > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in local = address(from, 0);
    sockaddr_in target = address("127.0.0.1", dataPort);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr *>(&target), sizeof target) != 0) {
      ::close(fd);
      return -1;
    }
    return fd;
  }

  // Reads a data connection to its end, or until it stays silent for silenceMs.
  std::string drain(int fd, int silenceMs) {
    std::string bytes;
    char chunk[65536];
    long n;
    while (!stopping && (n = receive(fd, chunk, sizeof chunk, silenceMs)) > 0) bytes.append(chunk, static_cast<size_t>(n));
    ::close(fd);
    return bytes;
  }

  // The connection from the other address takes what it is given, as a thief would.
  void openForeign() {
    int fd = connectData(foreignAddress);
    if (fd >= 0) foreign += drain(fd, 1000).size();
  }

  bool store(int control, const std::string &path) {
    if (!quirks.dotNames && path.compare(path.rfind('/') + 1, 1, ".") == 0)
      return sendAll(control, "553 File name not allowed.\r\n");
    const int number = ++stores;
    if (!sendAll(control, "150 Opening the data connection.\r\n")) return false;
    const Clock::time_point since = Clock::now();
    if (mode == Mode::StopsReading || number == quirks.freezeStore) {
      int fd = connectData("127.0.0.1", 4096);
      while (!givenUp(since)) pause(50);
      ::close(fd);
      return false;
    }
    if (mode == Mode::ForeignDataFirst || mode == Mode::ForeignDataOnly) openForeign();
    if (mode == Mode::ForeignDataOnly) {
      char c;
      while (!givenUp(since) && receive(control, &c, 1, 50) != 0) {}
      return false;
    }
    int fd = connectData("127.0.0.1");
    if (fd < 0) return sendAll(control, "425 Cannot open the data connection.\r\n");
    if (number == quirks.abortStore) {
      char chunk[1000];
      long n = receive(fd, chunk, sizeof chunk, 3000);
      ::close(fd);
      putFile(path, std::string(chunk, static_cast<size_t>(n > 0 ? n : 0)));
      return sendAll(control, "426 Connection closed; transfer aborted.\r\n");
    }
    std::string bytes = drain(fd, 3000);
    if (quirks.cutAt >= 0 && (quirks.cutStores.empty() || std::count(quirks.cutStores.begin(), quirks.cutStores.end(), number) > 0) &&
        bytes.size() > static_cast<size_t>(quirks.cutAt))
      bytes.resize(static_cast<size_t>(quirks.cutAt));
    putFile(path, bytes);
    if (mode == Mode::SlowStore) pause(1500);
    return sendAll(control, "226 Transfer complete.\r\n");
  }

  bool retrieve(int control, const std::string &path) {
    const std::string bytes = file(path);
    if (bytes.empty()) return sendAll(control, "550 No such file.\r\n");
    if (!sendAll(control, "150 Opening the data connection.\r\n")) return false;
    const Clock::time_point since = Clock::now();
    int fd = connectData("127.0.0.1");
    if (fd < 0) return sendAll(control, "425 Cannot open the data connection.\r\n");
    if (mode == Mode::TrickleRetrieve) {
      for (size_t i = 0; i < bytes.size() && !givenUp(since) && sendAll(fd, bytes.substr(i, 1)); ++i)
        pause(trickleRetrieveMs);
      ::close(fd);
      return false;
    }
    if (mode == Mode::FloodRetrieve) {
      while (!givenUp(since) && sendAll(fd, bytes)) {}
      ::close(fd);
      return false;
    }
    const size_t half = quirks.amidRetrieve ? bytes.size() / 2 : bytes.size();
    sendAll(fd, bytes.substr(0, half));
    if (quirks.amidRetrieve) quirks.amidRetrieve(path);
    sendAll(fd, bytes.substr(half));
    ::close(fd);
    return sendAll(control, "226 Transfer complete.\r\n");
  }

  // "ls -l" lines of the file named, or of the files in the folder named.
  bool listWithSizes(int control, const std::string &path) {
    if (!sendAll(control, "150 Here comes the listing.\r\n")) return false;
    int fd = connectData("127.0.0.1");
    if (fd < 0) return sendAll(control, "425 Cannot open the data connection.\r\n");
    for (const auto &[name, bytes] : allFiles()) {
      const std::string folder = name.substr(0, name.rfind('/') + 1);
      if (name == path || folder == path)
        sendAll(fd, "-rw-r--r--   1 root     root     " + std::to_string(bytes.size()) + " Jan  1 00:00 " +
                        name.substr(folder.size()) + "\r\n");
    }
    ::close(fd);
    return sendAll(control, "226 Listing sent.\r\n");
  }

  bool list(int control) {
    if (!sendAll(control, "150 Here comes the listing.\r\n")) return false;
    const Clock::time_point since = Clock::now();
    int fd = connectData("127.0.0.1");
    if (fd < 0) return sendAll(control, "425 Cannot open the data connection.\r\n");
    if (mode == Mode::TrickleListing) {
      for (char c = 'a'; !givenUp(since) && sendAll(fd, std::string(1, c)); c = c == 'z' ? 'a' : c + 1) pause(50);
    } else if (mode == Mode::FloodListing) {
      const std::string lines(64 * 1024, '\n');
      while (!givenUp(since) && sendAll(fd, "name" + lines)) pause(10);
    } else {
      std::lock_guard<std::mutex> l(m);
      for (const auto &entry : files) sendAll(fd, entry.first + "\r\n");
    }
    ::close(fd);
    return sendAll(control, "226 Listing sent.\r\n");
  }

  Mode mode;
  int giveUpMs;
  const Quirks quirks;
  std::atomic<int> stores{0};
  std::atomic<int> deletes{0};
  std::atomic<int> renamed{0};
  int listener = -1;
  std::atomic<bool> stopping{false};
  std::atomic<int> accepted{0};
  std::atomic<size_t> foreign{0};
  std::thread acceptor;
  std::vector<std::thread> sessionThreads;
  std::mutex m;
  std::map<std::string, std::string> files;
  std::vector<std::string> received;
  int dataPort = 0;
  std::string renameFrom;
};
