// The upload of each receiver family's list folder, the reboot question, the unmanaged folder,
// the job's failures and two uploads at once.
#include "tests/platform/rogue_ftp_server.h"
#include "tests/transfer/ftp_put_fixture.h"
#include "transfer/FtpGet.h"

#include <chrono>

#include "core/shownPath.h"

namespace {

using namespace ftpput;

// One receiver family's case. closing is the text the log must show, tab-indented, before the "End
// Telnet Session." line. asksReboot makes the test answer Yes to the reboot question.
struct FamilyCase {
  const char *name;
  const char *configured;     // the receiver folder as typed on the FTP page
  std::map<std::string, std::string> uploaded; // remote path -> local name
  std::vector<std::string> commands;           // what the telnet peer must record
  const char *closing;
  bool asksReboot;
};

void PrintTo(const FamilyCase &c, std::ostream *os) { *os << c.name; }

// Joins folder and name without a separator, so folder must end with "/". For example,
// inFolder("/DISK2/", {"DVBS.dat"}) gives {"/DISK2/DVBS.dat" -> "DVBS.dat"}.
std::map<std::string, std::string> inFolder(const std::string &folder, std::initializer_list<const char *> names) {
  std::map<std::string, std::string> m;
  for (const char *n : names) m[folder + n] = n;
  return m;
}

// a is taken by value, so the caller's map is untouched. std::map::insert keeps a's value where
// both maps hold the same key.
std::map<std::string, std::string> merged(std::map<std::string, std::string> a, const std::map<std::string, std::string> &b) {
  a.insert(b.begin(), b.end());
  return a;
}

class FtpPutFamily : public FtpPutTest, public ::testing::WithParamInterface<FamilyCase> {};

// Each family must end with exactly the files of c.uploaded, each holding "new " and its name, as
// writeListFolder wrote it.
TEST_P(FtpPutFamily, ListFolderLandsInPlaceAndTheReceiverReloads) {
  const FamilyCase &c = GetParam();
  startServer();
  startPeer(TelnetPeer::Mode::ShortGreeting);
  writeListFolder();
  std::strcpy(ui.cfg.path, c.configured);
  // Only the case with asksReboot registers a Yes; the other families get no reboot question.
  if (c.asksReboot) ui.driver.answerMessageBox("Do you want to reboot the STB", IDYES);

  EXPECT_EQ(ui.run(FtpPut), 0u);

  std::map<std::string, std::string> expected;
  // receiverFiles() is compared as a whole map, so any extra file fails the test, such as a
  // leftover ".part" or a file in a folder of another family.
  for (const auto &[remote, name] : c.uploaded) expected[remote] = std::string("new ") + name;
  EXPECT_EQ(receiverFiles(), expected);
  EXPECT_EQ(peer->commands(), c.commands);
  // The telnet peer must see the same user and password the FTP server takes.
  EXPECT_EQ(peer->user(), FtpServerProcess::user);
  EXPECT_EQ(peer->password(), FtpServerProcess::password);
  // The job may add the missing slash for itself, but not into the config: "/etc/enigma2" stays as
  // typed.
  EXPECT_STREQ(ui.cfg.path, c.configured) << "the configured folder is left as typed";

  std::string log = ui.log();
  // rfind(..., 0) == 0 is a prefix test: the log must begin with the banner, "Connecting..." and
  // the server's 220 greeting, in that order.
  EXPECT_EQ(log.rfind("FTP Manager V1.0 by Kelvaro TEAM \r\nConnecting...\r\n==>  220 Test receiver FTP server ready. ", 0), 0u) << log;
  EXPECT_NE(log.find(std::string("\r\n<==  USER ") + FtpServerProcess::user + " \r\n==>  331 "), std::string::npos) << log;
  // The password is echoed as asterisks only.
  EXPECT_NE(log.find("\r\n<==  PASS ******** \r\n==>  230 Login successful. "), std::string::npos) << log;
  // Every folder is looked at before the first store; each file arrives under its temporary
  // name (deleted first, as a leftover may hide from listings) and is found whole by its size;
  // only then do they take the old ones' places by renames, so no list file is deleted.
  const size_t firstStore = log.find("<==  STOR ");
  // The last STOR must come before the first RNFR, so no file takes its final name while another
  // is still being sent.
  const size_t firstRename = log.find("<==  RNFR ");
  EXPECT_LT(log.rfind("<==  STOR "), firstRename);
  for (const auto &[remote, name] : c.uploaded) {
    // folder keeps its trailing slash. For example, "/etc/tuxbox/satellites.xml" gives
    // "/etc/tuxbox/", and the temporary name "/etc/tuxbox/.satellites.xml.part".
    const std::string folder = remote.substr(0, remote.rfind('/') + 1);
    const std::string temporary = folder + "." + name + ".part";
    const std::string bytes = std::string("new ") + name;
    EXPECT_LT(log.find("\r\n<==  CWD " + folder + " \r\n==>  250 "), firstStore) << folder;
    // On a fresh server the DELE of the temporary name answers 550. It must still come before that
    // name's STOR and its "1xx" preliminary reply.
    EXPECT_LT(log.find("\r\n<==  DELE " + temporary + " \r\n==>  550 "), log.find("\r\n<==  STOR " + temporary + " \r\n==>  1"))
        << remote;
    // The 226 is followed by a log line naming the local file and the temporary path, then a SIZE
    // reply equal to the bytes written. For example, "new lamedb" gives 213 10.
    EXPECT_NE(log.find("\r\n==>  226 Transfer complete. \r\nFTP:  " + local + "/" + name + " " + temporary +
                       "\r\n<==  SIZE " + temporary + " \r\n==>  213 " + std::to_string(bytes.size()) + " "),
              std::string::npos)
        << remote;
    EXPECT_NE(log.find("\r\n<==  RNFR " + temporary + " \r\n==>  350 "), std::string::npos) << remote;
    EXPECT_NE(log.find("\r\n<==  RNTO " + remote + " \r\n==>  250 "), std::string::npos) << remote;
    // The final name is never deleted: the rename alone replaces the old file.
    EXPECT_EQ(log.find("<==  DELE " + remote + " "), std::string::npos) << remote;
  }
  // Every other file of the folder is named as not sent.
  for (const char *name : listFiles) {
    // sent is true when any entry of c.uploaded has this local name. EXPECT_NE(found, sent) then
    // requires "Not sent:" exactly for the files that were not sent.
    bool sent = false;
    for (const auto &[remote, uploaded] : c.uploaded) sent = sent || uploaded == name;
    EXPECT_NE(log.find(std::string("Not sent: ") + name + "\r\n") != std::string::npos, sent) << name;
  }
  // The folder writeListFolder creates under a list file's name must not be reported as an unsent
  // file.
  EXPECT_EQ(log.find("Not sent: userbouquet.dbe42.tv"), std::string::npos) << "a folder is no file";
  EXPECT_NE(log.find("\r\n<==  QUIT \r\n==>  221 Goodbye. \r\n\r\n  File Transfer completed! "), std::string::npos) << log;
  // The closing text is tab-indented, and the next line is a tab, 22 spaces and "End Telnet
  // Session.".
  EXPECT_NE(log.find("\t" + std::string(c.closing) + "\r\n\t" + std::string(22, ' ') + "End Telnet Session."), std::string::npos) << log;
  for (const std::string &command : c.commands) {
    std::string shown = command;
    // Some commands carry the URL-encoded password. Their echo in the log must show "********" in
    // its place, so each command is searched with the password masked the same way.
    size_t at = shown.find(urlEncode(FtpServerProcess::password));
    if (at != std::string::npos) shown.replace(at, urlEncode(FtpServerProcess::password).size(), "********");
    EXPECT_NE(log.find(shown + "\r\n"), std::string::npos) << "echo of " << shown;
  }
  expectNoPasswordInLog();
  // Status bar part 0 holds the caption and part 1 the result text.
  EXPECT_EQ(ui.status(0), "Message");
  EXPECT_EQ(ui.status(1), "File transfer completed.");
  expectButtonBackAndArrow();
}

// Each wget URL embeds the FTP user and the URL-encoded password before "@localhost". Only the
// trailing "exit" carries no login.
std::vector<std::string> enigma1Commands() {
  const std::string login = std::string("\"http://") + FtpServerProcess::user + ":" + urlEncode(FtpServerProcess::password) + "@localhost";
  return {"wget -P /var/bin/ " + login + "/cgi-bin/xmessage?caption=Loading%20..&body=Reload%20Channel%20List.&timeout=10\" -q -O /dev/null",
          "wget -P /var/bin/ " + login + "/cgi-bin/reloadNetworks\" -q -O /dev/null",
          "wget -P /var/tuxbox/config/enigma/ " + login + "/cgi-bin/reloadSettings\" -q -O /dev/null",
          "wget -P /var/tuxbox/config/enigma/ " + login + "/cgi-bin/reloadUserBouquets\" -q -O /dev/null",
          "wget -P /var/bin/ " + login + "/cgi-bin/xmessage?caption=Press%20EXIT&body=Channel%20List%20Reloaded!&timeout=10\" -q -O /dev/null",
          "exit"};
}

// Some families also send files into a sibling folder of the one typed. For example, with
// "/etc/enigma2", satellites.xml and terrestrial.xml go to "/etc/tuxbox/".
INSTANTIATE_TEST_SUITE_P(
    Families, FtpPutFamily,
    ::testing::Values(
        // Typed without its slash: the job adds it for itself.
        FamilyCase{"Enigma2", "/etc/enigma2",
                   merged(inFolder("/etc/tuxbox/", {"satellites.xml", "terrestrial.xml"}),
                          inFolder("/etc/enigma2/", {"blacklist", "bouquets.radio", "bouquets.tv", "lamedb",
                                                     "userbouquet.dbe00.tv", "userbouquet.dbe01.radio",
                                                     "userbouquet.dbe299.tv"})),
                   e2Commands, e2Closing.c_str(), false},
        FamilyCase{"Enigma2Defaults", "/var/usr/local/share/enigma2/defaults/",
                   inFolder("/var/usr/local/share/enigma2/defaults/",
                            {"satellites.xml", "terrestrial.xml", "blacklist", "bouquets.radio", "bouquets.tv", "lamedb",
                             "userbouquet.dbe00.tv", "userbouquet.dbe01.radio", "userbouquet.dbe299.tv"}),
                   e2Commands, e2Closing.c_str(), false},
        FamilyCase{"Neutrino", "/var/tuxbox/config/zapit/",
                   merged(inFolder("/var/tuxbox/config/", {"satellites.xml"}),
                          inFolder("/var/tuxbox/config/zapit/", {"bouquets.xml", "services.xml", "ubouquets.xml"})),
                   {"pzapit -c", "wget http://127.0.0.1/control/message?popup=\"Channel%20List%20Reloaded!\" -q -O /dev/null", "exit"},
                   e2Closing.c_str(), false},
        FamilyCase{"Enigma1", "/var/tuxbox/config/enigma/",
                   merged(inFolder("/var/etc/", {"satellites.xml", "terrestrial.xml"}),
                          inFolder("/var/tuxbox/config/enigma/",
                                   {"bouquets", "services", "services.locked", "userbouquets.radio.epl",
                                    "userbouquets.tv.epl", "userbouquet.dbe00.tv", "userbouquet.dbe01.radio",
                                    "userbouquet.dbe299.tv"})),
                   enigma1Commands(), e2Closing.c_str(), false},
        FamilyCase{"AZbox", "/DISK2/", inFolder("/DISK2/", {"all_channel.dat", "antenna_list.dat", "DVBS.dat", "DVBTa.dat"}),
                   {"vfd_display -td210 REBOOT", "exit"}, rebootClosing.c_str(), true}),
    [](const ::testing::TestParamInfo<FamilyCase> &info) { return std::string(info.param.name); });

// With No answered, no telnet session opens. One box, owned by the main window, combines the
// completion message and the question.
TEST_F(FtpPutTest, RebootIsAskedAfterTheUploadAndNoSendsNothing) {
  startServer();
  startPeer(TelnetPeer::Mode::ShortGreeting);
  writeListFolder();
  std::strcpy(ui.cfg.path, "/DISK2/");
  ui.driver.answerMessageBox("Do you want to reboot the STB", IDNO);
  EXPECT_EQ(ui.run(FtpPut), 0u);
  auto boxes = ui.driver.messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].owner, ui.widget.hMainWnd);
  EXPECT_EQ(boxes[0].text, "File transfer completed.\r\n\r\nDo you want to reboot the STB to make operational changes?");
  EXPECT_EQ(boxes[0].caption, "Message");
  EXPECT_EQ(boxes[0].type, MB_YESNO | MB_ICONQUESTION);
  // Four files, the .dat files that the /DISK2/ family takes from the list folder.
  EXPECT_EQ(receiverFiles().size(), 4u);
  EXPECT_FALSE(peer->connected());
  expectButtonBackAndArrow();
}

// A receiver folder that is not managed gets no file, and nothing says "completed": the job logs
// in, stores nothing, says that nothing was sent and why, and asks the restart question alone,
// whose Yes sends "reboot".
TEST_F(FtpPutTest, UnmanagedReceiverFolderSendsNothingAndOffersAReboot) {
  // A RogueFtpServer in Normal mode is used instead of the fixture's server, so that sessions()
  // can count FTP sessions; only the login's one is expected.
  RogueFtpServer receiver(RogueFtpServer::Mode::Normal);
  ::setenv("OV_FTP_PORT", std::to_string(receiver.port).c_str(), 1);
  startPeer(TelnetPeer::Mode::ShortGreeting);
  writeListFolder();
  std::strcpy(ui.cfg.path, "/tmp/");
  // Both boxes are answered in the order the job shows them: the warning first, then the question.
  ui.driver.answerMessageBox("Path not managed.", IDOK);
  ui.driver.answerMessageBox("Do you want to reboot the STB", IDYES);

  // The job returns 1 even though the reboot that follows is sent.
  EXPECT_EQ(ui.run(FtpPut), 1u);
  auto boxes = ui.driver.messageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Path not managed.\r\n" + shownPath("/tmp/") + "\r\nNo file was sent.");
  EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONWARNING);
  EXPECT_EQ(boxes[1].text, "Do you want to reboot the STB to make operational changes?");
  EXPECT_EQ(boxes[1].type, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(ui.status(1), "Path not managed. No file was sent.");
  const std::string log = ui.log();
  EXPECT_NE(log.find("\r\n\r\n Path not managed: " + shownPath("/tmp/") + "; no file sent "), std::string::npos) << log;
  // "ompleted" matches both "completed" and "Completed", so neither wording may appear anywhere in
  // the log.
  EXPECT_EQ(log.find("ompleted"), std::string::npos) << log;
  EXPECT_NE(log.find("\r\n  Not sent: lamedb"), std::string::npos) << log;
  // The login's 230 must come before the folder check's message: the folder is judged only after
  // logging in.
  EXPECT_LT(log.find("\r\n<==  PASS ******** \r\n==>  230 "), log.find("Path not managed")) << "the login first\n" << log;
  EXPECT_EQ(receiver.sessions(), 1) << "the login's session";
  EXPECT_TRUE(receiver.allFiles().empty());
  // Yes sends "reboot" and then "exit" over telnet.
  EXPECT_EQ(peer->commands(), (std::vector<std::string>{"reboot", "exit"}));
  expectButtonBackAndArrow();
}

TEST_F(FtpPutTest, UnmanagedReceiverFolderWhoseRebootFailsSaysThatNothingWasSent) {
  startServer();
  // Nothing listens on port 1, so the telnet connect for the reboot is refused.
  ScopedEnv closedPort("OV_TELNET_PORT", "1");
  writeListFolder();
  std::strcpy(ui.cfg.path, "/tmp/");
  ui.driver.answerMessageBox("Path not managed.", IDOK);
  ui.driver.answerMessageBox("Do you want to reboot the STB", IDYES);
  // The third box is the reboot's failure. Its text starts with "No file was sent.\r\n" and adds
  // the connect error.
  ui.driver.answerMessageBox("No file was sent.\r\n", IDOK);

  EXPECT_EQ(ui.run(FtpPut), 1u);
  auto boxes = ui.driver.messageBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[2].text, "No file was sent.\r\nno telnet connection to 127.0.0.1:1 (connect: Connection refused)");
  // This caption starts with a space, unlike "Warning" for a failed transfer.
  EXPECT_EQ(boxes[2].caption, " Error");
  EXPECT_EQ(boxes[2].type, MB_OK | MB_ICONERROR);
  EXPECT_EQ(ui.status(1), "No file was sent.");
  expectButtonBackAndArrow();
}

// A refused login ends the job on the login's failure, with the server's reason, whatever the
// receiver folder: no box about the folder, no restart question.
TEST_F(FtpPutTest, UnmanagedReceiverFolderWithAWrongPasswordEndsOnTheLogin) {
  startServer();
  startPeer(TelnetPeer::Mode::ShortGreeting);
  writeListFolder();
  std::strcpy(ui.cfg.path, "/tmp/");
  // A wrong password makes the server answer 530, before any folder is looked at.
  std::strcpy(ui.cfg.pwd, "wrong");
  ui.driver.answerMessageBox("File transfer failed.", IDOK);

  EXPECT_EQ(ui.run(FtpPut), 1u);
  expectFailure("Connection error; terminating", "530 Authentication failed.");
  // Only the failure box appears: no "Path not managed." warning and no reboot question.
  EXPECT_EQ(ui.driver.messageBoxes().size(), 1u);
  const std::string log = ui.log();
  EXPECT_NE(log.find("\r\n<==  PASS ******** \r\n==>  530 "), std::string::npos) << log;
  EXPECT_EQ(log.find("Path not managed"), std::string::npos) << log;
  EXPECT_EQ(receiverFiles(), (std::map<std::string, std::string>{}));
  EXPECT_FALSE(peer->connected()) << "no reboot after a failed login";
  expectButtonBackAndArrow();
}

// A folder none of whose files goes to the receiver folder (a Spark list, or nothing at all) is
// a failure found before connecting: completing it would report nothing sent as success.
TEST_F(FtpPutTest, FolderWithNothingForTheReceiverFailsBeforeConnecting) {
  // Two local folders are created inside local and tried in turn against the same receiver and
  // peer. Neither holds a file that goes to "/etc/enigma2/".
  const struct {
    const char *name;
    std::vector<std::string> files;
  } cases[] = {{"Spark list", {"sat.xml", "sat_t.xml", "tv_prog.xml", "radio_prog.xml", "tv_fav.xml", "radio_fav.xml"}},
               {"empty folder", {}}};
  RogueFtpServer receiver(RogueFtpServer::Mode::Normal);
  ::setenv("OV_FTP_PORT", std::to_string(receiver.port).c_str(), 1);
  startPeer(TelnetPeer::Mode::ShortGreeting);
  std::strcpy(ui.cfg.path, "/etc/enigma2/");
  // Each pass is a whole job, and SCOPED_TRACE tags its failures with the case name.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = local + "/" + c.name;
    fs::create_directory(folder);
    for (const std::string &name : c.files) std::ofstream(folder + "/" + name) << name;
    SetWindowText(ui.widget.hSettingsDir, folder.c_str());
    // The button is disabled before each run, and expectButtonBackAndArrow checks that the job
    // enabled it again. Each pass thus starts from the same state.
    EnableWindow(ui.widget.hFtpPut, FALSE);
    ui.driver.answerMessageBox("File transfer failed.", IDOK);

    EXPECT_EQ(ui.run(FtpPut), 1u);
    expectFailure("Nothing to send; terminating",
                  "No file of the folder " + shownPath(folder + "/") + " goes to a receiver with the folder " + shownPath("/etc/enigma2/") + "; nothing was sent.");
    const std::string log = ui.log();
    for (const std::string &name : c.files) EXPECT_NE(log.find("\r\n  Not sent: " + name), std::string::npos) << log;
    // No "Connecting" line: the folder is judged before any network use.
    EXPECT_EQ(log.find("Connecting"), std::string::npos) << log;
    expectButtonBackAndArrow();
  }
  // Counted after both passes: neither job opened an FTP session.
  EXPECT_EQ(receiver.sessions(), 0) << "no FTP session";
  EXPECT_FALSE(peer->connected()) << "no telnet session";
}

TEST_F(FtpPutTest, RefusedLoginFailsTheJobWithoutTouchingTheReceiver) {
  startServer();
  startPeer(TelnetPeer::Mode::ShortGreeting);
  writeListFolder();
  // The old lamedb must still read "old" after the refused login.
  server->write("/etc/enigma2/lamedb", "old");
  std::strcpy(ui.cfg.path, "/etc/enigma2/");
  std::strcpy(ui.cfg.pwd, "wrong");
  ui.driver.answerMessageBox("File transfer failed.", IDOK);

  EXPECT_EQ(ui.run(FtpPut), 1u);
  std::string log = ui.log();
  EXPECT_NE(log.find("\r\n<==  PASS ******** \r\n==>  530 "), std::string::npos) << log;
  // The typed password may appear nowhere in the log, not even in the 530 echo.
  EXPECT_EQ(log.find("wrong"), std::string::npos) << log;
  EXPECT_NE(log.find("\r\n\r\n Connection error; terminating "), std::string::npos) << log;
  EXPECT_EQ(log.find("File Transfer completed!"), std::string::npos);
  auto boxes = ui.driver.messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Warning");
  // The box shows the server's last reply as the reason.
  EXPECT_EQ(boxes[0].text, "File transfer failed.\r\n530 Authentication failed.") << "the server's last word";
  EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONERROR);
  EXPECT_EQ(ui.status(0), "Warning");
  EXPECT_EQ(ui.status(1), "File transfer failed.");
  EXPECT_EQ(server->read("/etc/enigma2/lamedb"), "old");
  EXPECT_FALSE(peer->connected()) << "no reload after a failed login";
  expectButtonBackAndArrow();
}

TEST_F(FtpPutTest, ServerGoneMidUploadFailsTheJobWithoutReload) {
  // startServer(1) lets the server stop after its first store, so the second store gets no reply.
  startServer(1);
  startPeer(TelnetPeer::Mode::ShortGreeting);
  writeListFolder();
  std::strcpy(ui.cfg.path, "/etc/enigma2/");
  ui.driver.answerMessageBox("File transfer failed.", IDOK);

  EXPECT_EQ(ui.run(FtpPut), 1u);
  std::string log = ui.log();
  EXPECT_NE(log.find("\r\nerror: no reply from the server"), std::string::npos) << log;
  EXPECT_NE(log.find("\r\n\r\n Upload failure; terminating "), std::string::npos) << log;
  EXPECT_EQ(log.find("File Transfer completed!"), std::string::npos) << log;
  EXPECT_EQ(ui.status(1), "File transfer failed.");
  ASSERT_EQ(ui.driver.messageBoxes().size(), 1u);
  EXPECT_EQ(ui.driver.messageBoxes()[0].text, "File transfer failed.\r\nno reply from the server (connection closed)\r\n"
                                               "Nothing was replaced on the receiver: it keeps its old files.")
      << "nothing was renamed yet";
  const auto files = receiverFiles();
  // Exactly one file, and it must carry the ".part" extension: no final name was replaced.
  ASSERT_EQ(files.size(), 1u) << "the first store landed before the server left";
  EXPECT_EQ(fs::path(files.begin()->first).extension(), ".part") << "under its temporary name only";
  EXPECT_FALSE(peer->connected());
  expectButtonBackAndArrow();
}

TEST_F(FtpPutTest, SilentTelnetReceiverEndsTheJobWithAnError) {
  startServer();
  // The Silent peer accepts the connection but never answers.
  startPeer(TelnetPeer::Mode::Silent);
  writeListFolder();
  std::strcpy(ui.cfg.path, "/etc/enigma2/");
  // The box about the reload is matched by "not reloaded" and answered with OK.
  ui.driver.answerMessageBox("not reloaded", IDOK);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ui.run(FtpPut), 1u);
  // The job must give up on the silent peer in under 10 s.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  // Nine files, the /etc/enigma2 family's seven plus two into /etc/tuxbox/.
  EXPECT_EQ(receiverFiles().size(), 9u) << "the upload itself completed";
  EXPECT_NE(ui.log().find("[The receiver does not answer"), std::string::npos) << ui.log();
  // The peer is still connected, so the job ended on its own wait and not on a hang-up.
  EXPECT_TRUE(peer->connected());
  expectButtonBackAndArrow();
}

// A large list takes the receiver a while to reload: the job waits for the shell prompt.
TEST_F(FtpPutTest, SlowReloadIsAwaitedAndCompletes) {
  startServer();
  // The peer delays its command replies by the given amount. The job must wait for the prompt and
  // complete, not time out.
  startPeer(TelnetPeer::Mode::SlowCommand, 8000);
  writeListFolder();
  std::strcpy(ui.cfg.path, "/etc/enigma2/");
  EXPECT_EQ(ui.run(FtpPut), 0u);
  EXPECT_EQ(peer->commands(), e2Commands);
  EXPECT_NE(ui.log().find("\t" + e2Closing + "\r\n\t" + std::string(22, ' ') + "End Telnet Session."), std::string::npos)
      << ui.log();
  EXPECT_EQ(ui.status(1), "File transfer completed.");
  // A successful upload for this family shows no box at all.
  EXPECT_TRUE(ui.driver.messageBoxes().empty());
  expectButtonBackAndArrow();
}

// The folder is read before connecting, so the upload knows what it sends before it connects.
TEST_F(FtpPutTest, MissingLocalFolderFailsBeforeConnecting) {
  startServer();
  startPeer(TelnetPeer::Mode::ShortGreeting);
  std::strcpy(ui.cfg.path, "/etc/enigma2/");
  SetWindowText(ui.widget.hSettingsDir, (local + "/absent").c_str());
  ui.driver.answerMessageBox("File transfer failed.", IDOK);
  EXPECT_EQ(ui.run(FtpPut), 1u);
  std::string log = ui.log();
  // The whole log is the banner and the opendir failure, so nothing was connected or stored.
  EXPECT_EQ(log, "FTP Manager V1.0 by Kelvaro TEAM \r\n\r\n opendir() failure; terminating ");
  ASSERT_EQ(ui.driver.messageBoxes().size(), 1u);
  EXPECT_EQ(ui.driver.messageBoxes()[0].text,
            "File transfer failed.\r\nCannot open the folder " + shownPath(local + "/absent/") +
                " (No such file or directory).");
  EXPECT_FALSE(peer->connected());
  expectButtonBackAndArrow();
}

// Two uploads at once, each with its own list folder and receiver folder, sharing the log: each
// job's files go only where its own receiver folder says.
TEST_F(FtpPutTest, TwoUploadsAtOnceKeepTheirOwnFolders) {
  startServer();
  startPeer(TelnetPeer::Mode::ShortGreeting);
  const std::string other = local + "/other";
  fs::create_directory(other);
  writeListFolder(local, "A ");
  writeListFolder(other, "B ");
  std::strcpy(ui.cfg.path, "/DISK2/");
  ui.driver.answerMessageBox("Do you want to reboot the STB", IDNO);

  // Job B copies the main job's config and widgets, but has its own receiver folder, list folder
  // edit and button. The log and the main window stay shared.
  T_cfgStruct cfgB = ui.cfg;
  std::strcpy(cfgB.path, "/etc/enigma2/");
  T_Widget widgetB = ui.widget;
  widgetB.hSettingsDir = CreateWindowEx(0, "EDIT", other.c_str(), WS_CHILD, 0, 0, 400, 20, ui.widget.hMainWnd, nullptr,
                                        nullptr, nullptr);
  // B's button starts disabled, and the end of the test requires that job B enabled it again.
  widgetB.hFtpPut = CreateWindowEx(0, "BUTTON", "PC => STB", WS_CHILD | WS_DISABLED, 0, 0, 80, 20, ui.widget.hMainWnd,
                                   nullptr, nullptr, nullptr);
  T_FnPARAM paramB = ui.param;
  paramB.cfgParam = &cfgB;
  paramB.Widget = &widgetB;

  // Only thread b decrements running, since ui.run does not touch it.
  std::atomic<int> running{2};
  DWORD codeB = 99;
  std::thread b([&] {
    codeB = FtpPut(&paramB);
    --running;
  });
  EXPECT_EQ(ui.run(FtpPut), 0u) << ui.log();
  // ui.run has already returned, so running reaching 1 means B has ended. The main thread keeps
  // pumping messages until then.
  ui.driver.pumpUntil([&] { return running == 1; }, 30000, "the end of the second job");
  b.join();
  EXPECT_EQ(codeB, 0u);

  for (const auto &[remote, content] : receiverFiles()) {
    // Files under /DISK2/ must start with A's mark "A "; all others must start with B's "B ".
    const char *expected = remote.rfind("/DISK2/", 0) == 0 ? "A " : "B ";
    EXPECT_EQ(content.substr(0, 2), expected) << remote;
  }
  // Four files from A's /DISK2/ job plus nine from B's /etc/enigma2 job. Any stray file changes
  // the count.
  EXPECT_EQ(receiverFiles().size(), 4u + 9u);
  // A's reboot was declined, so only B's reload commands reach the peer.
  EXPECT_EQ(peer->commands(), e2Commands);
  EXPECT_TRUE(ui.driver.isEnabled(ui.widget.hFtpPut));
  EXPECT_TRUE(ui.driver.isEnabled(widgetB.hFtpPut));
}

// An upload and a download at once share the log window and the receiver, each with its own
// session and folders. The download starts while the upload is storing, so each writes to the
// log while the other starts; run under ThreadSanitizer, this finds any state the two share
// unlocked.
TEST_F(FtpPutTest, AnUploadAndADownloadAtOnce) {
  startServer();
  startPeer(TelnetPeer::Mode::ShortGreeting);
  writeListFolder();
  const std::map<std::string, std::string> onReceiver = {{"DVBS.dat", "receiver DVBS.dat"},
                                                         {"all_channel.dat", "receiver all_channel.dat"}};
  // Two files are placed under /DISK2/ for the download to fetch into backup.
  for (const auto &[name, bytes] : onReceiver) server->write("/DISK2/" + name, bytes);
  std::strcpy(ui.cfg.path, "/etc/enigma2/");
  const std::string backup = local + "/backup";
  fs::create_directory(backup);

  T_cfgStruct cfgB = ui.cfg;
  std::strcpy(cfgB.path, "/DISK2/");
  T_Widget widgetB = ui.widget;
  widgetB.hBackupDir = CreateWindowEx(0, "EDIT", backup.c_str(), WS_CHILD, 0, 0, 400, 20, ui.widget.hMainWnd, nullptr,
                                      nullptr, nullptr);
  // snprintf copies the path with a terminating null and cuts it to the array's size.
  std::snprintf(widgetB.backupDir, sizeof widgetB.backupDir, "%s", backup.c_str());
  T_FnPARAM paramB = ui.param;
  paramB.cfgParam = &cfgB;
  paramB.Widget = &widgetB;
  // An upload to "/etc/enigma2/" shows no box on success, so this OK is registered for the
  // download's completion box.
  ui.driver.answerMessageBox("File transfer completed.", IDOK);

  std::atomic<int> running{2};
  DWORD uploadCode = 99, downloadCode = 99;
  std::thread upload([&] {
    uploadCode = FtpPut(&ui.param);
    --running;
  });
  // The download starts only once the log shows a STOR, so it begins while the upload is
  // mid-session.
  ui.driver.pumpUntil([&] { return ui.log().find("<==  STOR ") != std::string::npos; }, 30000, "the upload's stores");
  std::thread download([&] {
    downloadCode = FtpGet(&paramB);
    --running;
  });
  // Both threads decrement running, so 0 means both jobs have ended.
  ui.driver.pumpUntil([&] { return running == 0; }, 30000, "the end of both jobs");
  upload.join();
  download.join();
  EXPECT_EQ(uploadCode, 0u) << ui.log();
  EXPECT_EQ(downloadCode, 0u) << ui.log();

  for (const auto &[name, bytes] : onReceiver) {
    std::ifstream in(backup + "/" + name, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << name;
  }
  // The receiver's lamedb holds the text writeListFolder wrote, so the download did not disturb
  // the upload.
  EXPECT_EQ(server->read("/etc/enigma2/lamedb"), "new lamedb");
  EXPECT_EQ(peer->commands(), e2Commands);
  EXPECT_TRUE(ui.driver.isEnabled(ui.widget.hFtpPut));
  // Both jobs share the button handles, except for the download's backup folder edit. Each button
  // must be enabled again after both jobs.
  EXPECT_TRUE(ui.driver.isEnabled(ui.widget.hFtpGet));
}

} // namespace
