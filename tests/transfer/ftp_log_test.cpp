/*
 * Tests the FTP log window and the observer that writes into it. DisplayString and ResetFtpLog
 * change the window's text, and CFTPObserver turns commands, replies, errors and finished
 * transfers into log lines with the password masked. The observer also keeps the last refusal or
 * error as a failure's reason. DisplayError logs a failure, shows it in the status bar and a
 * message box, and re-enables the button. Every test starts from a log that holds just "x".
 */
#include "tests/transfer/transfer_ui.h"
#include "transfer/FTPObserver.h"
#include "transfer/FtpJobFrame.h"
#include "transfer/FtpLog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

class FtpLogTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Registering the window before seeding it lets each expectation show whether a piece opened a
    // new line ("\r\n") or was glued onto the previous text.
    SetFtpLogWindow(ui.widget.hFtpLog);
    SetWindowText(ui.widget.hFtpLog, "x");
  }
  TransferUi ui;
};

TEST_F(FtpLogTest, PiecesStartALineOrContinueIt) {
  // With 0 the pieces open a new line joined by spaces ("\r\na b c"); with 1 they follow the text
  // directly with no separator ("abc").
  DisplayString("a", "b", "c", 0);
  EXPECT_EQ(ui.log(), "x\r\na b c");
  DisplayString("a", "b", "c", 1);
  EXPECT_EQ(ui.log(), "x\r\na b cabc");
  ResetFtpLog("FTP Manager V1.0 by Kelvaro TEAM \r\nConnecting...");
  EXPECT_EQ(ui.log(), "FTP Manager V1.0 by Kelvaro TEAM \r\nConnecting...");
}

TEST_F(FtpLogTest, ObserverLinesMaskThePassword) {
  CFTPObserver observer;
  observer.OnSendCommand("USER root");
  observer.OnSendCommand("PASS dreambox");
  observer.OnResponse(nsFTP::CReply("230 Login successful."));
  observer.OnInternalError("cannot open the local file /a", "f.cpp", 1);
  observer.OnPostSendFile("/home/u/list/lamedb", "/etc/enigma2/lamedb", 4);
  observer.OnPostReceiveFile("/etc/enigma2/lamedb", "/home/u/back/lamedb", 4);
  EXPECT_EQ(ui.log(), "x\r\n<==  USER root \r\n<==  PASS ******** \r\n==>  230 Login successful. "
                      "\r\nerror: cannot open the local file /a \r\nFTP:  /home/u/list/lamedb /etc/enigma2/lamedb"
                      "\r\nFTP:  /etc/enigma2/lamedb /home/u/back/lamedb");
}

// Every line the log shows masks the password, the server's replies and errors too. A refusal
// or an error is kept, masked, as the reason of a failure until a positive reply follows.
TEST_F(FtpLogTest, ObserverMasksThePasswordInEveryLineAndKeepsTheLastReason) {
  CFTPObserver observer;
  // The password contains a space, so the reply below checks that both the raw form and its "%20"
  // form are masked.
  observer.maskPassword("pa ss");
  observer.OnResponse(nsFTP::CReply("220 Hello pa ss, or pa%20ss."));
  EXPECT_EQ(observer.lastReason(), "") << "no failure so far";
  observer.OnSendCommand("STOR /etc/pa ss/lamedb");
  // A 5xx reply becomes the reason, masked like the log line; the error after it replaces it, and
  // the 230 reply clears it.
  observer.OnResponse(nsFTP::CReply("553 Cannot store /etc/pa ss/lamedb."));
  EXPECT_EQ(observer.lastReason(), "553 Cannot store /etc/********/lamedb.");
  observer.OnInternalError("cannot connect to pa ss:21", "f.cpp", 1);
  EXPECT_EQ(observer.lastReason(), "cannot connect to ********:21");
  observer.OnPostSendFile("/home/pa ss/lamedb", "/etc/enigma2/lamedb", 4);
  observer.OnResponse(nsFTP::CReply("230 Login successful."));
  EXPECT_EQ(observer.lastReason(), "");
  EXPECT_EQ(ui.log(), "x\r\n==>  220 Hello ********, or ********. \r\n<==  STOR /etc/********/lamedb "
                      "\r\n==>  553 Cannot store /etc/********/lamedb. \r\nerror: cannot connect to ********:21 "
                      "\r\nFTP:  /home/********/lamedb /etc/enigma2/lamedb\r\n==>  230 Login successful. ");
}

// Two jobs logging at once never lose or split each other's pieces.
TEST_F(FtpLogTest, AppendsFromTwoJobsStayWhole) {
  constexpr int pieces = 150;
  std::atomic<int> running{2};
  auto job = [&](const char *name) {
    for (int i = 0; i < pieces; ++i) DisplayString(name, std::to_string(i).c_str(), ";", 1);
    --running;
  };
  std::thread a(job, "<A"), b(job, "<B");
  // Messages are pumped until both jobs have counted down, and only then are the threads joined.
  ui.driver.pumpUntil([&] { return running == 0; }, 20000, "both jobs logged");
  a.join();
  b.join();
  std::string log = ui.log();
  for (const char *name : {"<A", "<B"})
    for (int i = 0; i < pieces; ++i)
      EXPECT_NE(log.find(name + std::to_string(i) + ";"), std::string::npos) << name << i;
  size_t expected = 1;
  // Each piece is a 2-character name, the number and ";", so it is 3 plus the digits, twice for
  // two jobs. For i = 42 that adds 10, and the leading "x" adds 1. An exact length shows that
  // nothing was lost or doubled.
  for (int i = 0; i < pieces; ++i) expected += 2 * (3 + std::to_string(i).size());
  EXPECT_EQ(log.size(), expected);
}

TEST_F(FtpLogTest, DisplayErrorReportsAndGivesTheButtonBack) {
  EnableWindow(ui.widget.hFtpPut, FALSE);
  SetClassLongPtr(ui.widget.hMainWnd, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursor(nullptr, IDC_APPSTARTING)));
  ui.driver.answerMessageBox("File transfer failed.", IDOK);
  DisplayError(ui.widget.hMainWnd, ui.widget.hFtpPut, ui.widget.hStatusBar, "Connection error; terminating", "Warning",
               "File transfer failed.", "530 Login incorrect.");
  EXPECT_EQ(ui.log(), "x\r\n\r\n Connection error; terminating ");
  EXPECT_TRUE(ui.driver.isEnabled(ui.widget.hFtpPut));
  // 32512 is the value of IDC_ARROW, so the cursor set to IDC_APPSTARTING above must be back to
  // the arrow.
  EXPECT_EQ(ui.cursor(), 32512);
  EXPECT_EQ(ui.status(0), "Warning");
  EXPECT_EQ(ui.status(1), "File transfer failed.");
  auto boxes = ui.driver.messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].owner, ui.widget.hMainWnd);
  EXPECT_EQ(boxes[0].text, "File transfer failed.\r\n530 Login incorrect.") << "the reason on a line of its own";
  EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONERROR);
}

} // namespace
