// The upload against receivers that misbehave on the network: each ends the job within the FTP
// time limit (10 s) and a margin, with a log line that says what went wrong, and a data
// connection from another address never gets the list.
#include "tests/platform/rogue_ftp_server.h"
#include "tests/transfer/ftp_put_fixture.h"

#include <chrono>

namespace {

using namespace ftpput;

// Each case must end before FTP_TIME_LIMIT + MARGIN has passed since ui.run began. A mode that
// makes the job wait past its limit therefore fails, even when the exit code is right.
constexpr auto FTP_TIME_LIMIT = std::chrono::seconds(10);
constexpr auto MARGIN = std::chrono::seconds(5);
// Large enough to fill the socket buffers of both sides, so a peer that stops reading stops the
// sending too.
constexpr size_t LIST_SIZE = 8 << 20;

// One misbehaving receiver. It holds the mode given to RogueFtpServer and the code ui.run must
// return: 1 for a failed job, 0 when the list still lands. It also holds the log lines that must
// each appear right after a "\r\n".
struct Rogue {
  const char *name;
  RogueFtpServer::Mode mode;
  DWORD exitCode;
  std::vector<std::string> logLines;
};

// gtest prints a parameter through PrintTo, so a failure names the case instead of dumping the
// struct's bytes.
void PrintTo(const Rogue &c, std::ostream *os) { *os << c.name; }

class FtpPutRogue : public FtpPutTest, public ::testing::WithParamInterface<Rogue> {};

TEST_P(FtpPutRogue, EndsWithinTheTimeLimitAndKeepsTheListFromOthers) {
  const Rogue &c = GetParam();
  // The job finds the rogue server through OV_FTP_PORT, set before ui.run. The fixture's
  // startServer is not called, so none of receiverTree's folders is created here.
  RogueFtpServer rogue(c.mode);
  ::setenv("OV_FTP_PORT", std::to_string(rogue.port).c_str(), 1);
  startPeer(TelnetPeer::Mode::ShortGreeting);
  // Only lamedb is written, LIST_SIZE bytes of 'L'. A cut or partial copy then differs from this
  // string and fails the comparison below.
  const std::string list(LIST_SIZE, 'L');
  std::ofstream(local + "/lamedb", std::ios::binary) << list;
  std::strcpy(ui.cfg.path, "/etc/enigma2/");
  // Only the failing cases show a "File transfer failed." box, so only they register an OK for it
  // before the run.
  if (c.exitCode != 0) ui.driver.answerMessageBox("File transfer failed.", IDOK);

  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ui.run(FtpPut, 60000), c.exitCode);
  EXPECT_LT(std::chrono::steady_clock::now() - start, FTP_TIME_LIMIT + MARGIN);
  std::string log = ui.log();
  for (const std::string &line : c.logLines) EXPECT_NE(log.find("\r\n" + line), std::string::npos) << line << "\n" << log;
  // This is checked in every case, including ForeignDataFirst: the list must reach the receiver
  // only over the server's own data connection.
  EXPECT_EQ(rogue.foreignBytes(), 0u) << "bytes of the list reached another address";
  if (c.exitCode == 0) {
    EXPECT_TRUE(rogue.file("/etc/enigma2/lamedb") == list);
    EXPECT_EQ(peer->commands(), e2Commands);
  } else {
    EXPECT_TRUE(rogue.file("/etc/enigma2/lamedb").empty());
    EXPECT_FALSE(peer->connected()) << "no reload after a failed upload";
  }
  expectButtonBackAndArrow();
}

INSTANTIATE_TEST_SUITE_P(
    Peers, FtpPutRogue,
    ::testing::Values(
        Rogue{"TrickledGreeting", RogueFtpServer::Mode::TrickleGreeting, 1,
              {"error: no complete reply from the server within 10 s ", "\r\n Connection error; terminating "}},
        Rogue{"FloodedGreeting", RogueFtpServer::Mode::FloodGreeting, 1,
              {"error: the reply of the server is longer than 65536 bytes ", "\r\n Connection error; terminating "}},
        Rogue{"EndlessGreeting", RogueFtpServer::Mode::EndlessGreeting, 1,
              {"error: no complete reply from the server within 10 s ", "\r\n Connection error; terminating "}},
        Rogue{"StopsReading", RogueFtpServer::Mode::StopsReading, 1,
              {"error: the server stopped taking the data within 10 s ", "\r\n Upload failure; terminating "}},
        Rogue{"DataFromAnotherAddressOnly", RogueFtpServer::Mode::ForeignDataOnly, 1,
              {"error: refused a data connection from 127.0.0.2, which is not the server ",
               "error: the server did not open the data connection within 10 s ", "\r\n Upload failure; terminating "}},
        Rogue{"DataFromAnotherAddressFirst", RogueFtpServer::Mode::ForeignDataFirst, 0,
              {"error: refused a data connection from 127.0.0.2, which is not the server ",
               "<==  RNTO /etc/enigma2/lamedb \r\n==>  250 "}}),
    [](const ::testing::TestParamInfo<Rogue> &info) { return std::string(info.param.name); });

} // namespace
