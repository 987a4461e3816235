// Every file of both Enigma folders for the sample list, byte for byte. The sample list
// (sampleList.cpp) says which case each record covers; the golden files were checked by hand.
//
// Changed since they were first checked:
// - e2/lamedb and e2/userbouquet.dbe01.tv: Enigma2 reads its names as UTF-8, so "Yes \xE9t\xE9" and
//   "Cin\xE9ma" are written "Yes \xC3\xA9t\xC3\xA9" and "Cin\xC3\xA9ma"; Enigma1 keeps single bytes.
// - e1/services: the Enigma1 loader reads a DVB-T line in another order than Enigma2, so its lines
//   read "t 506000000:5:5:0:3:4:4:2:2:0" (bandwidth fourth) where Enigma2 writes
//   "t 506000000:0:5:5:3:2:4:4:2:0".
#include <gtest/gtest.h>

#include "core/codes.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/sampleList.h"

namespace {

struct Folder {
  const char *dir;
  int format;
  std::vector<std::string> files;
};

const Folder folders[] = {
    {"e2", FMT_ENIGMA2,
     {"lamedb", "blacklist", "satellites.xml", "terrestrial.xml", "userbouquet.dbe00.tv",
      "userbouquet.dbe00.radio", "userbouquet.dbe01.tv", "userbouquet.dbe02.tv", "userbouquet.dbe01.radio",
      "userbouquet.dbe03.tv", "userbouquet.dbe02.radio", "userbouquet.dbe04.tv", "userbouquet.dbe05.tv",
      "userbouquet.dbe06.tv", "userbouquet.dbe03.radio", "userbouquet.dbe07.tv", "userbouquet.dbe04.radio", "bouquets.tv", "bouquets.radio"}},
    {"e1", FMT_ENIGMA1,
     {"services", "services.locked", "satellites.xml", "terrestrial.xml", "userbouquet.dbe00.tv",
      "userbouquet.dbe00.radio", "userbouquet.dbe01.tv", "userbouquet.dbe02.tv", "userbouquet.dbe01.radio",
      "userbouquet.dbe03.tv", "userbouquet.dbe02.radio", "userbouquet.dbe04.tv", "userbouquet.dbe05.tv",
      "userbouquet.dbe06.tv", "userbouquet.dbe03.radio", "userbouquet.dbe07.tv", "userbouquet.dbe04.radio", "bouquets", "userbouquets.tv.epl", "userbouquets.radio.epl"}},
};

void PrintTo(const Folder &f, std::ostream *os) { *os << f.dir; }

class EnigmaGolden : public testing::TestWithParam<Folder> {
protected:
  void SetUp() override {
    fillSampleList();
    cfgParam.e1Type = cfgParam.e2Type = CONTENT_FAV_BOU;
  }
};

TEST_P(EnigmaGolden, EveryFileMatchesItsGoldenFile) {
  const Folder &f = GetParam();
  // The form's prepare step repairs the transponder whose ids are both "0000" first.
  const FileSet files = buildFiles(f.format);
  EXPECT_EQ(fileNames(files), f.files);
  expectGoldenFiles(files, f.dir);
  EXPECT_TRUE(files.notes().empty());
}

INSTANTIATE_TEST_SUITE_P(Folders, EnigmaGolden, testing::ValuesIn(folders),
                         [](const auto &info) { return std::string(info.param.dir); });

}  // namespace
