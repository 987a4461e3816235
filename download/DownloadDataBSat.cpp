// The download of list type "bouquets as satellites": one wide channel query per selected
// satellite; every (satellite, bouquet) run of admitted channels becomes one list satellite with
// its transponders and channels. No fake channels.
#include "download/DownloadDataBSat.h"

#include <string>

#include "core/lang.h"
#include "download/clauses.h"
#include "download/groupSatList.h"

namespace {

constexpr float SHARE_CHANNELS = 25.1f, SHARE_MEMBERS = 2.7f;
// Columns of the wide channel query that the bouquet query holds at its own places.
constexpr WideColumns BSAT_COLUMNS{COL_GRP_ID, 34, 35};

Statement channelQuery(int satId, const WideFilters &f, const std::string &bouClause) {
  return {36, "SELECT c.sat_id, c.stp_id, b.bou_id, substr(b.bou_name,1,16) bou_name, "
         "c.ch_type, substr(c.ch_name,1,24) ch_name, c.sid, c.vpid, c.pmt_pid, "
         "c.pcr_pid, c.txt_pid, c.subtitle, c.scrambled, c.locked, "
         "c.skip, c.dupdpid, c.dupdname, c.dupdsid, c.cat_id, t.modulation, s.position, "
         "t.tp_name, t.frequency, t.polarity, t.sr, t.fec, t.nid, t.tid, t.pilot, c.hd, "
         "c.d3, s.location, s.sat_name, b.nat_id, t.bandwidth, t.ch_num "
         "FROM Channels c, Bouquets b, ChannelBouquet cb, Transponders t, Sats s "
         "WHERE c.sat_id=cb.sat_id AND c.sat_id=t.sat_id AND c.sat_id=s.sat_id "
         "AND cb.sat_id=" + std::to_string(satId) + " " + f.feed + " " + f.s2 + " "
         "AND c.stp_id=cb.stp_id AND c.stp_id=t.stp_id AND c.sid=cb.sid  "
         "AND b.bou_id=cb.bou_id " + bouClause + " " + f.category + " " + f.hd + " " + f.d3 + " " +
         f.type + " ORDER BY b.sort_id, b.bou_id, c.ch_type, cb.sort_id"};
}

float perRow(float share, int parts, uint64_t rows) {
  return parts && rows ? share / static_cast<float>(parts) / static_cast<float>(rows) : 0;
}

void readChannels(DownloadJob &j, GroupPass &pass) {
  const T_idxSat &sel = *j.p->satParam;
  int n = usedCount(sel.count, SAT_SLOTS);
  std::string bouClause = excludedBouquetClause(*j.p->bouEParam);
  for (int i = 1; i <= n; ++i) {
    const T_satItem &e = sel.item[i];
    if (e.enable != 1) continue;
    const bool wanted = wantedTypes(e.rCfg, e.tCfg) != ChTypes::NONE;
    j.run.then([&j, wanted] {
      j.p->Report->satReal += 1;
      if (wanted) jobStatusf(j.w(), 1, "%s -> Satelliti, Transponders and Channels", j.lang()->dbReading);
    });
    if (!wanted) continue;
    j.run.query(channelQuery(e.satId, wideFilters(j, e), bouClause), nullptr, [&j, &pass, &e, n](DbResult &r) {
      const T_cfgStruct &cfg = j.cfg();
      const T_Report &rep = *j.p->Report;
      j.prog.step = perRow(SHARE_CHANNELS, n, r.rows);
      while (MYSQL_ROW row = r.next()) {
        if (cfg.maxBou != 0 && rep.bou == cfg.maxBou &&
            pass.startsRun(fieldInt(row, COL_GRP_ID), fieldInt(row, COL_SAT_ID)))
          break;
        admitWideRow(j, pass, e, row, BSAT_COLUMNS);
        j.prog.tick(j.w());
      }
    });
  }
}

// The bar's share of each satellite is known once the channel pass has made the list satellites.
void readMemberships(DownloadJob &j) {
  j.run.barrier([&j] {
    const T_idxSat &sel = *j.p->satParam;
    int listSats = j.p->satDB->count;
    float share = listSats ? SHARE_MEMBERS / static_cast<float>(listSats) : 0;
    startMemberships(j);
    for (int i = 1, n = usedCount(sel.count, SAT_SLOTS); i <= n; ++i)
      if (sel.item[i].enable == 1) readSatMemberships(j, sel.item[i].satId, GROUP_BY_BOUQUET, share, nullptr);
    return true;
  });
}

}  // namespace

DWORD WINAPI DownloadDataBSat(LPVOID param) {
  return runGroupListJob(param, GroupListType{readChannels, readMemberships,
                                              [](const LangStruct &l) -> const char * { return l.bouKeyRefused; }});
}
