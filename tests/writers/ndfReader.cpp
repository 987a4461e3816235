/*
 * Parses a .ndf list with a forward-only Cursor: the 17-byte header, whose byte 16 gives the
 * settings count, then the name table, transponders, channels with their variable track and
 * teletext parts, favourite groups, "END" and the checksum. Every read goes through Cursor::bytes,
 * which reports the first overrun once and then yields zero bytes, so later reads stay in bounds.
 * Separators, the checksum and the stored length are checked with non-fatal expectations.
 */
#include "tests/writers/ndfReader.h"

#include <gtest/gtest.h>

namespace {

class Cursor {
public:
  explicit Cursor(const std::vector<uint8_t> &b) : b_(b) {}
  bool ok() const { return ok_; }
  size_t at() const { return at_; }
  std::vector<uint8_t> bytes(size_t n) {
    // Written as n > size − at so that a large n cannot overflow at + n; at never passes the size,
    // so the subtraction cannot wrap.
    if (!ok_ || n > b_.size() - at_) {
      if (ok_) ADD_FAILURE() << n << " bytes at " << at_ << " run past the end of " << b_.size();
      ok_ = false;
      // A zero vector of the requested size lets callers index [0] and keep parsing with no bounds
      // check.
      return std::vector<uint8_t>(n, 0);
    }
    at_ += n;
    return std::vector<uint8_t>(b_.begin() + long(at_ - n), b_.begin() + long(at_));
  }
  unsigned u8() { return bytes(1)[0]; }
  unsigned u16() {
    const auto v = bytes(2);
    return unsigned(v[0] | v[1] << 8);
  }
  uint32_t u32() {
    const auto v = bytes(4);
    // v[3] is widened before the shift because a byte of 0x80 or more shifted 24 places as int
    // would overflow.
    return uint32_t(v[0] | v[1] << 8 | v[2] << 16) | uint32_t(v[3]) << 24;
  }
  std::string name() {
    // A name is a length byte and that many bytes, with no terminator.
    const auto v = bytes(u8());
    return std::string(v.begin(), v.end());
  }

private:
  const std::vector<uint8_t> &b_;
  size_t at_ = 0;
  bool ok_ = true;
};

}  // namespace

NdfFile readNdf(const std::vector<uint8_t> &bytes, bool terrestrial) {
  NdfFile f;
  Cursor c(bytes);
  f.header = c.bytes(17);
  const unsigned settings = f.header[16];
  for (unsigned s = 0; s < settings; s++) f.settings.push_back(c.bytes(8));
  const unsigned names = c.u8();
  // The outer loops also stop on !c.ok(), so a garbage count cannot produce up to 65535 zero
  // records.
  for (unsigned n = 0; n < names && c.ok(); n++) {
    NdfName e;
    e.name = c.name();
    e.position = c.u16();
    e.posId = c.u8();
    e.index = c.u8();
    f.names.push_back(e);
  }
  const unsigned tps = c.u16();
  for (unsigned t = 0; t < tps && c.ok(); t++) f.transponders.push_back(c.bytes(19));
  const unsigned chs = c.u16();
  for (unsigned n = 0; n < chs && c.ok(); n++) {
    NdfChannel ch;
    ch.name = c.name();
    ch.sid = c.u16();
    ch.pmtPid = c.u16();
    ch.pcrPid = c.u16();
    EXPECT_EQ(c.bytes(2), (std::vector<uint8_t>{0x01, 0xFF})) << "channel " << n;
    ch.vpid = c.u16();
    const unsigned tracks = c.u8();
    for (unsigned a = 0; a < tracks; a++) ch.languages.push_back(c.u8());
    for (unsigned a = 0; a < tracks; a++) ch.audio.push_back(c.u16());
    ch.teletext = c.bytes(1);
    // A first byte of 01 means three more follow: FF and the PID word.
    if (ch.teletext[0] == 0x01) {
      const auto rest = c.bytes(3);
      ch.teletext.insert(ch.teletext.end(), rest.begin(), rest.end());
    }
    ch.ca = c.u32();
    ch.flags = uint8_t(c.u8());
    // Three bytes with the terrestrial part, one without.
    ch.afterFlags = c.bytes(terrestrial ? 3 : 1);
    ch.tpIndex = c.u16();
    f.channels.push_back(ch);
  }
  const unsigned groups = c.u8();
  for (unsigned g = 0; g < groups && c.ok(); g++) {
    NdfGroup group;
    group.name = c.name();
    const unsigned entries = c.u16();
    for (unsigned e = 0; e < entries; e++) group.entries.push_back(c.u16());
    EXPECT_EQ(c.bytes(2), (std::vector<uint8_t>{0x00, 0x00})) << "group " << g;
    f.groups.push_back(group);
  }
  EXPECT_EQ(c.bytes(3), (std::vector<uint8_t>{'E', 'N', 'D'}));
  uint8_t sum = 0;
  // The checksum covers everything read so far, up to and including "END".
  for (size_t i = 0; i < c.at(); i++) sum = uint8_t(sum + bytes[i]);
  EXPECT_EQ(c.u8(), uint8_t(sum + 1u)) << "the checksum byte";
  EXPECT_EQ(c.at(), bytes.size()) << "bytes behind the checksum";
  const uint32_t length = uint32_t(f.header[4] | f.header[5] << 8 | f.header[6] << 16) | uint32_t(f.header[7]) << 24;
  EXPECT_EQ(length, bytes.size()) << "the length at offset 4";
  // Failed expectations do not clear read; it reflects only an overrun and bytes left unread.
  f.read = c.ok() && c.at() == bytes.size();
  return f;
}
