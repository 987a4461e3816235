// Replies no real server gives, from a peer that speaks the protocol, plain and compressed: each
// ends the download through the failure exit and is told as it is, within bounded memory. A reply
// with other columns than its statement's is told as such, before the client reads its header,
// and one sent before its statement as not the statement's; only a reply past the bound is told as
// more than a list can hold; a broken one gets the client's text, the server's error in the header
// the server's, and one that falls silent names the wait that ended it. The bounds are those
// docs/download.md states ("How much one statement may bring"), to the byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "core/lang.h"
#include "dbFixture.h"
#include "download/dbServer.h"
#include "listTypes.h"
#include "peakMemory.h"
#include "protocolPeer.h"
#include "tests/scopedEnv.h"

namespace {

using peerPacket::Row;

// What a flood may add to the process's peak memory (peakMemory.h): the bounded header the connector
// keeps, the peer's own buffers, the rest of a job.
constexpr long long PEAK_GROWTH_MAX = 32ll << 20;
// A flood that no bound ends would end here, so that the test ends even on a program without one.
constexpr long long FLOOD_BYTES = 256ll << 20;
// The read time-out where the wait is not what a case tests: well above the silence of a peer
// that builds a reply of megabytes on a loaded machine (it took above 2 s under the sanitizers),
// and below the peer's lifetime, so that a client that waited on would be told by its time-out.
const char *const READ_TIMEOUT_UNTESTED = "30";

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

// A row of COLUMNS values.
Row values(int columns) { return Row(static_cast<size_t>(columns), std::string("1")); }

// A peer whose answer to the message row is ANSWER; any later statement fails with a text of its
// own.
ProtocolPeer::Script messageRow(std::function<void(ProtocolPeer::Reply &)> answer) {
  return [answer](ProtocolPeer::Reply &r, const std::string &sql) {
    if (sql.find("TeamMsg") != std::string::npos) answer(r);
    else r.packet(peerPacket::error(1146, "no such table"));
  };
}

// The first statements of every download: the message row, every enabled satellite and every
// transponder, the columns each names and its one row, if any.
struct Answer {
  const char *statement;  // a part of its text
  int columns;
  std::optional<Row> row;
};
const Answer FIRST_STATEMENTS[] = {{"FROM TeamMsg", 3, Row{"message", "N", "1.0"}},
                                   {"FROM Sats WHERE", 4, std::nullopt},
                                   {"FROM Transponders t", 11, std::nullopt}};

// A peer that answers the first statements as a server does, but for the one with WHICH in its
// text, which gets REPLY; any later statement fails with a text of its own.
ProtocolPeer::Script firstStatements(const std::string &which, std::function<void(ProtocolPeer::Reply &)> reply) {
  return [which, reply](ProtocolPeer::Reply &r, const std::string &sql) {
    if (sql.find(which) != std::string::npos) return reply(r);
    for (const Answer &a : FIRST_STATEMENTS) {
      if (sql.find(a.statement) == std::string::npos) continue;
      header(r, a.columns);
      if (a.row) r.packet(peerPacket::row(*a.row));
      r.packet(peerPacket::endOfRows());
      return;
    }
    r.packet(peerPacket::error(1146, "no such table"));
  };
}

using Job = DWORD(WINAPI *)(LPVOID);

}  // namespace

class HostileReplyTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    std::strcpy(cfgParam.mySqlIP, "127.0.0.1");
    select({{130}});
  }
  int runAgainst(const ProtocolPeer &peer, Job job = DownloadDataCh) {
    ScopedEnv port("OV_DB_PORT", std::to_string(peer.port()));
    return static_cast<int>(job(&p));
  }
  void expectFailedWith(const std::string &text) {
    EXPECT_EQ(status(0), MsgLang.errTitle);
    EXPECT_EQ(status(1), text);
    EXPECT_FALSE(listReady());
    EXPECT_TRUE(IsWindowEnabled(Widget.hDownload));
  }
  // The first statement of a session with PEER, of COLUMNS columns, sent as dbQuery sends it; OUT
  // gets its rows.
  bool query(const ProtocolPeer &peer, unsigned columns, DbResult &out) {
    ScopedEnv port("OV_DB_PORT", std::to_string(peer.port()));
    DbSession s(&p);
    if (!dbConnect(s)) {
      ADD_FAILURE() << "no connection: " << status(1);
      return false;
    }
    return dbQuery(s, {columns, "SELECT edge"}, nullptr, out);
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
      EXPECT_EQ(runAgainst(peer), 1);
      EXPECT_LT(peakGrowth(), PEAK_GROWTH_MAX);
      expectFailedWith(MsgLang.dbTooMuch);
      EXPECT_TRUE(boxes().empty());
    }
}

// After a whole header and 50 rows, a packet of length 0, or 64 bytes of 0xFF, and then the peer
// keeps the connection open: a broken reply, no row past the bound, told with the client's text
// where the packets are numbered as the reply's. A row of 4 MiB the client refuses itself, as a
// lost connection, before it could be seen.
TEST_F(HostileReplyTest, ABrokenReplyIsToldWithTheClientsText) {
  ScopedEnv read("OV_DB_READ_TIMEOUT", READ_TIMEOUT_UNTESTED);
  const std::string clients = "Lost connection to server during query";
  const struct {
    const char *name;
    std::function<void(ProtocolPeer::Reply &)> broken;
    std::string told;
  } cases[] = {
      {"a packet of length 0", [](ProtocolPeer::Reply &r) { r.packet(""); }, clients},
      // Its head gives the packet, or the compressed packet, a number the reply's next does not
      // carry: no part of the reply.
      {"64 bytes of 0xFF", [](ProtocolPeer::Reply &r) { r.raw(std::string(64, '\xFF')); }, MsgLang.dbStrayAnswer},
      {"a row of 4 MiB",
       [](ProtocolPeer::Reply &r) { r.packet(peerPacket::row({std::string(PACKET_BYTES_MAX, 'x')})); }, clients},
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
      EXPECT_EQ(status(1), c.told);
      EXPECT_FALSE(listReady());
    }
}

// A result of one column less or more than its statement names, at the first statement of a
// download (whose failure is told bare) and at a later one (told behind its name), is refused
// before a row is read, whatever the rows: every reader reads a row as wide as its statement.
TEST_F(HostileReplyTest, AResultWithOtherColumnsThanItsStatementIsRefusedBeforeItsRows) {
  const struct {
    const Answer &statement;
    const char *told;  // the format the failure is told in
  } statements[] = {{FIRST_STATEMENTS[0], "%s"}, {FIRST_STATEMENTS[2], "selectCmd: %s"}};
  for (const ListType &type : LIST_TYPES)
    for (const Protocol &protocol : PROTOCOLS)
      for (const auto &at : statements)
        for (int columns : {at.statement.columns - 1, at.statement.columns + 1}) {
          SCOPED_TRACE(std::string(type.name) + ", " + protocol.name + ", " + at.statement.statement + ", " +
                       std::to_string(columns));
          ProtocolPeer peer(protocol.compressed, firstStatements(at.statement.statement, [&](ProtocolPeer::Reply &r) {
                              header(r, columns);
                              r.packet(peerPacket::row(values(columns)));
                              r.packet(peerPacket::endOfRows());
                            }));
          EXPECT_EQ(runAgainst(peer, type.job), 1);
          char told[sizeof MsgLang.dbOtherColumns + 16];
          std::snprintf(told, sizeof told, at.told, MsgLang.dbOtherColumns);
          expectFailedWith(told);
          EXPECT_TRUE(boxes().empty());
        }
}

// Headers of many columns, announced and sent within the bound of a header's bytes: 174,080
// definitions of 26 bytes, with two rows or with 60 rows of nulls, and 51,882 of 100 bytes. The
// client keeps each definition in structures several times its size, so the column count is
// refused before the client reads a definition, in little memory.
TEST_F(HostileReplyTest, AWideHeaderIsRefusedBeforeTheClientReadsIt) {
  const struct {
    const char *name;
    int columns;
    size_t nameBytes;  // of each definition, whose other fields take 26 bytes
    int rows;
    bool nulls;
  } headers[] = {{"174,080 of 26 bytes, 2 rows", 174080, 0, 2, false},
                 {"174,080 of 26 bytes, 60 rows of nulls", 174080, 0, 60, true},
                 {"51,882 of 100 bytes", 51882, 37, 2, false}};
  for (const Protocol &protocol : PROTOCOLS)
    for (const auto &h : headers) {
      SCOPED_TRACE(std::string(protocol.name) + ", " + h.name);
      ProtocolPeer peer(protocol.compressed, messageRow([&](ProtocolPeer::Reply &r) {
                          r.packet(peerPacket::columnCount(h.columns));
                          const std::string definition = peerPacket::definition(std::string(h.nameBytes, 'c'));
                          for (int c = 0; c < h.columns; c++) r.packet(definition);
                          r.packet(peerPacket::endOfRows());
                          const Row row = h.nulls ? Row(h.columns) : values(h.columns);
                          for (int i = 0; i < h.rows; i++) r.packet(peerPacket::row(row));
                          r.packet(peerPacket::endOfRows());
                        }));
      resetPeak();
      EXPECT_EQ(runAgainst(peer), 1);
      EXPECT_LT(peakGrowth(), PEAK_GROWTH_MAX);
      expectFailedWith(MsgLang.dbOtherColumns);
    }
}

// A header that announces far more columns than it brings, up to the largest count the protocol
// can give: the client would size its table of fields by it. It is refused before.
TEST_F(HostileReplyTest, AHeaderAnnouncingFarMoreColumnsIsRefusedBeforeTheClientSizesItsFields) {
  for (const Protocol &protocol : PROTOCOLS)
    for (unsigned long long columns : {100000ull, 4294967295ull, 18446744073709551615ull}) {
      SCOPED_TRACE(std::string(protocol.name) + ", " + std::to_string(columns));
      ProtocolPeer peer(protocol.compressed, messageRow([&](ProtocolPeer::Reply &r) {
                          r.packet(peerPacket::columnCount(columns));
                          for (int c = 0; c < 3; c++) r.packet(peerPacket::definition("c" + std::to_string(c)));
                          r.packet(peerPacket::endOfRows());
                        }));
      EXPECT_EQ(runAgainst(peer), 1);
      expectFailedWith(MsgLang.dbOtherColumns);
    }
}

// A reply sent before its statement, behind the whole reply to the message row: the client
// would take it for the reply to the next statement, however many columns it announces. It is
// refused before the client reads it, as a reply that is not the statement's.
TEST_F(HostileReplyTest, AReplyBeforeItsStatementIsRefused) {
  for (const Protocol &protocol : PROTOCOLS)
    for (unsigned long long columns : {4ull, 18446744073709551615ull}) {
      SCOPED_TRACE(std::string(protocol.name) + ", " + std::to_string(columns));
      ProtocolPeer peer(protocol.compressed, firstStatements("FROM TeamMsg", [&](ProtocolPeer::Reply &r) {
                          header(r, 3);
                          r.packet(peerPacket::row({"message", "N", "1.0"}));
                          r.packet(peerPacket::endOfRows());
                          r.packet(peerPacket::columnCount(columns));
                          for (int c = 0; c < 4; c++) r.packet(peerPacket::definition("c" + std::to_string(c)));
                          r.packet(peerPacket::endOfRows());
                          r.packet(peerPacket::endOfRows());
                        }));
      EXPECT_EQ(runAgainst(peer), 1);
      expectFailedWith(MsgLang.dbStrayAnswer);
    }
}

// The server's error in place of the first definition, of a later one, or of the end marker after
// the last: the reply ends there, and the job tells the server's own text, as for any statement
// the server refuses.
TEST_F(HostileReplyTest, AnErrorInTheHeaderIsToldWithTheServersText) {
  const std::string error = "PEER error in the header";
  for (const Protocol &protocol : PROTOCOLS)
    for (int definitions : {0, 1, 3}) {
      SCOPED_TRACE(std::string(protocol.name) + ", after " + std::to_string(definitions) + " of 3 definitions");
      ProtocolPeer peer(protocol.compressed, messageRow([&](ProtocolPeer::Reply &r) {
                          r.packet(peerPacket::columnCount(3));
                          for (int c = 0; c < definitions; c++) r.packet(peerPacket::definition("c" + std::to_string(c)));
                          r.packet(peerPacket::error(1105, error));
                        }));
      EXPECT_EQ(runAgainst(peer), 1);
      expectFailedWith(error);
      EXPECT_TRUE(boxes().empty());
    }
}

// A server that stops answering in the middle of a reply, in its header or in its rows, at the
// first statement or at a later one: the client tells a lost connection, and the status names the
// read time-out whose wait ended it, with its seconds.
TEST_F(HostileReplyTest, AServerFallenSilentIsToldWithTheReadTimeOut) {
  ScopedEnv read("OV_DB_READ_TIMEOUT", "1");
  const std::string silent =
      std::string("Lost connection to server during query. No answer from the server within DB_READ_TIMEOUT (1 s).");
  const struct {
    const char *name;
    std::function<void(ProtocolPeer::Reply &, int columns)> start;  // then nothing
  } stops[] = {{"in the header",
                [](ProtocolPeer::Reply &r, int columns) {
                  r.packet(peerPacket::columnCount(columns));
                  r.packet(peerPacket::definition("c0"));
                }},
               {"in the rows", [](ProtocolPeer::Reply &r, int columns) {
                  header(r, columns);
                  for (int i = 0; i < 50; i++) r.packet(peerPacket::row(values(columns)));
                }}};
  const struct {
    const Answer &statement;
    std::string told;
  } statements[] = {{FIRST_STATEMENTS[0], silent}, {FIRST_STATEMENTS[2], "selectCmd: " + silent}};
  for (const Protocol &protocol : PROTOCOLS)
    for (const auto &stop : stops)
      for (const auto &at : statements) {
        SCOPED_TRACE(std::string(protocol.name) + ", " + stop.name + ", " + at.statement.statement);
        ProtocolPeer peer(protocol.compressed, firstStatements(at.statement.statement, [&](ProtocolPeer::Reply &r) {
                            stop.start(r, at.statement.columns);
                          }));
        EXPECT_EQ(runAgainst(peer), 1);
        expectFailedWith(at.told);
      }
}

// The bounds of docs/download.md at their edges: a row of ROW_BYTES_MAX bytes in its values is
// held and one byte more is not; rows that hold HELD_BYTES_MAX (their values and 5 bytes each) are
// held and one byte more are not. Alike over both protocols.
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
      const bool held = query(peer, columns, out);
      EXPECT_EQ(held, c.held > 0) << status(1);
      if (held) EXPECT_EQ(out.rows, c.held);
      else EXPECT_EQ(status(1), MsgLang.dbTooMuch);
    }
}

// What one statement may bring at each bound, plain and compressed, as docs/download.md gives it: a
// header whose definitions fill the bound of its bytes, rows at the bound of their number, of
// their bytes and of one row's, and the header at its bound with rows at theirs. Each is held
// whole, and the process's peak memory grows by less than that document's figure.
TEST_F(HostileReplyTest, WhatOneStatementBringsStaysWithinTheDocumentedFigure) {
  constexpr long long STATEMENT_PEAK_MAX = 48ll << 20;
  // Three definitions, each its name twice, that fill the header's bound but for what the reads
  // that end it take along: the compressed packet that holds its end, with a row of 64 KiB, or a
  // read ahead on the plain protocol.
  constexpr size_t TAKEN_ALONG = size_t(160) << 10;
  constexpr size_t NAME_BYTES = (REPLY_HEADER_BYTES_MAX - TAKEN_ALONG) / 6;
  constexpr size_t HELD_ROW = size_t(64) << 10;  // one value of HELD_ROW - 5 bytes, two empty ones
  const auto heldBytes = [](ProtocolPeer::Reply &r) {
    for (size_t i = 0; i < HELD_BYTES_MAX / HELD_ROW; i++)
      r.packet(peerPacket::row({std::string(HELD_ROW - 15, 'h'), "", ""}));
  };
  const struct {
    const char *name;
    size_t nameBytes;
    std::function<void(ProtocolPeer::Reply &)> rows;
    uint64_t held;
  } cases[] = {
      {"a header at its bound", NAME_BYTES, [](ProtocolPeer::Reply &) {}, 0},
      {"HELD_ROWS_MAX rows", 1,
       [](ProtocolPeer::Reply &r) {
         for (uint64_t i = 0; i < HELD_ROWS_MAX; i++) r.packet(peerPacket::row({"a", "b", "c"}));
       },
       HELD_ROWS_MAX},
      {"rows of HELD_BYTES_MAX", 1, heldBytes, HELD_BYTES_MAX / HELD_ROW},
      {"a row of ROW_BYTES_MAX", 1,
       [](ProtocolPeer::Reply &r) { r.packet(peerPacket::row({std::string(ROW_BYTES_MAX, 'r'), "", ""})); }, 1},
      {"a header at its bound, rows of HELD_BYTES_MAX", NAME_BYTES, heldBytes, HELD_BYTES_MAX / HELD_ROW},
      {"a header at its bound, a short row, rows of ROW_BYTES_MAX", NAME_BYTES,
       [](ProtocolPeer::Reply &r) {
         // The short row ends the compressed packet that ends the header.
         r.packet(peerPacket::row({"s", "", ""}));
         r.flush();
         for (size_t i = 0; i < HELD_BYTES_MAX / ROW_BYTES_MAX - 1; i++)
           r.packet(peerPacket::row({std::string(ROW_BYTES_MAX - 20, 'r'), "", ""}));
       },
       HELD_BYTES_MAX / ROW_BYTES_MAX},
  };
  for (const Protocol &protocol : PROTOCOLS)
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(protocol.name) + ", " + c.name);
      ProtocolPeer peer(protocol.compressed, [&](ProtocolPeer::Reply &r, const std::string &) {
        r.packet(peerPacket::columnCount(3));
        for (int d = 0; d < 3; d++) r.packet(peerPacket::definition(std::string(c.nameBytes, 'n')));
        r.packet(peerPacket::endOfRows());
        c.rows(r);
        r.packet(peerPacket::endOfRows());
      });
      resetPeak();
      {
        DbResult out;
        EXPECT_TRUE(query(peer, 3, out)) << status(1);
        EXPECT_EQ(out.rows, c.held);
      }
      EXPECT_LT(peakGrowth(), STATEMENT_PEAK_MAX);
    }
}
