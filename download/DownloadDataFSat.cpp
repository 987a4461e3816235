// The download of list type "favourites as satellites": one wide channel query per selected
// satellite joins the channels with their favourite groups; every (satellite, group) run of
// admitted channels becomes one list satellite. No fake channels and no bouquet limit.
#include "download/DownloadDataFSat.h"

#include <string>

#include "core/lang.h"
#include "download/clauses.h"
#include "download/groupSatList.h"

namespace {

// Progress shares. The channel pass divides SHARE_CHANNELS evenly over the used satellite slots.
// The membership pass gives each list satellite SHARE_MEMBERS divided by the number of list
// satellites.
constexpr float SHARE_CHANNELS = 25.1f, SHARE_MEMBERS = 2.7f;
// These are the positions of b.bou_id, t.bandwidth and t.ch_num among the 0-based columns the
// query selects, which admitWideRow receives.
constexpr WideColumns FSAT_COLUMNS{34, 35, 36};

Statement channelQuery(const DownloadJob &j, int satId, const WideFilters &f,
                         const std::string &bouClause, const std::string &favClause) {
  // 37 is the number of selected columns. The joins yield one row for each group that holds a
  // channel. Ordering by the group first keeps each (satellite, group) run of channels together.
  // Disabled groups are dropped only while testFavorite is 0.
  return {37, "SELECT c.sat_id, c.stp_id, f.fav_id, substr(f.fav_name,1,16) fav_name, "
         "c.ch_type, substr(c.ch_name,1,24) ch_name, c.sid, c.vpid, c.pmt_pid, "
         "c.pcr_pid, c.txt_pid, c.subtitle, c.scrambled, c.locked, "
         "c.skip, c.dupdpid, c.dupdname, c.dupdsid, c.cat_id, t.modulation, s.position, "
         "t.tp_name, t.frequency, t.polarity, t.sr, t.fec, t.nid, t.tid, t.pilot, c.hd, "
         "c.d3, s.location, s.sat_name, b.nat_id, b.bou_id, t.bandwidth, t.ch_num "
         "FROM Channels c, Favorites f, ChannelFavorite cf, ChannelBouquet cb, Bouquets b, "
         "Transponders t, Sats s "
         "WHERE c.sat_id=cf.sat_id AND c.sat_id=t.sat_id AND c.sat_id=s.sat_id AND cb.bou_id=b.bou_id "
         "AND cf.sat_id=" + std::to_string(satId) + " " + f.feed + " " + f.s2 + " "
         "AND cb.sat_id=cf.sat_id AND c.stp_id=cf.stp_id AND c.stp_id=t.stp_id "
         "AND cb.stp_id=cf.stp_id AND c.sid=cf.sid AND cb.sid=cf.sid AND cf.bou_id=cb.bou_id "
         "AND f.fav_id=cf.fav_id " +
         (j.cfg().testFavorite == 0 ? "AND f.enable  = '1' " : "") + bouClause + " " + favClause +
         " " + f.category + " " + f.hd + " " + f.d3 + " " + f.type +
         " ORDER BY f.sort_id, f.fav_id, c.ch_type, cf.sort_id, cb.sort_id"};
}

void readChannels(DownloadJob &j, GroupPass &pass) {
  const T_idxSat &sel = *j.p->satParam;
  int n = usedCount(sel.count, SAT_SLOTS);
  std::string bouClause = excludedBouquetClause(*j.p->bouEParam);
  std::string favClause = excludedFavClause(*j.p->favEParam);
  // Queued before the queries so it runs first. For example, 4 used slots give a step of 6.275; 0
  // slots give 0 instead of a division by zero.
  j.run.then([&j, n] { j.prog.step = n ? SHARE_CHANNELS / static_cast<float>(n) : 0; });
  for (int i = 1; i <= n; ++i) {
    const T_satItem &e = sel.item[i];
    // A satellite is queried only when it is enabled and at least one of radio or TV is selected.
    const bool wanted = e.enable == 1 && wantedTypes(e.rCfg, e.tCfg) != ChTypes::NONE;
    // satReal counts every enabled satellite, including one with no wanted type, which is never
    // queried.
    if (e.enable == 1)
      j.run.then([&j, wanted] {
        j.p->Report->satReal += 1;
        if (wanted) jobStatusf(j.w(), 1, "%s -> Satelliti, Transponders and Channels", j.lang()->dbReading);
      });
    if (wanted)
      j.run.query(channelQuery(j, e.satId, wideFilters(j, e), bouClause, favClause), nullptr,
                  [&j, &pass, &e](DbResult &r) {
                    while (MYSQL_ROW row = r.next()) admitWideRow(j, pass, e, row, FSAT_COLUMNS);
                  });
    // The tick is queued for every slot, including disabled ones, so the n ticks add up to
    // SHARE_CHANNELS.
    j.run.then([&j] { j.prog.tick(j.w()); });
  }
}

// The list satellites of one satellite stand together, so each satellite is queried once. The
// statements are made from the list satellites, once the channel pass has made them.
void readMemberships(DownloadJob &j) {
  // The barrier waits for the queued channel pass, whose rows make the list satellites read here.
  j.run.barrier([&j] {
    const T_dbSat &satDB = *j.p->satDB;
    startMemberships(j);
    bool any = false;
    int lastSat = 0;
    for (int i = 1; i <= satDB.count; ++i) {
      int satId = satDB.item[i].satKey;
      // Only a change of satKey starts a query. For example, keys 5, 5, 7 query satellites 5 and
      // 7.
      if (any && satId == lastSat) continue;
      any = true;
      lastSat = satId;
      // Dividing by the total count and not by the distinct satellites means that keys 5, 5, 7
      // give two queries of 0.9 each.
      float share = SHARE_MEMBERS / static_cast<float>(satDB.count);
      readSatMemberships(j, satId, GROUP_BY_FAVOURITE, share, nullptr);
    }
    return true;
  });
}

}  // namespace

// The thread procedure hands the generic group-list job its channel pass, its membership pass and
// the message for a refused key.
DWORD WINAPI DownloadDataFSat(LPVOID param) {
  return runGroupListJob(param, GroupListType{readChannels, readMemberships,
                                              [](const LangStruct &l) -> const char * { return l.favKeyRefused; }});
}
