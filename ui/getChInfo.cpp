// The text of a channel node: the channel's ids, its transponder and its record index.
#include <cstdio>

#include "core/codes.h"
#include "ui/ListPreview.h"
#include "ui/uiGlobals.h"

namespace {

// These tables are indexed by the transponder's code, in the same order as the tables in
// ui/codeTables.
const char *const polarityText[] = {"V", "H", "R", "L"};
const char *const fecText[] = {"Auto", "1/2", "2/3", "3/4", "5/6", "7/8", "8/9", "3/5", "4/5", "9/10"};
const char *const bandwidthText[] = {"8MHz", "7MHz", "6MHz", "5MHz"};

// The transponder part is short (location, numbers, two ids), so the bracketed index always fits.
constexpr size_t TP_TEXT_LEN = 160;

// A code outside the table prints as an empty string, so fec 12 prints nothing.
template <size_t N>
const char *codeText(const char *const (&table)[N], int code) {
  return code >= 0 && code < (int)N ? table[code] : "";
}

// A satIdx of 0 or less means no satellite and an empty location. A tpIdx of 0 or less prints only
// the location.
void transponderText(const T_FnPARAM *fn, int satIdx, int tpIdx, char *text, size_t size) {
  const T_dbSatItem *sat = satIdx > 0 ? &fn->satDB->item[satIdx] : nullptr;
  const char *location = sat ? sat->location : "";
  if (tpIdx <= 0) {
    std::snprintf(text, size, "%s", location);
    return;
  }
  const T_dbTpItem &tp = fn->tpDB->item[tpIdx];
  // DVB-T shows the bandwidth. The other types join frequency, polarity and symbol rate: frequency
  // 11766, polarity 1, sr 27500 and fec 3 give "11766H27500 3/4".
  if (sat && sat->type == SATTYPE_DTT)
    std::snprintf(text, size, "%s %d %s nid:%s tid:%s", location, tp.frequency,
                  codeText(bandwidthText, tp.bandwidth), tp.nid, tp.tid);
  else
    std::snprintf(text, size, "%s %d%s%d %s nid:%s tid:%s", location, tp.frequency,
                  codeText(polarityText, tp.polarity), tp.sr, codeText(fecText, tp.fec), tp.nid, tp.tid);
}

}  // namespace

// In the favourite preview the channel is read at favChIdx and both indices are printed; otherwise
// it is read at recIdx. text must hold NODE_TEXT_LEN bytes. The result is always 0.
int getChInfo(const T_FnPARAM *fn, int satIdx, int tpIdx, int favChIdx, int recIdx, char *text) {
  char tpText[TP_TEXT_LEN];
  transponderText(fn, satIdx, tpIdx, tpText, sizeof tpText);
  bool fav = currPreview == PREVIEW_FAV;
  const T_dbChItem &ch = fn->chDB->item[fav ? favChIdx : recIdx];
  // The second audio entry is shown, and an empty pid prints as "none".
  const char *apid = ch.audio[1].apid[0] ? ch.audio[1].apid : "none";
  // The indices print as four hex digits, so 300 shows as 012C.
  if (fav)
    std::snprintf(text, NODE_TEXT_LEN, "%s sid:%s vpid:%s apid1:%s pmt:%s (%s) [%04X-%04X]", ch.chName, ch.sid,
                  ch.vpid, apid, ch.pmtPid, tpText, (unsigned)favChIdx, (unsigned)recIdx);
  else
    std::snprintf(text, NODE_TEXT_LEN, "%s sid:%s vpid:%s apid1:%s pmt:%s (%s) [%04X]", ch.chName, ch.sid,
                  ch.vpid, apid, ch.pmtPid, tpText, (unsigned)recIdx);
  return 0;
}
