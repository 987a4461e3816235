#include "download/replyBound.h"

#include <ma_pvio.h>

#include <algorithm>
#include <cerrno>

#include "download/connectorReads.h"

namespace {

// A compressed packet's head: the length of its body on the wire, its sequence number, and the
// length of the body inflated (0 when it went as it is).
constexpr size_t COMPRESSED_HEAD = 7;

size_t length3(const unsigned char *p) { return p[0] | p[1] << 8 | p[2] << 16; }

}  // namespace

ReplyBound::ReplyBound(MYSQL *conn) : conn_(conn), compressed_(conn->net.compress) {
  counting_ = routeReads(conn, this);
}

ReplyBound::~ReplyBound() { endRoute(this); }

bool ReplyBound::statement(unsigned columns) {
  header_ = true;
  columns_ = columns;
  replyAwaited_ = true;
  headerBytes_ = 0;
  if (!counting_) return true;
  // A sound server sends nothing after a reply before the next statement, and ends the reply
  // with the compressed packet that holds its end.
  const MARIADB_PVIO *pvio = conn_->net.pvio;
  const bool held = (pvio && pvio->cache && pvio->cache_pos < pvio->cache + pvio->cache_size) ||
                    conn_->net.remain_in_buf > 0 || headHave_ > 0 || bodyLeft_ > 0 || !toFollow_.empty();
  if (held) refusal_ = STRAY;
  return !held;
}

void ReplyBound::replyComes() {
  replyAwaited_ = false;
  toFollow_.clear();
  // The server numbers its reply on from the last packet the statement went in; on the
  // compressed protocol both the compressed packets and the packets they bring go on from the
  // statement's last compressed packet. The connector counts what it writes in the same two
  // numbers, so until it reads they are those of the reply's first.
  reply_.expect(columns_, static_cast<unsigned char>(conn_->net.pkt_nr));
  compressedNumber_ = static_cast<unsigned char>(conn_->net.compress_pkt_nr);
}

long ReplyBound::read(Source source, void *from, unsigned char *buffer, size_t length) {
  if (refusal_ == NONE) {
    if (header_ && replyAwaited_) replyComes();
    if (compressed_ && header_) length = std::min(length, packetLeft());
    const long n = source(from, buffer, length);
    if (n <= 0 || take(buffer, static_cast<size_t>(n))) return n;
  }
  errno = EMSGSIZE;
  return -1;
}

size_t ReplyBound::packetLeft() const { return bodyLeft_ > 0 ? bodyLeft_ : COMPRESSED_HEAD - headHave_; }

bool ReplyBound::take(const unsigned char *bytes, size_t n) {
  if (compressed_) return takeCompressed(bytes, n);
  if (header_ && !count(n)) return false;
  return reply_.state() != ReplyPackets::COMING || followed(reply_.follow(bytes, n));
}

bool ReplyBound::followed(ReplyPackets::State s) {
  if (s == ReplyPackets::OTHER) refusal_ = OTHER_COLUMNS;
  if (s == ReplyPackets::TOO_LONG) refusal_ = PASSED;
  if (s == ReplyPackets::STRAY) refusal_ = STRAY;
  return refusal_ == NONE;
}

bool ReplyBound::count(size_t n) {
  headerBytes_ += n;
  if (headerBytes_ > REPLY_HEADER_BYTES_MAX) refusal_ = PASSED;
  return refusal_ == NONE;
}

bool ReplyBound::takeCompressed(const unsigned char *bytes, size_t n) {
  while (n > 0) {
    if (bodyLeft_ > 0) {
      const size_t take = std::min(n, bodyLeft_);
      if (body_ == AS_IS && !followAsIs(bytes, take)) return false;
      bodyLeft_ -= take, bytes += take, n -= take;
      continue;
    }
    head_[headHave_++] = *bytes++;
    n--;
    if (headHave_ < COMPRESSED_HEAD) continue;
    headHave_ = 0;
    // The compressed packets of a reply are numbered one after the other too, as long as it comes.
    const bool following = reply_.state() == ReplyPackets::COMING;
    if (following && head_[3] != compressedNumber_++) return followed(ReplyPackets::STRAY);
    bodyLeft_ = length3(head_);
    const size_t inflated = length3(head_ + 4);
    // What a packet brings counts as soon as its head has come, before the connector inflates it.
    if (header_ && !count(inflated ? inflated : bodyLeft_)) return false;
    body_ = bodyLeft_ == 0 || !following ? UNFOLLOWED : inflated ? INFLATED : AS_IS;
    if (body_ == INFLATED) toFollow_.push_back(Pending{true, {}});
  }
  return true;
}

bool ReplyBound::followAsIs(const unsigned char *bytes, size_t n) {
  if (toFollow_.empty()) return followed(reply_.follow(bytes, n));
  if (toFollow_.back().inflated) toFollow_.push_back(Pending{false, {}});
  toFollow_.back().bytes.append(reinterpret_cast<const char *>(bytes), n);
  return true;
}

bool ReplyBound::inflated(const unsigned char *bytes, size_t n) {
  if (refusal_ != NONE) return false;
  if (toFollow_.empty() || !toFollow_.front().inflated) return true;
  toFollow_.pop_front();
  bool whole = followed(reply_.follow(bytes, n));
  for (; whole && !toFollow_.empty() && !toFollow_.front().inflated; toFollow_.pop_front()) {
    const std::string &asIs = toFollow_.front().bytes;
    whole = followed(reply_.follow(reinterpret_cast<const unsigned char *>(asIs.data()), asIs.size()));
  }
  return whole;
}
