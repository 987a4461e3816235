// The channel file of the sample list read back field by field: the header, one record of each
// name table, reference records of every list, and nodes of each kind; then the whole node dump
// walked from its root.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/codes.h"
#include "tests/writers/azboxFixture.h"
#include "tests/writers/azboxSample.h"
#include "tests/writers/sampleList.h"

namespace {

// Each name table is its count of records at 104 bytes each, plus a 2-byte count just before the
// next table. The bouquet table holds (208014 − 12 − 2) / 104 = 2000 records, the categories and
// nations 300, the groups 50. The 12-byte separator ends at 275632, where the all-channel list
// begins.
constexpr size_t CATEGORIES_AT = 208014, NATIONS_AT = 239216, GROUPS_AT = 270418, SEPARATOR_AT = 275620;
constexpr size_t NAME = 6;  // the name inside a name record

// The string is built with an explicit length at its use, so its embedded NULs are kept as bytes.
std::vector<uint8_t> bytesOf(const std::string &s) { return {s.begin(), s.end()}; }

class AzboxChannelFile : public testing::TestWithParam<const AzboxGeneration *> {
protected:
  // The sample is filled with the DVB-T zone. An ASSERT that fails here stops the test before its
  // body reads a dump that could not be walked.
  void SetUp() override {
    fillAzboxSample(true);
    gen = GetParam();
    f = buildAzbox(*gen);
    walk = walkNodes(*gen, f.channel);
    ASSERT_TRUE(walk.faults.empty()) << testing::PrintToString(walk.faults);
  }
  // The service node that a reference record names.
  const WalkedService &serviceOf(size_t recordAt) {
    // This is returned when the address is not a walked service node. Each field then has its
    // default value, and the failed EXPECT reports the record.
    static const WalkedService none{};
    // The 4 bytes at offset 20 of a reference record are a node address, which is the key of
    // walk.serviceAt.
    auto it = walk.serviceAt.find(le(f.channel, recordAt + 20, 4));
    EXPECT_NE(it, walk.serviceAt.end()) << "record at " << recordAt;
    return it == walk.serviceAt.end() ? none : it->second;
  }
  const AzboxGeneration *gen;
  AzboxFolder f;
  NodeWalk walk;
};

TEST_P(AzboxChannelFile, HeaderAndNameTables) {
  const auto &b = f.channel;
  // Byte 0 is the generation's version byte. The other 11 header bytes are the same for both
  // generations.
  EXPECT_EQ(bytesAt(b, 0, 12), (std::vector<uint8_t>{gen->version, 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0x00, 0x01, 0x01, 0, 0, 0}));

  // The first bouquet carries the credit behind its name; its length byte counts the name alone.
  EXPECT_EQ(le(b, 12, 2), 0u);
  EXPECT_EQ(le(b, 14, 2), 10u);
  EXPECT_EQ(le(b, 16, 1), 3u);
  // The 33-character literal cut to 32 gives "Rai", four NULs, then the credit text. The length
  // byte at 16 says 3.
  EXPECT_EQ(bytesAt(b, 12 + NAME, 32), bytesOf(std::string("Rai\0\0\0\0Ostravell by Kelvaro Team\0", 33).substr(0, 32)));
  // A name cut by its table's field (31 characters) keeps that length.
  EXPECT_EQ(le(b, 12 + NAME_RECORD + 4, 1), 31u);
  EXPECT_EQ(text(b, 12 + NAME_RECORD + NAME, 98), "Sky Italia Bouquet with a long ");
  // Record index 4 is empty, which agrees with the count of 4 stored just before the category
  // table.
  EXPECT_EQ(bytesAt(b, 12 + 4 * NAME_RECORD, NAME_RECORD), std::vector<uint8_t>(NAME_RECORD, 0)) << "an empty slot";
  EXPECT_EQ(le(b, CATEGORIES_AT - 2, 2), 4u);

  EXPECT_EQ(le(b, CATEGORIES_AT + 2, 2), 0u);
  EXPECT_EQ(text(b, CATEGORIES_AT + NAME, 98), "Unknown");
  EXPECT_EQ(le(b, CATEGORIES_AT + NAME_RECORD + 2, 2), 2u);
  EXPECT_EQ(le(b, NATIONS_AT - 2, 2), 3u);

  EXPECT_EQ(le(b, NATIONS_AT + 2 * NAME_RECORD + 2, 2), 3u);
  EXPECT_EQ(le(b, NATIONS_AT + 2 * NAME_RECORD + 4, 1), 6u);
  // The literal is split in two so that the hex escape ends at F1 and does not take in the 'a'.
  // The name is one Latin-1 byte per character, which gives the length 6 checked above.
  EXPECT_EQ(text(b, NATIONS_AT + 2 * NAME_RECORD + NAME, 98), "Espa\xF1" "a");
  EXPECT_EQ(le(b, GROUPS_AT - 2, 2), 3u);

  EXPECT_EQ(le(b, GROUPS_AT + NAME_RECORD + 2, 2), 7u);
  EXPECT_EQ(text(b, GROUPS_AT + NAME_RECORD + NAME, 98), "Cin\xE9ma");
  EXPECT_EQ(le(b, SEPARATOR_AT - 2, 2), 2u);
  // These are the 12 separator bytes. The all-channel list starts right after them, at 275632.
  EXPECT_EQ(bytesAt(b, SEPARATOR_AT, 12), (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
}

TEST_P(AzboxChannelFile, ReferenceLists) {
  const auto &b = f.channel;
  // Rai HD, the second channel: a satellite channel on transponder 2.
  const size_t raiHd = ALL_LIST_AT + REFERENCE;
  EXPECT_EQ(bytesAt(b, raiHd, 20), (std::vector<uint8_t>{0, 0, 2, 0, 0, 0, 130, 0, 0x58, 0x66, 0xAF, 0x00, 0, 0,
                                                      0x4A, 0x0E, 0x01, 0x00, 0x56, 0x04}));
  // The node address at offset 20 of Rai HD's record must resolve to a node with sid 0x0E4A.
  EXPECT_EQ(serviceOf(raiHd).sid, 0x0E4A);
  // Rai 1 T, a DVB-T channel: 1 first, number 242, 474.0 MHz from 4740.
  const size_t raiT = ALL_LIST_AT + 16 * REFERENCE;
  EXPECT_EQ(bytesAt(b, raiT, 12), (std::vector<uint8_t>{1, 0, 17, 0, 0, 0, 242, 0, 0x90, 0x3B, 0x07, 0x00}));

  const size_t allCount = ALL_LIST_AT + 15000 * REFERENCE;
  // The count sits after the 15000 record slots: 275632 + 15000·24 = 635632, which is 4 bytes
  // before the TV list.
  EXPECT_EQ(bytesAt(b, allCount, 4), (std::vector<uint8_t>{19, 0, 0, 0})) << "every channel, fake ones too";
  // The TV count sits after 10000 slots and the radio count after 5000 slots, each 4 bytes before
  // the next section.
  EXPECT_EQ(le(b, RADIO_LIST_AT - 4, 2), 15u) << "TV";
  EXPECT_EQ(le(b, MEMBERS_AT - 4, 2), 4u) << "radio";
  // The radio list counts its own positions: Sky Radio is its second record.
  EXPECT_EQ(le(b, RADIO_LIST_AT + REFERENCE + 2, 2), 2u);
  EXPECT_EQ(serviceOf(RADIO_LIST_AT + REFERENCE).sid, 0x0011);
  // Offset 14 of a reference record holds the sid. expectNamed checks that same field against the
  // service node.
  EXPECT_EQ(le(b, TV_LIST_AT + 2 * REFERENCE + 14, 2), 0xFFFF - 11) << "the fake channel before Sky";

  // Favourites: Sport holds five, Cinéma two; the second of Cinéma's is "Sky Uno +1".
  EXPECT_EQ(le(b, MEMBER_COUNTS_AT, 2), 5u);
  EXPECT_EQ(le(b, MEMBER_COUNTS_AT + 2, 2), 2u);
  // These are the counts of groups 3 to 50: 48 · 2 = 96 bytes, all zero.
  EXPECT_EQ(bytesAt(b, MEMBER_COUNTS_AT + 4, 96), std::vector<uint8_t>(96, 0));
  // Each favourite group has 200 record slots, so Cinéma, the second group, starts 200·24 bytes
  // into the members.
  const size_t cinema = MEMBERS_AT + 200 * REFERENCE;
  EXPECT_EQ(le(b, cinema + REFERENCE + 2, 2), 2u);
  const uint32_t skyUno = le(b, ALL_LIST_AT + 4 * REFERENCE + 20, 4), skyUnoPlus = le(b, ALL_LIST_AT + 5 * REFERENCE + 20, 4);
  EXPECT_EQ(le(b, cinema + REFERENCE + 20, 4), skyUnoPlus);
  // In 0A both channels share one service node. In 09 each channel has its own node, and here the
  // second lies 208 bytes after the first.
  if (gen->nodes == NODES_0A) EXPECT_EQ(skyUnoPlus, skyUno) << "one node carries both";
  else EXPECT_EQ(skyUnoPlus, skyUno + 208);

  // The second copy repeats the whole all-channel list, count included, byte for byte.
  EXPECT_EQ(bytesAt(b, ALL_AGAIN_AT, 15000 * REFERENCE + 4),
            bytesAt(b, ALL_LIST_AT, 15000 * REFERENCE + 4));
  // 242 zero bytes follow the second copy.
  EXPECT_EQ(bytesAt(b, ALL_AGAIN_AT + 15000 * REFERENCE + 4, 242), std::vector<uint8_t>(242, 0));
}

// Service nodes of the sample, field by field: which channel shows which case.
struct ServiceCase {
  const char *what;
  unsigned sid;
  size_t at;
  std::vector<uint8_t> bytes;
};

TEST_P(AzboxChannelFile, ServiceNodes) {
  const bool is09 = gen->nodes == NODES_09;
  // The two vectors differ only in byte 18, which is offset 180 of the service node.
  const std::vector<uint8_t> raiHdText = {0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 1, 0, 0, 0};
  const std::vector<uint8_t> noText = {0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0};
  const ServiceCase cases[] = {
      {"Rai HD: mark, name and its length", 0x0E4A, 8, {0x02, 'R', 'a', 'i', ' ', 'H', 'D', 0}},
      {"Rai HD: name length, nation, category (09: group), group, satellite", 0x0E4A, 106,
       {6, 0, 0, 0, 1, 0, uint8_t(is09 ? 10 : 5), 0, 10, 0, 130, 0, 0, 0}},
      {"Rai HD: frequency, kind TV, band 1, tid", 0x0E4A, 120, {0x58, 0x66, 0xAF, 0, 0, 0, 0, 0, 1, 1, 0x56, 0x04}},
      {"Rai HD: nid, sid, polarisation H, PIDs, H.264, AC-3 over DTS, two-letter language", 0x0E4A, 136,
       {0x01, 0x00, 0x4A, 0x0E, 0, 0, 0x10, 0x10, 0x00, 0x10, 0x1B, 0, 0x00, 0x10, 0xFF, 0xFF, 0x81, 0, 0x01, 0x10,
        0xFF, 0xFF, 'e', 'n', 0, 0}},
      {"Rai HD: teletext \"0000\" is teletext PID 0", 0x0E4A, 162, raiHdText},
      {"Rai HD: locked, scrambled, skipped, HD", 0x0E4A, 184, {0x4E, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"Rai 1: MPEG audio, three letters, teletext PID, subtitles", 0x0D49, 152,
       {0x04, 0, 0x80, 0x02, 0xFF, 0xFF, 'i', 't', 'a', 0, 0, 0, 0x02, 0x02, 0xFF, 0xFF}},
      {"Rai 1: subtitles", 0x0D49, 192, {1}},
      {"Radio 1: kind radio, DTS", 0x0F01, 128, {2, 1}},
      {"Radio 1: a radio has no teletext, whatever its PID", 0x0F01, 162, noText},
      {"Radio 1: DTS", 0x0F01, 152, {0x82}},
      {"Sky Uno: no audio track, no teletext (\"0\")", 0x0010, 152, {0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0}},
      {"Sky Radio: AC-3, the first three letters of \"ital\", scrambled", 0x0011, 152, {0x81, 0, 0x12, 0x05, 0xFF, 0xFF, 'i', 't', 'a', 0}},
      {"the fake channel before Sky: skipped", 0xFFFF - 11, 184, {0x08}},
      {"Sky Atlantic: lower-case hex", 0x0021, 154, {0x0B, 0x0A}},
      {"Yes 3: skipped", 0x0033, 184, {0x08}},
      {"Rai HD T: band 2, number 242, 506.0 MHz", 0x0E42, 116, {242, 0, 0, 0, 0x90, 0xB8, 0x07, 0, 0, 0, 0, 0, 1, 2}},
      {"Rai 1 T: a DVB-T service's mark", 0x0E41, 8, {0x02}},
  };
  std::map<unsigned, WalkedService> bySid;
  // std::map::emplace keeps the first node it meets for a sid, so a sid with more than one node is
  // checked at one of them only.
  for (const auto &[address, s] : walk.serviceAt) bySid.emplace(s.sid, s);
  for (const ServiceCase &c : cases) {
    auto s = bySid.find(c.sid);
    ASSERT_NE(s, bySid.end()) << c.what;
    std::vector<uint8_t> expected = c.bytes;
    // Generation 09 marks a satellite service 0.
    if (is09 && c.at == 8 && c.sid != 0x0E41) expected[0] = 0x00;
    EXPECT_EQ(bytesAt(f.channel, s->second.at + c.at, expected.size()), expected) << c.what;
  }
  // Generation 09 also names its transponder's place in tpDB.
  EXPECT_EQ(bytesAt(f.channel, bySid.at(0x0E4A).at + 193, 7), (std::vector<uint8_t>{0, 0, 0, 0, 0, uint8_t(is09 ? 2 : 0), 0}));
}

TEST_P(AzboxChannelFile, NetworkAndTransponderNodes) {
  const bool is09 = gen->nodes == NODES_09;
  const auto &b = f.channel;
  const WalkedNetwork &hotBird = walk.networks[0];
  EXPECT_EQ(le(b, hotBird.at + 8, 2), 130u);
  EXPECT_EQ(le(b, hotBird.at + 10, 2), 0x013Eu);
  EXPECT_EQ(text(b, hotBird.at + 12, 64), "Hot Bird");
  // In 09 each transponder has a network of its own, so Hot Bird counts 1 there.
  EXPECT_EQ(le(b, hotBird.at + 76, 2), is09 ? 1u : 3u) << "transponder 1, 3 and the empty 4";
  EXPECT_EQ(le(b, hotBird.at + 302, 2), is09 ? 1u : 0u);

  const WalkedTransponder &first = hotBird.transponders[0];
  EXPECT_EQ(bytesAt(b, first.at + 8, 12), (std::vector<uint8_t>{0x2B, 0x1A, 0, 0, 0x18, 0x8F, 0xA3, 0, 1, 0, 1, 0}));
  EXPECT_EQ(le(b, first.at + 144, 4), is09 ? 10719000u : 0u);
  EXPECT_EQ(le(b, first.at + 164, 1), is09 ? 1u : 0u);
  EXPECT_EQ(le(b, first.at + 222, 2), is09 ? 1u : 0u);

  // The zone is the last network walked.
  const WalkedNetwork &zone = walk.networks.back();
  EXPECT_EQ(le(b, zone.at + 8, 2), 242u);
  EXPECT_EQ(text(b, zone.at + 12, 64), "DVB-T Citt\xE0");
  EXPECT_EQ(le(b, zone.transponders.back().at + 12, 4), 185000u) << "DVB-T frequencies are in units of 100 kHz";

  // In 09 a transponder without services names none.
  const WalkedTransponder &empty = is09 ? walk.networks[3].transponders[0] : hotBird.transponders[2];
  EXPECT_EQ(le(b, empty.at + 18, 2), 0u);
  // In 0A both links of a transponder without services hold its own address plus 24. In 09 both
  // hold 0.
  EXPECT_EQ(le(b, empty.at + 24, 4), is09 ? 0u : empty.address + 24);
  EXPECT_EQ(le(b, empty.at + 28, 4), is09 ? 0u : empty.address + 24);
}

// The name generator turns each generation into the test name suffix "0A" or "09".
INSTANTIATE_TEST_SUITE_P(Generations, AzboxChannelFile, testing::Values(&AZBOX_0A, &AZBOX_09),
                         [](const auto &info) { return info.param->nodes == NODES_0A ? "0A" : "09"; });

// The whole dump, walked from its root, holds each network, transponder and service of the list
// once; every reference record names a service node of its channel's service.
class AzboxNodeDump : public testing::TestWithParam<std::tuple<const AzboxGeneration *, bool>> {};

TEST_P(AzboxNodeDump, WalkFindsEveryNodeOnce) {
  const auto [gen, withZone] = GetParam();
  fillAzboxSample(withZone);
  const AzboxFolder f = buildAzbox(*gen);
  const NodeWalk walk = walkNodes(*gen, f.channel);
  EXPECT_TRUE(walk.faults.empty()) << testing::PrintToString(walk.faults);

  // Multisets keep duplicates, so a node the walk reaches twice makes the comparisons below fail.
  std::multiset<std::pair<int, int>> networks;
  std::multiset<int> transponders;
  std::multiset<std::pair<int, int>> services;
  for (const WalkedNetwork &n : walk.networks) {
    networks.insert({n.satNumber, n.nid});
    for (const WalkedTransponder &t : n.transponders) {
      transponders.insert(t.tid);
      for (const WalkedService &s : t.services) services.insert({t.tid, s.sid});
    }
  }
  std::multiset<int> expectedTps;
  // tpDB and chDB are read from 1 to count. A tid or sid is a hex string, so strtol uses base 16.
  for (int t = 1; t <= tpDB.count; t++) expectedTps.insert(int(strtol(tpDB.item[t].tid, nullptr, 16)));
  EXPECT_EQ(transponders, expectedTps);
  std::multiset<std::pair<int, int>> expectedServices;
  for (int c = 1; c <= chDB.count; c++) {
    const T_dbChItem &ch = chDB.item[c];
    // ch.stpId is used directly as the place of the channel's transponder in tpDB.
    const std::pair<int, int> service{int(strtol(tpDB.item[ch.stpId].tid, nullptr, 16)), int(strtol(ch.sid, nullptr, 16))};
    // In 0A two channels with the same (tid, sid) share one node, so the pair is expected once. In
    // 09 it is expected once per channel.
    if (gen->nodes == NODES_09 || !expectedServices.count(service)) expectedServices.insert(service);
  }
  EXPECT_EQ(services, expectedServices);
  if (gen->nodes == NODES_0A) {
    // These are the (satellite number, nid) pairs of the sample. The zone network 242 is there
    // only when the zone is in the list.
    std::multiset<std::pair<int, int>> expectedNetworks = {{130, 0x013E}, {130, 0x0001}, {192, 0x013E}, {192, 0x0001}, {50, 0x00B1}};
    if (withZone) expectedNetworks.insert({242, 0x22D4});
    EXPECT_EQ(networks, expectedNetworks);
  } else {
    // In 09 there is one network per transponder, so only the count is compared.
    EXPECT_EQ(networks.size(), size_t(tpDB.count));
  }

  const auto &b = f.channel;
  // For each of count records from listAt, the address at offset 20 must be a walked service, and
  // that service's sid must equal the 2 bytes at offset 14.
  const auto expectNamed = [&](size_t listAt, size_t count) {
    for (size_t r = 0; r < count; r++) {
      const size_t at = listAt + r * REFERENCE;
      auto s = walk.serviceAt.find(le(b, at + 20, 4));
      ASSERT_NE(s, walk.serviceAt.end()) << "record " << r << " at " << at;
      EXPECT_EQ(s->second.sid, le(b, at + 14, 2)) << "record " << r << " at " << at;
    }
  };
  // Each list's count is read from the 4 bytes before the next section.
  expectNamed(ALL_LIST_AT, le(b, TV_LIST_AT - 4, 2));
  expectNamed(TV_LIST_AT, le(b, RADIO_LIST_AT - 4, 2));
  expectNamed(RADIO_LIST_AT, le(b, MEMBERS_AT - 4, 2));
  // There are 50 groups, each with 200 slots. The count of group g sits at MEMBER_COUNTS_AT + 2g.
  for (size_t g = 0; g < 50; g++) expectNamed(MEMBERS_AT + g * 200 * REFERENCE, le(b, MEMBER_COUNTS_AT + 2 * g, 2));
}

INSTANTIATE_TEST_SUITE_P(Sample, AzboxNodeDump,
                         testing::Combine(testing::Values(&AZBOX_0A, &AZBOX_09), testing::Bool()),
                         [](const auto &info) {
                           // For example, generation 0A with the zone is named "0AWithZone".
                           return std::string(std::get<0>(info.param)->nodes == NODES_0A ? "0A" : "09") +
                                  (std::get<1>(info.param) ? "WithZone" : "WithoutZone");
                         });

}  // namespace
