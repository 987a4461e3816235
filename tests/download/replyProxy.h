// A link to the test database server on loopback that passes both ways, plain or compressed, but
// spoils the reply to one statement (the statement numbered AT, from 1) as a broken server or
// link might: a packet of the reply before it, sent late, that stands in the client's socket
// before the statement's reply (it goes once the client has read that reply whole and sent the
// statement); a packet that carries the number the statement's reply starts with, sent just
// before that reply; the reply's first packet, or its first compressed packet, numbered
// otherwise; or packets put into the reply or before it, or left out of it, each numbered as the
// reply's own would be. Nothing else of the exchange changes, so the client's every other reply
// is the server's.
#pragma once
#include <chrono>
#include <cstddef>

#include "proxyLink.h"

class ReplyProxy {
 public:
  enum Fault {
    STRAY_OK,                 // an OK packet (no result set)
    STRAY_ROW,                // a row of one value
    OK_AS_REPLY,              // an OK packet numbered as the reply's first
    ROW_AS_REPLY,             // a row numbered so, whose first byte is the reply's (its column count)
    FIRST_PACKET_RENUMBERED,  // inside the compressed packet that brings it, on the compressed protocol
    FIRST_FRAME_RENUMBERED,   // the compressed protocol's: the compressed packet, not what it brings
    // The reply gathered whole, then passed on so (on the compressed protocol each part in a
    // compressed packet of its own, deflated, numbered on from the reply's first):
    END_AFTER_HEADER,      // an end marker just after its header; its rows and end marker follow, numbered on
    COPY_BEFORE,           // before it, a copy of its header and an end marker, numbered as it is
    COPY_WITH_ROW_BEFORE,  // the same, with a row of a 9 in each column before the end marker
    REPEATED_ROW,          // its first row once more just after it, carrying the number of the one before
    // Its first BLOCK rows once more just after them, or left out, each packet with its own number:
    // as many as the numbers go round, so that each comes in turn.
    BLOCK_REPEATED,
    BLOCK_LEFT_OUT,
  };
  static constexpr size_t BLOCK = 256;
  // A stray packet is numbered on from the last the server sent before it, as a server that sent
  // it late would number it; on the compressed protocol that is the compressed packet's number,
  // and the packet it brings is numbered as a reply's first, so that only the compressed packet
  // tells. A packet AS_REPLY, and on the compressed protocol the compressed packet that brings it
  // as it is, carry the numbers of the reply's first. A renumbered packet carries RENUMBERED.
  static constexpr unsigned char RENUMBERED = 2;

  // COMPRESSED: the server's greeting reaches the client with its offer of compression, else
  // without, so that the two speak the plain protocol. LATE: of a reply gathered whole, what
  // follows the packets put into it or before it goes that much later, as from a server or link
  // that holds it back.
  ReplyProxy(int serverPort, bool compressed, Fault fault, size_t at,
             std::chrono::milliseconds late = std::chrono::milliseconds(0));

  int port() const { return proxy_.port(); }

 private:
  // One connection, until either side or the proxy ends it.
  void relay(int client, int server, int stop);

  const bool compressed_;
  const Fault fault_;
  const size_t at_;
  const std::chrono::milliseconds late_;
  // Last: its thread stops before the rest goes.
  SerialProxy proxy_;
};
