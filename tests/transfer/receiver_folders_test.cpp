#include "transfer/FtpJob.h"
#include "transfer/ReceiverFolders.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Remote path of name in folder, or "" when the folder does not take it.
std::string remoteOf(const char *folder, const char *name) {
  const T_ReceiverFolder *f = findReceiverFolder(folder);
  std::string remote;
  return f && receiverRemotePath(*f, name, remote) ? remote : "";
}

TEST(ReceiverFolders, FilesGoToTheirPlacePerFamily) {
  struct Case { const char *folder, *name, *remote; } cases[] = {
      {"/etc/enigma2/", "lamedb", "/etc/enigma2/lamedb"},
      {"/etc/enigma2/", "satellites.xml", "/etc/tuxbox/satellites.xml"},
      {"/etc/enigma2/", "terrestrial.xml", "/etc/tuxbox/terrestrial.xml"},
      {"/etc/enigma2/", "userbouquet.dbe00.tv", "/etc/enigma2/userbouquet.dbe00.tv"},
      {"/etc/enigma2/", "userbouquet.dbe99.radio", "/etc/enigma2/userbouquet.dbe99.radio"},
      {"/etc/enigma2/", "userbouquet.dbe100.tv", "/etc/enigma2/userbouquet.dbe100.tv"},
      {"/etc/enigma2/", "userbouquet.dbe299.radio", "/etc/enigma2/userbouquet.dbe299.radio"},
      {"/etc/enigma2/", "userbouquet.dbe300.tv", ""},
      {"/etc/enigma2/", "userbouquet.dbe099.tv", ""},
      {"/etc/enigma2/", "userbouquet.dbe1000.tv", ""},
      {"/etc/enigma2/", "userbouquet.dbe5.tv", ""},
      {"/etc/enigma2/", "userbouquet.dbeAB.tv", ""},
      {"/etc/enigma2/", "Lamedb", ""},
      {"/etc/enigma2/", "services", ""},
      {"/var/usr/local/share/enigma2/defaults/", "satellites.xml", "/var/usr/local/share/enigma2/defaults/satellites.xml"},
      {"/var/usr/local/share/enigma2/defaults/", "bouquets.radio", "/var/usr/local/share/enigma2/defaults/bouquets.radio"},
      {"/var/tuxbox/config/zapit/", "satellites.xml", "/var/tuxbox/config/satellites.xml"},
      {"/var/tuxbox/config/zapit/", "ubouquets.xml", "/var/tuxbox/config/zapit/ubouquets.xml"},
      {"/var/tuxbox/config/zapit/", "lamedb", ""},
      {"/var/tuxbox/config/enigma/", "satellites.xml", "/var/etc/satellites.xml"},
      {"/var/tuxbox/config/enigma/", "terrestrial.xml", "/var/etc/terrestrial.xml"},
      {"/var/tuxbox/config/enigma/", "services.locked", "/var/tuxbox/config/enigma/services.locked"},
      {"/var/tuxbox/config/enigma/", "userbouquets.tv.epl", "/var/tuxbox/config/enigma/userbouquets.tv.epl"},
      {"/var/tuxbox/config/enigma/", "userbouquet.dbe07.radio", "/var/tuxbox/config/enigma/userbouquet.dbe07.radio"},
      {"/DISK2/", "DVBTa.dat", "/DISK2/DVBTa.dat"},
      {"/DISK2/", "all_channel.dat", "/DISK2/all_channel.dat"},
      {"/DISK2/", "dvbs.dat", ""},
  };
  for (const Case &c : cases) EXPECT_EQ(remoteOf(c.folder, c.name), c.remote) << c.folder << c.name;
  EXPECT_EQ(findReceiverFolder("/etc/enigma2"), nullptr) << "the caller ensures the slash";
  EXPECT_EQ(findReceiverFolder("/tmp/"), nullptr);
}

// The download takes the names of every family's folder from the same table, with the bouquets
// numbered up to 299.
TEST(ReceiverFolders, DownloadKnowsEveryFamilysNames) {
  struct Case {
    const char *name;
    bool known;
  } cases[] = {
      {"all_channel.dat", true}, {"antenna_list.dat", true}, {"DVBS.dat", true}, {"DVBTa.dat", true},
      {"bouquets", true}, {"satellites.xml", true}, {"terrestrial.xml", true}, {"services", true},
      {"services.locked", true}, {"userbouquets.radio.epl", true}, {"userbouquets.tv.epl", true},
      {"blacklist", true}, {"bouquets.radio", true}, {"bouquets.tv", true}, {"lamedb", true},
      {"bouquets.xml", true}, {"services.xml", true}, {"ubouquets.xml", true},
      {"userbouquet.dbe00.tv", true}, {"userbouquet.dbe99.radio", true}, {"userbouquet.dbe100.tv", true},
      {"userbouquet.dbe150.radio", true}, {"userbouquet.dbe299.tv", true},
      {"userbouquet.dbe300.tv", false}, {"userbouquet.dbe5.tv", false}, {"userbouquet.dbe099.tv", false},
      {"userbouquet.dbe-1.tv", false}, {"userbouquet.dbe1000.tv", false}, {"userbouquet.dbe.tv", false},
      {"userbouquet.dbe00.tv.bak", false}, {"whitelist", false}, {"Lamedb", false}, {"lamedb ", false},
      {"", false}, {"..", false}, {"../lamedb", false}};
  for (const Case &c : cases) EXPECT_EQ(isKnownListName(c.name), c.known) << c.name;
  // The upload sends the same bouquets: every one a writer makes.
  EXPECT_EQ(remoteOf("/etc/enigma2/", "userbouquet.dbe150.tv"), "/etc/enigma2/userbouquet.dbe150.tv");
}

TEST(ReceiverFolders, SecondFoldersPerFamily) {
  struct Case {
    const char *folder;
    std::vector<std::string> second;
  } cases[] = {{"/etc/enigma2/", {"/etc/tuxbox/"}},
               {"/var/tuxbox/config/zapit/", {"/var/tuxbox/config/"}},
               {"/var/tuxbox/config/enigma/", {"/var/etc/"}},
               {"/var/usr/local/share/enigma2/defaults/", {}},
               {"/DISK2/", {}}};
  for (const Case &c : cases) EXPECT_EQ(receiverSecondFolders(*findReceiverFolder(c.folder)), c.second) << c.folder;
}

std::vector<std::string> commandsOf(const T_Reload &reload, const char *user, const char *password) {
  T_FtpJob job{};
  std::strcpy(job.strUsername, user);
  std::strcpy(job.strPassword, password);
  EXPECT_TRUE(fillReloadCommands(reload, job));
  return std::vector<std::string>(job.cmd, job.cmd + job.cmdIndex);
}

TEST(ReceiverFolders, ReloadCommandsPerFamily) {
  const T_Reload &e2 = receiverReload(findReceiverFolder("/etc/enigma2/"));
  EXPECT_FALSE(e2.askFirst);
  EXPECT_EQ(e2.closingText, std::string(18, ' ') + "Channel List Reloading...");
  EXPECT_EQ(commandsOf(e2, "root", "pw"),
            (std::vector<std::string>{
                "wget \"http://127.0.0.1/web/message?text=Reload%20Channel%20List.&type=1&timeout=3\" -q -O /dev/null",
                "wget \"http://127.0.0.1/web/servicelistreload?mode=0\" -q -O /dev/null",
                "wget \"http://127.0.0.1/web/message?text=Channel%20List%20Reloaded!&type=2&timeout=10\" -q -O /dev/null",
                "exit"}));
  EXPECT_EQ(&receiverReload(findReceiverFolder("/var/usr/local/share/enigma2/defaults/")), &e2);

  EXPECT_EQ(commandsOf(receiverReload(findReceiverFolder("/var/tuxbox/config/enigma/")), "root", "dreambox"),
            (std::vector<std::string>{
                "wget -P /var/bin/ \"http://root:dreambox@localhost/cgi-bin/xmessage?caption=Loading%20..&body=Reload%20Channel%20List.&timeout=10\" -q -O /dev/null",
                "wget -P /var/bin/ \"http://root:dreambox@localhost/cgi-bin/reloadNetworks\" -q -O /dev/null",
                "wget -P /var/tuxbox/config/enigma/ \"http://root:dreambox@localhost/cgi-bin/reloadSettings\" -q -O /dev/null",
                "wget -P /var/tuxbox/config/enigma/ \"http://root:dreambox@localhost/cgi-bin/reloadUserBouquets\" -q -O /dev/null",
                "wget -P /var/bin/ \"http://root:dreambox@localhost/cgi-bin/xmessage?caption=Press%20EXIT&body=Channel%20List%20Reloaded!&timeout=10\" -q -O /dev/null",
                "exit"}));

  EXPECT_EQ(commandsOf(receiverReload(findReceiverFolder("/var/tuxbox/config/zapit/")), "root", "pw"),
            (std::vector<std::string>{
                "pzapit -c",
                "wget http://127.0.0.1/control/message?popup=\"Channel%20List%20Reloaded!\" -q -O /dev/null",
                "exit"}));

  const T_Reload &azbox = receiverReload(findReceiverFolder("/DISK2/"));
  EXPECT_TRUE(azbox.askFirst);
  EXPECT_EQ(azbox.closingText, std::string(25, ' ') + "STB Rebooting...");
  EXPECT_EQ(commandsOf(azbox, "root", "pw"), (std::vector<std::string>{"vfd_display -td210 REBOOT", "exit"}));
  EXPECT_EQ(commandsOf(receiverReload(nullptr), "root", "pw"), (std::vector<std::string>{"reboot", "exit"}));
}

TEST(ReceiverFolders, Enigma1LoginCannotChangeTheCommand) {
  auto commands = commandsOf(receiverReload(findReceiverFolder("/var/tuxbox/config/enigma/")),
                             "ro\"ot", "x\";reboot;`id`$(id)'\\ %@:/");
  const std::string url = "\"http://ro%22ot:x%22%3Breboot%3B%60id%60%24%28id%29%27%5C%20%25%40%3A%2F@localhost";
  for (size_t i = 0; i + 1 < commands.size(); ++i) {
    ASSERT_NE(commands[i].find(url), std::string::npos) << commands[i];
    // Two double quotes around the URL and none elsewhere: the shell sees one word.
    EXPECT_EQ(std::count(commands[i].begin(), commands[i].end(), '"'), 2) << commands[i];
  }
}

TEST(ReceiverFolders, LoginTooLongForTheCommandsIsRefused) {
  T_FtpJob job{};
  std::memset(job.strPassword, '#', 100); // each '#' takes three characters in the URL
  std::strcpy(job.strUsername, "root");
  EXPECT_FALSE(fillReloadCommands(receiverReload(findReceiverFolder("/var/tuxbox/config/enigma/")), job));
  EXPECT_EQ(job.cmdIndex, 0);
}

} // namespace
