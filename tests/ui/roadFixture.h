// The whole road of one request through the real main window: the test database behind the
// download, a loopback FTP server and telnet peer standing for the receiver, and a connection of
// the test's own for counting what the server holds.
#pragma once
#include <gtest/gtest.h>
#include <mysql.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/listTables.h"
#include "mainWindowFixture.h"
#include "tests/platform/ftp_server.h"
#include "tests/readFile.h"
#include "tests/transfer/telnet_peer.h"

inline const char *env(const char *name) {
  const char *v = std::getenv(name);
  return v ? v : "";
}

// Our own connection to the test database, for the counts the download must match.
class Sql {
 public:
  Sql();
  ~Sql();
  long long count(const std::string &sql);

 private:
  MYSQL *db = nullptr;
};

// The receiver on loopback: its FTP tree holds the folders of the list families, and the
// transfer jobs of this process reach it and its telnet shell through the port overrides.
struct Receiver {
  Receiver();
  FtpServerProcess ftp;
  TelnetPeer telnet{TelnetPeer::Mode::ShortGreeting};
  // Every regular file of the receiver's tree with its content.
  std::map<std::string, std::string> files() const;
};

// Fills the FTP page with the loopback receiver's login and folder, presses "PC => STB" and waits
// for the button and the telnet session.
void uploadTo(MainWindow &w, Receiver &receiver, const std::string &receiverFolder);

// The main window with filters that admit every row of the chosen satellites and the
// application configuration brought up to date from the server.
struct RoadWindow : MainWindow {
  // args and startBox: a command-line mode, as MainWindow takes it.
  explicit RoadWindow(const CfgKeys &extra = {}, const std::vector<std::string> &args = {"ostravell"},
                      const char *startBox = nullptr);

  // Ticks the satellite SATID on the first page.
  void tick(int satId);
  // "Download Data" and the wait for its end as the page shows it; the closing box has ICON.
  void download(UINT icon = MB_ICONINFORMATION);
  // The preview of the button, every node depth first.
  std::vector<uitest::TreeRow> preview(const CppCntrl &button);
  void expandAll();
  // "Generate File" into a folder chosen in the dialog; the list folder the job made.
  std::filesystem::path generate(int format, const std::string &into);
  // "Generate File" of a file writer, saved as path.
  void generateFile(int format, const std::string &path);
  // "Generate File" with the format's dialogs scripted by the caller; waits for the success box.
  void generateScripted(int format);
  void upload(Receiver &receiver, const std::string &receiverFolder) { uploadTo(*this, receiver, receiverFolder); }
};

// A folder of its own for the written list, removed with everything in it.
struct TempFolder {
  TempFolder();
  ~TempFolder();
  std::string path;
};

// The chDB index at the end of a channel node's text ("[00FF]"; "[00FF-0003]" gives 0x00FF).
int nodeRecord(const std::string &text);
// The image of a channel node by the record's type, definition and coding.
int channelImage(const T_dbChItem &ch);
// The service ids of a userbouquet's channel entries, in order.
std::vector<unsigned> bouquetSids(const std::string &userbouquet, const char *entryPrefix);
// The chDB records that are not fake channels.
int realChannels();
// Whether the strict XML parser accepts the file.
bool xmlAccepted(const std::filesystem::path &file);
// The userbouquet file of the folder whose first line is "#NAME NAME".
std::filesystem::path userbouquetNamed(const std::filesystem::path &folder, const std::string &name);
