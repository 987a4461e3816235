// The packets of a statement's reply, followed as their bytes come, before the connector takes
// them. Each packet is a 3-byte length, a sequence number and its payload. The server numbers a
// reply's packets on from the statement's last, one after the other, to the reply's last: a first
// packet of another number, or any packet that does not carry the number after the one before it
// (a row or an end marker too), is no part of a reply to the statement but something the server
// sent after an earlier one, which the connector would take for this one's, and shift every reply
// after it. A statement of no columns is answered by an OK packet (one too short to be one is
// not), which is the whole reply; a statement of columns by a result set, an empty one too, so an
// OK in its place is another statement's, and so is a result set in place of an OK. A result set
// starts with its column count, which must be the statement's, then as many column definitions
// and their end marker; then come the rows, each a packet of its own (one of 16 MiB or more goes
// on in the packets after it), and the end marker that ends the reply. The server's error may
// stand in place of any of them, and ends the reply. Anything else in the header is no answer to
// the statement (a count of other columns, fewer definitions, a request for a local file), and
// definitions past the count are more than the statement asks for, which the connector would keep
// to the last. Of each packet only its number and the bytes that tell its kind are looked at; the
// rest is skipped as it comes.
#pragma once
#include <cstddef>
#include <cstdint>

class ReplyPackets {
 public:
  enum State { COMING, WHOLE, OTHER, TOO_LONG, STRAY };

  // A reply to a statement of COLUMNS columns (0 for one without a result set) comes next, its
  // first packet numbered FIRST.
  void expect(unsigned columns, unsigned char first);
  // Follows the next N bytes of the reply; bytes after the reply's end are not looked at.
  State follow(const unsigned char *bytes, size_t n);
  State state() const { return state_; }

 private:
  // The packet's first payload bytes are in: its kind decides.
  void decide();
  void decideFirst(bool end);
  void nextPacket();

  unsigned columns_ = 0;
  State state_ = WHOLE;
  uint64_t packet_ = 0;  // which packet of the reply comes: 0 the first
  unsigned char number_ = 0;  // the number it must carry
  // The packet that comes is as long as a packet may be: the next one goes on with it, and its
  // first bytes tell no kind.
  bool continues_ = false;
  unsigned char head_[4] = {};
  size_t headHave_ = 0;
  size_t length_ = 0, payloadLeft_ = 0;
  // The payload's first bytes: a column count takes up to 9.
  unsigned char lead_[9] = {};
  size_t leadHave_ = 0, leadNeed_ = 0;
};
