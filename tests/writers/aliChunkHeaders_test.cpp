// The new chunk headers, the table leads and the length of the new defaultdb chunk.
#include <gtest/gtest.h>

#include "tests/writers/readField.h"
#include "writers/ali/aliChunks.h"

namespace {

// Only the date fields are set, with tm's offsets: the year counts from 1900 and the month from 0.
tm day(int y, int m, int d) {
  tm t{};
  t.tm_year = y - 1900, t.tm_mon = m - 1, t.tm_mday = d;
  return t;
}

// Joins byte runs in order, so expected headers can be written field by field.
Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes &p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

Bytes ascii(const std::string &s) { return Bytes(s.begin(), s.end()); }

TEST(AliChunkHeaders, TheDefaultdbHeaderOfAWriteALIRun) {
  ByteImage out;
  // The expected header is 128 bytes: 12 lead bytes, NCRC, a 16-byte name, a 16-byte version, the
  // date with 00, and 69 FF (12+4+16+16+11+69). 31312 lands as 00 7A 50 at bytes 5 to 7, and
  // 131072 as 02 00 00 at bytes 9 to 11, both 24-bit big-endian.
  putDefaultdbHeader(out, ALI_MODEL, 31312, 131072, day(2012, 3, 5));
  const Bytes expected = concat({{0x03, 0xFC, 0x01, 0x00, 0x00, 0x00, 0x7A, 0x50, 0x00, 0x02, 0x00, 0x00},
                                 ascii("NCRC"), ascii("defaultdb(PRC)"), {0x00, 0xFF},
                                 ascii("2.0"), {0x00}, Bytes(12, 0xFF),
                                 ascii("2012-03-05"), {0x00}, Bytes(69, 0xFF)});
  EXPECT_EQ(finishedBytes(out), expected);
}

TEST(AliChunkHeaders, TheUserdbHeaderKeepsItsLengthPerModel) {
  struct Case {
    const AliModel *model;
    std::string name, version;
  };
  const Case cases[] = {{&ALI_MODEL, "userdb", "2.0"},
                        {&ALI_DTT_MODEL, "userdb(64+64)", "1.0.1"},
                        {&FERGUS120_MODEL, "userdb(64+64)", "2.2"},
                        {&GM776_MODEL, "userdb", "2.4"}};
  for (const Case &c : cases) {
    AliChunks chunks{};
    // 16*65536+112 is 0x100070, which appears as 10 00 70 at bytes 5 to 7 of every expected
    // header.
    chunks.udbOldLength = 16 * 65536 + 112;
    ByteImage out;
    putUserdbHeader(out, *c.model, chunks, day(2026, 12, 14));
    Bytes name = ascii(c.name), version = ascii(c.version);
    name.push_back(0), version.push_back(0);
    // Each text gets one 00, then FF up to 16 bytes; for example "2.0" becomes 32 2E 30 00
    // followed by twelve FF.
    name.resize(16, 0xFF), version.resize(16, 0xFF);
    const Bytes expected = concat({{0x04, 0xFB, 0x01, 0x00, 0x00, 0x10, 0x00, 0x70, 0x00, 0x00, 0x00, 0x00},
                                   ascii("NCRC"), name, version, ascii("2026-12-14"), {0x00}, Bytes(69, 0xFF)});
    EXPECT_EQ(finishedBytes(out), expected) << c.model->udbVersion;
  }
  ByteImage ddb;
  putDefaultdbHeader(ddb, GM776_MODEL, 1, 2, day(2026, 1, 2));
  const Bytes header = finishedBytes(ddb);
  // Bytes 32 to 35 are the version field, after the 12 lead bytes, NCRC and the 16-byte name.
  // GM776_MODEL writes "2.4" there, the same as in its userdb header.
  EXPECT_EQ(Bytes(header.begin() + 32, header.begin() + 36), (Bytes{'2', '.', '4', 0}));
}

TEST(AliChunkHeaders, ATableLeadIsBigEndian) {
  ByteImage out;
  // A lead is 16 bytes: the table's byte, 00, the two values as 24-bit big-endian, then 9 fill
  // bytes (00 unless a fill is given). 582 and 608 become 00 02 46 and 00 02 60.
  putTableLead(out, ALITBL_DB, 0x1230, 0x1240);
  putTableLead(out, ALITBL_FAVNAMES, 582, 608, 0xFF);
  EXPECT_EQ(finishedBytes(out), concat({{0x01, 0x00, 0x12, 0x30, 0x00, 0x12, 0x40}, Bytes(9, 0x00),
                                {0x02, 0x00, 0x02, 0x46, 0x00, 0x02, 0x60}, Bytes(9, 0xFF)}));
}

TEST(AliChunkHeaders, TheDefaultdbLengthFollowsEachModelsTables) {
  for (uint32_t end : {10u, 16u, 31u, 0x7A0Fu}) {
    // The end is rounded down to whole 16-byte units: 10 gives 0, 31 gives 1, and 0x7A0F gives
    // 0x7A0. With 31, 2288 and 200 the result is (1+1800)*16 = 28816.
    const uint32_t e = end / 16;
    EXPECT_EQ(defaultdbLength(end, 2288, 200), (e + 1800) * 16) << "WriteALI, default block";
    EXPECT_EQ(defaultdbLength(end, 1872, 200), (e + 1774) * 16) << "WriteALI_DTT 4 MiB, default block";
    // The third argument 300, instead of 200, adds 12800 bytes on top of the 200 case.
    EXPECT_EQ(defaultdbLength(end, 3072, 300), (e + 1774) * 16 + 12800 + 1200) << "WriteALI_DTT 8 MiB";
    EXPECT_EQ(defaultdbLength(end, 3712, 200), (e + 1889) * 16) << "WriteFergus120";
    EXPECT_EQ(defaultdbLength(end, 2504, 200), 16 * (e + 2) + 28984) << "WriteGM776";
    EXPECT_EQ(defaultdbLength(end, 2320, 200), 16 * e + 26512 + 2320) << "a carried-over block";
    // Again 300 adds exactly 12800 over the same call with 200.
    EXPECT_EQ(defaultdbLength(end, 2320, 300), 16 * e + 26512 + 2320 + 12800);
  }
}

}  // namespace
