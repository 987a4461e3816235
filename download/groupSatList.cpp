/*
 * Runs a list job in which each (satellite, group) pair of the wide channel query becomes a list
 * satellite of its own. runGroupListJob starts and connects, queues every step's statements and
 * work on j.run, and runs them together. The channel pass feeds each row to admitWideRow, which
 * keeps a run state and a transponder index in GroupPass. Once the run is over, the favourite
 * groups are listed and every key is rewritten to satellite id x GROUP_KEY_FACTOR + group id.
 */
#include "download/groupSatList.h"

#include <climits>
#include <cstdio>
#include <iterator>

#include "core/codes.h"
#include "core/formatText.h"
#include "core/lang.h"
#include "core/reportLabels.h"
#include "download/clauses.h"

namespace {

// The bar's share for the audio and CA rows, split evenly over the selection records: with 10
// records each tick moves it by 7.01.
constexpr float SHARE_AUDIO_CAS = 70.1f;
// With INT_MAX this is 2147482, the largest id for which id x 1000 + 999 still fits an int.
constexpr int MAX_KEYED_SAT_ID = (INT_MAX - (GROUP_KEY_FACTOR - 1)) / GROUP_KEY_FACTOR;
constexpr ChannelColumns WIDE_CHANNEL_COLUMNS{W_HD, W_D3, W_NAT_ID};

// The same test as DownloadJob::add, so that a row can be checked against every table before any
// record is taken.
template <typename Table>
bool isFull(const Table &t) {
  return t.count >= static_cast<int>(std::size(t.item)) - 1;
}

RowKey tpKey(int satId, int stpId, int grpId) { return RowKey(satId, stpId, grpId, ""); }

// The key starts as the satellite id alone and is rewritten at the end; a null group name or
// location gives an empty part of the name.
void addListSatellite(T_dbSatItem &s, const T_satItem &e, MYSQL_ROW row) {
  s = T_dbSatItem{};
  copySelection(s, e);
  s.satKey = s.satId = fieldInt(row, COL_SAT_ID);
  s.grpId = fieldInt(row, COL_GRP_ID);
  std::snprintf(s.name, sizeof s.name, "%s %s", row[COL_GRP_NAME] ? row[COL_GRP_NAME] : "",
                row[W_LOCATION] ? row[W_LOCATION] : "");
  fieldText(s.satName, row, W_SAT_NAME);
  fieldText(s.location, row, W_LOCATION);
  s.position = fieldInt(row, W_POSITION);
}

TpColumns wideTpColumns(const WideColumns &cols) {
  return TpColumns{COL_SAT_ID, COL_STP_ID, W_FREQUENCY, W_POLARITY, W_SR, W_FEC, W_MODULATION,
                   W_NID, W_TID, W_PILOT, cols.bandwidth};
}

void addTransponder(T_dbTpItem &t, MYSQL_ROW row, const WideColumns &cols) {
  fillTransponder(t, row, wideTpColumns(cols), W_TP_NAME, cols.chNum);
  // rewriteGroupKeys reads this group id to rekey the transponder.
  t.grpId = fieldInt(row, COL_GRP_ID);
}

// The record is cleared first: this list type has no update date, and no field may keep what an
// earlier list left in the slot.
void addChannel(T_dbChItem &ch, MYSQL_ROW row, const WideColumns &cols, bool keepLock) {
  ch = T_dbChItem{};
  fillChannel(ch, row, WIDE_CHANNEL_COLUMNS, keepLock);
  ch.bouId = fieldInt(row, cols.bouId);
}

void showCounts(DownloadJob &j, const char *satFormat) {
  const T_Report &r = *j.p->Report;
  T_Widget *w = j.w();
  jobLabel(w->hRepSat, satFormat, r.satReal, r.satFake);
  jobLabel(w->hRepTp, "%d", r.tp);
  jobLabel(w->hRepBou, "%d", r.bou);
  jobLabel(w->hRepTv, "%d (Fta=%d, Cod=%d) (HD=%d)(3D=%d)", r.tv, r.tvFta, r.tvCod, r.tvHd, r.tv3d);
  jobLabel(w->hRepRadio, "%s", radioCountLabel(r).c_str());
}

void showStartLabels(DownloadJob &j) {
  showCounts(j, "%d (Fake=%d)");
  jobLabel(j.w()->hRepFavGrp, "%d", j.p->Report->favGrp);
  jobLabel(j.w()->hRepFavCh, "%d", j.p->Report->favCh);
}

void showPassLabels(DownloadJob &j) { showCounts(j, "Real=%d Fake=%d"); }

// Rows pass 0 as their share, so the bar moves by one tick per selection record, disabled ones
// included, and these ticks add up to SHARE_AUDIO_CAS; with no records the step is 0, which avoids
// a division by zero.
void gatherSelectedAudioCas(DownloadJob &j) {
  const T_idxSat &sel = *j.p->satParam;
  int n = usedCount(sel.count, SAT_SLOTS);
  j.run.then([&j, n] {
    jobStatusf(j.w(), 1, "%s -> Channels Audio and Cas Data", j.lang()->dbReading);
    j.prog.step = n ? SHARE_AUDIO_CAS / static_cast<float>(n) : 0;
  });
  for (int i = 1; i <= n; ++i) {
    const T_satItem &e = sel.item[i];
    if (e.enable == 1) {
      gatherAudio(j, e.satId, 0, nullptr);
      gatherCas(j, e.satId, 0);
    }
    j.run.then([&j] { j.prog.tick(j.w()); });
  }
}

// Runs after every statement and listFavGroups, and only once, since a second pass would multiply
// the keys again: satellite 192 with group 5 becomes 192005.
void rewriteGroupKeys(DownloadJob &j) {
  T_FnPARAM *p = j.p;
  auto rekey = [](auto &table) {
    for (int i = 1; i <= table.count; ++i) table.item[i].satKey = table.item[i].satKey * GROUP_KEY_FACTOR + table.item[i].grpId;
  };
  rekey(*p->satDB);
  rekey(*p->tpDB);
  rekey(*p->chDB);
  rekey(*p->chFavDB);
}

// The sentence that names the channels left out for their group id, or "".
std::string keyRefusedNotice(const GroupPass &pass, const char *text) {
  if (!pass.keyRefused) return "";
  return formatText(text, GROUP_KEY_FACTOR);
}

// The channel pass and the counters it leaves.
void readChannelPass(DownloadJob &j, GroupPass &pass, const GroupListType &type) {
  type.readChannels(j, pass);
  j.run.then([&j] {
    j.p->Report->tp = j.p->tpDB->count;
    showPassLabels(j);
  });
}

}  // namespace

bool groupKeyFits(int satId, int grpId) {
  return grpId >= 0 && grpId < GROUP_KEY_FACTOR && satId >= 0 && satId <= MAX_KEYED_SAT_ID;
}

bool GroupPass::init(DownloadJob &j) {
  // False only after memoryMissing has shown that the index's memory is not there.
  return tps.init(DBTP_SLOTS - 1) || memoryMissing(j);
}

WideFilters wideFilters(const DownloadJob &j, const T_satItem &e) {
  SatClauses c = satClauses(j.cfg(), e.tpFeed, e.tpS2, e.tCfg, "flag_feed");
  return WideFilters{c.feed, c.s2, c.hd, c.d3, excludedCategoryClause(e.catCfg, *j.p->catParam),
                     typeClause(wantedTypes(e.rCfg, e.tCfg), j.cfg().gRad)};
}

void admitWideRow(DownloadJob &j, GroupPass &pass, const T_satItem &e, MYSQL_ROW row,
                  const WideColumns &cols) {
  T_FnPARAM *p = j.p;
  T_Report &rep = *p->Report;
  int chType = fieldInt(row, COL_CH_TYPE);
  // Rows refused by the limits or the free/coded choice are dropped without a note.
  if (limitRefuses(j.cfg(), rep, chType) ||
      !freeCodedAdmits(e.rCfg, e.tCfg, chType, fieldInt(row, COL_SCRAMBLED)))
    return;
  int satId = fieldInt(row, COL_SAT_ID), stpId = fieldInt(row, COL_STP_ID), grpId = fieldInt(row, COL_GRP_ID);
  if (!groupKeyFits(satId, grpId)) {
    pass.keyRefused = true;
    return;
  }
  Refusal why;
  if (tpValuesRefused(row, wideTpColumns(cols), e.type == SATTYPE_DTT, &why)) {
    j.leftOut.note(LEFT_OUT_TRANSPONDER, satId, stpId, why);
    return;
  }
  if (idRefused(row, COL_SID, "sid", MAX_ID, &why)) {
    j.leftOut.note(LEFT_OUT_CHANNEL, satId, stpId, why);
    return;
  }
  // A channel never stands without its list satellite and its transponder.
  bool newRun = pass.startsRun(grpId, satId);
  bool newTp = pass.tps.first(tpKey(satId, stpId, grpId)) == 0;
  unsigned full = 0;
  if (newRun && isFull(*p->satDB)) full |= CUT_SAT;
  if (isFull(*p->chDB)) full |= CUT_CH;
  if (newTp && isFull(*p->tpDB)) full |= CUT_TP;
  // Nothing is added unless all three tables have room, so no channel is left without its
  // satellite or transponder.
  if (full) {
    j.cut |= full;
    return;
  }
  if (newRun) {
    // The isFull checks above ensure add finds a free slot here.
    addListSatellite(*j.add(*p->satDB, CUT_SAT), e, row);
    rep.satFake += 1;
    rep.bou += 1;
  }
  T_dbChItem &ch = *j.add(*p->chDB, CUT_CH);
  // Locks are kept only when both the global and the record's setting are on.
  addChannel(ch, row, cols, j.cfg().gPc != 0 && e.pc != 0);
  if (newTp) {
    addTransponder(*j.add(*p->tpDB, CUT_TP), row, cols);
    pass.tps.add(p->tpDB->count, tpKey(satId, stpId, grpId));
  }
  countChannel(rep, ch);
  pass.any = true;
  // Only admitted rows move the run state, so refused rows neither start nor end a run.
  pass.lastGrp = grpId;
  pass.lastSat = satId;
}

// Every step up to j.run.run only adds work; a failure of the run or of the start ends the job
// through dbFailExit.
DWORD runGroupListJob(LPVOID param, const GroupListType &type) {
  DownloadJob j(param);
  GroupPass pass;
  if (!startJob(j) || !pass.init(j)) return dbFailExit(j.s);
  // Handed to the window without waiting, as every later label: the job connects meanwhile.
  showStartLabels(j);
  if (!connectJob(j)) return dbFailExit(j.s);
  readAllSatTp(j, false);
  readChannelPass(j, pass, type);
  matchAsGathered(j);
  gatherSelectedAudioCas(j);
  readFavGroups(j, nullptr);
  type.readMemberships(j);
  if (!j.run.run(j.s)) return dbFailExit(j.s);
  listFavGroups(j);
  rewriteGroupKeys(j);
  return finishJob(j, keyRefusedNotice(pass, type.keyRefusedText(*j.lang())));
}
