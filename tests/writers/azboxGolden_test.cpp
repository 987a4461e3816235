// The AZbox folders of the sample list (azboxSample.cpp says which case each record covers), for
// both generations, with the DVB-T zone and without it, byte for byte. The golden files are the
// files' `hexdump -C` (tests/writers/hexDump.h), checked by hand against the layouts.
#include <gtest/gtest.h>

#include <set>

#include "core/codes.h"
#include "tests/writers/azboxSample.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/hexDump.h"
#include "tests/writers/sampleList.h"

namespace {

struct Folder {
  const char *dir;
  int format;
  bool withZone;
  // The files whose golden dump lies in this folder; the others equal the zone folder's.
  std::vector<std::string> own;
};

const Folder folders[] = {
    {"azbox0A", FMT_AZBOX_0A, true, {"all_channel.dat", "DVBS.dat", "antenna_list.dat", "DVBTa.dat"}},
    {"azbox09", FMT_AZBOX_09, true, {"all_channel.dat", "DVBS.dat", "antenna_list.dat", "DVBTa.dat"}},
    {"azbox0A-noDvbt", FMT_AZBOX_0A, false, {"all_channel.dat"}},
    {"azbox09-noDvbt", FMT_AZBOX_09, false, {"all_channel.dat"}},
};

void PrintTo(const Folder &f, std::ostream *os) { *os << f.dir; }

class AzboxGolden : public testing::TestWithParam<Folder> {};

TEST_P(AzboxGolden, EveryFileMatchesItsGoldenDump) {
  const Folder &f = GetParam();
  fillAzboxSample(true);
  const FileSet zone = buildFiles(f.format);
  fillAzboxSample(f.withZone);
  const FileSet files = buildFiles(f.format);

  std::vector<std::string> expected = {"all_channel.dat", "DVBS.dat", "antenna_list.dat"};
  if (f.withZone) expected.push_back("DVBTa.dat");
  EXPECT_EQ(fileNames(files), expected);
  for (const std::string &name : fileNames(files)) {
    const std::string bytes = fileText(files, name);
    if (std::count(f.own.begin(), f.own.end(), name)) expectGolden(std::string(f.dir) + "/" + name + ".hexdump", hexDump(bytes));
    else EXPECT_EQ(bytes, fileText(zone, name)) << name << " does not depend on the zone";
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, AzboxGolden, testing::ValuesIn(folders), [](const auto &info) {
  std::string name = info.param.dir;
  std::erase(name, '-');
  return name;
});

}  // namespace
