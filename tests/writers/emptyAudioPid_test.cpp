// A track whose PID the server did not give (an empty or NULL apid) stays with its channel. Each
// text family writes it as the same list with a PID would be written, with that PID's item left
// out where the file gives the PID's digits as an item of their own, the attribute empty where
// every service element has it, and 0 where the file gives a number.
#include <gtest/gtest.h>

#include <string>

#include "core/codes.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/sampleList.h"

namespace {

// The first channel of the sample, "Rai 1", with one track: a PID no other field of the list
// holds, or none.
void sampleWithFirstTrack(const char *apid) {
  fillSampleList();
  T_dbChItem &ch = chDB.item[1];
  ch.audioCount = 1;
  listRecords::put(ch.audio[1].apid, apid);
  ch.audio[1].ac3 = 0;
}

size_t occurrences(const std::string &text, const std::string &piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) n++;
  return n;
}

TEST(EmptyAudioPid, EachFamilyLeavesThePidOutEmptyOrZero) {
  struct Family {
    int format;
    const char *file;
    std::string withPid, withoutPid;  // the piece of the channel's line
  };
  const Family families[] = {
      // The PID's digits: the item goes.
      {FMT_ENIGMA2, "lamedb", "c:010ABC,", ""},
      {FMT_ENIGMA1, "services", "c:010ABC,", ""},
      // An attribute of every service element: it stays, empty.
      {FMT_NEUTRINO_API3, "services.xml", " a=\"0ABC\"", " a=\"\""},
      // A number: 0.
      {FMT_DVBVIEWER, "channels.csv", "\t2748\t", "\t0\t"},
      {FMT_SPARK, "tv_prog.xml", "\"2748\"", "\"0\""},
      {FMT_NOKIA9701S, "", "2748", "0"},
      {FMT_EXPORT_TXT, "Canali-DB.txt", " 2748 ;", " 0 ;"},
  };
  for (const Family &f : families) {
    SCOPED_TRACE(f.format);
    sampleWithFirstTrack("0ABC");
    const FileSet withPid = buildFiles(f.format);
    sampleWithFirstTrack("");
    const FileSet withoutPid = buildFiles(f.format);
    const std::string name = *f.file ? f.file : fileNames(withPid).front();
    std::string expected = fileText(withPid, name);
    ASSERT_EQ(occurrences(expected, f.withPid), 1u) << expected;
    expected.replace(expected.find(f.withPid), f.withPid.size(), f.withoutPid);
    EXPECT_EQ(fileText(withoutPid, name), expected);
  }
}

}  // namespace
