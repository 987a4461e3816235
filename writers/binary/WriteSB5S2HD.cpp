// The ".bin" list of the Jepssen SB-5 and Pvr S2 HD and of the Hivion HD-9090x Ultima: a 64-byte
// header whose constants differ by model, then the data part all three share: block 0, the
// tagged sections D0 (capacities), E0 (satellites), E1 (transponders), E2 (channels), E3
// (favourite groups) and F0 (end), and a CRC-16. Every number is big-endian. The DVB-T zone is
// never part of the list.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/codes.h"
#include "core/crc16.h"
#include "writers/binary/channelKey.h"
#include "writers/unicableCheck.h"
#include "writers/byteLayout.h"
#include "writers/codeTables.h"
#include "writers/leftOutTransponders.h"
#include "writers/runWriter.h"

namespace {

// The format's limits; section D0 tells them to the receiver too.
constexpr int MAX_SATELLITES = 32, MAX_TRANSPONDERS = 1000, MAX_CHANNELS = 5000, MAX_FAV_GROUPS = 8,
              MAX_FAV_ENTRIES = 100;

// The header's constants by model (offsets 4, 8, 16 to 31 and 32 to 63).
constexpr size_t TAIL_SIZE = 32;
struct Model {
  uint16_t version;
  uint32_t id;
  uint32_t words[4];
  const uint8_t *tail;  // TAIL_SIZE bytes
};
constexpr uint8_t SB5_TAIL[TAIL_SIZE] = {0xAC, 0x84, 0x51, 0x80, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00,
                                         0x00, 0x88, 0x59, 0x14, 0x80, 0x16, 0x00, 0x00, 0x00, 0x16, 0x00,
                                         0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
constexpr uint8_t S2_TAIL[TAIL_SIZE] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE8, 0x00, 0x00,
                                        0x00, 0x32, 0x00, 0x00, 0x00, 0x48, 0x52, 0x85, 0x84, 0x01, 0x00,
                                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0xA5, 0x84};
constexpr Model SB5{0x0002, 0x85934294, {0x00021600, 0x0011239F, 0x07F0D241, 0x00000000}, SB5_TAIL};
constexpr Model S2_HD{0x0003, 0x858F3DE0, {0x00010000, 0x0011103F, 0x06F2D241, 0x0000F0F3}, S2_TAIL};
constexpr Model HD9090X{0x0003, 0x858F3DE0, {0x00010000, 0x0011103F, 0x06F2E240, 0x0001E76A}, S2_TAIL};

constexpr uint32_t HEADER_MAGIC = 0x55AA55AA;
constexpr size_t HEADER_SIZE = 64;

constexpr uint8_t BLOCK0[] = {0x04, 0x20, 0x98, 0x76, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00};
// The data part's length field counts the bytes behind block 0 and itself.
constexpr size_t BLOCK0_AND_LENGTH = sizeof BLOCK0 + 4;

constexpr uint8_t TAG_SATELLITES = 0xE0, TAG_TRANSPONDERS = 0xE1, TAG_CHANNELS = 0xE2, TAG_FAVOURITES = 0xE3;

constexpr Field CAPACITIES[] = {
    {"tag", 0, 1, U8, 0xD0},
    {"length", 1, 4, U32BE, 20},
    {"satellites", 5, 2, U16BE, MAX_SATELLITES},
    {"transponders", 7, 2, U16BE, MAX_TRANSPONDERS},
    {"channels", 9, 2, U16BE, MAX_CHANNELS},
    {"favourite groups", 11, 2, U16BE, MAX_FAV_GROUPS},
    {"entries per favourite list", 13, 2, U16BE, MAX_FAV_ENTRIES},
    {"zero", 15, 10, FILL, 0x00},
};
static_assert(recordSize(CAPACITIES) == 25);

constexpr Field SATELLITE[] = {
    {"marker", 0, 1, U8, 0x01}, {"position", 1, 2, U16BE}, {"name", 3, 44, TEXT_ZERO},  {"lnb", 47, 1, U8},
    {"22 kHz", 48, 1, U8},      {"switch", 49, 1, U8},     {"zero", 50, 2, FILL, 0x00},
};
static_assert(recordSize(SATELLITE) == 52);

constexpr Field TRANSPONDER[] = {
    {"nid", 0, 2, U16BE},   {"tid", 2, 2, U16BE},        {"frequency MHz", 4, 2, U16BE}, {"symbol rate", 6, 2, U16BE},
    {"polarity", 8, 1, U8}, {"fec", 9, 1, U8},           {"satellite", 10, 1, U8},       {"modulation", 11, 1, U8},
    {"pilot", 12, 1, U8},   {"zero", 13, 3, FILL, 0x00},
};
static_assert(recordSize(TRANSPONDER) == 16);

constexpr Field CHANNEL[] = {
    {"transponder", 0, 2, U16BE}, {"sid", 2, 2, U16BE},        {"name", 4, 24, TEXT_ZERO}, {"pmt pid", 28, 2, U16BE},
    {"video pid", 30, 2, U16BE},  {"audio pid", 32, 2, U16BE}, {"pcr pid", 34, 2, U16BE},  {"duplicate pid", 36, 1, U8},
    {"scrambled", 37, 1, U8},     {"locked", 38, 1, U8},       {"ca", 39, 1, U8},          {"zero", 40, 4, FILL, 0x00},
};
static_assert(recordSize(CHANNEL) == 44);

constexpr Field FAV_ENTRY[] = {{"position", 0, 2, U16BE}, {"zero", 2, 5, FILL, 0x00}};
static_assert(recordSize(FAV_ENTRY) == 7);

constexpr size_t FAV_NAME_WIDTH = 24;

constexpr Field END[] = {
    {"tag", 0, 1, U8, 0xF0},
    {"length", 1, 4, U32BE, 17},
    {"end", 5, 1, U8, 0x07},
    {"zero", 6, 16, FILL, 0x00},
};
static_assert(recordSize(END) == 22);

// LNB byte: the universal LNB by its high LO, anything else one code.
constexpr int LNB_9750_10600 = 1, LNB_9750_10750 = 2, LNB_OTHER = 8;
// Switch byte without a DiSEqC port, by MOTOR_OFF, MOTOR_12, MOTOR_USALS, MOTOR_12_USALS.
constexpr int MOTOR_CODE[] = {0, 5, 6, 5};
constexpr int NO_SWITCH = 0;
constexpr int PORTS = 4;
constexpr auto POLARITY = keyedCodes<int, POL_COUNT>({{POL_V, 1}, {POL_H, 0}, {POL_R, 1}, {POL_L, 0}});
static_assert(POLARITY.keyedOnce);
// The FEC codes for DVB-S and for DVB-S2.
constexpr auto FEC_DVBS = keyedCodes<int, FEC_COUNT>({{FEC_AUTO, 0}, {FEC_1_2, 1}, {FEC_2_3, 2}, {FEC_3_4, 3}, {FEC_5_6, 4},
                                                      {FEC_7_8, 5}, {FEC_8_9, 0}, {FEC_3_5, 0}, {FEC_4_5, 0}, {FEC_9_10, 0}});
static_assert(FEC_DVBS.keyedOnce);
constexpr auto FEC_DVBS2 = keyedCodes<int, FEC_COUNT>({{FEC_AUTO, 0}, {FEC_1_2, 0}, {FEC_2_3, 1}, {FEC_3_4, 2}, {FEC_5_6, 3},
                                                       {FEC_7_8, 0}, {FEC_8_9, 4}, {FEC_3_5, 0}, {FEC_4_5, 0}, {FEC_9_10, 5}});
static_assert(FEC_DVBS2.keyedOnce);
constexpr auto MODULATION =
    keyedCodes<int, MOD_COUNT>({{MOD_DVBS_QPSK, 0}, {MOD_DVBS2_QPSK, 2}, {MOD_DVBS2_8PSK, 1}});
static_assert(MODULATION.keyedOnce);
constexpr int PILOT_CODES = 3;  // pilot 0, 1 or 2 as it stands
// CA byte bit by CA code 0 to 10; 5, 6 and codes above 10 set none.
constexpr int CA_BIT[] = {0x02, 0x01, 0x04, 0x80, 0x80, 0, 0, 0x10, 0x20, 0x08, 0x40};

int flag(int value) { return value == 1; }

int lnbByte(const T_dbSatItem &s) {
  if (s.frqLo != LO_9750) return LNB_OTHER;
  if (s.frqHi == LO_10600) return LNB_9750_10600;
  return s.frqHi == LO_10750 ? LNB_9750_10750 : LNB_OTHER;
}

// The DiSEqC 1.0 port (the 1.1 port is never written: the switch warning says so), or the motor.
// A combined set-up without motor is a switch set-up.
int switchByte(const T_dbSatItem &s) {
  const bool port = s.swMode == SW_10 || s.swMode == SW_11 || (s.swMode == SW_COMB && s.diseqc == MOTOR_OFF);
  if (!port) return codeOf(MOTOR_CODE, s.diseqc, NO_SWITCH);
  return s.sw10 >= 0 && s.sw10 < PORTS ? s.sw10 + 1 : NO_SWITCH;
}

int fecCode(const T_dbTpItem &t) { return codeOf(isDvbS2(t.modulation) ? FEC_DVBS2 : FEC_DVBS, t.fec, 0); }

int caByte(const T_dbChItem &ch) {
  int bits = 0;
  for (int k = 1; k <= ch.casCount && k < CAS_SLOTS; k++) bits |= codeOf(CA_BIT, ch.casId[k], 0);
  return bits;
}

// A tagged section: the tag, then its length, patched when the body is complete.
Reserved openSection(ByteImage &b, uint8_t tag) {
  b.put(U8, tag);
  return b.reserve(U32BE);
}
void closeSection(ByteImage &b, const Reserved &length) { b.patch(length, b.pos() - length.end()); }

// Where each satellite and transponder of the list stands in its section, -1 for those left out:
// the DVB-T zone's and a transponder whose satellite is missing.
struct Places {
  std::vector<int> sat, tp;
  int withoutSatellite = 0;  // transponders left out because their satellite is missing
};

void putSatellites(ByteImage &b, const ListView &list, Places &at) {
  const Reserved length = openSection(b, TAG_SATELLITES);
  const Reserved count = b.reserve(U8);
  int n = 0;
  at.sat.assign(list.satellites().size(), -1);
  for (const SatelliteView &s : list.satellites()) {
    if (s.isZone) continue;
    const T_dbSatItem &r = *s.rec;
    putRecord<SATELLITE>(b, r.position, r.name, lnbByte(r), flag(r.khz22), switchByte(r));
    at.sat[size_t(s.index - 1)] = n++;
  }
  b.patch(count, n);
  closeSection(b, length);
}

void putTransponders(ByteImage &b, const ListView &list, Places &at) {
  const Reserved length = openSection(b, TAG_TRANSPONDERS);
  const Reserved count = b.reserve(U16BE);
  int n = 0;
  at.tp.assign(list.transponders().size(), -1);
  for (const TransponderView &t : list.transponders()) {
    at.withoutSatellite += !t.inZone && !t.sat;
    if (t.inZone || !t.sat || at.sat[size_t(t.sat->index - 1)] < 0) continue;
    const T_dbTpItem &r = *t.rec;
    putRecord<TRANSPONDER>(b, t.onid, t.tsid, r.frequency, r.sr, codeOf(POLARITY, r.polarity, 0), fecCode(r),
                           at.sat[size_t(t.sat->index - 1)], codeOf(MODULATION, r.modulation, 0),
                           r.pilot >= 0 && r.pilot < PILOT_CODES ? r.pilot : 0);
    at.tp[size_t(t.index - 1)] = n++;
  }
  b.patch(count, n);
  closeSection(b, length);
}

// A channel's place among the records of its kind, found as a favourite entry names it.
using KindIndex = KeyIndex<int>;

void putChannelsOfKind(ByteImage &b, const ListView &list, const Places &at, int kind, KindIndex &index) {
  const Reserved count = b.reserve(U16BE);
  int n = 0;
  for (const ChannelView &c : list.channels()) {
    const T_dbChItem &r = *c.rec;
    if (r.chType != kind || c.inZone || !c.resolved() || at.tp[size_t(c.tp->index - 1)] < 0) continue;
    putRecord<CHANNEL>(b, at.tp[size_t(c.tp->index - 1)], c.sid, r.chName, c.pmtPid, c.vpid,
                       r.audioCount > 0 ? c.apid(1) : 0u, c.pcrPid, flag(r.dupdPid), flag(r.scrambled), flag(r.locked),
                       caByte(r));
    IndexKey key;
    if (channelKey(r.satKey, r.stpId, r.grpId, r.sid, key)) index.addFirst(key, n);
    n++;
  }
  b.patch(count, n);
}

// One favourite list of a group: the positions of its entries of one kind, the first 100.
// Whether the group had more.
bool putFavouritesOfKind(ByteImage &b, const FavouriteGroupView &g, int kind, const KindIndex &index) {
  std::vector<int> positions;
  for (const FavouriteView *f : g.members) {
    const T_dbChFavItem &r = *f->rec;
    IndexKey key;
    const int *position =
        r.chType == kind && channelKey(r.satKey, r.stpId, r.grpId, r.sid, key) ? index.find(key) : nullptr;
    if (position) positions.push_back(*position);
  }
  const size_t kept = std::min(positions.size(), size_t(MAX_FAV_ENTRIES));
  b.put(U16BE, kept);
  for (size_t k = 0; k < kept; k++) putRecord<FAV_ENTRY>(b, positions[k]);
  return positions.size() > kept;
}

void putFavourites(ByteImage &b, const ListView &list, const KindIndex &tv, const KindIndex &radio, FileSet &out) {
  const Reserved length = openSection(b, TAG_FAVOURITES);
  int k = 0;
  for (const FavouriteGroupView &g : list.favouriteGroups()) {
    if (k == MAX_FAV_GROUPS) break;
    k++;
    b.text(FAV_NAME_WIDTH, g.rec->favName);
    const bool tvCut = putFavouritesOfKind(b, g, CH_TV, tv);
    const bool radioCut = putFavouritesOfKind(b, g, CH_RADIO, radio);
    if (tvCut || radioCut)
      out.warn({std::string(list.lang().tooManyFavCh100) + " " + std::string(FieldText(g.rec->favName).view())});
  }
  char name[FAV_NAME_WIDTH + 1];
  for (k++; k <= MAX_FAV_GROUPS; k++) {
    snprintf(name, sizeof name, "FAV %d", k);
    b.text(FAV_NAME_WIDTH, name);
    b.put(U16BE, 0);
    b.put(U16BE, 0);
  }
  closeSection(b, length);
}

bool buildList(const Model &m, const ListView &list, FileSet &out) {
  ByteImage b;
  b.put(U32BE, HEADER_MAGIC);
  b.put(U16BE, m.version);
  const Reserved sum = b.reserve(U16BE);
  b.put(U32BE, m.id);
  const Reserved dataLength = b.reserve(U32BE);
  for (uint32_t w : m.words) b.put(U32BE, w);
  b.raw({m.tail, TAIL_SIZE});

  const size_t data = HEADER_SIZE;
  b.raw(BLOCK0);
  const Reserved restLength = b.reserve(U32BE);
  putRecord<CAPACITIES>(b);
  Places at;
  putSatellites(b, list, at);
  putTransponders(b, list, at);
  KindIndex tv(list.channels().size()), radio;
  const Reserved channels = openSection(b, TAG_CHANNELS);
  putChannelsOfKind(b, list, at, CH_TV, tv);
  putChannelsOfKind(b, list, at, CH_RADIO, radio);
  closeSection(b, channels);
  putFavourites(b, list, tv, radio, out);
  putRecord<END>(b);

  constexpr size_t CRC_SIZE = 2;
  b.patch(restLength, b.pos() + CRC_SIZE - data - BLOCK0_AND_LENGTH);
  crcInit16();
  const auto body = b.view(data, b.pos());
  b.put(U16BE, crcFast16(body.data(), int32_t(body.size())));
  const auto whole = b.view(data, b.pos());
  unsigned total = 0;
  for (uint8_t byte : whole) total += byte;
  b.patch(sum, uint16_t(total));  // the sum modulo 65,536
  b.patch(dataLength, b.pos() - data);
  noteLeftOutTransponders(out, list, at.withoutSatellite);
  return out.add("list.bin", std::move(b), {.announce = true});
}

bool buildSB5(const ListView &list, FileSet &out) { return buildList(SB5, list, out); }
bool buildS2HD(const ListView &list, FileSet &out) { return buildList(S2_HD, list, out); }
bool buildHD9090X(const ListView &list, FileSet &out) { return buildList(HD9090X, list, out); }

// The switch warning comes first, then the limits on the raw table counts, then the LNB.
bool checks(const ListView &list, Verdict &v) {
  const LangStruct &lang = list.lang();
  for (const SatelliteView &s : list.satellites()) {
    if (s.rec->swMode <= SW_10) continue;
    v.warn({lang.switch11Warn, MB_ICONWARNING, Notice::STATUS_ERROR});
    break;
  }
  const ListView::TableCounts records = list.tableCounts();
  return v.limit(records.satellites, MAX_SATELLITES, lang.tooManySat) &&
         v.limit(records.transponders, MAX_TRANSPONDERS, lang.tooManyTp) &&
         v.limit(records.channels, MAX_CHANNELS, lang.tooManyCh) &&
         (list.listType() == LIST_FAV_AS_SAT || v.limit(records.favouriteGroups, MAX_FAV_GROUPS, lang.tooManyFavGrp)) &&
         noUnicableLnb(list, v);
}

WriterForm formOf(const char *defaultName, bool (*build)(const ListView &, FileSet &)) {
  return {.checks = checks,
          .order = CHECKS_FIRST,
          .dtt = DTT_RULE_B,
          .dttWhen = DTT_WHILE_BUILDING,
          .destination = SaveFile{"bin", defaultName},
          .build = build};
}

const WriterForm formSB5 = formOf("KVlistSB5-%Y%m%d.bin", buildSB5);
const WriterForm formS2HD = formOf("KVlistS2-HD-%Y%m%d.bin", buildS2HD);
const WriterForm formHD9090X = formOf("KVlistHD-9090x-%Y%m%d.bin", buildHD9090X);

}  // namespace

DWORD WriteSB5S2HD(LPVOID fnData) { return runRegisteredWriter(fnData); }
const WriterRegistration registrationSB5{FMT_SB5, WriteSB5S2HD, formSB5,
                                         {.caption = "SB-5",
                                          .infoCaption = " SB-5 List Info ",
                                          .capacity = {"32", "1000", "4000", "1000", "8", "100"},
                                          .place = {LEFT_FRAME, 5, 0},
                                          .tooltip = "Jepssen SB-5"}};
const WriterRegistration registrationS2HD{FMT_S2_HD, WriteSB5S2HD, formS2HD,
                                          {.caption = "S2 HD",
                                           .infoCaption = " S2-HD List Info ",
                                           .capacity = {"32", "1000", "4000", "1000", "8", "100"},
                                           .place = {LEFT_FRAME, 5, 1},
                                           .tooltip = "Jepssen Pvr S2 HD"}};
const WriterRegistration registrationHD9090X{FMT_HD9090X, WriteSB5S2HD, formHD9090X,
                                             {.caption = "Hivion HD-9090x Ultima",
                                              .infoCaption = " HD-9090x List Info ",
                                              .capacity = {"32", "1000", "4000", "1000", "8", "100"},
                                              .place = {RIGHT_FRAME, 3, 0, 3},
                                              .tooltip = "Hivion HD-9090x Ultima"}};
