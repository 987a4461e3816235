// One source for file names: every file a writer's form lists for a folder that the FTP page
// sends must be a file that the upload's receiver folder table takes, or the receiver would get
// a list whose index names files it never receives.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/codes.h"
#include "transfer/ReceiverFolders.h"
#include "writers/runWriter.h"

namespace {

// The files of the form that the upload would not send, as "folder name".
std::vector<std::string> notSent(const WriterForm &form) {
  std::vector<std::string> misses;
  const Folder *folder = std::get_if<Folder>(&form.destination);
  if (!folder) return misses;
  for (const char *receiverFolder : folder->receiverFolders) {
    const T_ReceiverFolder *table = findReceiverFolder(receiverFolder);
    for (const ListFile &file : form.files) {
      for (int k = 0; k < (file.numbered ? file.numbered : 1); k++) {
        char name[MAX_PATH];
        snprintf(name, sizeof name, file.name, k);
        std::string remote;
        if (!table || !receiverRemotePath(*table, name, remote)) misses.push_back(std::string(receiverFolder) + " " + name);
      }
    }
  }
  return misses;
}

TEST(UploadNames, EveryRegisteredWriterWritesOnlyWhatTheUploadSends) {
  ASSERT_FALSE(registeredWriters().empty());
  for (const WriterEntry &writer : registeredWriters()) {
    SCOPED_TRACE(testing::Message() << "format " << writer.format);
    EXPECT_EQ(notSent(*writer.form), std::vector<std::string>{});
  }
  // The writers of the families the upload sends name every receiver folder of their family.
  struct Family {
    int format;
    std::vector<std::string> folders;
  };
  const Family families[] = {{FMT_ENIGMA2, {"/etc/enigma2/", "/var/usr/local/share/enigma2/defaults/"}},
                             {FMT_ENIGMA1, {"/var/tuxbox/config/enigma/"}},
                             {FMT_NEUTRINO_API3, {"/var/tuxbox/config/zapit/"}},
                             {FMT_AZBOX_0A, {"/DISK2/"}},
                             {FMT_AZBOX_09, {"/DISK2/"}}};
  for (const Family &family : families) {
    SCOPED_TRACE(testing::Message() << "format " << family.format);
    const WriterForm *form = writerFormOf(family.format);
    ASSERT_NE(form, nullptr);
    const Folder *folder = std::get_if<Folder>(&form->destination);
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->handOver);
    EXPECT_EQ(std::vector<std::string>(folder->receiverFolders.begin(), folder->receiverFolders.end()), family.folders);
  }
}

TEST(UploadNames, ACheckThatCatchesAFileTheUploadLeaves) {
  const WriterForm form{.destination = Folder{.prefix = "KelvaroX", .receiverFolders = {"/etc/enigma2/"}},
                        .files = {{"lamedb"}, {"notes.txt"}, {"userbouquet.dbe%02d.tv", 301}}};
  EXPECT_EQ(notSent(form), (std::vector<std::string>{"/etc/enigma2/ notes.txt", "/etc/enigma2/ userbouquet.dbe300.tv"}));
  const WriterForm unmanaged{.destination = Folder{.prefix = "KelvaroX", .receiverFolders = {"/tmp/"}},
                             .files = {{"lamedb"}}};
  EXPECT_EQ(notSent(unmanaged), std::vector<std::string>{"/tmp/ lamedb"});
}

TEST(UploadNames, EveryFormatHasOneWriterAtMost) {
  std::vector<int> seen(FMT_COUNT, 0);
  for (const WriterEntry &writer : registeredWriters()) {
    ASSERT_GE(writer.format, 0);
    ASSERT_LT(writer.format, FMT_COUNT);
    EXPECT_EQ(++seen[size_t(writer.format)], 1) << "format " << writer.format << " registered twice";
    EXPECT_EQ(writerOfFormat(writer.format), writer.proc);
  }
}

}  // namespace
