// Every file of both Enigma folders for the sample list, byte for byte. The sample list
// (sampleList.cpp) says which case each record covers; the golden files were checked by hand.
#include <gtest/gtest.h>

#include "core/codes.h"
#include "tests/writers/enigmaSample.h"
#include "tests/writers/sampleList.h"
#include "writers/text/writeEnigma.h"

namespace {

struct Folder {
  const char *dir;
  const T_EnigmaForm *form;
  std::vector<std::string> files;
};

const Folder folders[] = {
    {"e2", &enigma2Form,
     {"lamedb", "blacklist", "satellites.xml", "terrestrial.xml", "userbouquet.dbe00.tv",
      "userbouquet.dbe00.radio", "userbouquet.dbe01.tv", "userbouquet.dbe02.tv", "userbouquet.dbe01.radio",
      "userbouquet.dbe03.tv", "userbouquet.dbe02.radio", "userbouquet.dbe04.tv", "userbouquet.dbe05.tv",
      "userbouquet.dbe06.tv", "userbouquet.dbe03.radio", "userbouquet.dbe07.tv", "userbouquet.dbe04.radio", "bouquets.tv", "bouquets.radio"}},
    {"e1", &enigma1Form,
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
    repairTransponderIds(tpDB);  // as the job does before building
  }
};

TEST_P(EnigmaGolden, EveryFileMatchesItsGoldenFile) {
  const Folder &f = GetParam();
  T_EnigmaList list = sampleEnigmaList(*f.form);
  MemorySink sink;
  ASSERT_TRUE(buildEnigmaFolder(list, CONTENT_FAV_BOU, sink));
  EXPECT_EQ(sink.order, f.files);
  for (const auto &[name, content] : sink.files) expectGolden(std::string(f.dir) + "/" + name, content);
  EXPECT_EQ(list.skippedCh, 0);
  EXPECT_EQ(list.skippedFav, 0);
}

INSTANTIATE_TEST_SUITE_P(Folders, EnigmaGolden, testing::ValuesIn(folders),
                         [](const auto &info) { return std::string(info.param.dir); });

}  // namespace
