#include "download/UpdOVC.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "core/cfgFile.h"
#include "core/formatText.h"
#include "core/lang.h"
#include "core/ovcFile.h"
#include "core/replaceFile.h"
#include "core/shownPath.h"
#include "core/widget.h"
#include "download/dbServer.h"
#include "download/jobUi.h"
#include "download/serverSatZones.h"

namespace {

constexpr const char *UNKNOWN_CATEGORY = "Unknown";
constexpr const char *SATS_ADDED = "Aggiunti nuovi satelliti!\r\n";
constexpr const char *ZONES_ADDED = "Aggiunte nuove zone DTT!\r\n";

// What the server offered beyond the tables; the closing box names it.
enum UpdCut : unsigned {
  CUT_CATS = 1u << 0, CUT_FAVS = 1u << 1, CUT_BOUS = 1u << 2, CUT_NATS = 1u << 3,
  CUT_SATS = 1u << 4, CUT_ZONES = 1u << 5, CUT_EXCLUDED = 1u << 6
};
struct CutName {
  unsigned flag;
  const char *(*name)(const LangStruct &l);
};
constexpr CutName LEFT_OUT[] = {
    {CUT_CATS, [](const LangStruct &l) -> const char * { return l.rowsCat; }},
    {CUT_FAVS, [](const LangStruct &l) -> const char * { return l.rowsFav; }},
    {CUT_BOUS, [](const LangStruct &l) -> const char * { return l.rowsBou; }},
    {CUT_NATS, [](const LangStruct &l) -> const char * { return l.rowsNat; }},
    {CUT_SATS, [](const LangStruct &l) -> const char * { return l.rowsNewSat; }},
    {CUT_ZONES, [](const LangStruct &l) -> const char * { return l.rowsNewZones; }},
};

// The tables the update changes, as the run makes them; the job's own until every reply is known
// to be its statement's and both files are written from them, and then the program's, all at once.
struct Tables {
  explicit Tables(const T_FnPARAM &p)
      : cat(*p.catParam), fav(*p.favParam), favE(*p.favEParam), bou(*p.bouIParam), nat(*p.natParam),
        sat(*p.satParam), dtt(*p.dttParam) {}
  void commit(T_FnPARAM &p) const {
    *p.catParam = cat, *p.favParam = fav, *p.favEParam = favE, *p.bouIParam = bou, *p.natParam = nat;
    *p.satParam = sat, *p.dttParam = dtt;
  }

  T_idxCat cat;
  T_idxFav fav, favE;
  T_idxBou bou;
  T_idxNat nat;
  T_idxSat sat;
  T_idxDTT dtt;
};

struct Update {
  explicit Update(T_FnPARAM *p) : p(p), s(p) {}
  T_Widget *w() const { return p->Widget; }
  LangStruct *lang() const { return p->MsgLang; }

  T_FnPARAM *p;
  DbSession s;
  std::unique_ptr<Tables> t;
  unsigned cut = 0;
  std::string satLine, zoneLine;
  bool satsOrZonesAdded = false;  // the zones are ordered again
  // A table that the user configuration holds changed (satellites, zones, excluded groups): the
  // run writes that file too.
  bool userCfgChanged = false;
  bool placed = false;  // both files are new on the disk
};

std::string cutNotice(unsigned cut, const LangStruct &lang) {
  std::string names;
  for (const CutName &c : LEFT_OUT)
    if (cut & c.flag) names += (names.empty() ? "" : ", ") + std::string(c.name(lang));
  std::string notice = names.empty() ? "" : formatText(lang.tablesFull, names.c_str());
  if (cut & CUT_EXCLUDED) {
    if (!notice.empty()) notice += ' ';
    notice += lang.excludedFull;
  }
  return notice;
}

// The query of one list, announced in the status bar.
bool listQuery(Update &u, const char *what, const Statement &statement, DbResult &r) {
  jobStatusf(u.w(), 1, "%s -> %s", u.lang()->dbReading, what);
  return dbQuery(u.s, statement, nullptr, r);
}

// The rows of one list into table T from index FIRST on, LIMIT records in all at the most; the
// rest is noted as CUT.
template <typename Table, typename Fill>
bool readList(Update &u, const char *what, const Statement &statement, Table &t, int first, int limit, unsigned cut,
              Fill fill) {
  DbResult r;
  if (!listQuery(u, what, statement, r)) return false;
  t.count = first;
  while (MYSQL_ROW row = r.next()) {
    if (t.count >= limit) {
      u.cut |= cut;
      break;
    }
    fill(t.item[t.count++], row);
  }
  return true;
}

// Category 0 stands first, whatever the server holds.
bool readCategories(Update &u) {
  T_idxCat &cat = u.t->cat;
  if (!readList(u, "Categories", {2, "SELECT cat_id, cat_name FROM Categories WHERE cat_id != 0 ORDER BY cat_name"},
                cat, 1, CAT_LIMIT, CUT_CATS, [](T_catItem &c, MYSQL_ROW row) {
                  c.catId = fieldInt(row, 0);
                  fieldText(c.catName, row, 1);
                }))
    return false;
  cat.item[0] = T_catItem{};
  std::snprintf(cat.item[0].catName, sizeof cat.item[0].catName, "%s", UNKNOWN_CATEGORY);
  return true;
}

bool holdsFav(const T_favItem *items, int from, int to, int favId) {
  for (int i = from; i <= to; ++i)
    if (items[i].favId == favId) return true;
  return false;
}

// A group new on the server starts excluded; one that is excluded already is not listed twice.
void excludeNewGroups(Update &u) {
  const T_idxFav &fav = u.t->fav;
  T_idxFav &excl = u.t->favE;
  for (int i = 0; i < fav.count; ++i) {
    int excluded = excl.count < FAV_EXCL_LIMIT ? excl.count : FAV_EXCL_LIMIT;
    if (!fav.item[i].isNew || holdsFav(excl.item, 1, excluded, fav.item[i].favId)) continue;
    if (excl.count >= FAV_EXCL_LIMIT) {
      u.cut |= CUT_EXCLUDED;
      continue;
    }
    T_favItem &e = excl.item[++excl.count];
    e.favId = fav.item[i].favId;
    std::snprintf(e.favName, sizeof e.favName, "%s", fav.item[i].favName);
    u.userCfgChanged = true;
  }
}

bool readFavourites(Update &u) {
  const T_idxFav before = u.t->fav;
  int knownBefore = before.count < 0 ? 0 : before.count < FAV_LIMIT ? before.count : FAV_LIMIT;
  if (!readList(u, "Favorites", {2, "SELECT fav_id, fav_name FROM Favorites WHERE enable='1' ORDER BY sort_id"},
                u.t->fav, 0, FAV_LIMIT, CUT_FAVS, [&](T_favItem &f, MYSQL_ROW row) {
                  f.favId = fieldInt(row, 0);
                  fieldText(f.favName, row, 1);
                  f.isNew = holdsFav(before.item, 0, knownBefore - 1, f.favId) ? 0 : 1;
                }))
    return false;
  excludeNewGroups(u);
  return true;
}

// From index 0, as the source of the file; the reader takes back BOU_LIMIT bouquets.
bool readBouquets(Update &u) {
  return readList(u, "Bouquets",
                  {4, "SELECT b.bou_id, b.bou_name, n.nat_id, n.nat_name FROM Bouquets b, Nations n "
                      "WHERE b.nat_id = n.nat_id ORDER BY bou_name"},
                  u.t->bou, 0, BOU_LIMIT, CUT_BOUS, [](T_bouItem &b, MYSQL_ROW row) {
                    b.bouId = fieldInt(row, 0);
                    fieldText(b.bouName, row, 1);
                    b.natId = fieldInt(row, 2);
                    fieldText(b.natName, row, 3);
                  });
}

bool readNations(Update &u) {
  return readList(u, "Nations", {2, "SELECT nat_id, nat_name FROM Nations ORDER BY nat_id"}, u.t->nat, 0,
                  NAT_LIMIT, CUT_NATS, [](T_natItem &n, MYSQL_ROW row) {
                    n.natId = fieldInt(row, 0);
                    fieldText(n.natName, row, 1);
                  });
}

bool readSatellites(Update &u) {
  DbResult r;
  if (!listQuery(u, "Satellites",
                 {2, "SELECT sat_id, concat(location,' ',sat_name) FROM Sats where enable='1' and sat_id < 200 "
                     "ORDER BY sat_id"},
                 r))
    return false;
  while (MYSQL_ROW row = r.next()) {
    char name[sizeof(T_satItem::name)];
    fieldText(name, row, 1);
    AddResult added = addServerSatellite(u.t->sat, fieldInt(row, 0), name);
    if (added == AddResult::FULL) u.cut |= CUT_SATS;
    if (added != AddResult::ADDED) continue;
    u.satLine = SATS_ADDED;
    u.satsOrZonesAdded = u.userCfgChanged = true;
  }
  return true;
}

bool readZones(Update &u) {
  DbResult r;
  if (!listQuery(u, "DTT Zone",
                 {2, "SELECT sat_id, sat_name FROM Sats where enable='1' and position=0 and sat_id > 199 "
                     "ORDER BY sat_id"},
                 r))
    return false;
  while (MYSQL_ROW row = r.next()) {
    char name[sizeof(T_dttItem::satName)];
    fieldText(name, row, 1);
    AddResult added = addServerZone(u.t->dtt, fieldInt(row, 0), name);
    if (added == AddResult::FULL) u.cut |= CUT_ZONES;
    if (added != AddResult::ADDED) continue;
    u.zoneLine = ZONES_ADDED;
    u.satsOrZonesAdded = u.userCfgChanged = true;
  }
  return true;
}

bool failMemory(Update &u) {
  jobStatus(u.w(), 0, u.lang()->errTitle);
  jobStatus(u.w(), 1, u.lang()->memAllocErr);
  return false;
}

// A file of the update not written: the path the user knows it by, why, and what the failure left.
struct FileFailure {
  std::string path;
  int error = 0;
  std::string after;
};

bool fail(FileFailure &failed, const std::string &path, int error) {
  failed = {path, error, ""};
  return false;
}

// The run's failure, naming the file that could not be written and why.
void failFile(Update &u, const FileFailure &failed) {
  const LangStruct &lang = *u.lang();
  jobStatus(u.w(), 0, lang.errTitle);
  jobStatus(u.w(), 1, lang.cfgOpenErr);
  const std::string text =
      std::string(lang.cfgOpenErr) + "\r\n" + cfgFileFailure(lang, failed.path, failed.error) + failed.after;
  MessageBox(nullptr, text.c_str(), lang.appError, MB_OK | MB_ICONERROR);
}

// The run failed as FAILED tells once the new user configuration was in place: the old one goes
// back, over the new one only; a file another program has put there since is left as it is.
bool putBackCfg(Update &u, KeptFile &oldCfg, const StagedFile &newCfg, FileFailure &failed) {
  const LangStruct &lang = *u.lang();
  const KeptFile::PutBack putBack = oldCfg.putBack(newCfg);
  const int why = errno;
  switch (putBack) {
    case KeptFile::PUT_BACK:
      break;
    case KeptFile::NOT_PUT_BACK:
      failed.after = std::string("\r\n\r\n") + lang.cfgNotPutBack + "\r\n" + cfgFileFailure(lang, u.p->cfgFile, why);
      break;
    case KeptFile::TAKEN_MEANWHILE:
      failed.after = std::string("\r\n\r\n") + lang.cfgTakenMeanwhile + "\r\n" + shownPath(u.p->cfgFile);
      break;
  }
  return false;
}

// The update's files from its own tables, before they are the program's: "OVconfig.ovc", and the
// user configuration as saveCfg would write it when the run changed a table that file holds. Each
// is made whole beside the file it replaces (where a link leads) first; then the user
// configuration takes its place, the old one kept, and "OVconfig.ovc" last, the old user
// configuration put back should that fail: both files new, or both as they were. A crash between
// the two leaves the new user configuration beside the old "OVconfig.ovc", which the next update
// completes: the groups it finds new again are excluded already, its satellites and zones known.
// Each rename is synced in its folder before the next step, so that the disk keeps their order. On
// failure FAILED tells it, the temporary files and the copy gone by the return, before any box;
// a failure told in the status bar alone leaves it empty.
bool writeFiles(Update &u, const char *folder, FileFailure &failed) {
  const Tables &t = *u.t;
  const std::string ovcPath = folder && *folder ? std::string(folder) + "/" + OVC_FILE_NAME : OVC_FILE_NAME;
  const std::string cfgPath = u.p->cfgFile;
  std::string ovc;
  try {
    ovc = ovcText(t.cat, t.fav, t.bou, t.nat);
  } catch (const std::bad_alloc &) {
    return failMemory(u);
  }
  // The configuration as the run leaves it, with what the message row told.
  T_cfgStruct settings = *u.p->cfgParam;
  dbApplyMessageRow(u.s, settings);
  std::unique_ptr<char[]> cfg;
  size_t cfgLen = 0;
  if (u.userCfgChanged) {
    cfg.reset(new (std::nothrow) char[CFG_TEXT_SIZE]);
    if (!cfg) return failMemory(u);
    cfgLen = buildCfgText(cfg.get(), &settings, &t.sat, &t.dtt, &t.favE, u.p->bouEParam);
  }
  StagedFile newOvc, newCfg;
  KeptFile oldCfg;
  if (!newOvc.write(ovcPath, ovc.data(), ovc.size(), OVC_NEW_FILE_MODE)) return fail(failed, ovcPath, errno);
  if (cfg) {
    if (!stageCfgText(newCfg, cfgPath.c_str(), settings, cfg.get(), cfgLen) || !oldCfg.keep(cfgPath) ||
        !newCfg.place())
      return fail(failed, cfgPath, errno);
    if (!syncFolderOf(newCfg.path())) {
      fail(failed, cfgPath, errno);
      return putBackCfg(u, oldCfg, newCfg, failed);
    }
  }
  if (!newOvc.place()) {
    fail(failed, ovcPath, errno);
    return cfg ? putBackCfg(u, oldCfg, newCfg, failed) : false;
  }
  u.placed = true;
  return syncFolderOf(newOvc.path()) || fail(failed, ovcPath, errno);
}

void announce(Update &u) {
  LangStruct *lang = u.lang();
  jobStatus(u.w(), 0, "");
  jobStatus(u.w(), 1, lang->appCfgUpdated);
  std::string text = std::string(lang->appCfgUpdated) + "\r\n\r\n" + u.satLine + u.zoneLine + "\r\n" + u.s.serverMsg;
  std::string notice = cutNotice(u.cut, *lang);
  if (!notice.empty()) text += "\r\n\r\n" + notice;
  jobBox(u.w(), text.c_str(), lang->msgTitle, notice.empty() ? MB_ICONINFORMATION : MB_ICONWARNING);
}

}  // namespace

int updOVC(T_FnPARAM *p, const char *folder) {
  ghostWidget4Job(p->Widget, p->catParam->count, p->favParam->count);
  Update u(p);
  u.t.reset(new (std::nothrow) Tables(*p));
  if (!u.t) {
    failMemory(u);
    return dbFailExit(u.s);
  }
  if (!dbConnect(u.s) || !dbMessageRow(u.s)) return dbFailExit(u.s);
  jobStatus(u.w(), 0, u.lang()->loading);
  jobStatus(u.w(), 1, u.lang()->dbReading);
  if (!readCategories(u) || !readFavourites(u) || !readBouquets(u) || !readNations(u) ||
      !readSatellites(u) || !readZones(u) || !dbNothingMore(u.s, true))
    return dbFailExit(u.s);
  if (u.satsOrZonesAdded) orderZones(u.t->dtt);
  u.s.close();
  FileFailure failed;
  const bool written = writeFiles(u, folder, failed);
  // Files in place hold these tables, whether or not the disk took the last rename for good.
  if (u.placed) {
    u.t->commit(*p);
    dbApplyMessageRow(u.s, *p->cfgParam);
  }
  if (!written) {
    if (!failed.path.empty()) failFile(u, failed);
    return dbFailExit(u.s);
  }
  announce(u);
  showWidget4Job(p->Widget, p->catParam->count, p->favParam->count, true, p->cfgParam->exportTXT);
  return 0;
}
