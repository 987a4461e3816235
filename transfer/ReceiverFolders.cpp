/*
 * Holds the table of managed receiver folders: the file names each accepts, the remote folder of
 * each file and the telnet commands that make the receiver load them. A folder is found by exact
 * path, and a local name is matched against each entry's name or its "%02d" bouquet pattern.
 * fillReloadCommands formats the chosen reload into the job's command list, with the user and
 * password percent-encoded. A folder absent from the table reloads by a plain reboot.
 */
#include "transfer/ReceiverFolders.h"

#include "core/codes.h"
#include "transfer/RestartCommands.h"
#include "transfer/urlEncode.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// The receivers call their own web interfaces on themselves.
#define LOOPBACK_IP "127.0.0.1"
#define LOOPBACK_HOST "localhost"
#define WGET_QUIET " -q -O /dev/null"
// The URL's opening quote is closed by each command that uses it; the two "%s" take the encoded
// user and password in fillReloadCommands.
#define E1_URL "\"http://%s:%s@" LOOPBACK_HOST

namespace {

// Searched for as plain text in a pattern, and also used as the format that rewrites a parsed
// number for comparison.
constexpr const char *BOUQUET_NUMBER = "%02d";
// The userbouquet numbers the Enigma writers write, the upload sends and the list download
// fetches: 00 to 99, then 100 to 299.
constexpr int LAST_BOUQUET = USERBOUQUET_FILES - 1;
// A digit run longer than this is rejected before std::stoi, which keeps the conversion within
// int.
constexpr size_t BOUQUET_DIGITS_MAX = 3;

// Run without a question. Each "%%" becomes "%" when fillReloadCommands formats the line, and
// lines without "%s" ignore the user and password.
const T_Reload enigma2Reload = {
    false,
    "                  Channel List Reloading...",
    {"wget \"http://" LOOPBACK_IP "/web/message?text=Reload%%20Channel%%20List.&type=1&timeout=3\"" WGET_QUIET,
     "wget \"http://" LOOPBACK_IP "/web/servicelistreload?mode=0\"" WGET_QUIET,
     "wget \"http://" LOOPBACK_IP "/web/message?text=Channel%%20List%%20Reloaded!&type=2&timeout=10\"" WGET_QUIET,
     "exit"}};

const T_Reload enigma1Reload = {
    false,
    "                  Channel List Reloading...",
    {"wget -P /var/bin/ " E1_URL "/cgi-bin/xmessage?caption=Loading%%20..&body=Reload%%20Channel%%20List.&timeout=10\"" WGET_QUIET,
     "wget -P /var/bin/ " E1_URL "/cgi-bin/reloadNetworks\"" WGET_QUIET,
     "wget -P /var/tuxbox/config/enigma/ " E1_URL "/cgi-bin/reloadSettings\"" WGET_QUIET,
     "wget -P /var/tuxbox/config/enigma/ " E1_URL "/cgi-bin/reloadUserBouquets\"" WGET_QUIET,
     "wget -P /var/bin/ " E1_URL "/cgi-bin/xmessage?caption=Press%%20EXIT&body=Channel%%20List%%20Reloaded!&timeout=10\"" WGET_QUIET,
     "exit"}};

const T_Reload neutrinoReload = {
    false,
    "                  Channel List Reloading...",
    {"pzapit -c",
     "wget http://" LOOPBACK_IP "/control/message?popup=\"Channel%%20List%%20Reloaded!\"" WGET_QUIET,
     "exit"}};

// askFirst true: reloadReceiver sends these only after the user answers yes.
const T_Reload azboxReboot = {true, "                         STB Rebooting...", {AZBOX_REBOOT_COMMAND, "exit"}};

const T_Reload otherReboot = {true, "                         STB Rebooting...", {REBOOT_COMMAND, "exit"}};

const std::vector<T_ReceiverFile> enigma2Defaults = {
    {"satellites.xml", nullptr},      {"terrestrial.xml", nullptr},           {"blacklist", nullptr},
    {"bouquets.radio", nullptr},      {"bouquets.tv", nullptr},               {"lamedb", nullptr},
    {"userbouquet.dbe%02d.tv", nullptr}, {"userbouquet.dbe%02d.radio", nullptr}};

// Keys end with "/" and must equal the configured path exactly; every entry has a non-null reload.
const T_ReceiverFolder receiverFolders[] = {
    {"/DISK2/",
     {{"all_channel.dat", nullptr}, {"antenna_list.dat", nullptr}, {"DVBS.dat", nullptr}, {"DVBTa.dat", nullptr}},
     &azboxReboot},
    {"/etc/enigma2/",
     {{"satellites.xml", "/etc/tuxbox/"},
      {"terrestrial.xml", "/etc/tuxbox/"},
      {"blacklist", nullptr},
      {"bouquets.radio", nullptr},
      {"bouquets.tv", nullptr},
      {"lamedb", nullptr},
      {"userbouquet.dbe%02d.tv", nullptr},
      {"userbouquet.dbe%02d.radio", nullptr}},
     &enigma2Reload},
    {"/var/usr/local/share/enigma2/defaults/", enigma2Defaults, &enigma2Reload},
    {"/var/tuxbox/config/zapit/",
     {{"satellites.xml", "/var/tuxbox/config/"},
      {"bouquets.xml", nullptr},
      {"services.xml", nullptr},
      {"ubouquets.xml", nullptr}},
     &neutrinoReload},
    {"/var/tuxbox/config/enigma/",
     {{"satellites.xml", "/var/etc/"},
      {"bouquets", nullptr},
      {"services", nullptr},
      {"services.locked", nullptr},
      {"userbouquets.radio.epl", nullptr},
      {"userbouquets.tv.epl", nullptr},
      {"terrestrial.xml", "/var/etc/"},
      {"userbouquet.dbe%02d.tv", nullptr},
      {"userbouquet.dbe%02d.radio", nullptr}},
     &enigma1Reload},
};

// The name itself, or the format's text around "%02d" with a bouquet number from 0 to LAST_BOUQUET
// in its place, written as "%02d" writes it (so "05" and "150", never "5" or "099").
bool matchesName(const std::string &pattern, const std::string &name) {
  size_t at = pattern.find(BOUQUET_NUMBER);
  if (at == std::string::npos) return name == pattern;
  const std::string prefix = pattern.substr(0, at);
  const std::string suffix = pattern.substr(at + std::strlen(BOUQUET_NUMBER));
  // The "<=" demands at least one digit between prefix and suffix.
  if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  // For "userbouquet.dbe%02d.tv" and "userbouquet.dbe05.tv" the digits are "05": stoi gives 5,
  // "%02d" writes "05", and the two are equal, so it matches. "dbe5" writes back "05" and "dbe099"
  // writes "99", so neither matches.
  const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  if (digits.size() > BOUQUET_DIGITS_MAX || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  const int number = std::stoi(digits);
  char written[BOUQUET_DIGITS_MAX + 1];
  std::snprintf(written, sizeof written, BOUQUET_NUMBER, number);
  return number <= LAST_BOUQUET && digits == written;
}

} // namespace

const T_ReceiverFolder *findReceiverFolder(const std::string &folder) {
  for (const T_ReceiverFolder &f : receiverFolders)
    if (folder == f.folder) return &f;
  return nullptr;
}

bool receiverRemotePath(const T_ReceiverFolder &folder, const std::string &name, std::string &remote) {
  for (const T_ReceiverFile &file : folder.files) {
    if (matchesName(file.name, name)) {
      // The first matching entry wins: "satellites.xml" in "/etc/enigma2/" goes to
      // "/etc/tuxbox/satellites.xml", and "lamedb" goes to "/etc/enigma2/lamedb".
      remote = std::string(file.remoteDir ? file.remoteDir : folder.folder) + name;
      return true;
    }
  }
  return false;
}

bool isKnownListName(const std::string &name) {
  for (const T_ReceiverFolder &folder : receiverFolders)
    for (const T_ReceiverFile &file : folder.files)
      if (matchesName(file.name, name)) return true;
  return false;
}

// Keeps the first appearance of each folder, so "/var/tuxbox/config/enigma/" gives "/var/etc/"
// once though two files name it.
std::vector<std::string> receiverSecondFolders(const T_ReceiverFolder &folder) {
  std::vector<std::string> folders;
  for (const T_ReceiverFile &file : folder.files)
    if (file.remoteDir && std::find(folders.begin(), folders.end(), file.remoteDir) == folders.end())
      folders.push_back(file.remoteDir);
  return folders;
}

// Null picks the plain reboot, which asks first.
const T_Reload &receiverReload(const T_ReceiverFolder *folder) { return folder ? *folder->reload : otherReboot; }

bool fillReloadCommands(const T_Reload &reload, T_FtpJob &job) {
  const std::string user = urlEncode(job.strUsername);
  const std::string password = urlEncode(job.strPassword);
  job.cmdIndex = 0;
  for (const char *command : reload.commands) {
    // A command beyond FTPJOB_CMD_MAX counts as a length of -1 and fails like an overlong line.
    int length = job.cmdIndex < FTPJOB_CMD_MAX
                     ? std::snprintf(job.cmd[job.cmdIndex], FTPJOB_CMD_LEN, command, user.c_str(), password.c_str())
                     : -1;
    if (length < 0 || length >= FTPJOB_CMD_LEN) {
      // A partly filled list is cleared, so none of it can run; on success cmdIndex is the number
      // of commands.
      job.cmdIndex = 0;
      return false;
    }
    ++job.cmdIndex;
  }
  return true;
}
