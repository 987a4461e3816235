// The channel file of the ".cha" list, with the provider table that its channels name and the
// provider file: one 48-byte record per channel in six words, the empty records, the index slots.
#include <algorithm>
#include <cstring>

#include "core/codes.h"
#include "core/tables.h"
#include "writers/binary/chaFile.h"
#include "writers/binary/providerTable.h"
#include "writers/codeTables.h"
#include "writers/keyIndex.h"

namespace {

// A record is the 24-byte name followed by six little-endian 32-bit words, each built from the bit
// fields below.
constexpr Field CHANNEL[] = {
    {"name", 0, CHA_NAME_WIDTH, TEXT_ZERO_ENDED},
    {"location", 24, 4, U32LE},
    {"flags and favourite groups", 28, 4, U32LE},
    {"pcr and first audio track", 32, 4, U32LE},
    {"video and service id", 36, 4, U32LE},
    {"lock, skip, number and provider", 40, 4, U32LE},
    {"conditional access", 44, 4, U32LE},
};
constexpr size_t CHANNEL_SIZE = recordSize(CHANNEL);
static_assert(CHANNEL_SIZE == 48);

// Word 1: where the channel is tuned.
constexpr BitField IN_ZONE{"DVB-T channel", 0, 1}, TUNING{"transponder index or DVB-T frequency", 2, 14},
                   NUMBER{"channel number", 16, 16};
// Word 2.
constexpr BitField BANDWIDTH{"bandwidth", 14, 3}, SCRAMBLED{"scrambled", 20, 1}, FAVOURITES{"favourite groups", 21, 8};
// Bit 29 lies just above the 8-bit favourite field (bits 21 to 28), so no set call clears it, and
// every flags word keeps it.
constexpr uint32_t FLAGS_TEMPLATE = 1u << 29;
// Word 3.
constexpr BitField RADIO{"radio", 0, 1}, PCR{"pcr pid", 1, 13}, AUDIO_TYPE{"audio type", 14, 4},
                   AUDIO_PID{"audio pid", 18, 13};
// When a track has both flags, audioWord tests ac3 first, so AC3 wins over DTS; a track with
// neither flag counts as MPEG.
constexpr int AUDIO_AC3 = 6, AUDIO_DTS = 9, AUDIO_MPEG = 1, NO_AUDIO = 0;
// Word 4.
constexpr BitField HD{"hd", 0, 3}, VIDEO_PID{"video pid", 3, 13}, SERVICE_ID{"service id", 16, 16};
// Word 5.
constexpr BitField LOCKED{"locked", 0, 1}, SKIP{"skip", 1, 1}, INDEX{"channel number - 1", 4, 14},
                   PROVIDER{"provider", 18, 10};


// These codes are read only for DVB-T channels; satellite channels keep bandwidth 0.
constexpr auto BANDWIDTH_CODES = keyedCodes<int, BW_COUNT>({{BW_8MHZ, 3}, {BW_7MHZ, 2}, {BW_6MHZ, 1}, {BW_5MHZ, 0}});
static_assert(BANDWIDTH_CODES.keyedOnce);
// Word 6: the bit of each CA code 0 to 9; code 5 and every other code take the bit of the rest.
constexpr int OTHER_CA_BIT = 8;
// The table is indexed by CA code, and codeOf returns OTHER_CA_BIT for codes outside 0 to 9; codes
// 3 and 4 share bit 1. For example, code 7 sets bit 6.
constexpr int CA_BITS[] = {3, 4, 0, 1, 1, OTHER_CA_BIT, 7, 6, 5, 2};

// The uint32_t casts keep the bit pattern of negative values, so -1 becomes 0xFFFFFFFF and cannot
// collide with a small positive key.
IndexKey keyOf(int a, int b) { return {(uint64_t(uint32_t(a)) << 32) | uint32_t(b), 0}; }

// A favourite entry names its channel by satellite key, transponder and service id text.
template <size_t N>
IndexKey memberKey(int satKey, int stpId, const char (&sid)[N]) {
  static_assert(N <= sizeof(uint64_t));
  uint64_t text = 0;
  // strnlen stops at the first zero or at N, so the copy stays inside the array, and bytes after
  // the text stay zero.
  memcpy(&text, sid, strnlen(sid, N));
  return {(uint64_t(uint32_t(satKey)) << 32) | uint32_t(stpId), text};
}

int providerKey(const ListView &list, const T_dbChItem &ch) {
  // In a LIST_FAV_AS_SAT list the provider comes from bouId; in any other list it comes from
  // grpId.
  return list.listType() == LIST_FAV_AS_SAT ? ch.bouId : ch.grpId;
}

BitWord flagsWord(const ChannelView &c, unsigned favourites) {
  const int bandwidth = c.inZone ? codeOf(BANDWIDTH_CODES, c.tp->rec->bandwidth, 0) : 0;
  return BitWord(FLAGS_TEMPLATE)
      .set(BANDWIDTH, bandwidth)
      .set(SCRAMBLED, c.rec->scrambled == 1)
      .set(FAVOURITES, favourites);
}

BitWord audioWord(const ChannelView &c) {
  BitWord w = BitWord().set(RADIO, c.rec->chType != CH_TV).set(PCR, pid13(c.pcrPid));
  // With no audio track the pid field stays 0; tracks are numbered from 1, so audio[1] is the
  // first.
  if (c.rec->audioCount < 1) return w.set(AUDIO_TYPE, NO_AUDIO);
  const T_dbAudio &first = c.rec->audio[1];
  const int type = first.ac3 == 1 ? AUDIO_AC3 : first.dts == 1 ? AUDIO_DTS : AUDIO_MPEG;
  return w.set(AUDIO_TYPE, type).set(AUDIO_PID, pid13(c.apid(1)));
}

BitWord caWord(const T_dbChItem &ch) {
  BitWord w;
  // CA slots start at 1, so the count is clipped to 0 to CAS_SLOTS - 1; a negative count sets no
  // bit.
  const int codes = ch.casCount < 0 ? 0 : std::min(ch.casCount, CAS_SLOTS - 1);
  for (int k = 1; k <= codes; k++) w.set(unsigned(codeOf(CA_BITS, ch.casId[k], OTHER_CA_BIT)), 1, 1);
  return w;
}

}  // namespace

// Providers are numbered by the first written channel that names them, so keys 7, 3, 7 give
// providers 0, 1, 0. known stores number + 1, so 0 means the key is new. ofChannel gets one entry
// per list channel, in order, because putChaChannels reads it by c.index - 1. If the limit fails,
// the function returns false and leaves the providers partly filled.
bool chaProviders(const ListView &list, const ChaPlaces &places, ChaProviders &providers, Verdict &out) {
  KeyIndex<int> known;  // the provider number + 1 of each key met
  for (const ChannelView &c : list.channels()) {
    if (places.channel[size_t(c.index - 1)] < 0) {
      providers.ofChannel.push_back(-1);
      continue;
    }
    const int key = providerKey(list, *c.rec);
    int &number = known.at(keyOf(0, key));
    if (number == 0) {
      if (!out.limit(long(providers.names.size()) + 1, MAX_PROVIDERS, list.lang().tooManyBou)) return false;
      const T_bouItem *named = list.bouquet(key);
      const char *name = named ? named->bouName : "";
      providers.names.emplace_back(name, strnlen(name, sizeof(T_bouItem::bouName)));
      number = int(providers.names.size());
    }
    providers.ofChannel.push_back(number - 1);
  }
  return true;
}

void putChaChannels(ByteImage &b, int capacity, const ListView &list, const ChaPlaces &places,
                    const ChaProviders &providers, const ChaFavourites &favourites) {
  // Bit k - 1 of a channel's groups: the channel is a member of group k.
  KeyIndex<unsigned> groupsOf;
  // chaFavourites keeps at most eight groups, so g is at most 7 and fits the 8-bit FAVOURITES
  // field.
  for (size_t g = 0; g < favourites.groups.size(); g++)
    for (const ChaFavourites::Member &m : favourites.groups[g].members)
      groupsOf.at(memberKey(m.rec->satKey, m.rec->stpId, m.rec->sid)) |= 1u << g;

  b.put(U32LE, places.channels);
  const size_t records = b.pos();
  for (const ChannelView &c : list.channels()) {
    const int place = places.channel[size_t(c.index - 1)];
    if (place < 0) continue;
    const T_dbChItem &ch = *c.rec;
    const int number = place + 1;
    // A DVB-T channel stores its frequency in TUNING; a satellite channel stores its transponder's
    // place.
    const int tuning = c.inZone ? c.tp->rec->frequency : places.transponder[size_t(c.tp->index - 1)];
    const unsigned *groups = groupsOf.find(memberKey(ch.satKey, ch.stpId, ch.sid));
    putRecord<CHANNEL>(b, ch.chName, BitWord().set(IN_ZONE, c.inZone).set(TUNING, tuning).set(NUMBER, number),
                       flagsWord(c, groups ? *groups : 0), audioWord(c),
                       BitWord().set(HD, ch.hd == 1).set(VIDEO_PID, pid13(c.vpid)).set(SERVICE_ID, c.sid),
                       BitWord()
                           .set(LOCKED, ch.locked == 1)
                           .set(SKIP, ch.skip == 1)
                           .set(INDEX, place)
                           .set(PROVIDER, providers.ofChannel[size_t(c.index - 1)]),
                       caWord(ch));
  }
  // Unused records are zeroed up to capacity, then one U16 index slot per channel, 0 upward,
  // follows, padded to capacity slots. For example, 3 channels and capacity 6000 give slots 0, 1,
  // 2 and 11994 zero bytes.
  b.fillTo(records + size_t(capacity) * CHANNEL_SIZE, 0x00);
  for (int k = 0; k < places.channels; k++) b.put(U16LE, k);
  b.fill(size_t(capacity - places.channels) * 2, 0x00);
}

// Names are written in provider-number order, so the PROVIDER field of a channel record is its
// name's position here.
void putChaProviders(ByteImage &b, const ChaProviders &providers) {
  b.put(U32LE, providers.names.size());
  for (std::string_view name : providers.names) b.text(CHA_NAME_WIDTH, name, TEXT_ZERO_ENDED);
}
