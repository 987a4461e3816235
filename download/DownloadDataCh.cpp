// The download of list type "bouquets as channels": every enabled selection record becomes one
// list satellite with its transponders and its channels grouped by bouquet, each bouquet run
// optionally behind a fake channel.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/codes.h"
#include "core/copyText.h"
#include "core/lang.h"
#include "core/reportLabels.h"
#include "download/clauses.h"
#include "download/download.h"
#include "download/downloadJob.h"
#include "download/listRecords.h"

namespace {

constexpr const char *SELECT_CMD = "selectCmd: %s";
constexpr const char *SELECT_AUDIO = "selectAudio: %s";
constexpr const char *SELECT_FAV = "selectFav: %s";
constexpr const char *SELECT_CH_FAV = "selectChFav: %s";
// Shares of the download bar per phase (99.8 in all; the close sets 100).
constexpr float SHARE_SATS = 2.1f, SHARE_TPS = 2.1f, SHARE_CHANNELS = 36.6f, SHARE_AUDIO = 25.1f,
                SHARE_CAS = 24.9f, SHARE_MEMBERS = 6.9f;
constexpr int CHFAKE_ON = 1;
// A satellite gets fake channels before its bouquet runs only when the first character of its tCfg
// is this flag.
constexpr char FLAG_ON = '1';

// Columns of the channel query after those that every channel query holds; the group is the
// bouquet.
enum { C_HD = COMMON_CHANNEL_COLUMNS, C_D3, C_NAT_ID, C_UPD_DATE };
// C_UPD_DATE is outside CH_COLUMNS: addChannel reads it itself after fillChannel.
constexpr ChannelColumns CH_COLUMNS{C_HD, C_D3, C_NAT_ID};
// Columns of the transponder query.
constexpr TpColumns TP_COLUMNS{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11};
enum { TP_NAME = 2, TP_CH_NUM = 12 };

// A phase's share is split evenly among the satellites, then among one query's rows: share 36.6, 3
// satellites and 100 rows give 0.122 per row. Zero rows give step 0.
float perRow(float share, int sats, uint64_t rows) {
  return rows ? share / static_cast<float>(sats) / static_cast<float>(rows) : 0;
}

// Every counter label at once, from the report as the job starts.
void showCounters(DownloadJob &j) {
  const T_Report &r = *j.p->Report;
  T_Widget *w = j.w();
  jobLabel(w->hRepSat, "%d", r.satReal);
  jobLabel(w->hRepTp, "%d", r.tp);
  jobLabel(w->hRepBou, "%d", r.bou);
  jobLabel(w->hRepTv, "%s", tvCountLabel(r).c_str());
  jobLabel(w->hRepRadio, "%s", radioCountLabel(r).c_str());
  jobLabel(w->hRepFavGrp, "%d", r.favGrp);
  jobLabel(w->hRepFavCh, "%d", r.favCh);
}

// Step 5, as records of satDB-to-be: the statements of the steps after it are made from them
// before they enter satDB. The server fields are cleared, so a satellite the server does not know
// shows no leftovers of an earlier list.
std::vector<T_dbSatItem> listSatellites(const DownloadJob &j, bool &cut) {
  const T_idxSat &sel = *j.p->satParam;
  // List entries run from 1, so entry 0 is not counted as room.
  const size_t room = std::size(j.p->satDB->item) - 1;
  std::vector<T_dbSatItem> sats;
  cut = false;
  for (int i = 1, n = usedCount(sel.count, SAT_SLOTS); i <= n; ++i) {
    const T_satItem &e = sel.item[i];
    if (e.enable != 1) continue;
    // CUT is set only when an enabled record remains after the room is full: with room 5, a sixth
    // enabled record sets it.
    if (sats.size() == room) {
      cut = true;
      break;
    }
    T_dbSatItem &s = sats.emplace_back();
    copySelection(s, e);
    // satKey is the id that every later query of this satellite selects by.
    s.satKey = s.satId = e.satId;
    copyText(s.name, e.name);
  }
  return sats;
}

void enterListSatellites(DownloadJob &j, const std::vector<T_dbSatItem> &sats, bool cut) {
  // A record that j.add refuses is skipped; CUT_SAT is also set here when listSatellites stopped
  // early.
  for (const T_dbSatItem &s : sats)
    if (T_dbSatItem *r = j.add(*j.p->satDB, CUT_SAT)) *r = s;
  if (cut) j.cut |= CUT_SAT;
}

// Step 6.
void readSatelliteRows(DownloadJob &j, const std::vector<T_dbSatItem> &sats) {
  const int count = static_cast<int>(sats.size());
  // The callback fills satDB entry i for sats[i-1], so satDB must hold these satellites from entry
  // 1, in the order of sats.
  for (int i = 1; i <= count; ++i)
    j.run.query({3, "SELECT substr(sat_name,1,24) sat_name, position, location from Sats where sat_id=" +
                        std::to_string(sats[i - 1].satKey)},
                nullptr, [&j, i, count](DbResult &r) {
                  T_dbSatItem &s = j.p->satDB->item[i];
                  j.prog.step = perRow(SHARE_SATS, count, r.rows);
                  while (MYSQL_ROW row = r.next()) {
                    // Counted per row found, so an id the server lacks leaves satReal and that
                    // entry's server fields untouched.
                    j.p->Report->satReal += 1;
                    // The server's name replaces the selection name copied in listSatellites.
                    fieldText(s.name, row, 0);
                    fieldText(s.satName, row, 0);
                    s.position = fieldInt(row, 1);
                    fieldText(s.location, row, 2);
                    j.prog.tick(j.w());
                  }
                });
  j.run.then([&j] { jobLabel(j.w()->hRepSat, "%d", j.p->Report->satReal); });
}

// Step 7.
void readTransponders(DownloadJob &j, const std::vector<T_dbSatItem> &sats) {
  const int count = static_cast<int>(sats.size());
  for (int i = 1; i <= count; ++i) {
    const T_dbSatItem &s = sats[i - 1];
    // The clauses come from the satellite's own tpFeed, tpS2 and tCfg together with the global
    // configuration; the column name is unqualified because only Transponders is read.
    SatClauses c = satClauses(j.cfg(), s.tpFeed, s.tpS2, s.tCfg, "flag_feed");
    j.run.then([&j] { jobStatusf(j.w(), 1, "%s -> Transponders", j.lang()->dbReading); });
    j.run.query({13, "SELECT sat_id, stp_id, tp_name, frequency, polarity, sr, fec, modulation, nid, "
                     "tid, pilot, bandwidth, ch_num FROM Transponders WHERE sat_id=" +
                         std::to_string(s.satKey) + " " + c.feed + " " + c.s2 + " ORDER BY frequency"},
                SELECT_CMD, [&j, count, dtt = s.type == SATTYPE_DTT](DbResult &r) {
                  j.prog.step = perRow(SHARE_TPS, count, r.rows);
                  while (MYSQL_ROW row = r.next()) {
                    Refusal why;
                    // A refused transponder is noted as left out, which later makes admitChannels
                    // refuse its channels through transponderLeftOut; a row for which j.add gives
                    // no room is dropped.
                    if (tpValuesRefused(row, TP_COLUMNS, dtt, &why))
                      j.leftOut.note(LEFT_OUT_TRANSPONDER, fieldInt(row, TP_COLUMNS.satId),
                                     fieldInt(row, TP_COLUMNS.stpId), why);
                    else if (T_dbTpItem *t = j.add(*j.p->tpDB, CUT_TP))
                      fillTransponder(*t, row, TP_COLUMNS, TP_NAME, TP_CH_NUM);
                    j.prog.tick(j.w());
                  }
                });
  }
  // tp is taken from tpDB's count after all the queries, so refused and dropped rows are not in
  // it.
  j.run.then([&j] {
    j.p->Report->tp = j.p->tpDB->count;
    jobLabel(j.w()->hRepTp, "%d", j.p->Report->tp);
  });
}

// Ordering by bouquet sort id, bouquet id, channel type and membership sort id keeps each
// bouquet's channels of one satellite together, which the new-run test of Run needs.
Statement channelQuery(const DownloadJob &j, const T_dbSatItem &s, const std::string &bouClause) {
  ChTypes types = wantedTypes(s.rCfg, s.tCfg);
  SatClauses c = satClauses(j.cfg(), s.tpFeed, s.tpS2, s.tCfg, "t.flag_feed");
  return {23, "SELECT c.sat_id, c.stp_id, b.bou_id, substr(b.bou_name,1,20) bou_name, "
         "c.ch_type, substr(c.ch_name,1,24) ch_name, c.sid, c.vpid, c.pmt_pid, "
         "c.pcr_pid, c.txt_pid, c.subtitle, c.scrambled, c.locked, "
         "c.skip, c.dupdpid, c.dupdname, c.dupdsid, c.cat_id, c.hd, c.d3, b.nat_id, c.upd_date "
         "FROM Channels c, Bouquets b, ChannelBouquet cb, Transponders t "
         "WHERE c.sat_id=cb.sat_id AND c.sat_id=t.sat_id AND cb.sat_id=" + std::to_string(s.satKey) +
         " AND c.stp_id=cb.stp_id AND c.stp_id=t.stp_id AND c.sid=cb.sid " + c.feed + " " + c.s2 +
         " AND b.bou_id=cb.bou_id " + bouClause + " " +
         excludedCategoryClause(s.catCfg, *j.p->catParam) + " " + c.hd + " " + c.d3 + " " +
         typeClause(types, j.cfg().gRad) + " ORDER BY b.sort_id, b.bou_id, c.ch_type, cb.sort_id"};
}

// The bouquet run of the last admitted channel.
struct Run {
  // any stays false until the first admission, so the first admitted row always starts a run.
  bool any = false;
  int bouId = 0, satId = 0;
  // The same bouquet on two satellites makes two runs, and each is counted in rep.bou.
  bool startsWith(int bou, int sat) const { return !any || bou != bouId || sat != satId; }
};

void addChannel(T_dbChItem &ch, MYSQL_ROW row, bool keepLock) {
  // Cleared before fillChannel, so the record is a real channel whatever the slot held.
  ch.fake = 0;
  fillChannel(ch, row, CH_COLUMNS, keepLock);
  fieldText(ch.updDate, row, C_UPD_DATE);
}

// The rows of a channel query of list satellite S through step 9.8; LAST is the run of the last
// admitted channel, kept across satellites.
void admitChannels(DownloadJob &j, const T_dbSatItem &s, Run &last, DbResult &r, int sats) {
  const T_cfgStruct &cfg = j.cfg();
  T_Report &rep = *j.p->Report;
  T_dbCh &chDB = *j.p->chDB;
  j.prog.step = perRow(SHARE_CHANNELS, sats, r.rows);
  bool keepLock = cfg.gPc != 0 && s.pc != 0;
  while (MYSQL_ROW row = r.next()) {
    int satId = fieldInt(row, COL_SAT_ID), stpId = fieldInt(row, COL_STP_ID), bouId = fieldInt(row, COL_GRP_ID);
    int chType = fieldInt(row, COL_CH_TYPE);
    // Tested against the last admitted channel, so refused rows never change what counts as a new
    // run.
    bool newRun = last.startsWith(bouId, satId);
    // Once maxBou is reached (0 means no limit), the first row of a further bouquet ends this
    // query's rows; because LAST spans satellites, each later satellite stops at its first row.
    if (cfg.maxBou != 0 && rep.bou == cfg.maxBou && newRun) break;
    // A channel never stands without its transponder.
    bool admitted = freeCodedAdmits(s.rCfg, s.tCfg, chType, fieldInt(row, COL_SCRAMBLED)) &&
                    !limitRefuses(cfg, rep, chType) && !j.leftOut.transponderLeftOut(satId, stpId);
    Refusal why;
    // Checked only for rows that passed the other tests; a sid out of range is noted as left out.
    if (admitted && idRefused(row, COL_SID, "sid", MAX_ID, &why)) {
      j.leftOut.note(LEFT_OUT_CHANNEL, satId, stpId, why);
      admitted = false;
    }
    if (admitted) {
      // No fake goes before the list's first channel (chDB.count 0), and one goes in only while
      // real plus fake TV stays under maxCtv.
      bool fake = cfg.chFake == CHFAKE_ON && chDB.count != 0 && newRun && s.tCfg[0] == FLAG_ON &&
                  (cfg.maxCtv == 0 || rep.tv + rep.tvFake < cfg.maxCtv);
      // A fake channel never stands without the run behind it.
      if (chDB.count + (fake ? 2 : 1) > static_cast<int>(std::size(chDB.item)) - 1) {
        j.cut |= CUT_CH;
      } else {
        if (fake) {
          char bouName[sizeof(T_dbChItem::grpName)];
          fieldText(bouName, row, COL_GRP_NAME);
          makeFakeChannel(*j.add(chDB, CUT_CH), satId, stpId, bouId, bouName, fieldInt(row, C_NAT_ID));
          rep.tvFake += 1;
        }
        // A run is counted when its first channel is admitted, so a bouquet with no admitted
        // channel is not counted.
        if (newRun) rep.bou += 1;
        T_dbChItem &ch = *j.add(chDB, CUT_CH);
        addChannel(ch, row, keepLock);
        countChannel(rep, ch);
        last = Run{true, bouId, satId};
      }
    }
    // The bar advances for every row, admitted or not.
    j.prog.tick(j.w());
  }
}

// Step 9: the channel query of each list satellite and the admission of its rows.
void readChannels(DownloadJob &j, const std::vector<T_dbSatItem> &sats) {
  std::string bouClause = excludedBouquetClause(*j.p->bouEParam);
  // Shared by every satellite's callback, so run and maxBou decisions carry from one satellite's
  // rows to the next, in query order.
  auto last = std::make_shared<Run>();
  const int count = static_cast<int>(sats.size());
  for (const T_dbSatItem &s : sats) {
    // A satellite with no wanted type gets no query, but count still includes it in the bar's
    // division.
    if (wantedTypes(s.rCfg, s.tCfg) == ChTypes::NONE) continue;
    j.run.then([&j] { jobStatusf(j.w(), 1, "%s -> Channels", j.lang()->dbReading); });
    // s is captured by value and last by shared pointer into each callback.
    j.run.query(channelQuery(j, s, bouClause), SELECT_CMD,
                [&j, s, last, count](DbResult &r) { admitChannels(j, s, *last, r, count); });
  }
  j.run.then([&j] {
    const T_Report &rep = *j.p->Report;
    jobLabel(j.w()->hRepBou, "%d", rep.bou);
    jobLabel(j.w()->hRepTv, "%s", tvCountLabel(rep).c_str());
    jobLabel(j.w()->hRepRadio, "%s", radioCountLabel(rep).c_str());
  });
}

// Step 10.
void readAudioCas(DownloadJob &j, const std::vector<T_dbSatItem> &sats) {
  j.run.then([&j] { jobStatusf(j.w(), 1, "%s -> Channels Audio and Cas Data", j.lang()->dbReading); });
  // The divisions sit inside the loop, so an empty sats never divides by zero.
  float count = static_cast<float>(sats.size());
  for (const T_dbSatItem &s : sats) {
    gatherAudio(j, s.satKey, SHARE_AUDIO / count, SELECT_AUDIO);
    gatherCas(j, s.satKey, SHARE_CAS / count);
  }
}

// Step 13.
void readMemberships(DownloadJob &j, const std::vector<T_dbSatItem> &sats) {
  j.run.then([&j] { startMemberships(j); });
  const float step = SHARE_MEMBERS / static_cast<float>(sats.size());
  for (const T_dbSatItem &s : sats) {
    // Share 0 is passed; instead the bar moves by one fixed step queued after each satellite's
    // memberships.
    readSatMemberships(j, s.satKey, GROUP_BY_BOUQUET, 0, SELECT_CH_FAV);
    j.run.then([&j, step] {
      j.prog.step = step;
      j.prog.tick(j.w());
    });
  }
}

}  // namespace

DWORD WINAPI DownloadDataCh(LPVOID param) {
  DownloadJob j(param);
  if (!startJob(j)) return dbFailExit(j.s);
  // Handed to the window without waiting, as every later label: the job connects meanwhile.
  showCounters(j);
  if (!connectJob(j)) return dbFailExit(j.s);
  bool cut;
  // The list satellites come from the selection alone, before any query; the later steps are
  // queued on j.run.
  const std::vector<T_dbSatItem> sats = listSatellites(j, cut);
  readAllSatTp(j, true);
  // This lambda holds sats, and the steps below hold j, by reference; both stay alive because
  // j.run.run executes the queue before this function returns.
  j.run.then([&j, &sats, cut] { enterListSatellites(j, sats, cut); });
  readSatelliteRows(j, sats);
  readTransponders(j, sats);
  readChannels(j, sats);
  matchAsGathered(j);
  readAudioCas(j, sats);
  readFavGroups(j, SELECT_FAV);
  readMemberships(j, sats);
  // A failed step ends the job through dbFailExit; listFavGroups runs only after every queued step
  // has succeeded.
  if (!j.run.run(j.s)) return dbFailExit(j.s);
  listFavGroups(j);
  return finishJob(j);
}
