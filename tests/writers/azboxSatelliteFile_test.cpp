// The satellite and terrestrial files of the sample list read back field by field: the header,
// a satellite entry, a transponder entry, the area entry and a multiplex.
#include <gtest/gtest.h>

#include "core/codes.h"
#include "tests/writers/azboxFixture.h"
#include "tests/writers/azboxSample.h"

namespace {

constexpr size_t ENTRY = 124, TP = 36, FIRST_ENTRY = 128;

// The offsets of the satellite entries, found from the transponder counts they carry.
std::vector<size_t> entries(const std::vector<uint8_t> &file) {
  std::vector<size_t> at;
  for (size_t pos = FIRST_ENTRY; pos + ENTRY <= file.size(); pos += ENTRY + TP * le(file, pos + 76, 2)) at.push_back(pos);
  return at;
}

class AzboxSatelliteFile : public testing::TestWithParam<const AzboxGeneration *> {
protected:
  void SetUp() override {
    fillAzboxSample(true);
    f = buildAzbox(*GetParam());
  }
  AzboxFolder f;
};

TEST_P(AzboxSatelliteFile, HeaderSatelliteAndTransponder) {
  const auto &b = f.satellite;
  EXPECT_EQ(le(b, 0, 2), 13u) << "every list satellite but the zone";
  EXPECT_EQ(bytesAt(b, 2, 98), std::vector<uint8_t>(98, 0));
  EXPECT_EQ(bytesAt(b, 100, 28), (std::vector<uint8_t>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  const std::vector<size_t> at = entries(b);
  ASSERT_EQ(at.size(), 13u);
  EXPECT_EQ(at.back() + ENTRY, b.size()) << "nothing follows the last entry";

  // Hot Bird with its four transponders.
  const size_t hotBird = at[0];
  EXPECT_EQ(le(b, hotBird + 8, 1), 130u);
  EXPECT_EQ(text(b, hotBird + 9, 64), "Hot Bird");
  EXPECT_EQ(bytesAt(b, hotBird + 73, 3), std::vector<uint8_t>(3, 0));
  EXPECT_EQ(le(b, hotBird + 76, 4), 4u);
  EXPECT_EQ(bytesAt(b, hotBird + 88, 36),
            (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 130, 0, 0, 0, 0, 0, 0, 0,
                                  GetParam()->satelliteFlag, 0, 0, 0, 0, 0, 0, 0}));

  // Its second transponder: 11495 MHz horizontal, 22000 kS/s, FEC 1/2, pilot 2, DVB-S2 8PSK.
  EXPECT_EQ(bytesAt(b, hotBird + ENTRY + TP + 8, 28),
            (std::vector<uint8_t>{0x58, 0x66, 0xAF, 0x00, 0x01, 0x00, 0x56, 0x04, 2, 0, 0, 0, 0x80, 0xB1, 0x4F, 0x01,
                                  1, 0, 0, 2, 130, 0, 0, 0, 0, 1, 2, 0}));

  // Positions: 4.0 W, 180.0 E (stays east), 1.0 W; a name of Latin-1 bytes.
  EXPECT_EQ(le(b, at[2] + 108, 4), uint32_t(-40));
  EXPECT_EQ(le(b, at[3] + 108, 4), 1800u);
  EXPECT_EQ(le(b, at[4] + 108, 4), uint32_t(-10));
  EXPECT_EQ(le(b, at[2] + ENTRY + 28, 4), uint32_t(-40)) << "the transponder repeats its satellite's position";
  EXPECT_EQ(text(b, at[1] + 9, 64), "Astra \xE9toil\xE9");
}

TEST_P(AzboxSatelliteFile, AreaAndMultiplex) {
  const auto &b = f.terrestrial;
  ASSERT_EQ(b.size(), 128u + ENTRY + 4 * TP);
  EXPECT_EQ(le(b, 0, 2), 1u);
  EXPECT_EQ(le(b, 100, 1), 4u);
  EXPECT_EQ(le(b, 120, 1), 6u);
  EXPECT_EQ(bytesAt(b, 128 + 8, 1), std::vector<uint8_t>{0xF2});
  EXPECT_EQ(text(b, 128 + 9, 64), "DVB-T Citt\xE0");
  EXPECT_EQ(le(b, 128 + 76, 4), 4u);
  EXPECT_EQ(bytesAt(b, 128 + 88, 36), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                           0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0}));
  // The second multiplex: 506.0 MHz, channel 25, 7 MHz.
  EXPECT_EQ(bytesAt(b, 252 + TP + 8, 28), (std::vector<uint8_t>{0x90, 0xB8, 0x07, 0x00, 0xD4, 0x22, 0x1C, 0x0A, 4, 0, 0,
                                                               0, 25, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Generations, AzboxSatelliteFile, testing::Values(&AZBOX_0A, &AZBOX_09),
                         [](const auto &info) { return info.param->nodes == NODES_0A ? "0A" : "09"; });

}  // namespace
