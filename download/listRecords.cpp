/*
 * Turns server rows into list records by column position, and decides which values no list can
 * hold. A refusal names the field and the server's value, shortened and made printable so it fits
 * on one line. The fill functions copy fields and leave every other member as it was. limitRefuses
 * and countChannel read and update the same report counters, so a channel counted by one is seen
 * by the other.
 */
#include "download/listRecords.h"

#include <cstdint>
#include <cstdio>

#include "core/codes.h"
#include "core/copyText.h"
#include "download/dbServer.h"

namespace {

template <typename Tp>
void fillTpFields(Tp &t, MYSQL_ROW row, const TpColumns &c) {
  t.satId = fieldInt(row, c.satId);
  t.stpId = fieldInt(row, c.stpId);
  t.frequency = fieldInt(row, c.frequency);
  t.polarity = fieldInt(row, c.polarity);
  t.sr = fieldInt(row, c.sr);
  t.fec = fieldInt(row, c.fec);
  t.modulation = fieldInt(row, c.modulation);
  fieldText(t.nid, row, c.nid);
  fieldText(t.tid, row, c.tid);
  t.pilot = fieldInt(row, c.pilot);
  t.bandwidth = fieldInt(row, c.bandwidth);
}

// value * scale is taken in 64 bits because scale is int64_t, so the product cannot wrap before it
// is compared with INT32_MAX; a negative value fails.
bool fitsScaled(int value, int64_t scale) { return value >= 0 && value * scale <= INT32_MAX; }

// Hex digits an id holds at most.
constexpr int ID_DIGITS = 4;
// Server bytes a refusal shows of a value; control bytes show as '?', so a value cannot break the
// line it is named in.
constexpr size_t SHOWN_BYTES = 16;

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// At most SHOWN_BYTES bytes are kept, and "..." marks a text that goes on. A 20-byte value shows
// its first 16 bytes, then ...", and a null shows as NULL without quotes.
std::string shown(const char *text) {
  if (!text) return "NULL";
  std::string s = "\"";
  size_t n = 0;
  for (; text[n] && n < SHOWN_BYTES; n++) {
    unsigned char c = static_cast<unsigned char>(text[n]);
    s += c < 0x20 || c == 0x7F ? '?' : text[n];
  }
  return s + (text[n] ? "...\"" : "\"");
}

}  // namespace

// Four digits at most keep value within 0xFFFF, so it cannot overflow. "1FFF" gives 8191 and fits
// MAX_AUDIO_PID, while "10000" fails at its fifth digit.
bool idFits(const char *text, unsigned max) {
  if (!text || !*text) return false;
  unsigned value = 0;
  int n = 0;
  for (; text[n]; n++) {
    int d = hexDigit(text[n]);
    if (d < 0 || n == ID_DIGITS) return false;
    value = value * 16 + static_cast<unsigned>(d);
  }
  return value <= max;
}

bool idRefused(MYSQL_ROW row, int col, const char *field, unsigned max, Refusal *why) {
  if (idFits(row[col], max)) return false;
  *why = {field, shown(row[col])};
  return true;
}

bool tpValuesRefused(MYSQL_ROW row, const TpColumns &cols, bool terrestrial, Refusal *why) {
  int frequency = fieldInt(row, cols.frequency), sr = fieldInt(row, cols.sr);
  // The checks run in order: frequency, then symbol rate (satellite rows only), nid and tid. Only
  // the first failing field is named in *why.
  if (!fitsScaled(frequency, terrestrial ? DTT_FREQUENCY_SCALE : SAT_FREQUENCY_SCALE)) {
    *why = {"frequency", std::to_string(frequency)};
    return true;
  }
  if (!terrestrial && !fitsScaled(sr, SYMBOL_RATE_SCALE)) {
    *why = {"symbol rate", std::to_string(sr)};
    return true;
  }
  return idRefused(row, cols.nid, "nid", MAX_ID, why) || idRefused(row, cols.tid, "tid", MAX_ID, why);
}

void copySelection(T_dbSatItem &s, const T_satItem &e) {
  s.type = e.type;
  s.lnb = e.lnb;
  s.frqLo = e.frqLo;
  s.frqHi = e.frqHi;
  s.frqUn = e.frqUn;
  s.power = e.power;
  s.khz22 = e.khz22;
  s.volt12 = e.volt12;
  s.swMode = e.swMode;
  s.sw10 = e.sw10;
  s.sw11 = e.sw11;
  s.swComb = e.swComb;
  s.diseqc = e.diseqc;
  s.posId = e.posId;
  s.skew = e.skew;
  s.tpFeed = e.tpFeed;
  s.tpS2 = e.tpS2;
  s.pc = e.pc;
  copyText(s.rCfg, e.rCfg);
  copyText(s.tCfg, e.tCfg);
  copyText(s.catCfg, e.catCfg);
}

void fillChannel(T_dbChItem &ch, MYSQL_ROW row, const ChannelColumns &cols, bool keepLock) {
  // satKey starts equal to satId.
  ch.satKey = ch.satId = fieldInt(row, COL_SAT_ID);
  ch.stpId = fieldInt(row, COL_STP_ID);
  ch.grpId = fieldInt(row, COL_GRP_ID);
  fieldText(ch.grpName, row, COL_GRP_NAME);
  ch.natId = fieldInt(row, cols.natId);
  ch.catId = fieldInt(row, COL_CAT_ID);
  ch.chType = fieldInt(row, COL_CH_TYPE);
  ch.hd = fieldInt(row, cols.hd);
  ch.d3 = fieldInt(row, cols.d3);
  fieldText(ch.chName, row, COL_CH_NAME);
  fieldText(ch.sid, row, COL_SID);
  fieldText(ch.vpid, row, COL_VPID);
  fieldText(ch.pmtPid, row, COL_PMT_PID);
  fieldText(ch.pcrPid, row, COL_PCR_PID);
  fieldText(ch.txtPid, row, COL_TXT_PID);
  ch.subtitle = fieldInt(row, COL_SUBTITLE);
  ch.scrambled = fieldInt(row, COL_SCRAMBLED);
  // Without keepLock, the parental lock is cleared, whatever the server holds.
  ch.locked = keepLock ? fieldInt(row, COL_LOCKED) : 0;
  ch.skip = fieldInt(row, COL_SKIP);
  ch.dupdPid = fieldInt(row, COL_DUPDPID);
  ch.dupdName = fieldInt(row, COL_DUPDNAME);
  ch.dupdSid = fieldInt(row, COL_DUPDSID);
}

void fillTransponder(T_dbAllTpItem &t, MYSQL_ROW row, const TpColumns &cols) { fillTpFields(t, row, cols); }

void fillTransponder(T_dbTpItem &t, MYSQL_ROW row, const TpColumns &cols, int nameCol, int chNumCol) {
  fillTpFields(t, row, cols);
  t.satKey = t.satId;
  fieldText(t.tpName, row, nameCol);
  t.chNum = fieldInt(row, chNumCol);
}

bool limitRefuses(const T_cfgStruct &cfg, const T_Report &rep, int chType) {
  // A limit of 0 means no limit. Fake TV channels count against the TV limit, and a type other
  // than TV or radio is never refused.
  if (chType == CH_TV) return cfg.maxCtv != 0 && rep.tv + rep.tvFake >= cfg.maxCtv;
  if (chType == CH_RADIO) return cfg.maxCra != 0 && rep.radio >= cfg.maxCra;
  return false;
}

void countChannel(T_Report &r, const T_dbChItem &ch) {
  // Every type other than CH_TV counts as radio, matching limitRefuses only for the two types it
  // checks.
  if (ch.chType != CH_TV) {
    r.radio += 1;
    (ch.scrambled ? r.radioCod : r.radioFta) += 1;
    return;
  }
  r.tv += 1;
  (ch.scrambled ? r.tvCod : r.tvFta) += 1;
  if (ch.hd) r.tvHd += 1;
  if (ch.d3) r.tv3d += 1;
}
