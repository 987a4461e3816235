// What one statement's reply may bring before its rows, counted as the connector has it in
// memory: after decompression. The connector reads a result's column definitions inside the
// query call, every one of them until the end marker, and keeps them all; with the protocol's
// compression a byte on the wire may become a thousand. So the bound stands below the connector,
// on its reads of the socket: the read that would bring the header past the bound is refused, and
// the connector ends the connection having kept no more than the bound. The rows that follow are
// bounded as they are held (HeldRows), so that the whole reply is.
#pragma once
#include <mysql.h>

#include <cstddef>

#include "download/heldRows.h"

// The header of a result (its column count and definitions, 2 KiB for a list's widest result of
// 23 columns) with what the reads that bring it take along: the rest of the compressed packet
// that ends it, or a read ahead on the plain protocol.
constexpr size_t REPLY_HEADER_BYTES_MAX = (size_t(1) << 20) + PACKET_BYTES_MAX;

class ReplyBound {
 public:
  // Counts the reads of CONN, which is connected, from now on, on this thread.
  explicit ReplyBound(MYSQL *conn);
  ~ReplyBound();
  ReplyBound(const ReplyBound &) = delete;
  ReplyBound &operator=(const ReplyBound &) = delete;

  // A statement is sent: the header of its reply comes, and counts from nothing.
  void statement();
  // The header is read: rows follow.
  void rows() { header_ = false; }
  // A read was refused: the header passed the bound.
  bool passed() const { return passed_; }

  // The connector's read of at most LENGTH bytes into BUFFER from the socket of PVIO, within the
  // bound; as the connector's own read.
  long read(MARIADB_PVIO *pvio, unsigned char *buffer, size_t length);
  const MARIADB_PVIO *pvio() const { return pvio_; }

 private:
  // Follows the bytes that just came and counts them while the header comes; false once it
  // passed the bound.
  bool count(const unsigned char *bytes, size_t n);
  // With compression, a read while the header comes ends where the packet it reads ends: what
  // comes after the header must not count against it.
  size_t packetLeft() const;

  const MARIADB_PVIO *pvio_;
  const bool compressed_;
  bool header_ = false;
  bool passed_ = false;
  size_t headerBytes_ = 0;
  // Where the compressed stream stands: the bytes of a packet's head read so far, and those of
  // its body still to come.
  unsigned char head_[7] = {};
  size_t headHave_ = 0, bodyLeft_ = 0;
};
