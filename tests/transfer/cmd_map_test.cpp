/*
 * Tests a command map built over one FTP job. The tests look up commands by exact word and check
 * the help text. Against a local FTP server, they check that each map's open, delete, put, ls and
 * get use that map's own job paths through the client given to Execute. Two maps and two clients
 * run side by side, so a command that used the other job's paths would leave a wrong file on the
 * server. Console commands read their answers from std::cin and print to stdout, which the tests
 * redirect and capture.
 */
#include "tests/platform/ftp_server.h"
#include "transfer/CmdMap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace {

// Only the ten lower-case words are found, each to a distinct object. A different case, an empty
// string, a trailing space and "quit" all return null.
TEST(CmdMap, GetFindsExactlyTheRegisteredWords) {
  T_FtpJob job{};
  CCmdMap map(job);
  std::set<CCmdBase *> objects;
  for (const char *word : {"dir", "ls", "ascii", "binary", "help", "open", "disconnect", "get", "put", "delete"}) {
    CCmdBase *c = map.Get(word);
    ASSERT_NE(c, nullptr) << word;
    objects.insert(c);
  }
  EXPECT_EQ(objects.size(), 10u);
  for (const char *word : {"quit", "PUT", "Delete", "", "put "}) EXPECT_EQ(map.Get(word), nullptr) << word;
}

TEST(CmdMap, HelpListsTheConsoleCommands) {
  T_FtpJob job{};
  CCmdMap map(job);
  nsFTP::CFTPClient client(nsSocket::CreateDefaultBlockingSocketInstance(), 10, 2048, 0);
  testing::internal::CaptureStdout();
  // Help prints a line of 56 dashes, then the command groups, one per line.
  map.Get("help")->Execute(client, nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            std::string(56, '-') + "\nThe following commands are available:\nquit, exit, bye\ndir, ls\n"
                                   "ascii, binary\nopen, disconnect\nget, put, delete\n");
}

// The commands act on the job they were made for: two jobs, two maps, one server.
TEST(CmdMap, CommandsUseTheirOwnJobsPathsOnTheGivenClient) {
  FtpServerProcess server;
  ASSERT_GT(server.port, 0);
  ::setenv("OV_FTP_PORT", std::to_string(server.port).c_str(), 1);
  char dir[] = "/tmp/ov-cmd-XXXXXX";
  std::string local = ::mkdtemp(dir);

  T_FtpJob upload{}, config{};
  for (T_FtpJob *job : {&upload, &config}) {
    std::strcpy(job->strHostname, "127.0.0.1");
    std::strcpy(job->strUsername, FtpServerProcess::user);
    std::strcpy(job->strPassword, FtpServerProcess::password);
  }
  std::ofstream(local + "/lamedb") << "list";
  std::ofstream(local + "/OVconfig.ovc") << "cfg";
  // Each job pairs one local file (strLocaldir) with one remote path (strPathname).
  std::snprintf(upload.strLocaldir, sizeof upload.strLocaldir, "%s/lamedb", local.c_str());
  std::strcpy(upload.strPathname, "/etc/enigma2/lamedb");
  std::snprintf(config.strLocaldir, sizeof config.strLocaldir, "%s/OVconfig.ovc", local.c_str());
  std::strcpy(config.strPathname, "/plugin/OVconfig.ovc");
  server.write("/etc/enigma2/lamedb", "old");
  std::filesystem::create_directories(server.path("/plugin"));

  CCmdMap uploadMap(upload), configMap(config);
  nsFTP::CFTPClient uploadClient(nsSocket::CreateDefaultBlockingSocketInstance(), 10, 2048, 0);
  nsFTP::CFTPClient configClient(nsSocket::CreateDefaultBlockingSocketInstance(), 10, 2048, 0);
  ASSERT_TRUE(uploadMap.Get("open")->Execute(uploadClient, nullptr));
  ASSERT_TRUE(configMap.Get("open")->Execute(configClient, nullptr));

  EXPECT_TRUE(uploadMap.Get("delete")->Execute(uploadClient, nullptr));
  EXPECT_FALSE(std::filesystem::exists(server.path("/etc/enigma2/lamedb")));
  // The config job's remote file does not exist yet, so its delete fails while the upload job's
  // delete succeeds.
  EXPECT_FALSE(configMap.Get("delete")->Execute(configClient, nullptr)) << "nothing to delete yet";
  EXPECT_TRUE(configMap.Get("put")->Execute(configClient, nullptr));
  EXPECT_TRUE(uploadMap.Get("put")->Execute(uploadClient, nullptr));
  EXPECT_EQ(server.read("/etc/enigma2/lamedb"), "list");
  EXPECT_EQ(server.read("/plugin/OVconfig.ovc"), "cfg");

  EXPECT_TRUE(uploadMap.Get("binary")->Execute(uploadClient, nullptr));
  EXPECT_TRUE(uploadMap.Get("ascii")->Execute(uploadClient, nullptr));

  testing::internal::CaptureStdout();
  uploadMap.Get("ls")->Execute(uploadClient, nullptr);
  std::string ls = testing::internal::GetCapturedStdout();
  // The listing starts with the 56-dash line, and the root holds both etc and plugin.
  EXPECT_EQ(ls.substr(0, 57), std::string(56, '-') + "\n");
  EXPECT_NE(ls.find("\netc\n"), std::string::npos) << ls;
  EXPECT_NE(ls.find("\nplugin\n"), std::string::npos) << ls;

  // Get reads four answers from std::cin: remote path, local path, 'b' (any character but 'a'
  // means binary) and 'p' for passive mode. std::cin is put back right afterwards.
  std::istringstream answers("/plugin/OVconfig.ovc " + local + "/back.ovc b p\n");
  std::streambuf *keep = std::cin.rdbuf(answers.rdbuf());
  testing::internal::CaptureStdout();
  bool got = uploadMap.Get("get")->Execute(uploadClient, nullptr);
  std::string prompts = testing::internal::GetCapturedStdout();
  std::cin.rdbuf(keep);
  EXPECT_TRUE(got);
  EXPECT_EQ(prompts, "Remote file> Local file> type a for ascci or any other character for binary> "
                     "type p for passive mode or any other character for active mode> ");
  std::ifstream back(local + "/back.ovc");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(back), {}), "cfg");

  // One client disconnects through the command and the other logs out directly, and then the
  // temporary folder is removed.
  uploadMap.Get("disconnect")->Execute(uploadClient, nullptr);
  EXPECT_FALSE(uploadClient.IsConnected());
  configClient.Logout();
  std::filesystem::remove_all(local);
}

} // namespace
