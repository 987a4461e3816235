// The second half of "all_channel.dat": the receiver's network, transponder and service nodes
// as they lie in its memory, every link a node address of the plan (azboxNodes.h).
//
// Generation 0A keeps doubly linked circular lists: the networks through the root block, each
// network's transponders through the head inside the network node (its address + 80), each
// transponder's services through the head inside the transponder node (its address + 24).
// Generation 09 writes the links its firmware writes: the networks chained by address, each
// transponder pointing at itself, and the services chained across transponders by a running
// value.
#include <cstring>
#include <string_view>

#include "core/codes.h"
#include "writers/azbox/azboxNodes.h"
#include "writers/byteLayout.h"
#include "writers/codeTables.h"

namespace {

constexpr uint32_t ROOT_0A = 0x2AE59320;
// Each value is the address of the root block field that holds it: 0x2AE59320 + 80 = 0x2AE59370
// and 0x2AE59320 + 104 = 0x2AE59388. Both lists are therefore written empty, with first and last
// pointing at their own head, as firstOf and lastOf do.
constexpr uint32_t EMPTY_LIST_A = 0x2AE59370, EMPTY_LIST_B = 0x2AE59388;
// This is the same value plan09 starts its running addresses from. The generation 09 head block
// writes it twice.
constexpr uint32_t BASE_09 = 0x1027424C;
constexpr uint32_t LONE_SERVICE_09 = 0x0012EEC8;  // the next link of a transponder's only service
// These are offsets into a node: 80 is the network's first-transponder field and 24 the
// transponder's first-service field. A list's head is therefore an address inside the node that
// owns the list.
constexpr uint32_t TRANSPONDER_HEAD = 80, SERVICE_HEAD = 24;
// 09: how its links reach into a network node from the node's address.
constexpr uint32_t BEFORE_FIRST_09 = 112, TRANSPONDERS_09 = 28, CHAIN_START_09 = 292;

constexpr Field ROOT_BLOCK_0A[] = {
    {"first network", 0, 4, U32LE},
    {"last network", 4, 4, U32LE},
    {"zero", 8, 72, FILL, 0x00},
    {"empty list first", 80, 4, U32LE, EMPTY_LIST_A},
    {"empty list last", 84, 4, U32LE, EMPTY_LIST_A},
    {"zero", 88, 16, FILL, 0x00},
    {"empty list first", 104, 4, U32LE, EMPTY_LIST_B},
    {"empty list last", 108, 4, U32LE, EMPTY_LIST_B},
    {"zero", 112, 192, FILL, 0x00},
};
static_assert(recordSize(ROOT_BLOCK_0A) == 304);

// Generation 09 writes this block only when there is a network. Its second field equals the first
// network's previous link, 112 below that network's address.
constexpr Field HEAD_BLOCK_09[] = {
    {"first network", 0, 4, U32LE},
    {"before the first network", 4, 4, U32LE},
    {"zero", 8, 72, FILL, 0x00},
    {"base", 80, 4, U32LE, BASE_09},
    {"base", 84, 4, U32LE, BASE_09},
    {"zero", 88, 216, FILL, 0x00},
};
// nodeDumpSize counts either generation's head block with ROOT_BLOCK_0A's size, so the two blocks
// must stay the same length.
static_assert(recordSize(HEAD_BLOCK_09) == 304);

constexpr Field NETWORK[] = {
    {"next", 0, 4, U32LE},
    {"previous", 4, 4, U32LE},
    {"satellite number", 8, 2, U16LE},
    {"nid", 10, 2, U16LE},
    {"name", 12, 64, TEXT_ZERO},
    {"transponders", 76, 2, U16LE},
    {"zero", 78, 2, FILL, 0x00},
    {"first transponder", 80, 4, U32LE},
    {"last transponder", 84, 4, U32LE},
    {"zero", 88, 214, FILL, 0x00},
    {"tpDB position (09)", 302, 2, U16LE},
};
static_assert(recordSize(NETWORK) == 304);

// Generation 09 writes frequency and polarisation a second time, at 144 and 164, and the
// transponder index at 222. Generation 0A leaves those fields zero.
constexpr Field TRANSPONDER[] = {
    {"next", 0, 4, U32LE},
    {"previous", 4, 4, U32LE},
    {"tid", 8, 2, U16LE},
    {"zero", 10, 2, FILL, 0x00},
    {"frequency kHz", 12, 4, U32LE},
    {"polarisation", 16, 1, U8},
    {"zero", 17, 1, FILL, 0x00},
    {"services", 18, 2, U16LE},
    {"zero", 20, 4, FILL, 0x00},
    {"first service", 24, 4, U32LE},
    {"last service", 28, 4, U32LE},
    {"zero", 32, 112, FILL, 0x00},
    {"frequency kHz (09)", 144, 4, U32LE},
    {"zero", 148, 16, FILL, 0x00},
    {"polarisation (09)", 164, 1, U8},
    {"zero", 165, 57, FILL, 0x00},
    {"tpDB position (09)", 222, 2, U16LE},
};
static_assert(recordSize(TRANSPONDER) == 224);

// Fields with a fixed value, such as the 0xFFFF no-PID slots, take no argument in putRecord. The
// rest are filled in the order listed.
constexpr Field SERVICE[] = {
    {"next", 0, 4, U32LE},
    {"previous", 4, 4, U32LE},
    {"band mark", 8, 1, U8},
    {"name", 9, 97, TEXT_ZERO},
    {"name length", 106, 2, U16LE},
    {"zero", 108, 2, FILL, 0x00},
    {"natId", 110, 2, U16LE},
    {"catId (0A), group (09)", 112, 2, U16LE},
    {"group", 114, 2, U16LE},
    {"satellite number", 116, 2, U16LE},
    {"zero", 118, 2, FILL, 0x00},
    {"frequency kHz", 120, 4, U32LE},
    {"zero", 124, 4, FILL, 0x00},
    {"kind", 128, 1, U8},
    {"band", 129, 1, U8},
    {"tid", 130, 2, U16LE},
    {"zero", 132, 4, FILL, 0x00},
    {"nid", 136, 2, U16LE},
    {"sid", 138, 2, U16LE},
    {"polarisation", 140, 1, U8},
    {"zero", 141, 1, FILL, 0x00},
    {"PMT PID", 142, 2, U16LE},
    {"PCR PID", 144, 2, U16LE},
    {"video stream type", 146, 1, U8},
    {"zero", 147, 1, FILL, 0x00},
    {"video PID", 148, 2, U16LE},
    {"no PID", 150, 2, U16LE, 0xFFFF},
    {"audio stream type", 152, 1, U8},
    {"zero", 153, 1, FILL, 0x00},
    {"audio PID", 154, 2, U16LE},
    {"no PID", 156, 2, U16LE, 0xFFFF},
    {"language", 158, 3, TEXT_ZERO},
    {"zero", 161, 1, FILL, 0x00},
    {"zero", 162, 2, FILL, 0x00},
    {"teletext PID", 164, 2, U16LE},
    {"no PID", 166, 2, U16LE, 0xFFFF},
    {"zero", 168, 4, FILL, 0x00},
    {"no PID", 172, 2, U16LE, 0xFFFF},
    {"zero", 174, 4, FILL, 0x00},
    {"no PID", 178, 2, U16LE, 0xFFFF},
    {"teletext", 180, 4, U32LE},
    {"flags", 184, 1, U8},
    {"zero", 185, 7, FILL, 0x00},
    {"subtitles", 192, 1, U8},
    {"zero", 193, 5, FILL, 0x00},
    {"tpDB position (09)", 198, 2, U16LE},
};
// planNodes steps addresses by each size plus 8: 200 + 8 = 208 for a service, 224 + 8 = 232 for a
// transponder and 304 + 8 = 312 for a network. These sizes and those steps must change together.
static_assert(recordSize(SERVICE) == 200);

// Service kind by chType (CH_TV, CH_RADIO); band by where the channel is.
constexpr uint8_t KIND[] = {1, 2};
constexpr uint8_t BAND_SATELLITE = 1, BAND_TERRESTRIAL = 2;
// The band mark goes at offset 8. Generation 09 writes 0x00 for a satellite service and 0x02 for a
// DVB-T one; generation 0A writes 0x02 for every service.
constexpr uint8_t MARK = 0x02, MARK_SATELLITE_09 = 0x00;
// ISO/IEC 13818-1 stream types.
constexpr uint8_t MPEG2_VIDEO = 0x02, H264_VIDEO = 0x1B, MPEG2_AUDIO = 0x04, AC3_AUDIO = 0x81, DTS_AUDIO = 0x82;
constexpr uint8_t FLAG_LOCKED = 0x02, FLAG_SCRAMBLED = 0x04, FLAG_SKIPPED = 0x08, FLAG_HD = 0x40;
// A teletext PID of exactly "0" is the download's word for a service without teletext.
constexpr const char *NO_TELETEXT = "0";

// A source field counts only when it is exactly 1, and fake and skip both set the skipped bit. For
// example, locked = 1, hd = 1 and scrambled = 2 give 0x02 | 0x40 = 0x42.
uint8_t flags(const T_dbChItem &ch) {
  return uint8_t((ch.locked == 1 ? FLAG_LOCKED : 0) | (ch.scrambled == 1 ? FLAG_SCRAMBLED : 0) |
                 (ch.fake == 1 || ch.skip == 1 ? FLAG_SKIPPED : 0) | (ch.hd == 1 ? FLAG_HD : 0));
}

// Only the first three letters of the language code have room.
std::string_view language(const T_dbAudio &a) { return {a.langName, strnlen(a.langName, sizeof a.langName)}; }

uint8_t audioType(const T_dbAudio &a) {
  if (a.ac3 == 1) return AC3_AUDIO;
  return a.dts == 1 ? DTS_AUDIO : MPEG2_AUDIO;
}

// Each call appends one node record, with links the caller has chosen. File order is call order,
// so callers write a network, then each transponder followed by its services.
class Dump {
public:
  Dump(ByteImage &b, const ListView &list, const AzboxGeneration &gen) : b_(b), list_(list), gen_(gen) {}

  void network(const AzNetwork &net, uint32_t next, uint32_t previous, uint32_t first, uint32_t last, int position) {
    putRecord<NETWORK>(b_, next, previous, networkSatelliteNumber(*net.sat, list_.listType()), net.nid,
                       satelliteName(*net.sat, list_.listType()), net.transponders.size(), first, last, position);
  }

  void transponder(const AzTransponder &t, uint32_t next, uint32_t previous, uint32_t first, uint32_t last) {
    const bool is09 = gen_.nodes == NODES_09;
    const int64_t kHz = frequencyKHz(*t.tp, isZoneId(t.tp->sat->rec->satId));
    const uint8_t polarisation = polarisationCode(t.tp->rec->polarity);
    putRecord<TRANSPONDER>(b_, next, previous, t.tp->tsid, kHz, polarisation, t.services.size(), first, last,
                           is09 ? kHz : 0, is09 ? polarisation : 0, is09 ? t.tp->index : 0);
  }

  void service(const AzService &s, const AzTransponder &t, uint32_t next, uint32_t previous) {
    const bool is09 = gen_.nodes == NODES_09;
    const ChannelView &cv = *s.ch;
    const T_dbChItem &ch = *cv.rec;
    const bool zone = isZoneId(ch.satId);
    // When favourites are written as satellites, the bouquet id takes the group's place. Under
    // generation 09 it fills both the 112 and 114 fields.
    const int group = list_.listType() == LIST_FAV_AS_SAT ? ch.bouId : ch.grpId;
    const bool audio = ch.audioCount > 0;
    // Only TV channels whose teletext PID text is not exactly "0" get teletext. Every radio
    // channel writes PID 0 and flag 0.
    const bool teletext = ch.chType == CH_TV && strncmp(ch.txtPid, NO_TELETEXT, sizeof ch.txtPid) != 0;
    // A channel without audio tracks writes type 0, PID 0 and an empty language. The video stream
    // type is H.264 only when hd is exactly 1.
    putRecord<SERVICE>(b_, next, previous, is09 && !zone ? MARK_SATELLITE_09 : MARK, ch.chName,
                       strnlen(ch.chName, sizeof ch.chName), ch.natId, is09 ? group : ch.catId, group,
                       channelSatelliteNumber(cv, list_.listType()), frequencyKHz(*t.tp, zone),
                       codeOf(KIND, ch.chType, KIND[CH_TV]), zone ? BAND_TERRESTRIAL : BAND_SATELLITE, t.tp->tsid,
                       t.tp->onid, cv.sid, polarisationCode(t.tp->rec->polarity), cv.pmtPid, cv.pcrPid,
                       ch.hd == 1 ? H264_VIDEO : MPEG2_VIDEO, cv.vpid, audio ? audioType(ch.audio[1]) : 0,
                       audio ? cv.apid(1) : 0, audio ? language(ch.audio[1]) : std::string_view(), teletext ? cv.txtPid : 0,
                       teletext ? 1 : 0, flags(ch), ch.subtitle == 1 ? 1 : 0, is09 ? t.tp->index : 0);
  }

private:
  ByteImage &b_;
  const ListView &list_;
  const AzboxGeneration &gen_;
};

// The neighbours in a circular list of n nodes through its head.
template <class Node>
uint32_t nextOf(const std::vector<Node> &nodes, size_t i, uint32_t head) {
  // With three nodes, i = 2 has no successor and gets the head. In previousOf, i = 0 gets the
  // head, which closes the circle from the other end.
  return i + 1 < nodes.size() ? nodes[i + 1].address : head;
}
template <class Node>
uint32_t previousOf(const std::vector<Node> &nodes, size_t i, uint32_t head) {
  return i > 0 ? nodes[i - 1].address : head;
}
template <class Node>
uint32_t firstOf(const std::vector<Node> &nodes, uint32_t head) {
  // For an empty list, first and last are both the head. dump09 passes 0 as the head so that no
  // address is written.
  return nodes.empty() ? head : nodes.front().address;
}
template <class Node>
uint32_t lastOf(const std::vector<Node> &nodes, uint32_t head) {
  return nodes.empty() ? head : nodes.back().address;
}

// Writes the network count, the root block, then each network followed by its transponders, each
// followed by its services. plan0A assigns addresses in this same walk, so they rise in record
// order.
void dump0A(ByteImage &b, Dump &d, const NodePlan &plan) {
  const auto &nets = plan.networks;
  b.put(U16LE, nets.size());
  putRecord<ROOT_BLOCK_0A>(b, firstOf(nets, ROOT_0A), lastOf(nets, ROOT_0A));
  for (size_t n = 0; n < nets.size(); n++) {
    const AzNetwork &net = nets[n];
    // This network's transponder list has its head at the network's own first-transponder field.
    const uint32_t tpHead = net.address + TRANSPONDER_HEAD;
    d.network(net, nextOf(nets, n, ROOT_0A), previousOf(nets, n, ROOT_0A), firstOf(net.transponders, tpHead),
              lastOf(net.transponders, tpHead), 0);
    for (size_t t = 0; t < net.transponders.size(); t++) {
      const AzTransponder &tp = net.transponders[t];
      const uint32_t head = tp.address + SERVICE_HEAD;
      d.transponder(tp, nextOf(net.transponders, t, tpHead), previousOf(net.transponders, t, tpHead),
                    firstOf(tp.services, head), lastOf(tp.services, head));
      for (size_t s = 0; s < tp.services.size(); s++)
        d.service(tp.services[s], tp, nextOf(tp.services, s, head), previousOf(tp.services, s, head));
    }
  }
}

// plan09 gives each network exactly one transponder, so the count is the transponder count and
// front() is that network's only transponder.
void dump09(ByteImage &b, Dump &d, const NodePlan &plan) {
  const auto &nets = plan.networks;
  b.put(U16LE, plan.transponders);
  // With no networks only the count is written, which nodeDumpSize matches.
  if (nets.empty()) return;
  putRecord<HEAD_BLOCK_09>(b, nets.front().address, nets.front().address - BEFORE_FIRST_09);
  // chain holds the last service address so far. It starts at plan.lastService, the running value
  // after the last transponder that had services.
  uint32_t chain = plan.lastService;
  for (size_t n = 0; n < nets.size(); n++) {
    const AzNetwork &net = nets[n];
    const AzTransponder &tp = net.transponders.front();
    const uint32_t x = net.address;
    // The last network's next is its own address, and the first network's previous is 112 below
    // it. Both transponder links point 28 into the node.
    d.network(net, n + 1 < nets.size() ? nets[n + 1].address : x, n > 0 ? nets[n - 1].address : x - BEFORE_FIRST_09,
              x + TRANSPONDERS_09, x + TRANSPONDERS_09, tp.tp->index);
    // A transponder with index 1 restarts the chain 292 into its network node.
    if (tp.tp->index == 1) chain = x + CHAIN_START_09;
    // A transponder without services names none: zero, not the services of another.
    d.transponder(tp, tp.address, x + TRANSPONDERS_09, firstOf(tp.services, 0), lastOf(tp.services, 0));
    const auto &services = tp.services;
    for (size_t s = 0; s < services.size(); s++) {
      const bool last = s + 1 == services.size();
      // Example with services A, B, C and chain P: A gets next B and previous P, B gets C and A,
      // and C gets P and B. A lone service gets next LONE_SERVICE_09 and previous P.
      const uint32_t next = !last ? services[s + 1].address : services.size() == 1 ? LONE_SERVICE_09 : chain;
      d.service(services[s], tp, next, s > 0 ? services[s - 1].address : chain);
    }
    // A transponder without services leaves chain unchanged, as plan09 leaves its running value.
    if (!services.empty()) chain = services.back().address;
  }
}

}  // namespace

// The result must equal what dumpNodes writes: 2 + 304 + 304 per network + 224 per transponder +
// 200 per service node. Under 09, two transponders with three services give 2 + 304 + 608 + 448 +
// 600 = 1962.
size_t nodeDumpSize(const NodePlan &plan, const AzboxGeneration &gen) {
  const size_t count = 2, head = recordSize(ROOT_BLOCK_0A);
  size_t services = 0;
  for (const AzNetwork &net : plan.networks)
    for (const AzTransponder &tp : net.transponders) services += tp.services.size();
  const size_t nodes = plan.networks.size() * recordSize(NETWORK) + size_t(plan.transponders) * recordSize(TRANSPONDER) +
                       services * recordSize(SERVICE);
  // Generation 09 has no head block when it has no transponder.
  return count + (gen.nodes == NODES_09 && plan.networks.empty() ? 0 : head) + nodes;
}

// Any generation other than NODES_0A is written as 09.
void dumpNodes(ByteImage &b, const ListView &list, const AzboxGeneration &gen, const NodePlan &plan) {
  Dump d(b, list, gen);
  if (gen.nodes == NODES_0A) dump0A(b, d, plan);
  else dump09(b, d, plan);
}
