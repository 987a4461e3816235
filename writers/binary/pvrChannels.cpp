// The TV and radio channel records of the Pvr-ST1 and Pvr-JS1 images: the PIDs, two audio
// tracks with their languages, the name, the CA and lock flags and one favourite bit.
#include <algorithm>
#include <bit>
#include <cstring>

#include "writers/binary/pvrImage.h"
#include "writers/codeTables.h"

namespace {

constexpr Field CHANNEL[] = {
    {"transponder", 0, 2, U16LE},
    {"service id", 2, 2, U16LE},
    {"pmt pid", 4, 2, U16LE},
    {"pcr pid", 6, 2, U16LE},
    {"video pid", 8, 2, U16LE},
    {"teletext", 10, 2, U16LE},
    {"audio 1", 12, 2, U16LE},
    {"audio 2", 14, 2, U16LE},
    {"language 1", 16, 1, U8},
    {"language 2", 17, 1, U8},
    {"name", 18, 14, TEXT_ZERO},
    {"terrestrial number", 32, 4, U32LE},
    {"ca flags", 36, 2, U16LE},
    {"audio mode", 38, 1, U8},
    {"end", 39, 1, U8, 0xFF},
    {"favourites", 40, 4, U32LE},
};
static_assert(recordSize(CHANNEL) == 44);

constexpr unsigned NO_PMT = 0xFFFF;

// The teletext word: a 4-bit code, then the PID in at least 12 binary digits.
constexpr unsigned TELETEXT_SUBTITLES = 0b0100, TELETEXT_PLAIN = 0b0010;
constexpr int TELETEXT_PID_DIGITS = 12;

// An audio word with DTS, AC3 or both: the PID's first hex digit replaced by 2, 4 or 6.
constexpr unsigned AUDIO_PID_LOW = 0x0FFF, AUDIO_DTS = 0x2000, AUDIO_AC3 = 0x4000, AUDIO_DTS_AC3 = 0x6000;
constexpr int AUDIO_MODE_DTS_AC3 = 0x02, AUDIO_MODE_OTHER = 0xF8;

// By the server's language id 0 to 23; every other id and a missing track 127.
constexpr int LANGUAGE_CODES[] = {0, 3, 13, 17, 10, 16, 4, 8, 1, 2, 14, 9, 6, 127, 127, 7, 6, 11, 9, 18, 12, 127, 5, 127};
constexpr int NO_LANGUAGE = 127;

// The DVB-T zone's channels: the bytes 20 00, then the running number.
constexpr BitField TERR_MARK{"terrestrial mark", 0, 16}, TERR_NUMBER{"terrestrial number", 16, 16};
constexpr int TERR_MARK_VALUE = 0x0020;

// CA flags: the bit of each CA code 0 to 14 of the server's list, bit 15 for every other code.
constexpr int CA_BITS[] = {4, 8, 5, 7, 7, 13, 6, 9, 10, 14, 15, 15, 15, 12, 13};
constexpr int OTHER_CA_BIT = 15;
constexpr BitField CA_SCRAMBLED{"scrambled", 3, 1}, CA_DUPD_PID{"duplicate pid", 2, 1},
                   CA_DUPD_NAME{"duplicate name", 1, 1}, CA_LOCKED{"locked", 0, 1};

// Favourite flags: bits 9 and 10 always set, bit 4 for a skipped channel, and the bit of the
// channel's first favourite group when the group has one.
constexpr uint32_t FAVOURITES_BASE = 0x0600;
constexpr BitField FAV_SKIP{"skip", 4, 1};
struct FavouriteBit {
  int favId, bit;
};
constexpr FavouriteBit FAVOURITE_BITS[] = {{15, 12}, {19, 13}, {24, 14}, {23, 16}, {39, 17},
                                           {13, 18}, {21, 19}, {26, 20}, {22, 21}, {11, 22},
                                           {27, 23}, {28, 24}, {29, 25}, {30, 26}, {38, 27}};

unsigned pidOr(const char *text, const char *missing, unsigned stand) {
  return strcmp(text, missing) == 0 ? stand : hexId(text);
}

unsigned teletextWord(const T_dbChItem &ch) {
  if (strcmp(ch.txtPid, "0000") == 0) return NULL_PID;
  const unsigned pid = hexId(ch.txtPid);
  const int digits = std::max(TELETEXT_PID_DIGITS, int(std::bit_width(pid)));
  const unsigned code = ch.subtitle == 1 ? TELETEXT_SUBTITLES : TELETEXT_PLAIN;
  // The word keeps its low 16 bits, as a PID beyond 8191 would leave them.
  return (code << digits | pid) & 0xFFFF;
}

struct Track {
  bool valid;
  unsigned word;
  int language;
};

Track track(const T_dbChItem &ch, int n) {
  if (n > std::min(ch.audioCount, AUDIO_SLOTS - 1)) return {false, NULL_PID, NO_LANGUAGE};
  const T_dbAudio &a = ch.audio[n];
  const unsigned pid = hexId(a.apid);
  if (strcmp(a.apid, "0000") == 0 || pid > NULL_PID) return {false, NULL_PID, NO_LANGUAGE};
  unsigned word = pid;
  if (a.dts == 1 || a.ac3 == 1) {
    const unsigned digit = a.dts == 1 && a.ac3 == 1 ? AUDIO_DTS_AC3 : a.dts == 1 ? AUDIO_DTS : AUDIO_AC3;
    word = (pid & AUDIO_PID_LOW) + digit;
  }
  return {true, word, codeOf(LANGUAGE_CODES, a.langId, NO_LANGUAGE)};
}

BitWord caFlags(const T_dbChItem &ch) {
  BitWord w;
  if (ch.scrambled == 1) {
    w.set(CA_SCRAMBLED, 1);
    for (int c = 1; c <= std::min(ch.casCount, CAS_SLOTS - 1); c++)
      w.set(unsigned(codeOf(CA_BITS, ch.casId[c], OTHER_CA_BIT)), 1, 1);
  }
  return w.set(CA_DUPD_PID, ch.dupdPid == 1).set(CA_DUPD_NAME, ch.dupdName == 1).set(CA_LOCKED, ch.locked == 1);
}

BitWord favouriteFlags(const T_dbChItem &ch, const T_dbChFavItem *fav) {
  BitWord w(FAVOURITES_BASE);
  w.set(FAV_SKIP, ch.skip == 1);
  if (!fav) return w;
  for (const FavouriteBit &f : FAVOURITE_BITS)
    if (f.favId == fav->favId) w.set(unsigned(f.bit), 1, 1);
  return w;
}

}  // namespace

void putPvrChannel(ByteImage &b, const T_dbChItem &ch, int tpIndex, int terrestrialNumber,
                   const T_dbChFavItem *fav) {
  const Track one = track(ch, 1), two = track(ch, 2);
  const BitWord terrestrial =
      terrestrialNumber ? BitWord().set(TERR_MARK, TERR_MARK_VALUE).set(TERR_NUMBER, terrestrialNumber) : BitWord();
  const bool dtsAc3 = one.valid && ch.audio[1].dts == 1 && ch.audio[1].ac3 == 1;
  putRecord<CHANNEL>(b, tpIndex, hexId(ch.sid), pidOr(ch.pmtPid, "0000", NO_PMT), pidOr(ch.pcrPid, "FFFF", NULL_PID),
                     pidOr(ch.vpid, "FFFF", NULL_PID), teletextWord(ch), one.word, two.word, one.language,
                     two.language, ch.chName, terrestrial, caFlags(ch), dtsAc3 ? AUDIO_MODE_DTS_AC3 : AUDIO_MODE_OTHER,
                     favouriteFlags(ch, fav));
}
