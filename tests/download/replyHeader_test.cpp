// The header of a reply as the bound follows it before the client takes it, from packets made as
// a server makes them, whole and split at every byte: the reads that bring a reply end anywhere.
#include "download/replyHeader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocolPeer.h"

namespace {

// PAYLOADS as packets on the wire, each behind its length and sequence number, the first FIRST and
// each next one after the one before, but for the packet at REPEATS, which carries the number of
// the one before it.
std::string packets(const std::vector<std::string> &payloads, uint8_t first, int repeats = -1) {
  std::string out;
  uint8_t sequence = first;
  for (size_t i = 0; i < payloads.size(); i++) {
    if (static_cast<int>(i) == repeats) sequence--;
    const size_t n = payloads[i].size();
    out += {static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16), static_cast<char>(sequence++)};
    out += payloads[i];
  }
  return out;
}

// A result header of COLUMNS definitions, announced as ANNOUNCED columns.
std::vector<std::string> result(uint64_t announced, int columns) {
  std::vector<std::string> out{peerPacket::columnCount(announced)};
  for (int c = 0; c < columns; c++) out.push_back(peerPacket::definition("column " + std::to_string(c)));
  out.push_back(peerPacket::endOfRows());
  return out;
}

std::vector<std::string> withRows(std::vector<std::string> header) {
  header.push_back(peerPacket::row({"a", "b", "c"}));
  header.push_back(peerPacket::endOfRows());
  return header;
}

const struct {
  const char *name;
  unsigned columns;  // that the statement names
  std::vector<std::string> reply;
  ReplyHeader::State state;
  uint8_t first = 1;     // the number of the reply's first packet, as a server gives it
  uint8_t expected = 1;  // the number the statement's reply starts with
  int repeats = -1;      // a packet that carries the number of the one before it
} CASES[] = {
    {"no result set, for a statement of columns", 3, {peerPacket::ok()}, ReplyHeader::STRAY},
    {"no result set, for a statement of none", 0, {peerPacket::ok()}, ReplyHeader::WHOLE},
    {"an error", 3, {peerPacket::error(1146, "no such table")}, ReplyHeader::WHOLE},
    {"the statement's 3 columns, and rows after", 3, withRows(result(3, 3)), ReplyHeader::WHOLE},
    {"the statement's 300 columns, a count of 3 bytes", 300, result(300, 300), ReplyHeader::WHOLE},
    {"the statement's 70,000 columns, a count of 4 bytes", 70000, result(70000, 70000), ReplyHeader::WHOLE},
    {"2 columns for 3", 3, result(2, 2), ReplyHeader::OTHER},
    {"4 columns for 3", 3, result(4, 4), ReplyHeader::OTHER},
    {"a result for a statement of none", 0, result(1, 1), ReplyHeader::OTHER},
    {"3 announced, 2 sent", 3, result(3, 2), ReplyHeader::OTHER},
    {"3 announced, 4 sent", 3, result(3, 4), ReplyHeader::TOO_LONG},
    {"3 announced, definitions without end", 3, {peerPacket::columnCount(3), peerPacket::definition("a"),
      peerPacket::definition("b"), peerPacket::definition("c"), peerPacket::definition("d")}, ReplyHeader::TOO_LONG},
    {"the largest count", 3, result(UINT64_MAX, 3), ReplyHeader::OTHER},
    {"the statement's 3 columns in a count of 8 bytes", 3,
     {"\xFE" + std::string("\x03\0\0\0\0\0\0\0", 8), peerPacket::definition("a"), peerPacket::definition("b"),
      peerPacket::definition("c"), peerPacket::endOfRows()},
     ReplyHeader::WHOLE},
    {"a request for a local file", 3, {"\xFB/etc/passwd"}, ReplyHeader::OTHER},
    {"an end marker first", 3, {peerPacket::endOfRows()}, ReplyHeader::OTHER},
    {"an empty packet", 3, {""}, ReplyHeader::OTHER},
    {"a count cut short", 300, {"\xFC\x2C"}, ReplyHeader::OTHER},
    {"an error in place of the first definition", 3, {peerPacket::columnCount(3), peerPacket::error(1105, "e")},
     ReplyHeader::WHOLE},
    {"an error in place of a later definition", 3,
     {peerPacket::columnCount(3), peerPacket::definition("a"), peerPacket::error(1105, "e")}, ReplyHeader::WHOLE},
    {"an error in place of the end marker", 3,
     {peerPacket::columnCount(3), peerPacket::definition("a"), peerPacket::definition("b"),
      peerPacket::definition("c"), peerPacket::error(1105, "e")},
     ReplyHeader::WHOLE},
    {"an OK numbered as a reply's second packet", 3, {peerPacket::ok()}, ReplyHeader::STRAY, 2},
    {"an OK numbered as the statement", 3, {peerPacket::ok()}, ReplyHeader::STRAY, 0},
    {"a row numbered after a reply of 255 packets", 3, {peerPacket::row({"a", "b", "c"})}, ReplyHeader::STRAY, 0},
    {"the statement's result numbered after another reply", 3, withRows(result(3, 3)), ReplyHeader::STRAY, 9},
    {"the result of a statement that went in two packets", 3, withRows(result(3, 3)), ReplyHeader::WHOLE, 2, 2},
    {"numbered 1 after a statement that went in two packets", 3, withRows(result(3, 3)), ReplyHeader::STRAY, 1, 2},
    {"numbered on through 0", 3, withRows(result(3, 3)), ReplyHeader::WHOLE, 254, 254},
    {"no result set after a statement of none in three packets", 0, {peerPacket::ok()}, ReplyHeader::WHOLE, 3, 3},
    {"a definition out of order", 3, result(3, 3), ReplyHeader::STRAY, 1, 1, 2},
    {"the end marker out of order", 3, result(3, 3), ReplyHeader::STRAY, 1, 1, 4},
    {"an error out of order", 3, {peerPacket::columnCount(3), peerPacket::error(1105, "e")}, ReplyHeader::STRAY, 1, 1, 1},
    {"a row that begins as the reply, before it", 3,
     {peerPacket::row({"abc"}), peerPacket::columnCount(3), peerPacket::definition("a"), peerPacket::definition("b"),
      peerPacket::definition("c"), peerPacket::endOfRows()},
     ReplyHeader::STRAY, 1, 1, 1},
};

// Where a reply of SIZE bytes is split in two: anywhere, or in a long one wherever the kind of a
// packet is told, near its start and its end.
std::vector<size_t> splits(size_t size) {
  constexpr size_t NEAR = 200;
  std::vector<size_t> at;
  for (size_t i = 1; i < size; i++)
    if (i < NEAR || i > size - NEAR) at.push_back(i);
  return at;
}

}  // namespace

TEST(ReplyHeader, FollowsAReplyWholeOrSplitAnywhere) {
  for (const auto &c : CASES) {
    SCOPED_TRACE(c.name);
    const std::string bytes = packets(c.reply, c.first, c.repeats);
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    ReplyHeader whole;
    whole.expect(c.columns, c.expected);
    EXPECT_EQ(whole.follow(data, bytes.size()), c.state);
    for (size_t split : splits(bytes.size())) {
      ReplyHeader parts;
      parts.expect(c.columns, c.expected);
      parts.follow(data, split);
      EXPECT_EQ(parts.follow(data + split, bytes.size() - split), c.state) << "split after byte " << split;
    }
    ReplyHeader bytewise;
    bytewise.expect(c.columns, c.expected);
    for (size_t i = 0; i < bytes.size(); i++) bytewise.follow(data + i, 1);
    EXPECT_EQ(bytewise.state(), c.state);
  }
}

// A header whose end marker has not come is still coming: the reads that bring it go on.
TEST(ReplyHeader, AHeaderWithoutItsEndIsComing) {
  std::vector<std::string> header = result(3, 3);
  header.pop_back();
  const std::string bytes = packets(header, 1);
  ReplyHeader h;
  h.expect(3, 1);
  EXPECT_EQ(h.follow(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size()), ReplyHeader::COMING);
}
