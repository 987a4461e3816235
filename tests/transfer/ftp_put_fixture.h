// The upload job against a loopback receiver: the receiver fixture with the receiver families'
// folders, the list folder of a writer on the PC side, and what the upload tests share.
#pragma once
#include "tests/transfer/receiver_fixture.h"
#include "transfer/FtpPut.h"

#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace ftpput {

namespace fs = std::filesystem;

// The names of every receiver family's list files, and names that no family takes.
const char *const listFiles[] = {
    "all_channel.dat", "antenna_list.dat", "DVBS.dat", "DVBTa.dat",                         // AZbox
    "satellites.xml", "terrestrial.xml", "blacklist", "bouquets.radio", "bouquets.tv",     // Enigma2
    "lamedb", "userbouquet.dbe00.tv", "userbouquet.dbe01.radio",                           // Enigma1 and 2
    "bouquets.xml", "services.xml", "ubouquets.xml",                                        // Neutrino
    "bouquets", "services", "services.locked", "userbouquets.radio.epl", "userbouquets.tv.epl", // Enigma1
    "userbouquet.dbe299.tv",                                                                // Enigma1 and 2
    "Ostravell.log", "lamedb.log", "notes.log.txt", "userbouquet.dbe300.tv", "userbouquet.dbe5.tv"};

const char *const receiverTree[] = {"/DISK2",
                                    "/etc/enigma2",
                                    "/etc/tuxbox",
                                    "/var/usr/local/share/enigma2/defaults",
                                    "/var/tuxbox/config/zapit",
                                    "/var/tuxbox/config/enigma",
                                    "/var/etc",
                                    "/tmp"};

const std::string e2Closing = std::string(18, ' ') + "Channel List Reloading...";
const std::string rebootClosing = std::string(25, ' ') + "STB Rebooting...";
const std::vector<std::string> e2Commands = {
    "wget \"http://127.0.0.1/web/message?text=Reload%20Channel%20List.&type=1&timeout=3\" -q -O /dev/null",
    "wget \"http://127.0.0.1/web/servicelistreload?mode=0\" -q -O /dev/null",
    "wget \"http://127.0.0.1/web/message?text=Channel%20List%20Reloaded!&type=2&timeout=10\" -q -O /dev/null",
    "exit"};

inline std::string randomBytes(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char &b : bytes) b = static_cast<char>(random());
  return bytes;
}

class FtpPutTest : public ReceiverJobTest {
protected:
  void SetUp() override {
    ReceiverJobTest::SetUp();
    SetWindowText(ui.widget.hSettingsDir, local.c_str());
  }

  void startServer(int stopAfterStores = 0) {
    ReceiverJobTest::startServer(stopAfterStores);
    for (const char *d : receiverTree) fs::create_directories(server->path(d));
  }
  void writeListFolder() { writeListFolder(local, "new "); }
  void writeListFolder(const std::string &folder, const std::string &mark) {
    for (const char *name : listFiles) std::ofstream(folder + "/" + name) << mark << name;
    // A folder named like a list file is no list file.
    fs::create_directory(folder + "/userbouquet.dbe42.tv");
  }
  void expectButtonBackAndArrow() { ReceiverJobTest::expectButtonBackAndArrow(ui.widget.hFtpPut); }
  // The new files of the list folder, each named after the last part of its remote path.
  void writeLocal(const std::map<std::string, std::string> &files) {
    for (const auto &[remote, bytes] : files)
      std::ofstream(local + "/" + fs::path(remote).filename().string(), std::ios::binary) << bytes;
  }
};

} // namespace ftpput
