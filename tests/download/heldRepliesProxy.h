// A link to the test database server on loopback that holds the server's replies back from the
// client's first statement on, as a slow server or link would, until the test lets them through:
// the login passes, and the client waits for its first reply meanwhile. The server's greeting
// reaches the client without its offer of compression, so that the two speak the plain protocol
// and the first statement can be told on the way.
#pragma once
#include <atomic>

#include "proxyLink.h"

class HeldRepliesProxy {
 public:
  explicit HeldRepliesProxy(int serverPort);

  int port() const { return proxy_.port(); }
  // Whether a client has sent its first statement, whose reply is held.
  bool statementHeld() const { return held_; }
  // What is held, and all that follows, passes from now on.
  void open();

 private:
  // One connection, until either side or the proxy ends it.
  void relay(int client, int server, int stop);

  // An event, readable once open() was called; closed after the relay's thread has ended.
  struct Event {
    Event();
    ~Event();
    Event(const Event &) = delete;
    Event &operator=(const Event &) = delete;
    const int fd;
  };

  std::atomic<bool> held_{false};
  Event opened_;
  // Last: its thread stops before the rest goes.
  SerialProxy proxy_;
};
