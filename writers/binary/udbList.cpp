/*
 * Builds the fixed-size image of a .udb list and hands it to the FileSet, and describes that
 * writer's job through udbForm. The satellite, transponder and channel tables are written in that
 * order, each padded with 0xFF up to the next table's offset, followed by two pairs of TV and
 * radio index lists with the favourite groups between them, then the end marker. A Places value
 * carries each written record's table position forward: transponders refer to satellite positions,
 * channels to transponder positions, and index lists and favourites to channel positions. The
 * tables must therefore be written in this order. A record left out gets -1, and every later table
 * skips whatever refers to it.
 */
#include "writers/binary/udbList.h"

#include <algorithm>

#include "core/codes.h"
#include "writers/binary/positionerCheck.h"
#include "writers/unicableCheck.h"
#include "writers/byteLayout.h"
#include "writers/codeTables.h"
#include "writers/leftOutTransponders.h"

namespace {

constexpr int SATELLITE_RECORDS = 100;
constexpr int MAX_TRANSPONDERS = 3000;
constexpr int FAV_GROUPS = 8;
constexpr int FAV_SLOTS = 201;
// Each group keeps one member fewer than it has slots, so a full group of 200 members still leaves
// its last two-byte slot zero.
constexpr size_t FAV_ENTRIES = FAV_SLOTS - 1;
// The channel table starts at this offset for every model, while the transponder table's offset
// comes from the UdbModel.
constexpr size_t CHANNEL_TABLE_AT = 0xF000;
constexpr uint8_t TABLE_FILL = 0xFF;
constexpr uint8_t END_MARKER[] = {0xBA, 0x12};

constexpr BitField SAT_INDEX{"satellite index", 0, 16};
// The upper 16 bits of a satellite's index word are this fixed mark and the lower 16 are its table
// position, so position 2 is written as 0x00130002.
constexpr uint32_t SATELLITE_MARK = 0x0013u << 16;
constexpr Field SATELLITE[] = {
    {"index", 0, 4, U32LE},
    {"name", 4, 14, TEXT_ZERO_ENDED},
    {"position", 18, 2, U16LE},
    {"high-band LO MHz", 20, 2, U16LE},
    {"low-band LO MHz", 22, 2, U16LE},
    {"dish", 24, 4, U32LE},
};
static_assert(recordSize(SATELLITE) == 28);
constexpr Field EMPTY_SATELLITE[] = {
    {"index", 0, 2, U16LE, 0xFFFF}, {"zero", 2, 2, FILL, 0x00}, {"unused", 4, 24, FILL, 0xFF}};
static_assert(recordSize(EMPTY_SATELLITE) == 28);

constexpr BitField DISH_LNB{"lnb", 0, 3}, DISH_TONE{"22 kHz", 3, 2}, DISH_POWER{"power", 5, 2},
    DISH_MOTOR{"motor", 7, 3}, DISH_PORT_10{"DiSEqC 1.0 port", 10, 3}, DISH_PORT_11{"DiSEqC 1.1 port", 13, 7},
    DISH_POSITIONER{"positioner", 20, 8}, DISH_12V{"12 V", 28, 1};
constexpr int LO_10750 = 7;
constexpr int LNB_OCS_CODE = 1, LNB_10750_CODE = 6, LNB_OTHER_CODE = 0;
constexpr int TONE_ON = 2, TONE_OFF = 1, TONE_UNIVERSAL = 0;
// By PWR_OFF, PWR_13V, PWR_18V, PWR_AUTO.
constexpr int POWER[] = {3, 1, 2, 0};
constexpr int MOTORS = 4, PORTS_10 = 4, PORTS_11 = 16;
// A positioner slot of 0 means none and is written as 0xFF, so real slots run from 1 to 255.
constexpr int MAX_POSITIONER = 255, NO_POSITIONER = 0xFF;

constexpr BitField TP_IN_USE{"in use", 0, 1}, TP_HAS_CHANNELS{"has channels", 1, 1},
    TP_TERRESTRIAL{"terrestrial", 3, 1}, TP_SAT_INDEX{"satellite index", 5, 16};
constexpr Field TRANSPONDER[] = {
    {"state", 0, 4, U32LE},  {"frequency MHz", 4, 2, U16LE}, {"symbol rate", 6, 2, U16LE},
    {"tuning", 8, 4, U32LE}, {"tid", 12, 2, U16LE},          {"nid", 14, 2, U16LE},
};
static_assert(recordSize(TRANSPONDER) == 16);
// The ids stand where a satellite transponder holds them: the list has them for DVB-T too.
constexpr Field TERRESTRIAL[] = {
    {"state", 0, 4, U32LE}, {"frequency kHz", 4, 4, U32LE}, {"zero", 8, 4, FILL, 0x00},
    {"tid", 12, 2, U16LE},  {"nid", 14, 2, U16LE},
};
static_assert(recordSize(TERRESTRIAL) == 16);
constexpr Field EMPTY_TRANSPONDER[] = {{"state", 0, 4, U32LE}, {"zero", 4, 12, FILL, 0x00}};
static_assert(recordSize(EMPTY_TRANSPONDER) == 16);
constexpr int KHZ_PER_UNIT = 100;  // a DVB-T frequency is held in units of 100 kHz

constexpr BitField TUNE_POLARIZATION{"polarization", 0, 1}, TUNE_FEC{"fec", 1, 4}, TUNE_MODULATION{"modulation", 21, 3},
    TUNE_PILOT{"pilot", 24, 1};
// By POL_V, POL_H, POL_R, POL_L.
constexpr int POLARIZATION[] = {0, 1, 0, 1};
// DVB-S2 only, by FEC_AUTO to FEC_9_10.
constexpr int FEC_DVBS2[] = {0, 0, 2, 4, 8, 9, 10, 6, 7, 11};
// By MOD_DVBS_QPSK, MOD_DVBS2_QPSK, MOD_DVBS2_8PSK.
constexpr int MODULATION[] = {0, 2, 1};

constexpr Field CHANNEL[] = {
    {"name", 0, 16, TEXT_ZERO_ENDED}, {"pmt pid", 16, 2, U16LE},   {"sid", 18, 2, U16LE},
    {"transponder", 20, 2, U16LE},    {"satellite", 22, 1, U8},    {"tuner", 23, 1, U8},
    {"audio pid", 24, 2, U16LE},      {"video pid", 26, 2, U16LE}, {"pcr pid", 28, 2, U16LE},
    {"zero", 30, 2, FILL, 0x00},      {"flags", 32, 4, U32LE},     {"access", 36, 4, U32LE},
};
static_assert(recordSize(CHANNEL) == 40);
// These values go into a channel's one-byte satellite and tuner fields, chosen by whether its
// transponder lies in the DVB-T zone.
constexpr int SATELLITE_CHANNEL = 1, SATELLITE_TUNER = 0x87, TERRESTRIAL_CHANNEL = 0, TERRESTRIAL_TUNER = 0;
constexpr Field EMPTY_CHANNEL[] = {
    {"name", 0, 4, FILL, '-'},      {"zero", 4, 16, FILL, 0x00}, {"transponder", 20, 2, U16LE, 3500},
    {"satellite", 22, 1, U8, 0x00}, {"tuner", 23, 1, U8, 0x80},  {"zero", 24, 16, FILL, 0x00},
};
static_assert(recordSize(EMPTY_CHANNEL) == 40);

// Every channel's flag word starts from this template, and the named fields are set over it.
constexpr uint32_t FLAGS_SET = 0b101;  // bits 0 and 2
constexpr BitField CH_TV_FLAG{"tv", 1, 1}, CH_TELETEXT{"teletext", 3, 1}, CH_SUBTITLE{"subtitle", 4, 1},
    CH_AC3{"ac3", 5, 1}, CH_SCRAMBLED{"scrambled", 6, 1}, CH_SKIP{"skip", 8, 1}, CH_LOCKED{"locked", 9, 1},
    CH_DVBT_NUMBER{"DVB-T number", 16, 16};
// Access word bit by CA code 0 to 14; -1: none.
constexpr int CA_BIT[] = {8, 10, 12, 9, 9, -1, 13, 14, 11, 16, 15, -1, -1, -1, 17};
// The HD bit sits above every CA bit, which lie at bits 8 to 17.
constexpr BitField CH_HD{"hd", 18, 1};

constexpr Field FAV_GROUP[] = {{"count", 0, 2, U16LE}, {"zero", 2, 2, FILL, 0x00}, {"name", 4, 16, TEXT_ZERO_ENDED}};
static_assert(recordSize(FAV_GROUP) == 20);
// Each group is a 20-byte header followed by 201 two-byte slots, 422 bytes in all.
constexpr size_t FAV_GROUP_SIZE = recordSize(FAV_GROUP) + 2 * FAV_SLOTS;

// Only exactly 1 counts as on, so 2 or -1 are written as off.
bool on(int value) { return value == 1; }

// Packs a satellite's dish settings into one word. Out-of-range motor and port numbers are written
// as 0, and ports are stored 1-based, so sw10 = 2 under SW_10 gives 3, while sw10 = 4 gives 0.
BitWord dishWord(const T_dbSatItem &s) {
  int lnb = LNB_OTHER_CODE;
  if (s.lnb == LNB_OCS)
    lnb = LNB_OCS_CODE;
  else if ((s.lnb == LNB_SINGLE || s.lnb == LNB_UNIVERSAL) && s.frqHi == LO_10750)
    lnb = LNB_10750_CODE;
  // A universal LNB gets tone code 0 whatever its khz22 setting says.
  const int tone = s.lnb == LNB_UNIVERSAL ? TONE_UNIVERSAL : on(s.khz22) ? TONE_ON : TONE_OFF;
  // SW_COMB enables both the DiSEqC 1.0 and the 1.1 port fields.
  const bool port10 = s.swMode == SW_10 || s.swMode == SW_COMB, port11 = s.swMode == SW_11 || s.swMode == SW_COMB;
  const int slot = positionerSlot(s, MAX_POSITIONER);
  const int positioner = slot == 0 ? NO_POSITIONER : slot;
  return BitWord()
      .set(DISH_LNB, lnb)
      .set(DISH_TONE, tone)
      .set(DISH_POWER, codeOf(POWER, s.power, 0))
      .set(DISH_MOTOR, s.diseqc >= 0 && s.diseqc < MOTORS ? s.diseqc : 0)
      .set(DISH_PORT_10, port10 && s.sw10 >= 0 && s.sw10 < PORTS_10 ? s.sw10 + 1 : 0)
      .set(DISH_PORT_11, port11 && s.sw11 >= 0 && s.sw11 < PORTS_11 ? s.sw11 + 1 : 0)
      .set(DISH_POSITIONER, positioner)
      .set(DISH_12V, on(s.volt12));
}

// Only DVB-S2 modulations carry a FEC code; a DVB-S transponder always gets 0 there.
BitWord tuningWord(const T_dbTpItem &t) {
  return BitWord()
      .set(TUNE_POLARIZATION, codeOf(POLARIZATION, t.polarity, 0))
      .set(TUNE_FEC, isDvbS2(t.modulation) ? codeOf(FEC_DVBS2, t.fec, 0) : 0)
      .set(TUNE_MODULATION, codeOf(MODULATION, t.modulation, 0))
      .set(TUNE_PILOT, on(t.pilot));
}

// Sets one access bit per CA system of the channel, plus the HD bit.
BitWord accessWord(const T_dbChItem &ch) {
  BitWord w;
  // Reads casId from index 1 up to casCount, stopping before CAS_SLOTS, so casId[0] is never read.
  for (int k = 1; k <= ch.casCount && k < CAS_SLOTS; k++) {
    // A code mapped to -1 sets nothing. Codes 3 and 4 share bit 9, so a channel with both sets it
    // once.
    const int bit = codeOf(CA_BIT, ch.casId[k], -1);
    if (bit >= 0) w.set(unsigned(bit), 1, 1);
  }
  return w.set(CH_HD, on(ch.hd));
}

// Where each record of the list stands in its table of the file, -1 for those left out: the
// DVB-T zone's satellite, and what names a missing satellite or transponder.
struct Places {
  // Each vector is indexed by the view's 1-based index minus 1. The counters hold the number of
  // records written so far, which is also the next free place.
  std::vector<int> sat, tp, ch;
  int sats = 0, tps = 0, chs = 0;
  int withoutSatellite = 0;  // transponders left out because their satellite is missing
};

// Writes each satellite outside the DVB-T zone in list order at places 0, 1, 2 and so on. The zone
// satellite keeps -1, and empty records pad the table to 100 entries.
void putSatellites(ByteImage &b, const ListView &list, Places &at) {
  at.sat.assign(list.satellites().size(), -1);
  for (const SatelliteView &s : list.satellites()) {
    if (s.isZone) continue;
    const T_dbSatItem &r = *s.rec;
    putRecord<SATELLITE>(b, BitWord(SATELLITE_MARK).set(SAT_INDEX, at.sats), r.name, r.position,
                         loMHz(r.frqHi), loMHz(r.frqLo), dishWord(r));
    at.sat[size_t(s.index - 1)] = at.sats++;
  }
  for (int k = at.sats; k < SATELLITE_RECORDS; k++) putRecord<EMPTY_SATELLITE>(b);
}

// Writes every satellite transponder first and every terrestrial transponder after them, so the
// terrestrial records follow all satellite records in the table.
void putTransponders(ByteImage &b, const UdbModel &m, const ListView &list, Places &at) {
  at.tp.assign(list.transponders().size(), -1);
  for (const TransponderView &t : list.transponders()) {
    // The place is -1 when the transponder has no satellite or its satellite was left out.
    const int sat = t.sat ? at.sat[size_t(t.sat->index - 1)] : -1;
    // Only transponders outside the zone that have no satellite are counted; buildUdb reports this
    // count through noteLeftOutTransponders.
    at.withoutSatellite += !t.inZone && !t.sat;
    if (t.inZone || sat < 0) continue;
    const T_dbTpItem &r = *t.rec;
    // The satellite index field holds the satellite's table place, not its list index.
    const BitWord state = BitWord().set(TP_IN_USE, 1).set(TP_HAS_CHANNELS, t.channels > 0).set(TP_SAT_INDEX, sat);
    putRecord<TRANSPONDER>(b, state, r.frequency, r.sr, tuningWord(r), t.tsid, t.onid);
    at.tp[size_t(t.index - 1)] = at.tps++;
  }
  for (const TransponderView &t : list.transponders()) {
    if (!t.inZone) continue;
    const BitWord state = BitWord().set(TP_IN_USE, 1).set(TP_HAS_CHANNELS, t.channels > 0).set(TP_TERRESTRIAL, 1);
    // The frequency is widened to 64 bits before multiplying, so 5060 units become 506000 kHz in
    // the 32-bit field.
    putRecord<TERRESTRIAL>(b, state, int64_t(t.rec->frequency) * KHZ_PER_UNIT, t.tsid, t.onid);
    at.tp[size_t(t.index - 1)] = at.tps++;
  }
  // An empty slot names the satellite after the last one.
  const BitWord empty = BitWord().set(TP_SAT_INDEX, at.sats + 1);
  // Nothing is padded once the table is full. If the records ran past the channel table's offset,
  // the next fillTo fails the image.
  for (int k = at.tps; k < m.transponderRecords; k++) putRecord<EMPTY_TRANSPONDER>(b, empty);
}

// Writes each resolved channel whose transponder has a place, in list order. Terrestrial channels
// are numbered 1, 2, 3 and so on in the DVB-T number field, and satellite channels get 0 there.
void putChannels(ByteImage &b, const UdbModel &m, const ListView &list, Places &at) {
  at.ch.assign(list.channels().size(), -1);
  int terrestrial = 0;
  for (const ChannelView &c : list.channels()) {
    // resolved() is checked first, so c.tp is only read for a resolved channel.
    if (!c.resolved() || at.tp[size_t(c.tp->index - 1)] < 0) continue;
    const T_dbChItem &r = *c.rec;
    const BitWord flags = BitWord(FLAGS_SET)
                              .set(CH_TV_FLAG, r.chType == CH_TV)
                              .set(CH_TELETEXT, c.txtPid != 0)
                              .set(CH_SUBTITLE, on(r.subtitle))
                              .set(CH_AC3, r.audioCount > 0 && on(r.audio[1].ac3))
                              .set(CH_SCRAMBLED, on(r.scrambled))
                              .set(CH_SKIP, on(r.skip))
                              .set(CH_LOCKED, on(r.locked))
                              .set(CH_DVBT_NUMBER, c.inZone ? ++terrestrial : 0);
    // The transponder field holds the transponder's table place.
    putRecord<CHANNEL>(b, r.chName, c.pmtPid, c.sid, at.tp[size_t(c.tp->index - 1)],
                       c.inZone ? TERRESTRIAL_CHANNEL : SATELLITE_CHANNEL,
                       c.inZone ? TERRESTRIAL_TUNER : SATELLITE_TUNER, r.audioCount > 0 ? c.apid(1) : 0u, c.vpid,
                       c.pcrPid, flags, accessWord(r));
    at.ch[size_t(c.index - 1)] = at.chs++;
  }
  for (int k = at.chs; k < m.channelRecords; k++) putRecord<EMPTY_CHANNEL>(b);
}

// The channels of one kind by their place in the channel table: a count, then one slot each,
// then zero slots up to the list's size. A list that would run past its slots fails the image.
void putIndexList(ByteImage &b, const ListView &list, const Places &at, int kind, IntKind countKind, int slots) {
  // The end is fixed before anything is written. A U32LE count with 1001 slots takes 4 + 2002 =
  // 2006 bytes.
  const size_t end = b.pos() + kindBytes(countKind) + 2 * size_t(slots);
  std::vector<int> entries;
  for (const ChannelView &c : list.channels())
    if (c.rec->chType == kind && at.ch[size_t(c.index - 1)] >= 0) entries.push_back(at.ch[size_t(c.index - 1)]);
  b.put(countKind, entries.size());
  for (int e : entries) b.put(U16LE, e);
  b.fillTo(end, 0x00);
}

void putIndexLists(ByteImage &b, const ListView &list, const Places &at, IntKind countKind, int slots) {
  putIndexList(b, list, at, CH_TV, countKind, slots);
  putIndexList(b, list, at, CH_RADIO, countKind, slots);
}

// Writes at most eight groups and drops any after that. A member is looked up by its record's
// chIdx, used directly as a position in at.ch, and is kept only when resolved, within range and
// written. Missing groups become 422 zero bytes each.
void putFavourites(ByteImage &b, const ListView &list, const Places &at) {
  int k = 0;
  for (const FavouriteGroupView &g : list.favouriteGroups()) {
    if (k == FAV_GROUPS) break;
    k++;
    std::vector<int> entries;
    for (const FavouriteView *f : g.members) {
      const int chIdx = f->rec->chIdx;
      const bool known = chIdx >= 0 && size_t(chIdx) < at.ch.size() && at.ch[size_t(chIdx)] >= 0;
      if (f->resolved() && known && entries.size() < FAV_ENTRIES) entries.push_back(at.ch[size_t(chIdx)]);
    }
    const size_t end = b.pos() + FAV_GROUP_SIZE;
    putRecord<FAV_GROUP>(b, entries.size(), g.rec->favName);
    for (int e : entries) b.put(U16LE, e);
    b.fillTo(end, 0x00);
  }
  for (; k < FAV_GROUPS; k++) b.fill(FAV_GROUP_SIZE, 0x00);
}

// A unicable LNB refuses the list at once. Otherwise the positioner check records any refusals in
// v, and the list passes only if nothing was refused.
bool checks(const ListView &list, Verdict &v) {
  if (!noUnicableLnb(list, v)) return false;
  refusePositioners(list, v, MAX_POSITIONER);
  return !v.refused();
}

}  // namespace

// The image starts as the model's size in zero bytes. The long index lists use U32 counts and one
// slot more than the short U16 ones written after the favourites.
bool buildUdb(const UdbModel &m, const ListView &list, FileSet &out) {
  ByteImage b = ByteImage::fixed(m.fileSize, 0x00);
  Places at;
  putSatellites(b, list, at);
  b.fillTo(m.transponderTableAt, TABLE_FILL);
  putTransponders(b, m, list, at);
  b.fillTo(CHANNEL_TABLE_AT, TABLE_FILL);
  putChannels(b, m, list, at);
  b.fillTo(m.indexListsAt, TABLE_FILL);
  putIndexLists(b, list, at, U32LE, m.channelRecords + 1);
  putFavourites(b, list, at);
  putIndexLists(b, list, at, U16LE, m.channelRecords);
  b.raw(END_MARKER);
  // Reports the transponders dropped for lack of a satellite.
  noteLeftOutTransponders(out, list, at.withoutSatellite);
  return out.add("list.udb", std::move(b), {.announce = true});
}

// Builds the writer job's description with the table limits: 100 satellites, 3000 transponders,
// the model's channel maximum and eight favourite groups. The checks run first, and the given
// build function does the writing.
WriterForm udbForm(const UdbModel &m, const char *defaultName, bool (*build)(const ListView &, FileSet &)) {
  // The raw counts too: the tables of the file hold no more whatever the counters say.
  return {.limits = {{SATELLITES, SATELLITE_RECORDS},
                     {TRANSPONDERS, MAX_TRANSPONDERS},
                     {TP_RECORDS, MAX_TRANSPONDERS},
                     {CHANNELS, m.maxChannels},
                     {CH_RECORDS, m.maxChannels},
                     {FAVOURITE_GROUPS, FAV_GROUPS, Limit::UNLESS_FAV_AS_SAT}},
          .checks = checks,
          .order = CHECKS_FIRST,
          .dtt = DTT_RULE_A,
          .destination = SaveFile{"udb", defaultName},
          .build = build};
}
