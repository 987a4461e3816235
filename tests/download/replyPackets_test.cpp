// A reply as the bound follows it before the client takes it, its header and its rows, from
// packets made as a server makes them, whole and split at every byte: the reads that bring a reply
// end anywhere.
#include "download/replyPackets.h"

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

std::vector<std::string> withRows(std::vector<std::string> header, int rows = 1) {
  for (int r = 0; r < rows; r++) header.push_back(peerPacket::row({"a", "b", std::to_string(r)}));
  header.push_back(peerPacket::endOfRows());
  return header;
}

// A row of two values as long as a packet may be and 5 bytes more, so that it goes on in a packet
// of 5 bytes after it, whose first byte is that of an end marker; then the end marker.
std::vector<std::string> withLongRow(std::vector<std::string> header) {
  constexpr size_t PACKET_LENGTH_MAX = 0xFFFFFF;
  // A value of 0xFFFFFE bytes behind its length of 4, and one of 1 behind its own.
  const std::string row = peerPacket::row({std::string(PACKET_LENGTH_MAX - 1, 'r'), std::string("s")});
  header.push_back(row.substr(0, PACKET_LENGTH_MAX));
  header.push_back("\xFE" + row.substr(PACKET_LENGTH_MAX + 1));
  header.push_back(peerPacket::endOfRows());
  return header;
}

const struct {
  const char *name;
  unsigned columns;  // that the statement names
  std::vector<std::string> reply;
  ReplyPackets::State state;
  uint8_t first = 1;     // the number of the reply's first packet, as a server gives it
  uint8_t expected = 1;  // the number the statement's reply starts with
  int repeats = -1;      // a packet that carries the number of the one before it
} CASES[] = {
    {"no result set, for a statement of columns", 3, {peerPacket::ok()}, ReplyPackets::STRAY},
    {"no result set, for a statement of none", 0, {peerPacket::ok()}, ReplyPackets::WHOLE},
    {"an error", 3, {peerPacket::error(1146, "no such table")}, ReplyPackets::WHOLE},
    {"the statement's 3 columns, and rows after", 3, withRows(result(3, 3), 5), ReplyPackets::WHOLE},
    {"the statement's 3 columns, and no rows", 3, withRows(result(3, 3), 0), ReplyPackets::WHOLE},
    {"the statement's 300 columns, a count of 3 bytes", 300, withRows(result(300, 300)), ReplyPackets::WHOLE},
    {"the statement's 70,000 columns, a count of 4 bytes", 70000, withRows(result(70000, 70000)),
     ReplyPackets::WHOLE},
    {"2 columns for 3", 3, result(2, 2), ReplyPackets::OTHER},
    {"4 columns for 3", 3, result(4, 4), ReplyPackets::OTHER},
    {"a result for a statement of none", 0, withRows(result(1, 1)), ReplyPackets::STRAY},
    {"an end marker for a statement of none", 0, {peerPacket::endOfRows()}, ReplyPackets::STRAY},
    {"an OK cut short for a statement of none", 0, {peerPacket::ok().substr(0, 6)}, ReplyPackets::STRAY},
    {"an error for a statement of none", 0, {peerPacket::error(1064, "syntax")}, ReplyPackets::WHOLE},
    {"3 announced, 2 sent", 3, result(3, 2), ReplyPackets::OTHER},
    {"3 announced, 4 sent", 3, result(3, 4), ReplyPackets::TOO_LONG},
    {"3 announced, definitions without end", 3, {peerPacket::columnCount(3), peerPacket::definition("a"),
      peerPacket::definition("b"), peerPacket::definition("c"), peerPacket::definition("d")}, ReplyPackets::TOO_LONG},
    {"the largest count", 3, result(UINT64_MAX, 3), ReplyPackets::OTHER},
    {"the statement's 3 columns in a count of 8 bytes", 3,
     {"\xFE" + std::string("\x03\0\0\0\0\0\0\0", 8), peerPacket::definition("a"), peerPacket::definition("b"),
      peerPacket::definition("c"), peerPacket::endOfRows(), peerPacket::endOfRows()},
     ReplyPackets::WHOLE},
    {"a request for a local file", 3, {"\xFB/etc/passwd"}, ReplyPackets::OTHER},
    {"an end marker first", 3, {peerPacket::endOfRows()}, ReplyPackets::OTHER},
    {"an empty packet", 3, {""}, ReplyPackets::OTHER},
    {"a count cut short", 300, {"\xFC\x2C"}, ReplyPackets::OTHER},
    {"an error in place of the first definition", 3, {peerPacket::columnCount(3), peerPacket::error(1105, "e")},
     ReplyPackets::WHOLE},
    {"an error in place of a later definition", 3,
     {peerPacket::columnCount(3), peerPacket::definition("a"), peerPacket::error(1105, "e")}, ReplyPackets::WHOLE},
    {"an error in place of the end marker", 3,
     {peerPacket::columnCount(3), peerPacket::definition("a"), peerPacket::definition("b"),
      peerPacket::definition("c"), peerPacket::error(1105, "e")},
     ReplyPackets::WHOLE},
    {"an OK numbered as a reply's second packet", 3, {peerPacket::ok()}, ReplyPackets::STRAY, 2},
    {"an OK numbered as the statement", 3, {peerPacket::ok()}, ReplyPackets::STRAY, 0},
    {"a row numbered after a reply of 255 packets", 3, {peerPacket::row({"a", "b", "c"})}, ReplyPackets::STRAY, 0},
    {"the statement's result numbered after another reply", 3, withRows(result(3, 3)), ReplyPackets::STRAY, 9},
    {"the result of a statement that went in two packets", 3, withRows(result(3, 3)), ReplyPackets::WHOLE, 2, 2},
    {"numbered 1 after a statement that went in two packets", 3, withRows(result(3, 3)), ReplyPackets::STRAY, 1, 2},
    {"numbered on through 0", 3, withRows(result(3, 3)), ReplyPackets::WHOLE, 254, 254},
    {"no result set after a statement of none in three packets", 0, {peerPacket::ok()}, ReplyPackets::WHOLE, 3, 3},
    {"a definition out of order", 3, result(3, 3), ReplyPackets::STRAY, 1, 1, 2},
    {"the end marker out of order", 3, result(3, 3), ReplyPackets::STRAY, 1, 1, 4},
    {"an error out of order", 3, {peerPacket::columnCount(3), peerPacket::error(1105, "e")}, ReplyPackets::STRAY, 1, 1, 1},
    {"a row out of order", 3, withRows(result(3, 3), 5), ReplyPackets::STRAY, 1, 1, 7},
    {"the first row out of order", 3, withRows(result(3, 3), 5), ReplyPackets::STRAY, 1, 1, 5},
    {"the rows' end marker out of order", 3, withRows(result(3, 3), 5), ReplyPackets::STRAY, 1, 1, 10},
    {"rows numbered on through 0", 3, withRows(result(3, 3), 300), ReplyPackets::WHOLE},
    {"an error among the rows", 3, [] {
       std::vector<std::string> r = withRows(result(3, 3), 2);
       r.back() = peerPacket::error(1317, "interrupted");
       return r;
     }(), ReplyPackets::WHOLE},
    {"a row that goes on in the next packet", 2, withLongRow(result(2, 2)), ReplyPackets::WHOLE},
    {"a row that begins as the reply, before it", 3,
     {peerPacket::row({"abc"}), peerPacket::columnCount(3), peerPacket::definition("a"), peerPacket::definition("b"),
      peerPacket::definition("c"), peerPacket::endOfRows()},
     ReplyPackets::STRAY, 1, 1, 1},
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

TEST(ReplyPackets, FollowsAReplyWholeOrSplitAnywhere) {
  for (const auto &c : CASES) {
    SCOPED_TRACE(c.name);
    const std::string bytes = packets(c.reply, c.first, c.repeats);
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    ReplyPackets whole;
    whole.expect(c.columns, c.expected);
    EXPECT_EQ(whole.follow(data, bytes.size()), c.state);
    for (size_t split : splits(bytes.size())) {
      ReplyPackets parts;
      parts.expect(c.columns, c.expected);
      parts.follow(data, split);
      EXPECT_EQ(parts.follow(data + split, bytes.size() - split), c.state) << "split after byte " << split;
    }
    ReplyPackets bytewise;
    bytewise.expect(c.columns, c.expected);
    for (size_t i = 0; i < bytes.size(); i++) bytewise.follow(data + i, 1);
    EXPECT_EQ(bytewise.state(), c.state);
  }
}

// A reply whose last end marker has not come is still coming, in its header or in its rows, a row
// that goes on in the next packet too: the reads that bring it go on.
TEST(ReplyPackets, AReplyWithoutItsEndIsComing) {
  std::vector<std::string> header = result(3, 3);
  header.pop_back();
  std::vector<std::string> longRow = withLongRow(result(2, 2));
  longRow.pop_back();
  const struct {
    const char *name;
    unsigned columns;
    std::vector<std::string> reply;
  } cases[] = {{"the header without its end marker", 3, header},
               {"the header", 3, result(3, 3)},
               {"rows without their end marker", 3, [] {
                  std::vector<std::string> r = withRows(result(3, 3), 3);
                  r.pop_back();
                  return r;
                }()},
               {"a long row", 2, longRow}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = packets(c.reply, 1);
    ReplyPackets h;
    h.expect(c.columns, 1);
    EXPECT_EQ(h.follow(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size()), ReplyPackets::COMING);
  }
}
