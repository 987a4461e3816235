#include "download/downloadJob.h"

#include <cstring>
#include <new>

#include "core/formatText.h"
#include "core/keepFreedMemory.h"
#include "core/lang.h"
#include "core/widget.h"
#include "download/clauses.h"
#include "download/listRecords.h"

namespace {

constexpr const char *SELECT_CMD = "selectCmd: %s";
constexpr float SHARE_FAV_GROUPS = 2.1f;
constexpr TpColumns ALL_TP_COLUMNS{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9};
// Columns of the membership query.
enum { M_SAT_ID, M_STP_ID, M_SID, M_BOU_ID, M_FAV_ID, M_CH_TYPE };

struct CutName {
  ListCut flag;
  const char *(*name)(const LangStruct &l);
};
constexpr CutName CUT_NAMES[] = {
    {CUT_SAT, [](const LangStruct &l) -> const char * { return l.rowsSat; }},
    {CUT_TP, [](const LangStruct &l) -> const char * { return l.rowsTp; }},
    {CUT_CH, [](const LangStruct &l) -> const char * { return l.rowsCh; }},
    {CUT_CHFAV, [](const LangStruct &l) -> const char * { return l.rowsChFav; }},
    {CUT_AUDIO, [](const LangStruct &l) -> const char * { return l.rowsAudio; }},
    {CUT_CAS, [](const LangStruct &l) -> const char * { return l.rowsCas; }},
    {CUT_FAV, [](const LangStruct &l) -> const char * { return l.rowsFav; }},
    {CUT_ALLSAT, [](const LangStruct &l) -> const char * { return l.rowsServerSat; }},
    {CUT_ALLTP, [](const LangStruct &l) -> const char * { return l.rowsServerTp; }},
};

float perRow(float share, uint64_t rows) { return rows ? share / static_cast<float>(rows) : 0; }

// The rows of R into the working table ROWS of SLOTS slots, used 1-based and counted in COUNT,
// each through FILL, which returns false for a row it does not keep; what does not fit is noted
// as CUT. With a non-zero share each row moves the bar by share / rows; with 0 the rows do not
// move it.
template <typename Row, typename Fill>
void gatherRows(DownloadJob &j, DbResult &r, float share, Row *rows, int &count, int slots, unsigned cut,
                Fill fill) {
  if (share) j.prog.step = perRow(share, r.rows);
  while (MYSQL_ROW row = r.next()) {
    if (count >= slots - 1)
      j.cut |= cut;
    else if (fill(rows[count + 1], row))
      ++count;
    if (share) j.prog.tick(j.w());
  }
}

// A row of a service id that no list holds belongs to no channel of the list; cut to the row's
// field, it could pass for the id of another.
bool sidFits(MYSQL_ROW row, int col) { return idFits(row[col], MAX_ID); }

RowKey channelKey(int satKey, int stpId, const char *sid) { return RowKey(satKey, stpId, 0, sid); }

// Made once the channel pass is over, in memory taken at the job's start; the fake channels stand
// in it too, as a membership may name one.
void indexChannels(DownloadJob &j) {
  const T_dbCh &chDB = *j.p->chDB;
  for (int c = 1; c <= chDB.count; ++c) {
    const T_dbChItem &ch = chDB.item[c];
    j.channels.add(c, channelKey(ch.satKey, ch.stpId, ch.sid));
  }
}

// The real channels of ROW's service, in table order, each through ADD.
template <typename Row, typename Add>
void forRealChannels(DownloadJob &j, const Row &row, Add add) {
  T_dbCh &chDB = *j.p->chDB;
  for (int c = j.channels.first(channelKey(row.satKey, row.stpId, row.sid)); c; c = j.channels.next(c))
    if (!chDB.item[c].fake) add(chDB.item[c]);
}

// The audio rows FROM to TO of the working table onto their channels, row by row in table order,
// so each channel takes its tracks in the server's order.
void attachAudio(DownloadJob &j, int from, int to) {
  const T_workTables &w = *j.work;
  for (int i = from; i <= to; ++i) {
    const T_audioRow &a = w.audio[i];
    forRealChannels(j, a, [&](T_dbChItem &ch) {
      if (a.refused) {
        j.leftOut.note(LEFT_OUT_AUDIO, ch.satId, ch.stpId,
                       {"sid " + std::string(ch.sid) + " apid", w.apidRefusals[a.refused - 1].value});
      } else if (ch.audioCount == AUDIO_SLOTS - 1) {
        j.cut |= CUT_AUDIO;
      } else {
        T_dbAudio &e = ch.audio[++ch.audioCount];
        std::memcpy(e.apid, a.apid, sizeof a.apid);
        e.langId = a.langId;
        std::memcpy(e.langName, a.langName, sizeof a.langName);
        e.dts = a.dts;
        e.ac3 = a.ac3;
      }
    });
  }
}

// The CA rows FROM to TO of the working table onto their channels, in table order.
void attachCas(DownloadJob &j, int from, int to) {
  const T_workTables &w = *j.work;
  for (int i = from; i <= to; ++i)
    forRealChannels(j, w.cas[i], [&](T_dbChItem &ch) {
      if (ch.casCount == CAS_SLOTS - 1)
        j.cut |= CUT_CAS;
      else
        ch.casId[++ch.casCount] = w.cas[i].casId;
    });
}

Statement membershipQuery(const DownloadJob &j, int satId) {
  Statement q{6, "SELECT DISTINCT cf.sat_id, cf.stp_id, cf.sid, cf.bou_id, cf.fav_id, c.ch_type "
                 "FROM ChannelFavorite cf, Favorites f, Channels c, ChannelBouquet cb "
                 "WHERE cf.sat_id = c.sat_id AND cf.sat_id = cb.sat_id AND cf.sat_id=" + std::to_string(satId) +
                 " AND cf.stp_id = c.stp_id AND cf.stp_id = cb.stp_id AND cf.sid    = c.sid "
                 "AND cf.sid    = cb.sid AND cf.bou_id = cb.bou_id AND cf.fav_id = f.fav_id "};
  if (j.cfg().testFavorite == 0) q.sql += "AND f.enable  = '1' ";
  q.sql += excludedFavClause(*j.p->favEParam) + " ORDER BY f.sort_id, cf.fav_id, c.ch_type, cf.sort_id";
  return q;
}

// One membership row: a chFavDB record for every channel record with its satellite, transponder,
// GROUP and sid.
void addMemberships(DownloadJob &j, MYSQL_ROW row, int group) {
  char sid[sizeof(T_dbChFavItem::sid)];
  fieldText(sid, row, M_SID);
  const T_dbCh &chDB = *j.p->chDB;
  for (int c = j.channels.first(channelKey(fieldInt(row, M_SAT_ID), fieldInt(row, M_STP_ID), sid)); c;
       c = j.channels.next(c)) {
    const T_dbChItem &ch = chDB.item[c];
    if (ch.grpId != group) continue;
    T_dbChFavItem *m = j.add(*j.p->chFavDB, CUT_CHFAV);
    if (!m) return;
    m->satKey = ch.satKey;
    m->satId = ch.satKey;
    m->stpId = ch.stpId;
    m->grpId = ch.grpId;
    std::memcpy(m->sid, sid, sizeof sid);
    m->favId = fieldInt(row, M_FAV_ID);
    m->chIdx = c - 1;
    m->chType = fieldInt(row, M_CH_TYPE);
  }
}

}  // namespace

std::string emptyListNotice(const T_Report &r, const LangStruct &lang) {
  return r.tv + r.radio == 0 ? lang.emptyDownload : "";
}

std::string listCutNotice(unsigned cut, const LangStruct &lang) {
  std::string names;
  for (const CutName &c : CUT_NAMES)
    if (cut & c.flag) names += (names.empty() ? "" : ", ") + std::string(c.name(lang));
  return names.empty() ? "" : formatText(lang.listCut, names.c_str());
}

bool memoryMissing(DownloadJob &j) {
  jobStatus(j.w(), 0, j.lang()->errTitle);
  jobStatus(j.w(), 1, j.lang()->memAllocErr);
  return false;
}

std::unique_ptr<T_workTables> newWorkTables() {
  waitForReadyHeap();
  return std::unique_ptr<T_workTables>(new (std::nothrow) T_workTables);
}

bool startJob(DownloadJob &j) {
  T_FnPARAM *p = j.p;
  ghostWidget4Job(p->Widget, p->catParam->count, p->favParam->count);
  p->satDB->count = p->tpDB->count = p->chDB->count = p->favDB->count = p->chFavDB->count = 0;
  *p->Report = T_Report{};
  // After the greying, which the window shows while the job waits for the heap.
  j.work = newWorkTables();
  // Taken now, for the largest channel table, so that no step after the connection can end the
  // job for it and the statements may go on while the index is made.
  if (!j.work || !j.channels.init(DBCH_SLOTS - 1)) return memoryMissing(j);
  j.work->audioCount = j.work->casCount = j.work->favCount = 0;
  return true;
}

bool connectJob(DownloadJob &j) { return dbConnect(j.s) && dbMessageRow(j.s); }

void readAllSatTp(DownloadJob &j, bool satStatus) {
  T_FnPARAM *p = j.p;
  j.run.then([&j, p, satStatus] {
    jobStatus(j.w(), 0, j.lang()->loading);
    jobStatus(j.w(), 1, j.lang()->dbReading);
    jobProgress(j.w(), 0);
    j.prog = JobProgress{};
    if (satStatus) jobStatusf(j.w(), 1, "%s -> Satelliti", j.lang()->dbReading);
    p->AllSatDB->count = p->AllTpDB->count = 0;
  });
  j.run.query({4, "SELECT sat_id, substr(sat_name,1,24) sat_name, location, position "
                  "FROM Sats WHERE enable = '1' AND sat_id < 200"},
              nullptr, [&j, p](DbResult &sats) {
  while (MYSQL_ROW row = sats.next()) {
    T_dbAllSatItem *r = j.add(*p->AllSatDB, CUT_ALLSAT);
    if (!r) break;
    r->satId = fieldInt(row, 0);
    fieldText(r->satName, row, 1);
    fieldText(r->location, row, 2);
    r->position = fieldInt(row, 3);
  }
  });
  j.run.query({11, "SELECT t.sat_id, t.stp_id, t.frequency, t.polarity, t.sr, "
                   "t.fec, t.modulation, t.nid, t.tid, t.bandwidth, t.pilot "
                   "FROM Transponders t, Sats s WHERE t.sat_id = s.sat_id AND s.enable = '1' "
                   "AND s.sat_id < 200 ORDER BY t.sat_id, t.frequency"},
              SELECT_CMD, [&j, p](DbResult &tps) {
  while (MYSQL_ROW row = tps.next()) {
    Refusal why;
    if (tpValuesRefused(row, ALL_TP_COLUMNS, false, &why)) {
      j.leftOut.note(LEFT_OUT_TRANSPONDER, fieldInt(row, ALL_TP_COLUMNS.satId),
                     fieldInt(row, ALL_TP_COLUMNS.stpId), why);
      continue;
    }
    T_dbAllTpItem *r = j.add(*p->AllTpDB, CUT_ALLTP);
    if (!r) break;
    fillTransponder(*r, row, ALL_TP_COLUMNS);
  }
  });
}

void gatherAudio(DownloadJob &j, int satKey, float share, const char *prefix) {
  j.run.query({7, "SELECT a.stp_id, a.sid, a.apid, a.lang_id, a.dts, a.ac3, b.lang_name "
                  "FROM ChannelAudio a, Languages b WHERE a.lang_id = b.lang_id "
                  "AND a.sat_id=" + std::to_string(satKey) + " ORDER BY a.stp_id, a.sid, a.sort_id"},
              prefix, [&j, satKey, share](DbResult &r) {
  T_workTables &w = *j.work;
  const int first = w.audioCount + 1;
  gatherRows(j, r, share, w.audio, w.audioCount, AUDIO_ROW_SLOTS, CUT_AUDIO,
             [&](T_audioRow &a, MYSQL_ROW row) {
               if (!sidFits(row, 1)) return false;
               a.satKey = satKey;
               a.stpId = fieldInt(row, 0);
               fieldText(a.sid, row, 1);
               fieldText(a.apid, row, 2);
               Refusal why;
               a.refused = 0;
               // An empty or NULL PID is a track whose PID the server does not know: it stays with
               // its channel, and each file writes it as it writes no PID. A PID given wrongly is
               // the row's fault.
               const bool pidGiven = row[2] && *row[2];
               if (pidGiven && idRefused(row, 2, "apid", MAX_AUDIO_PID, &why)) {
                 w.apidRefusals.push_back(why);
                 a.refused = static_cast<int>(w.apidRefusals.size());
               }
               a.langId = fieldInt(row, 3);
               a.dts = fieldInt(row, 4);
               a.ac3 = fieldInt(row, 5);
               fieldText(a.langName, row, 6);
               return true;
             });
  attachAudio(j, first, w.audioCount);
  });
}

void gatherCas(DownloadJob &j, int satKey, float share) {
  j.run.query({3, "SELECT stp_id, sid, cas_id FROM ChannelCas WHERE sat_id=" + std::to_string(satKey) +
                      " ORDER BY stp_id, sid"},
              nullptr, [&j, satKey, share](DbResult &r) {
  T_workTables &w = *j.work;
  const int first = w.casCount + 1;
  gatherRows(j, r, share, w.cas, w.casCount, CAS_ROW_SLOTS, CUT_CAS, [&](T_casRow &c, MYSQL_ROW row) {
    if (!sidFits(row, 1)) return false;
    c.satKey = satKey;
    c.stpId = fieldInt(row, 0);
    fieldText(c.sid, row, 1);
    c.casId = fieldInt(row, 2);
    return true;
  });
  attachCas(j, first, w.casCount);
  });
}

void matchAsGathered(DownloadJob &j) {
  j.run.then([&j] {
    indexChannels(j);
    T_dbCh &chDB = *j.p->chDB;
    for (int c = 1; c <= chDB.count; ++c) {
      T_dbChItem &ch = chDB.item[c];
      ch.audioCount = 0;
      ch.casCount = 0;
      if (ch.fake) makeFakeAudio(ch);
    }
  });
}

void readFavGroups(DownloadJob &j, const char *prefix) {
  std::string excluded = excludedFavCondition(*j.p->favEParam);
  std::string where;
  if (j.cfg().testFavorite == 0) where = excluded.empty() ? "WHERE enable='1' " : "WHERE enable='1' AND " + excluded + " ";
  else if (!excluded.empty()) where = "WHERE " + excluded + " ";
  j.run.then([&j] { jobStatusf(j.w(), 1, "%s -> Favorite Groups", j.lang()->dbReading); });
  j.run.query({2, "SELECT fav_id, fav_name FROM Favorites " + where + "ORDER BY sort_id"}, prefix, [&j](DbResult &r) {
  T_workTables &w = *j.work;
  gatherRows(j, r, SHARE_FAV_GROUPS, w.fav, w.favCount, FAV_ROW_SLOTS, CUT_FAV,
             [](T_dbFavItem &f, MYSQL_ROW row) {
               f.favId = fieldInt(row, 0);
               fieldText(f.favName, row, 1);
               return true;
             });
  });
}

void startMemberships(DownloadJob &j) { jobStatusf(j.w(), 1, "%s -> Channels Favorite", j.lang()->dbReading); }

void readSatMemberships(DownloadJob &j, int satId, MemberGroup group, float share, const char *prefix) {
  j.run.query(membershipQuery(j, satId), prefix, [&j, group, share](DbResult &r) {
  if (share) j.prog.step = perRow(share, r.rows);
  int groupCol = group == GROUP_BY_BOUQUET ? M_BOU_ID : M_FAV_ID;
  while (MYSQL_ROW row = r.next()) {
    addMemberships(j, row, fieldInt(row, groupCol));
    if (share) j.prog.tick(j.w());
  }
  });
}

void listFavGroups(DownloadJob &j) {
  T_FnPARAM *p = j.p;
  const T_workTables &w = *j.work;
  const T_dbChFav &chFavDB = *p->chFavDB;
  bool hasMembers[FAV_ROW_SLOTS] = {};
  for (int m = 1; m <= chFavDB.count; ++m)
    for (int g = 1; g <= w.favCount; ++g)
      if (w.fav[g].favId == chFavDB.item[m].favId) hasMembers[g] = true;
  int selectable = p->favParam->count < 0 ? 0 : p->favParam->count < FAV_SLOTS ? p->favParam->count : FAV_SLOTS;
  for (int g = 1; g <= w.favCount; ++g) {
    bool selected = j.cfg().testFavorite != 0;
    for (int f = 0; f < selectable && !selected; ++f) selected = p->favParam->item[f].favId == w.fav[g].favId;
    if (!hasMembers[g] || !selected) continue;
    T_dbFavItem *r = j.add(*p->favDB, CUT_FAV);
    if (r) *r = w.fav[g];
  }
  p->Report->favGrp = p->favDB->count;
  jobLabel(p->Widget->hRepFavGrp, "%d", p->Report->favGrp);
  p->Report->favCh = chFavDB.count;
  jobLabel(p->Widget->hRepFavCh, "%d", p->Report->favCh);
}

int finishJob(DownloadJob &j, const std::string &extra) {
  T_FnPARAM *p = j.p;
  dbApplyMessageRow(j.s, *p->cfgParam);
  dbUsageCounter(j.s);
  j.s.close();
  j.work.reset();
  jobProgress(j.w(), 100);
  std::string others = listCutNotice(j.cut, *j.lang());
  for (const std::string &more : {j.leftOut.notice(*j.lang()), extra})
    if (!more.empty()) others += (others.empty() ? "" : " ") + more;
  // A list no channel came into is no list to save: its box opens with that instead of the
  // invitation to save it.
  const std::string empty = emptyListNotice(*p->Report, *j.lang());
  // Not cut to a fixed size: the notice names every kind of row left out.
  std::string text = (empty.empty() ? std::string(j.lang()->dbReadOk) : empty) + "\r\n\r\n" + j.s.serverMsg;
  if (!others.empty()) text += "\r\n\r\n" + others;
  if (empty.empty() && others.empty()) {
    jobStatus(j.w(), 0, "");
    jobStatus(j.w(), 1, j.lang()->dbReadOk);
    jobBox(j.w(), text.c_str(), j.lang()->msgTitle, MB_ICONINFORMATION);
  } else {
    jobStatus(j.w(), 0, j.lang()->warnTitle);
    jobStatus(j.w(), 1, (empty + (empty.empty() || others.empty() ? "" : " ") + others).c_str());
    jobBox(j.w(), text.c_str(), j.lang()->msgTitle, MB_ICONWARNING);
  }
  showWidget4Job(p->Widget, p->catParam->count, p->favParam->count, true, p->cfgParam->exportTXT);
  return 0;
}
