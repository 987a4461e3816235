#include "tests/writers/chaSample.h"

#include <gtest/gtest.h>

#include "core/codes.h"
#include "tests/writers/binarySample.h"
#include "tests/writers/sampleList.h"

void fillChaSample() {
  fillBinarySample(true);
  // The job refuses a positioner slot beyond the file's 6 bits before anything is built.
  for (int s = 1; s <= satDB.count; s++)
    if (satDB.item[s].posId > 63) satDB.item[s].posId = 63;
  // The providers of the bouquet keys 10 to 12; key 13 (DVB-T) has no included bouquet.
  bouIParam.count = 0;
  addBouquet(10, "Rai");
  addBouquet(11, "Sky Italia");
  addBouquet(12, "Yes & No Provider Long Name");
  addBouquet(99, "Not in the list");
}

std::vector<uint8_t> chaBytes(const FileSet &files) {
  const std::vector<const FileSet::Item *> built = files.files();
  EXPECT_EQ(built.size(), 1u);
  if (built.size() != 1) return {};
  const std::string_view bytes = built[0]->bytes.str();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}
