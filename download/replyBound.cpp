#include "download/replyBound.h"

#include <ma_pvio.h>

#include <algorithm>
#include <cerrno>

namespace {

// A compressed packet's head: the length of its body on the wire, its sequence number, and the
// length of the body decompressed (0 when it went as it is).
constexpr size_t COMPRESSED_HEAD = 7;

thread_local ReplyBound *counting = nullptr;
ssize_t (*socketRead)(MARIADB_PVIO *, uchar *, size_t) = nullptr;

size_t length3(const unsigned char *p) { return p[0] | p[1] << 8 | p[2] << 16; }

ssize_t boundedRead(MARIADB_PVIO *pvio, uchar *buffer, size_t length) {
  if (counting && counting->pvio() == pvio) return counting->read(pvio, buffer, length);
  return socketRead(pvio, buffer, length);
}

// The connector's socket methods with the read counted. Every connection of the process shares
// the connector's one table; this one is its copy.
PVIO_METHODS *boundedMethods(PVIO_METHODS *methods) {
  static PVIO_METHODS *const from = methods;
  static PVIO_METHODS bounded = [methods] {
    PVIO_METHODS m = *methods;
    socketRead = m.read;
    m.read = boundedRead;
    return m;
  }();
  return methods == from || methods == &bounded ? &bounded : methods;
}

}  // namespace

ReplyBound::ReplyBound(MYSQL *conn) : pvio_(conn->net.pvio), compressed_(conn->net.compress) {
  MARIADB_PVIO *pvio = conn->net.pvio;
  if (!pvio || pvio->ctls) return;
  pvio->methods = boundedMethods(pvio->methods);
  // What the connector read ahead and has yet to take is where the stream stands.
  if (pvio->cache && pvio->cache_pos < pvio->cache + pvio->cache_size)
    count(pvio->cache_pos, static_cast<size_t>(pvio->cache + pvio->cache_size - pvio->cache_pos));
  counting = this;
}

ReplyBound::~ReplyBound() {
  if (counting == this) counting = nullptr;
}

void ReplyBound::statement() {
  header_ = true;
  headerBytes_ = 0;
}

long ReplyBound::read(MARIADB_PVIO *pvio, unsigned char *buffer, size_t length) {
  if (!passed_) {
    if (compressed_ && header_) length = std::min(length, packetLeft());
    const long n = socketRead(pvio, buffer, length);
    if (n <= 0 || count(buffer, static_cast<size_t>(n))) return n;
  }
  errno = EMSGSIZE;
  return -1;
}

size_t ReplyBound::packetLeft() const { return bodyLeft_ > 0 ? bodyLeft_ : COMPRESSED_HEAD - headHave_; }

bool ReplyBound::count(const unsigned char *bytes, size_t n) {
  size_t came = n;
  if (compressed_) {
    // What a packet brings counts as soon as its head has come, before the connector
    // decompresses it.
    came = 0;
    while (n > 0) {
      if (bodyLeft_ > 0) {
        const size_t take = std::min(n, bodyLeft_);
        bodyLeft_ -= take, bytes += take, n -= take;
        continue;
      }
      head_[headHave_++] = *bytes++;
      n--;
      if (headHave_ < COMPRESSED_HEAD) continue;
      headHave_ = 0;
      bodyLeft_ = length3(head_);
      const size_t decompressed = length3(head_ + 4);
      came += decompressed ? decompressed : bodyLeft_;
    }
  }
  if (header_) headerBytes_ += came;
  passed_ = headerBytes_ > REPLY_HEADER_BYTES_MAX;
  return !passed_;
}
