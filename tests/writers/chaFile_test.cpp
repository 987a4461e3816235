// The ".cha" container of the ST-4HD, ST-5HD, S-1HD and Opticum TS 9600 lists: golden files of the
// sample, the header and the entries read back field by field, the CRC-32 against zlib's, and
// the sizes and counts that hold for any list.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "core/codes.h"
#include "core/langTexts.h"
#include "tests/writers/chaReader.h"
#include "tests/writers/chaSample.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/hexDump.h"
#include "tests/writers/readField.h"
#include "tests/writers/sampleList.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t HEADER = 32;
constexpr size_t ST_CHANNEL_FILE = 300004, OPTICUM_CHANNEL_FILE = 250004;

std::vector<uint8_t> built(int format) { return chaBytes(buildFiles(format)); }

// The data of the entry with this index; a test failure when there is none.
std::span<const uint8_t> entryData(const std::vector<ChaEntry> &entries, uint32_t index) {
  for (const ChaEntry &e : entries)
    if (e.index == index) return e.data;
  ADD_FAILURE() << "no entry " << index;
  return {};
}

class ChaFile : public testing::Test {
protected:
  void SetUp() override {
    fillChaSample();
    cfgParam.list = LIST_BOU_AS_CH;
  }
};

// The binary sample: sixteen satellites and the DVB-T zone, eleven transponders and four of the
// zone, nineteen channels with a fake one before each run but the first, ten favourite groups of
// which the file holds eight. The golden files are the files' `hexdump -C`, checked by hand.
TEST_F(ChaFile, GoldenFilesOfTheSample) {
  for (const auto &[format, golden] : {std::pair{FMT_ST5HD, "cha-st5hd.hexdump"}, {FMT_OPTICUM9600, "cha-opticum.hexdump"}}) {
    const std::vector<uint8_t> file = built(format);
    expectGolden(golden, hexDump(std::string(file.begin(), file.end())));
  }
}

struct Model {
  int format;
  std::array<uint8_t, 3> modelBytes;
  size_t channelFile;
};
constexpr Model MODELS[] = {
    {FMT_ST4HD, {0x05, 0x12, 0x54}, ST_CHANNEL_FILE},
    {FMT_ST5HD, {0x03, 0x12, 0x53}, ST_CHANNEL_FILE},
    {FMT_S1HD, {0x07, 0x12, 0x14}, ST_CHANNEL_FILE},
    {FMT_OPTICUM9600, {0x03, 0x06, 0x73}, OPTICUM_CHANNEL_FILE},
};

// Every header field and every entry's index, length and path, for each model; the CRC-32 is
// zlib's of the bytes after the header.
TEST_F(ChaFile, HeaderAndEntriesReadBack) {
  const fs::path dir = fs::temp_directory_path() / ("ov_cha_" + std::to_string(getpid()));
  fs::create_directories(dir);
  for (const Model &m : MODELS) {
    SCOPED_TRACE(m.format);
    const std::vector<uint8_t> file = built(m.format);
    ASSERT_GT(file.size(), HEADER);
    EXPECT_EQ(readField(file, 0, 1, LE), 0x01u);
    EXPECT_TRUE(isFill(file, 1, 7, 0x00));
    EXPECT_EQ(readField(file, 8, 3, BE), uint64_t(m.modelBytes[0] << 16 | m.modelBytes[1] << 8 | m.modelBytes[2]));
    EXPECT_EQ(readField(file, 11, 5, BE), 0x0784903201u);
    EXPECT_EQ(readField(file, 16, 4, LE), file.size() - HEADER);
    EXPECT_TRUE(isFill(file, 20, 4, 0x00));
    EXPECT_EQ(readField(file, 28, 4, LE), 1u);

    const fs::path path = dir / "list.cha";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(file.data()), std::streamsize(file.size()));
    const long long crc = zlibCrc32(path, HEADER);
    ASSERT_GE(crc, 0) << "/usr/bin/python3 with zlib";
    EXPECT_EQ(readField(file, 24, 4, LE), uint64_t(crc));

    const std::vector<ChaEntry> entries = chaEntries(file);
    const struct {
      const char *path;
      size_t length;
    } expected[] = {
        {"/stb/data/config.dat", 32},
        {"/stb/data/ch.dat", m.channelFile},
        {"/stb/data/provider.dat", 4 + 24 * 4},   // Rai, Sky Italia, Yes & No, the unnamed DVB-T
        {"/stb/data/favdata.dat", 8224},
        {"/stb/data/sat.dat", 4 + 40 * 16},       // the zone left out
        {"/stb/data/tp.dat", 4 + 12 * 11},        // the zone's four left out
    };
    ASSERT_EQ(entries.size(), std::size(expected));
    for (uint32_t i = 0; i < entries.size(); i++) {
      EXPECT_EQ(entries[i].index, i);
      EXPECT_EQ(entries[i].path, expected[i].path);
      EXPECT_TRUE(isFill(file, entries[i].offset - 40 + entries[i].path.size(), 40 - entries[i].path.size(), 0x00));
      EXPECT_EQ(entries[i].length, expected[i].length) << expected[i].path;
    }
    // The counts at the head of the files agree with their lengths.
    EXPECT_EQ(readField(entryData(entries, 1), 0, 4, LE), 19u);
    EXPECT_EQ(readField(entryData(entries, 2), 0, 4, LE), 4u);
    EXPECT_EQ(readField(entryData(entries, 4), 0, 4, LE), 16u);
    EXPECT_EQ(readField(entryData(entries, 5), 0, 4, LE), 11u);
  }
  fs::remove_all(dir);
}

TEST_F(ChaFile, SettingsFileOfEachModel) {
  // The receivers' fixed settings files: the ST models' and the Opticum's.
  const std::vector<uint8_t> st = {0x84, 0x90, 0x32, 0x01, 0x3E, 0x01, 0x7C, 0x60, 0xE7, 0x80, 0x73,
                                   0x08, 0x00, 0x00, 0x80, 0x08, 0xE8, 0x13, 0x00, 0x00, 0x00, 0x00,
                                   0x00, 0xB0, 0x10, 0x00, 0x00, 0x02, 0x61, 0x00, 0x00, 0x1C};
  const std::vector<uint8_t> opticum = {0x84, 0x90, 0x32, 0x01, 0x00, 0x00, 0x34, 0x00, 0xE7, 0xC9, 0x73,
                                        0x08, 0x08, 0x2E, 0x88, 0x08, 0x08, 0x00, 0x00, 0x00, 0x5D, 0x90,
                                        0x1C, 0xA0, 0x11, 0x00, 0x00, 0x00, 0x80, 0x01, 0x00, 0x1C};
  for (const Model &m : MODELS) {
    const std::vector<uint8_t> file = built(m.format);
    const std::span<const uint8_t> settings = entryData(chaEntries(file), 0);
    EXPECT_EQ(std::vector<uint8_t>(settings.begin(), settings.end()), m.format == FMT_OPTICUM9600 ? opticum : st)
        << m.format;
  }
}

// The three Mediabox models write one body; their files differ in the model bytes alone.
TEST_F(ChaFile, MediaboxModelsDifferInTheModelBytesAlone) {
  const std::vector<uint8_t> st5 = built(FMT_ST5HD);
  ASSERT_GT(st5.size(), HEADER);
  for (int format : {FMT_ST4HD, FMT_S1HD}) {
    std::vector<uint8_t> other = built(format);
    ASSERT_EQ(other.size(), st5.size());
    std::copy(st5.begin() + 8, st5.begin() + 11, other.begin() + 8);
    EXPECT_TRUE(other == st5) << format;
  }
}

// From one list of at most 5000 channels the Opticum file and the ST-5HD file differ only in the
// header, the settings file, the channel entry's length and the size of the channel file.
TEST_F(ChaFile, OpticumDiffersFromSt5hdOnlyWhereItsModelDoes) {
  const std::vector<uint8_t> st5 = built(FMT_ST5HD), opticum = built(FMT_OPTICUM9600);
  const std::vector<ChaEntry> a = chaEntries(st5), b = chaEntries(opticum);
  ASSERT_EQ(a.size(), 6u);
  ASSERT_EQ(b.size(), 6u);
  ASSERT_EQ(a[1].data.size(), ST_CHANNEL_FILE);
  ASSERT_EQ(b[1].data.size(), OPTICUM_CHANNEL_FILE);
  for (uint32_t i = 2; i < 6; i++)
    EXPECT_TRUE(std::equal(a[i].data.begin(), a[i].data.end(), b[i].data.begin(), b[i].data.end())) << i;
  const size_t records = 4 + 19 * 48;
  EXPECT_TRUE(std::equal(a[1].data.begin(), a[1].data.begin() + records, b[1].data.begin()));
  EXPECT_TRUE(isFill(a[1].data, records, 288004 - records, 0x00));
  EXPECT_TRUE(isFill(b[1].data, records, 240004 - records, 0x00));
  EXPECT_TRUE(std::equal(a[1].data.begin() + 288004, a[1].data.begin() + 288004 + 10000, b[1].data.begin() + 240004,
                         b[1].data.end()));
  EXPECT_TRUE(isFill(a[1].data, 298004, 2000, 0x00));
}

// A list without channels and favourite groups still has all six entries: the channel file at
// its full size with the count 0, an empty provider file, eight placeholder groups.
TEST_F(ChaFile, EmptyListGivesAllSixEntries) {
  clearList();
  addSat(SATTYPE_SAT, 130, 130, "Hot Bird", "13.0E", 130);
  for (const Model &m : MODELS) {
    const std::vector<uint8_t> file = built(m.format);
    const std::vector<ChaEntry> entries = chaEntries(file);
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[1].length, m.channelFile);
    EXPECT_TRUE(isFill(entries[1].data, 0, m.channelFile, 0x00));
    EXPECT_EQ(entries[2].length, 4u);
    EXPECT_EQ(readField(entries[2].data, 0, 4, LE), 0u);
    ASSERT_EQ(entries[3].length, 8224u);
    for (int block = 0; block < 8; block++) {
      EXPECT_EQ(readField(entries[3].data, 1028 * block, 4, LE), 0u);
      EXPECT_EQ(readText(entries[3].data, 1028 * block + 4, 24), "FAV 0" + std::to_string(block + 1));
      EXPECT_TRUE(isFill(entries[3].data, 1028 * block + 4 + 6, 18 + 1000, 0x00));
    }
    EXPECT_EQ(entries[4].length, 44u);
    EXPECT_EQ(entries[5].length, 4u);
    EXPECT_EQ(readField(file, 16, 4, LE), file.size() - HEADER);
  }
}

}  // namespace
