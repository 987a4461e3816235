// What one statement's reply may bring before its rows, taken as the connector takes it: in the
// clear (after the TLS library on an encrypted connection) and as the connector holds it (after
// decompression). The connector reads a result's column definitions inside the query call, every
// one of them until the end marker, keeps them all in structures several times their size, and
// sizes its table of fields by the column count the server announces; with the protocol's
// compression a byte on the wire may become a thousand. So the bound stands below the connector,
// on its reads (connectorReads.h): the read that brings a header other than the statement's, a
// reply that is not the statement's at all, or a packet of it out of its order (ReplyPackets), or
// a header past the bound, is refused, and the connector ends the connection having kept no more
// than that. The rows that follow are bounded as they are held (HeldRows), so that the whole
// reply is, and followed to the reply's end as they come: on the compressed protocol as the
// connector inflates each compressed packet, before it takes the packets it brings. With a
// connector other than the one the
// program was built against, whose reads it cannot reach, only the rows are bounded, a header of
// other columns, or a reply without a result set to a statement of columns, is refused once the
// connector has read it, and a reply's numbers, its rows' too, are not looked at.
#pragma once
#include <mysql.h>

#include <cstddef>
#include <deque>
#include <string>

#include "download/heldRows.h"
#include "download/replyPackets.h"

// The header of a result (its column count and definitions, 2 KiB for a list's widest result of
// 37 columns) with what the reads that bring it take along: the rest of the compressed packet
// that ends it, or a read ahead on the plain protocol.
constexpr size_t REPLY_HEADER_BYTES_MAX = (size_t(1) << 20) + PACKET_BYTES_MAX;

class ReplyBound {
 public:
  // Takes the reads of CONN, which is connected, from now on, on this thread, where the connector
  // lets it.
  explicit ReplyBound(MYSQL *conn);
  ~ReplyBound();
  ReplyBound(const ReplyBound &) = delete;
  ReplyBound &operator=(const ReplyBound &) = delete;

  // The reads come through the bound.
  bool counting() const { return counting_; }
  // A statement of COLUMNS columns is sent: the header of its reply comes, and counts from
  // nothing. False when the connector already holds bytes the server sent before it: they would
  // be taken for the reply, so the reply is refused before it is read, as a stray one. The
  // statement may still have to go: its reply's numbers are known at the reply's first read.
  bool statement(unsigned columns);
  // The header is read: rows follow.
  void rows() { header_ = false; }
  // A read was refused because the header passed the bound.
  bool passed() const { return refusal_ == PASSED; }
  // A read was refused because the reply's header is not of the statement's columns (ReplyPackets).
  bool otherColumns() const { return refusal_ == OTHER_COLUMNS; }
  // A read was refused because what came belongs to no reply to the statement: its first packet
  // or compressed packet is not numbered as the reply's first, a later one not as the one after
  // the one before, an OK packet stands in place of a result set or a result set in place of an
  // OK (ReplyPackets), or it came before.
  bool stray() const { return refusal_ == STRAY; }

  // Reads at most LENGTH bytes into BUFFER, as read(2).
  using Source = long (*)(void *from, unsigned char *buffer, size_t length);
  // The connector's read of at most LENGTH bytes into BUFFER from SOURCE, within the bound; as
  // the connector's own read: -1 (with errno) when refused.
  long read(Source source, void *from, unsigned char *buffer, size_t length);
  // The connector inflated the next compressed packet it read into the N BYTES it brings, which
  // it takes next: false when the reply is refused.
  bool inflated(const unsigned char *bytes, size_t n);

 private:
  // The reply's first read: the statement has gone, and the numbers its reply starts with follow
  // the connector's count of the packets it went in.
  void replyComes();
  // Follows the bytes that just came; false once the reply is refused.
  bool take(const unsigned char *bytes, size_t n);
  // With compression: the bytes of the compressed packets, whose bodies are followed while the
  // reply comes (as they are, or as the connector inflates them), and whose size counts, while
  // its header comes, as soon as their head has come.
  bool takeCompressed(const unsigned char *bytes, size_t n);
  // Follows the body of a compressed packet that went as it is, in its turn among the packets.
  bool followAsIs(const unsigned char *bytes, size_t n);
  bool followed(ReplyPackets::State s);
  // Counts N bytes of the header; false past the bound.
  bool count(size_t n);
  // With compression, a read while the header comes ends where the packet it reads ends: what
  // comes after the header must not count against it.
  size_t packetLeft() const;

  MYSQL *const conn_;
  const bool compressed_;
  bool counting_ = false;
  bool header_ = false;
  // The columns of the statement whose reply comes, and whether its first read is still to come.
  unsigned columns_ = 0;
  bool replyAwaited_ = false;
  // The number the reply's next compressed packet must carry.
  unsigned char compressedNumber_ = 0;
  enum Refusal { NONE, PASSED, OTHER_COLUMNS, STRAY } refusal_ = NONE;
  size_t headerBytes_ = 0;
  ReplyPackets reply_;
  // Where the compressed stream stands: the bytes of a packet's head read so far, those of its
  // body still to come, and how the body is followed: not at all, as it is, or as the connector
  // inflates it.
  unsigned char head_[7] = {};
  size_t headHave_ = 0, bodyLeft_ = 0;
  enum Body { UNFOLLOWED, AS_IS, INFLATED } body_ = UNFOLLOWED;
  // What came and is still to be followed, in its order: a compressed packet the connector has
  // yet to inflate, and the bodies that went as they are behind it. The connector reads ahead of
  // its inflating.
  struct Pending {
    bool inflated;
    std::string bytes;
  };
  std::deque<Pending> toFollow_;
};
