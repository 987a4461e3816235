#include "download/replyPackets.h"

#include <algorithm>

namespace {

constexpr size_t PACKET_HEAD = 4;
// A packet of this length goes on in the next one.
constexpr size_t PACKET_LENGTH_MAX = 0xFFFFFF;
// The first payload byte of an OK packet, an error, a request for a local file and the end
// marker; 0xFC, 0xFD and (in a packet longer than an end marker) 0xFE give a count in the 2, 3 or
// 8 bytes after them, any other byte is a count itself.
constexpr unsigned char OK = 0x00, ERROR = 0xFF, LOCAL_FILE = 0xFB, COUNT_2 = 0xFC, COUNT_3 = 0xFD, END = 0xFE;
constexpr size_t END_PACKET_MAX = 8;
// An OK packet holds at least its marker, the rows it changed and the id it made (a byte each
// where they are small), the server's status and its warnings (two bytes each).
constexpr size_t OK_PACKET_MIN = 7;

uint64_t littleEndian(const unsigned char *p, size_t n) {
  uint64_t v = 0;
  for (size_t i = n; i-- > 0;) v = v << 8 | p[i];
  return v;
}

// The bytes of a count that follow FIRST in a packet of LENGTH bytes.
size_t countBytes(unsigned char first, size_t length) {
  if (first == COUNT_2) return 2;
  if (first == COUNT_3) return 3;
  return first == END && length > END_PACKET_MAX ? 8 : 0;
}

}  // namespace

void ReplyPackets::expect(unsigned columns, unsigned char first) {
  *this = ReplyPackets{};
  columns_ = columns;
  number_ = first;
  state_ = COMING;
}

ReplyPackets::State ReplyPackets::follow(const unsigned char *bytes, size_t n) {
  while (n > 0 && state_ == COMING) {
    if (headHave_ < PACKET_HEAD) {
      head_[headHave_++] = *bytes++, n--;
      if (headHave_ < PACKET_HEAD) continue;
      if (head_[3] != number_++) {
        state_ = STRAY;
        break;
      }
      length_ = littleEndian(head_, 3);
      payloadLeft_ = length_;
      const bool continuation = continues_;
      continues_ = length_ == PACKET_LENGTH_MAX;
      leadHave_ = 0;
      leadNeed_ = continuation ? 0 : std::min<size_t>(length_, 1);
      if (continuation && payloadLeft_ == 0) nextPacket();
      else if (!continuation && leadNeed_ == 0) decide();
    } else if (leadHave_ < leadNeed_) {
      const size_t take = std::min(n, leadNeed_ - leadHave_);
      std::copy(bytes, bytes + take, lead_ + leadHave_);
      leadHave_ += take, payloadLeft_ -= take, bytes += take, n -= take;
      if (packet_ == 0 && leadHave_ == 1) leadNeed_ = std::min(length_, 1 + countBytes(lead_[0], length_));
      if (leadHave_ == leadNeed_) decide();
    } else {
      const size_t skip = std::min(n, payloadLeft_);
      payloadLeft_ -= skip, bytes += skip, n -= skip;
      if (payloadLeft_ == 0) nextPacket();
    }
  }
  return state_;
}

void ReplyPackets::decide() {
  const bool end = length_ > 0 && length_ <= END_PACKET_MAX && lead_[0] == END;
  if (length_ > 0 && lead_[0] == ERROR) {
    // The server's error, wherever it ends the reply, is the connector's to tell.
    state_ = WHOLE;
  } else if (packet_ == 0) {
    decideFirst(end);
  } else if (packet_ <= columns_) {
    // A definition; the end marker may not come before the count is reached.
    if (end) state_ = OTHER;
  } else if (packet_ == uint64_t(columns_) + 1) {
    if (!end) state_ = TOO_LONG;
  } else if (end) {
    // Rows came before, or none: the reply is whole.
    state_ = WHOLE;
  }
  if (state_ == COMING && payloadLeft_ == 0) nextPacket();
}

void ReplyPackets::decideFirst(bool end) {
  const unsigned char first = length_ > 0 ? lead_[0] : LOCAL_FILE;
  if (columns_ == 0) {
    state_ = first == OK && length_ >= OK_PACKET_MIN ? WHOLE : STRAY;
    return;
  }
  const size_t more = countBytes(first, length_);
  if (first == OK) state_ = STRAY;
  else if (first == LOCAL_FILE || end || leadHave_ < 1 + more) state_ = OTHER;
  else if ((more ? littleEndian(lead_ + 1, more) : first) != columns_) state_ = OTHER;
}

void ReplyPackets::nextPacket() {
  headHave_ = 0;
  if (!continues_) packet_++;
}
