// Replies no real server gives, from a peer that speaks the protocol, plain and compressed: each
// ends the download through the failure exit and is told as it is, within bounded memory. Only a
// reply past the bound is told as more than a list can hold; a broken one gets the client's text,
// or ours where the client gives none. The bounds are those the README states, to the byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "core/lang.h"
#include "dbFixture.h"
#include "download/dbServer.h"
#include "peakMemory.h"
#include "protocolPeer.h"
#include "tests/scopedEnv.h"

namespace {

using peerPacket::Row;

// What a flood may add to the process's peak resident memory: the bounded header the connector
// keeps, the peer's own buffers, the rest of a job.
constexpr long long PEAK_GROWTH_MAX = 32ll << 20;
// A flood that no bound ends would end here, so that the test ends even on a program without one.
constexpr long long FLOOD_BYTES = 256ll << 20;

struct Protocol {
  const char *name;
  bool compressed;
};
constexpr Protocol PROTOCOLS[] = {{"plain", false}, {"compressed", true}};

// The header of a result of COLUMNS text columns.
void header(ProtocolPeer::Reply &r, int columns) {
  r.packet(peerPacket::columnCount(columns));
  for (int c = 0; c < columns; c++) r.packet(peerPacket::definition("c" + std::to_string(c)));
  r.packet(peerPacket::endOfRows());
}

// A peer whose answer to the message row is ANSWER; any later statement fails with a text of its
// own.
ProtocolPeer::Script messageRow(std::function<void(ProtocolPeer::Reply &)> answer) {
  return [answer](ProtocolPeer::Reply &r, const std::string &sql) {
    if (sql.find("TeamMsg") != std::string::npos) answer(r);
    else r.packet(peerPacket::error(1146, "no such table"));
  };
}

}  // namespace

class HostileReplyTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    std::strcpy(cfgParam.mySqlIP, "127.0.0.1");
    select({{130}});
  }
  int runAgainst(const ProtocolPeer &peer) {
    ScopedEnv port("OV_DB_PORT", std::to_string(peer.port()));
    return runJob();
  }
  void expectFailedWith(const std::string &text) {
    EXPECT_EQ(status(0), MsgLang.errTitle);
    EXPECT_EQ(status(1), text);
    EXPECT_FALSE(listReady());
    EXPECT_TRUE(IsWindowEnabled(Widget.hDownload));
  }
  // The first statement of a session with PEER, sent as dbQuery sends it; OUT gets its rows.
  bool query(const ProtocolPeer &peer, DbResult &out) {
    ScopedEnv port("OV_DB_PORT", std::to_string(peer.port()));
    DbSession s(&p);
    if (!dbConnect(s)) {
      ADD_FAILURE() << "no connection: " << status(1);
      return false;
    }
    return dbQuery(s, "SELECT edge", nullptr, out);
  }
};

// Definitions without end, as fast as the link takes them, plain or compressed (where a byte on
// the wire is some thousand in memory), and 4,000,000 of them followed by the end of the header
// and no rows: the connector would keep every one. With a base of 1 s a fast server is still no
// slow one, and a header without rows no message row missing.
TEST_F(HostileReplyTest, ColumnDefinitionsWithoutEndEndInBoundedMemory) {
  ScopedEnv base("OV_DB_DOWNLOAD_TIMEOUT", "1");
  ScopedEnv read("OV_DB_READ_TIMEOUT", "1");
  const std::string definition = peerPacket::definition("column");
  const struct {
    const char *name;
    long long definitions;
    bool ended;
  } floods[] = {{"without end", FLOOD_BYTES / static_cast<long long>(definition.size()), false},
                {"4,000,000 and the end", 4000000, true}};
  for (const Protocol &protocol : PROTOCOLS)
    for (const auto &flood : floods) {
      SCOPED_TRACE(std::string(protocol.name) + ", " + flood.name);
      ProtocolPeer peer(protocol.compressed, messageRow([&](ProtocolPeer::Reply &r) {
                          r.packet(peerPacket::columnCount(3));
                          for (long long sent = 0; sent < flood.definitions && r.packet(definition); sent++) {
                          }
                          if (flood.ended && r.packet(peerPacket::endOfRows())) r.packet(peerPacket::endOfRows());
                        }));
      resetPeak();
      const long long before = statusBytes("VmRSS:");
      EXPECT_EQ(runAgainst(peer), 1);
      EXPECT_LT(statusBytes("VmHWM:") - before, PEAK_GROWTH_MAX);
      expectFailedWith(MsgLang.dbTooMuch);
      EXPECT_TRUE(boxes().empty());
    }
}

// After a whole header and 50 rows, a packet of length 0, or 64 bytes of 0xFF, and then the peer
// keeps the connection open: a broken reply, no row past the bound. A row of 4 MiB the client
// refuses itself, as a lost connection, before it could be seen.
TEST_F(HostileReplyTest, ABrokenReplyIsToldWithTheClientsText) {
  ScopedEnv read("OV_DB_READ_TIMEOUT", "1");
  const struct {
    const char *name;
    std::function<void(ProtocolPeer::Reply &)> broken;
  } cases[] = {
      {"a packet of length 0", [](ProtocolPeer::Reply &r) { r.packet(""); }},
      {"64 bytes of 0xFF", [](ProtocolPeer::Reply &r) { r.raw(std::string(64, '\xFF')); }},
      {"a row of 4 MiB",
       [](ProtocolPeer::Reply &r) { r.packet(peerPacket::row({std::string(PACKET_BYTES_MAX, 'x')})); }},
  };
  for (const Protocol &protocol : PROTOCOLS)
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(protocol.name) + ", " + c.name);
      ProtocolPeer peer(protocol.compressed, messageRow([&](ProtocolPeer::Reply &r) {
                          header(r, 3);
                          for (int i = 0; i < 50; i++) r.packet(peerPacket::row({"message", "N", "1.0"}));
                          c.broken(r);
                        }));
      EXPECT_EQ(runAgainst(peer), 1);
      EXPECT_EQ(status(0), MsgLang.errTitle);
      EXPECT_NE(status(1), MsgLang.dbTooMuch);
      EXPECT_EQ(status(1), "Lost connection to server during query") << "the connector's own text";
      EXPECT_FALSE(listReady());
    }
}

// A header that announces far more columns than it brings: the connector fails without a text.
TEST_F(HostileReplyTest, AFailureWithoutTheClientsTextIsToldWithOurs) {
  for (const Protocol &protocol : PROTOCOLS)
    for (unsigned long long columns : {100000ull, 4294967295ull}) {
      SCOPED_TRACE(std::string(protocol.name) + ", " + std::to_string(columns));
      ProtocolPeer peer(protocol.compressed, messageRow([&](ProtocolPeer::Reply &r) {
                          r.packet(peerPacket::columnCount(columns));
                          for (int c = 0; c < 3; c++) r.packet(peerPacket::definition("c" + std::to_string(c)));
                          r.packet(peerPacket::endOfRows());
                        }));
      EXPECT_EQ(runAgainst(peer), 1);
      expectFailedWith(MsgLang.dbNoReason);
    }
}

// The README's bounds at their edges: a row of ROW_BYTES_MAX bytes in its values is held and one
// byte more is not; rows that hold HELD_BYTES_MAX (their values and 5 bytes each) are held and
// one byte more are not. Alike over both protocols.
TEST_F(HostileReplyTest, TheBoundsHoldToTheByteOverBothProtocols) {
  constexpr size_t HELD_ROW = size_t(64) << 10;  // one value of HELD_ROW - 5 bytes
  constexpr size_t ROWS = HELD_BYTES_MAX / HELD_ROW;
  static_assert(ROWS * HELD_ROW == HELD_BYTES_MAX);
  const struct {
    const char *name;
    std::function<void(ProtocolPeer::Reply &)> rows;
    uint64_t held;  // the rows held, or 0 for a result refused
  } cases[] = {
      {"a row of ROW_BYTES_MAX",
       [](ProtocolPeer::Reply &r) { r.packet(peerPacket::row({std::string(ROW_BYTES_MAX, 'r')})); }, 1},
      {"a row of ROW_BYTES_MAX + 1",
       [](ProtocolPeer::Reply &r) { r.packet(peerPacket::row({std::string(ROW_BYTES_MAX + 1, 'r')})); }, 0},
      {"a row of ROW_BYTES_MAX in two values",
       [](ProtocolPeer::Reply &r) {
         r.packet(peerPacket::row({std::string(ROW_BYTES_MAX / 2, 'r'), std::string(ROW_BYTES_MAX / 2 + 1, 's')}));
       },
       0},
      {"rows of HELD_BYTES_MAX",
       [](ProtocolPeer::Reply &r) {
         for (size_t i = 0; i < ROWS; i++) r.packet(peerPacket::row({std::string(HELD_ROW - 5, 'h')}));
       },
       ROWS},
      {"rows of HELD_BYTES_MAX + 1",
       [](ProtocolPeer::Reply &r) {
         for (size_t i = 0; i + 1 < ROWS; i++) r.packet(peerPacket::row({std::string(HELD_ROW - 5, 'h')}));
         r.packet(peerPacket::row({std::string(HELD_ROW - 4, 'h')}));
       },
       0},
  };
  for (const Protocol &protocol : PROTOCOLS)
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(protocol.name) + ", " + c.name);
      const int columns = std::strstr(c.name, "two values") ? 2 : 1;
      ProtocolPeer peer(protocol.compressed, [&](ProtocolPeer::Reply &r, const std::string &) {
        header(r, columns);
        c.rows(r);
        r.packet(peerPacket::endOfRows());
      });
      DbResult out;
      const bool held = query(peer, out);
      EXPECT_EQ(held, c.held > 0) << status(1);
      if (held) EXPECT_EQ(out.rows, c.held);
      else EXPECT_EQ(status(1), MsgLang.dbTooMuch);
    }
}
