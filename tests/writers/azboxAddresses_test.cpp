// The worked examples of the AZbox files' node addresses and list links, each on the smallest
// list that shows it.
#include <gtest/gtest.h>

#include "core/codes.h"
#include "tests/writers/azboxFixture.h"
#include "tests/writers/sampleList.h"

namespace {

constexpr uint32_t ROOT = 0x2AE59320;
// ROOT_AT skips the 2-byte count at DUMP. The first node follows a 304-byte root.
constexpr size_t DUMP = 1595990, ROOT_AT = DUMP + 2, FIRST_NODE_AT = ROOT_AT + 304;
// These are the node sizes in the file. Their addresses step 8 more per node (312, 232, 208), as
// the constants in the tests below show.
constexpr size_t NETWORK = 304, TRANSPONDER = 224, SERVICE = 200;

// The next and previous links of the node at offset at.
std::pair<uint32_t, uint32_t> links(std::span<const uint8_t> b, size_t at) { return {le(b, at, 4), le(b, at + 4, 4)}; }
using Links = std::pair<uint32_t, uint32_t>;

class AzboxAddresses : public testing::Test {
protected:
  // Clears the list before each test, so the example calls build only that test's list.
  void SetUp() override { clearAzboxList(); }
};

// One satellite, one network, one transponder with two services.
TEST_F(AzboxAddresses, Generation0aCountsUpFromItsBase) {
  exampleSatellite(130);
  exampleTransponder(130, "013E");
  exampleChannel(130, 1, "0001");
  exampleChannel(130, 1, "0002");
  const AzboxFolder f = buildAzbox(AZBOX_0A);
  const auto &b = f.channel;
  // The gap t - n is 0x138 = 312 = 304 + 8, t to s1 is 232, and s1 to s2 is 208.
  const uint32_t n = 0x10170EB0, t = 0x10170FE8, s1 = 0x101710D0, s2 = 0x101711A0;
  EXPECT_EQ(le(b, DUMP, 2), 1u);
  EXPECT_EQ(links(b, ROOT_AT), Links(n, n)) << "the root holds the one network twice";
  const size_t netAt = FIRST_NODE_AT, tpAt = netAt + NETWORK, s1At = tpAt + TRANSPONDER, s2At = s1At + SERVICE;
  EXPECT_EQ(links(b, netAt), Links(ROOT, ROOT));
  // The network's transponder list head sits 80 bytes into the node. A lone member appears as both
  // first and last.
  EXPECT_EQ(links(b, netAt + 80), Links(t, t));
  EXPECT_EQ(links(b, tpAt), Links(n + 80, n + 80)) << "alone in its network";
  EXPECT_EQ(links(b, tpAt + 24), Links(s1, s2));
  // The service ring closes on the transponder's head at t + 24: s1 comes after the head and
  // before s2, and s2 comes before the head.
  EXPECT_EQ(links(b, s1At), Links(s2, t + 24));
  EXPECT_EQ(links(b, s2At), Links(t + 24, s1));
  EXPECT_EQ(b.size(), s2At + SERVICE);
  // The reference records quote the nodes.
  EXPECT_EQ(le(b, ALL_LIST_AT + 20, 4), s1);
  EXPECT_EQ(le(b, ALL_LIST_AT + REFERENCE + 20, 4), s2);
}

TEST_F(AzboxAddresses, Generation0aOneServiceAndNoService) {
  exampleSatellite(130);
  exampleTransponder(130, "0001");  // a single service
  exampleTransponder(130, "0001");  // none
  exampleChannel(130, 1, "0001");
  const auto b = buildAzbox(AZBOX_0A).channel;
  // t1 + 232 is the service after the first transponder, and t2 lies another 208 further on.
  const uint32_t t1 = 0x10170FE8, s = t1 + 232, t2 = s + 208;
  const size_t t1At = FIRST_NODE_AT + NETWORK, sAt = t1At + TRANSPONDER, t2At = sAt + SERVICE;
  EXPECT_EQ(links(b, t1At + 24), Links(s, s));
  EXPECT_EQ(links(b, sAt), Links(t1 + 24, t1 + 24));
  EXPECT_EQ(le(b, t2At + 18, 2), 0u);
  // The count at offset 18 is 0, and the head's next and previous links both give t2 + 24.
  EXPECT_EQ(links(b, t2At + 24), Links(t2 + 24, t2 + 24)) << "an empty head holds its own address";
  // The previous link s - 232 equals t1, and the next link is the network's head at n + 80.
  EXPECT_EQ(links(b, t2At), Links(0x10170EB0 + 80, s - 232)) << "last of two in its network";
  EXPECT_EQ(b.size(), t2At + TRANSPONDER);
}

// Transponders 1 (0x013E), 2 (0x0001), 3 (0x013E): network 0x013E holds 1 and 3, then 0x0001 holds 2.
TEST_F(AzboxAddresses, Generation0aGroupsBySatelliteAndNetworkId) {
  exampleSatellite(130);
  exampleTransponder(130, "013E");
  exampleTransponder(130, "0001");
  // Written in lower case, the network id still joins 0x013E, as the count of three networks below
  // shows.
  exampleTransponder(130, "013e");
  exampleSatellite(192);
  exampleTransponder(192, "013E");  // the same network id on another satellite: a network of its own
  for (int tp : {1, 2, 3, 4}) exampleChannel(tp == 4 ? 192 : 130, tp, "0001");
  const AzboxFolder f = buildAzbox(AZBOX_0A);
  const NodeWalk walk = walkNodes0A(f.channel);
  EXPECT_TRUE(walk.faults.empty()) << testing::PrintToString(walk.faults);
  ASSERT_EQ(walk.networks.size(), 3u);
  EXPECT_EQ(walk.networks[0].nid, 0x013E);
  EXPECT_EQ(walk.networks[1].nid, 0x0001);
  EXPECT_EQ(walk.networks[2].nid, 0x013E);
  EXPECT_EQ(walk.networks[2].satNumber, 192);
  ASSERT_EQ(walk.networks[0].transponders.size(), 2u);
  EXPECT_EQ(walk.networks[0].transponders[0].tid, 0x0001);
  EXPECT_EQ(walk.networks[0].transponders[1].tid, 0x0003);
  EXPECT_EQ(walk.networks[1].transponders[0].tid, 0x0002);
  // Dump order: network, transponder 1, its service, transponder 3, its service, network, ...
  EXPECT_EQ(walk.networks[0].transponders[1].at, FIRST_NODE_AT + NETWORK + TRANSPONDER + SERVICE);
  EXPECT_EQ(walk.networks[1].at, FIRST_NODE_AT + NETWORK + 2 * (TRANSPONDER + SERVICE));
}

TEST_F(AzboxAddresses, Generation0aWithoutTransponders) {
  exampleSatellite(130);
  const auto b = buildAzbox(AZBOX_0A).channel;
  // With no transponders the count is 0 and the root links point to ROOT itself. The file still
  // carries the root but no nodes.
  EXPECT_EQ(le(b, DUMP, 2), 0u);
  EXPECT_EQ(links(b, ROOT_AT), Links(ROOT, ROOT));
  EXPECT_EQ(b.size(), FIRST_NODE_AT);
}

// Two channels of one transponder with the same service id: one node in 0A, two in 09.
TEST_F(AzboxAddresses, SameServiceTwiceOnOneTransponder) {
  exampleSatellite(130);
  exampleTransponder(130, "0001");
  exampleChannel(130, 1, "0001");
  exampleChannel(130, 1, "0001");
  const auto b0A = buildAzbox(AZBOX_0A).channel;
  // Generation 0A keeps one node, and both reference records point at it. Only the position at
  // byte 2 differs: 1, then 2.
  EXPECT_EQ(le(b0A, FIRST_NODE_AT + NETWORK + 18, 2), 1u) << "counted once";
  const std::vector<uint8_t> first = bytesAt(b0A, ALL_LIST_AT, REFERENCE);
  std::vector<uint8_t> second = bytesAt(b0A, ALL_LIST_AT + REFERENCE, REFERENCE);
  second[2] = first[2];  // only the positions differ
  EXPECT_EQ(first, second);
  EXPECT_EQ(le(b0A, ALL_LIST_AT + 2, 2), 1u);
  EXPECT_EQ(le(b0A, ALL_LIST_AT + REFERENCE + 2, 2), 2u);

  const auto b09 = buildAzbox(AZBOX_09).channel;
  // Generation 09 counts 2 at the same file offset, and the second reference names a node 208
  // bytes after the first.
  EXPECT_EQ(le(b09, DUMP + 2 + 304 + NETWORK + 18, 2), 2u);
  EXPECT_EQ(le(b09, ALL_LIST_AT + 20, 4) + 208, le(b09, ALL_LIST_AT + REFERENCE + 20, 4));
}

// The list's first transponder with two services, then one with a single service.
TEST_F(AzboxAddresses, Generation09ChainsItsServices) {
  exampleSatellite(130);
  exampleTransponder(130, "0001");
  exampleTransponder(130, "0001");
  exampleChannel(130, 1, "0001");
  exampleChannel(130, 1, "0002");
  exampleChannel(130, 2, "0003");
  const auto b = buildAzbox(AZBOX_09).channel;
  EXPECT_EQ(le(b, DUMP, 2), 2u) << "the tpDB count";
  EXPECT_EQ(links(b, ROOT_AT), Links(0x102742A0, 0x10274230)) << "head block";
  const size_t net1 = FIRST_NODE_AT, tp1 = net1 + NETWORK, s1 = tp1 + TRANSPONDER, s2 = s1 + SERVICE;
  const size_t net2 = s2 + SERVICE, tp2 = net2 + NETWORK, s3 = tp2 + TRANSPONDER;
  EXPECT_EQ(links(b, s1), Links(0x102744F0, 0x102743C4));
  EXPECT_EQ(links(b, s2), Links(0x102743C4, 0x10274420));
  EXPECT_EQ(le(b, ALL_LIST_AT + 20, 4), 0x10274420u);
  const uint32_t x2 = 0x10274544;
  EXPECT_EQ(links(b, net1), Links(x2, 0x102742A0 - 112));
  EXPECT_EQ(links(b, net2), Links(x2, 0x102742A0)) << "the last network names itself";
  EXPECT_EQ(links(b, tp2), Links(x2 + 176, x2 + 28)) << "a transponder names itself";
  EXPECT_EQ(links(b, s3), Links(0x0012EEC8, 0x102744F0)) << "a lone service, after the chain value";
  // Each node's last two bytes hold 2 (offsets 304 - 2, 224 - 2 and 200 - 2), the same value as
  // the count at DUMP in this list.
  EXPECT_EQ(le(b, net2 + 302, 2), 2u);
  EXPECT_EQ(le(b, tp2 + 222, 2), 2u);
  EXPECT_EQ(le(b, s3 + 198, 2), 2u);
}

TEST_F(AzboxAddresses, Generation09WithoutTransponders) {
  exampleSatellite(130);
  const auto b = buildAzbox(AZBOX_09).channel;
  // Unlike 0A, generation 09 writes no root when there are no transponders, only the 2-byte count.
  EXPECT_EQ(b.size(), DUMP + 2);
  EXPECT_EQ(le(b, DUMP, 2), 0u);
}

// The satellite file of generation 0A: A = 0x100DD740 is the first satellite's address.
constexpr uint32_t A = 0x100DD740, SATELLITE_LIST = 0x100DA380;
// In address space each entry is 4 bytes longer than in the file: 124 to 128 and 36 to 40. So the
// transponders lie at A + 128 and A + 168, and the second satellite at A + 208.
constexpr size_t SAT_AT = 128, ENTRY = 124, TP = 36;

TEST_F(AzboxAddresses, SatelliteFileOneSatelliteOneTransponder) {
  exampleSatellite(130);
  exampleTransponder(130, "0001");
  const auto b = buildAzbox(AZBOX_0A).satellite;
  EXPECT_EQ(links(b, SAT_AT), Links(SATELLITE_LIST, SATELLITE_LIST));
  EXPECT_EQ(links(b, SAT_AT + 80), Links(A + 128, A + 128));
  EXPECT_EQ(links(b, SAT_AT + ENTRY), Links(A + 80, A + 80));
}

TEST_F(AzboxAddresses, SatelliteFileTwoSatellites) {
  exampleSatellite(130);
  exampleTransponder(130, "0001");
  exampleTransponder(130, "0001");
  exampleSatellite(192);
  exampleTransponder(192, "0001");
  const auto b = buildAzbox(AZBOX_0A).satellite;
  const size_t sat2 = SAT_AT + ENTRY + 2 * TP;
  EXPECT_EQ(links(b, SAT_AT), Links(A + 208, SATELLITE_LIST));
  EXPECT_EQ(links(b, SAT_AT + 80), Links(A + 128, A + 168));
  EXPECT_EQ(links(b, SAT_AT + ENTRY), Links(A + 168, A + 80));
  EXPECT_EQ(links(b, SAT_AT + ENTRY + TP), Links(A + 80, A + 128));
  // The second satellite's next link is A + 208 + 128 + 40 = A + 376, the end of its one
  // transponder. Its previous link is the first satellite at A.
  EXPECT_EQ(links(b, sat2), Links(A + 376, A)) << "the last satellite points past itself";
  EXPECT_EQ(links(b, sat2 + 80), Links(A + 336, A + 336));
  EXPECT_EQ(links(b, sat2 + ENTRY), Links(A + 208 + 80, A + 208 + 80));
}

TEST_F(AzboxAddresses, SatelliteFileSatelliteWithoutTransponders) {
  exampleSatellite(130);
  exampleSatellite(192);
  exampleTransponder(192, "0001");
  const auto b = buildAzbox(AZBOX_0A).satellite;
  EXPECT_EQ(le(b, SAT_AT + 76, 2), 0u);
  EXPECT_EQ(links(b, SAT_AT + 80), Links(A + 80, A + 80));
  EXPECT_EQ(links(b, SAT_AT), Links(A + 88, SATELLITE_LIST)) << "the next satellite lies 88 above";
  EXPECT_EQ(b.size(), SAT_AT + 2 * ENTRY + TP) << "no transponder entry follows";
}

TEST_F(AzboxAddresses, SatelliteFileOfGeneration09HasNoLinks) {
  exampleSatellite(130);
  exampleTransponder(130, "0001");
  exampleSatellite(192);
  const auto b0A = buildAzbox(AZBOX_0A).satellite, b09 = buildAzbox(AZBOX_09).satellite;
  ASSERT_EQ(b0A.size(), b09.size());
  // Satellite 130 with its transponder, then satellite 192.
  const size_t sat1 = SAT_AT, tp = sat1 + ENTRY, sat2 = tp + TP;
  std::vector<uint8_t> expected = b0A;
  // Generation 09 writes zeros at each of the five places 0A links, and 0 at byte 116 where 0A has
  // 0x07. Every other byte matches.
  for (size_t at : {sat1, sat1 + 80, tp, sat2, sat2 + 80}) std::fill_n(expected.begin() + at, 8, 0);
  expected[sat1 + 116] = expected[sat2 + 116] = 0x00;
  EXPECT_EQ(b09, expected);
  EXPECT_EQ(b0A[sat1 + 116], 0x07);
}

// Each entry gives a transponder count, the expected file size (252 + 36 per transponder), the
// head's first and last entry, and each entry's links.
struct Zone {
  int transponders;
  size_t size;
  uint32_t first, last;
  std::vector<Links> links;
};

TEST_F(AzboxAddresses, TerrestrialFile) {
  constexpr uint32_t HEAD = 0x101817F8;
  // The entries sit 0x28 = 40 apart from HEAD + 0x30 and form a ring through HEAD. With no
  // transponders the head holds HEAD both ways.
  const Zone zones[] = {
      {3, 360, 0x10181828, 0x10181878, {{0x10181850, HEAD}, {0x10181878, 0x10181828}, {HEAD, 0x10181850}}},
      {1, 288, 0x10181828, 0x10181828, {{HEAD, HEAD}}},
      {0, 252, HEAD, HEAD, {}},
  };
  for (const Zone &z : zones) {
    SCOPED_TRACE(z.transponders);
    clearAzboxList();
    exampleSatellite(9001);
    for (int t = 0; t < z.transponders; t++) exampleTransponder(9001, "22D4");
    const AzboxFolder f = buildAzbox(AZBOX_0A);
    ASSERT_TRUE(f.hasTerrestrial);
    const auto &b = f.terrestrial;
    EXPECT_EQ(b.size(), z.size);
    EXPECT_EQ(links(b, 128), Links(0x100DA380, 0x10180D00));
    EXPECT_EQ(links(b, 128 + 80), Links(z.first, z.last));
    for (size_t t = 0; t < z.links.size(); t++) EXPECT_EQ(links(b, 252 + 36 * t), z.links[t]) << t;
    const auto b09 = buildAzbox(AZBOX_09).terrestrial;
    // Generation 09 writes the same file with every link zeroed.
    EXPECT_EQ(links(b09, 128), Links(0, 0));
    EXPECT_EQ(links(b09, 128 + 80), Links(0, 0));
    for (size_t t = 0; t < z.links.size(); t++) EXPECT_EQ(links(b09, 252 + 36 * t), Links(0, 0)) << t;
  }
}

TEST_F(AzboxAddresses, TerrestrialTransponderEntry) {
  exampleSatellite(9001);
  T_dbTpItem &tp = exampleTransponder(9001, "22D4");
  tp.frequency = 4740;
  snprintf(tp.tid, sizeof tp.tid, "0A1B");
  tp.chNum = 21;
  tp.bandwidth = BW_8MHZ;
  const auto b = buildAzbox(AZBOX_09).terrestrial;
  // The frequency is stored times 100 as 32-bit little-endian: 4740 gives 474000 = 0x00073B90.
  // "22D4" and "0A1B" appear as little-endian 16-bit values, and channel 21 as 0x15 0x00.
  const std::vector<uint8_t> fields = {0x90, 0x3B, 0x07, 0x00, 0xD4, 0x22, 0x1B, 0x0A, 0x04, 0x00, 0x00, 0x00, 0x15, 0x00, 0x01};
  EXPECT_EQ(bytesAt(b, 252 + 8, 15), fields);
  // The 8 link bytes, 15 field bytes and 13 zero bytes make up the 36-byte entry.
  EXPECT_EQ(bytesAt(b, 252 + 23, 13), std::vector<uint8_t>(13, 0));
  EXPECT_EQ(b.size(), 252u + 36);
}

}  // namespace
