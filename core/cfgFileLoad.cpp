#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "core/cfgFile.h"
#include "core/cfgFileKeys.h"
#include "core/codes.h"
#include "core/ovcFile.h"
#include "core/settings.h"
#include "platform/regularFile.h"
#include "platform/win.h"

namespace {

// Fixed English texts: the language table may not be loaded yet when these are shown.
constexpr const char *OPEN_ERR_TEXT = "Unable to open configuration file.";
constexpr const char *MEM_ERR_TEXT = "Memory allocation Error.";
constexpr const char *ERR_CAPTION = "Application Error";

constexpr const char *SAT_RADIO_ALL = "111";
constexpr const char *SAT_TV_ALL = "11111";
constexpr const char *SAT_CATEGORIES_ALL = "11111111111111111111111111111111111111";
constexpr int SAT_FRQ_LO_9750 = 3;
constexpr int SAT_FRQ_HI_10600 = 6;

// The database server and the web addresses come from the settings, never from the program.
struct ServerSetting {
  const char *key;
  size_t offset;
  size_t size;
};
#define SERVER_SETTING(key, m) ServerSetting{key, offsetof(T_cfgStruct, m), sizeof(T_cfgStruct::m)}
constexpr ServerSetting SERVER_SETTINGS[] = {
    SERVER_SETTING("DB_HOST", mySqlIP),      SERVER_SETTING("DB_USER", mySqlUsr),
    SERVER_SETTING("DB_PASSWORD", mySqlPwd), SERVER_SETTING("DB_NAME", mySqlDB),
    SERVER_SETTING("FORUM_URL1", forumUrl1), SERVER_SETTING("FORUM_URL2", forumUrl2),
};

// The box names the file and its folder: started from another folder, the program looks for its
// files there, and the user must see where.
std::string openErrorText(const char *path) {
  std::string p = path;
  size_t slash = p.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : p.substr(0, slash);
  std::string file = slash == std::string::npos ? p : p.substr(slash + 1);
  return std::string(OPEN_ERR_TEXT) + "\nFile: " + file + "\nFolder: " + folder;
}

void setServerSettings(T_cfgStruct *cfg) {
  for (const ServerSetting &s : SERVER_SETTINGS)
    copyText(reinterpret_cast<char *>(cfg) + s.offset, s.size, setting(s.key).c_str(), s.size);
}

// A top-level key line; the blanks of the line are ignored, except that the receiver's login and
// folder keep theirs when the line stands as saveCfg writes it.
bool takeCfgKey(T_cfgStruct *cfg, const char *line, const char *bare) {
  for (const CfgKey &key : CFG_KEYS) {
    const char *value = keyValue(key, bare);
    if (!value) continue;
    const char *asWritten = key.take == CfgTake::LOGIN_TEXT ? keyValue(key, line) : nullptr;
    takeValue(key, cfg, asWritten ? asWritten : value);
    return true;
  }
  return false;
}

void readSatKey(T_satItem &s, const char *line) {
  for (const CfgKey &key : SAT_KEYS) {
    if (const char *value = keyValue(key, line)) {
      takeValue(key, &s, value);
      return;
    }
  }
}

// A record past the table's capacity is read into a scratch record and dropped.
void readSatBlock(CfgLineReader &in, CfgLine &line, T_idxSat *sat) {
  T_satItem scratch{};
  while (in.next(line)) {
    if (isSkippedBlockLine(line)) continue;
    if (startsWith(line.text, "</SATS>")) return;
    if (!startsWith(line.text, "[SAT]")) continue;
    T_satItem &s = sat->count < SAT_LIMIT ? sat->item[++sat->count] : scratch;
    satRecordDefaults(s);
    readBlock(in, line, "[/SAT]", [&](const char *l) { readSatKey(s, l); });
  }
}

}  // namespace

void satRecordDefaults(T_satItem &s) {
  s.type = SATTYPE_SAT;
  s.satId = 0;
  s.enable = 0;
  s.frqLo = SAT_FRQ_LO_9750;
  s.frqHi = SAT_FRQ_HI_10600;
  s.frqUn = 0;
  s.power = PWR_AUTO;
  s.khz22 = s.volt12 = 0;
  s.swMode = SW_OFF;
  s.sw10 = s.sw11 = 0;
  s.swComb = SWCOMB_UNCOMM_COMMIT;
  s.diseqc = MOTOR_USALS;
  s.posId = s.skew = 0;
  s.tpFeed = s.tpS2 = s.pc = 1;
  copyText(s.rCfg, sizeof s.rCfg, SAT_RADIO_ALL, sizeof s.rCfg);
  copyText(s.tCfg, sizeof s.tCfg, SAT_TV_ALL, sizeof s.tCfg);
  copyText(s.catCfg, sizeof s.catCfg, SAT_CATEGORIES_ALL, sizeof s.catCfg);
}

void readUserCfg(FILE *f, T_cfgStruct *cfg, T_idxSat *sat, T_idxDTT *dtt, T_idxFav *favExcl,
                 T_idxBou *bouExcl) {
  sat->count = dtt->count = favExcl->count = bouExcl->count = 0;
  CfgLineReader in(f);
  CfgLine line;
  char bare[sizeof line.text];
  while (in.next(line)) {
    std::memcpy(bare, line.text, sizeof bare);
    removeBlanks(bare);
    if (takeCfgKey(cfg, line.text, bare)) continue;
    if (startsWith(bare, "<SATS>")) {
      readSatBlock(in, line, sat);
    } else if (startsWith(bare, "[DTT]")) {
      readBlock(in, line, "[/DTT]",
                [&](const char *l) { addRecordLine(*dtt, 1, DTT_CAPACITY, DTT_LINE, l); });
    } else if (startsWith(bare, "[FAVI]")) {
      readBlock(in, line, "[/FAVI]",
                [&](const char *l) { addRecordLine(*favExcl, 1, FAV_EXCL_LIMIT, FAV_LINE, l); });
    } else if (startsWith(bare, "[BOUI]")) {
      readBlock(in, line, "[/BOUI]",
                [&](const char *l) { addRecordLine(*bouExcl, 1, BOU_LIMIT, BOU_LINE, l); });
      return;
    }
  }
}

bool loadCfg(char *cfgFile, char *appDir, T_cfgStruct *cfg, T_idxSat *sat, T_idxDTT *dtt,
             T_idxBou *bouIncl, T_idxBou *bouExcl, T_idxCat *cat, T_idxFav *fav,
             T_idxFav *favExcl, T_idxNat *nat) {
  sat->count = cat->count = bouIncl->count = bouExcl->count = 0;
  fav->count = favExcl->count = nat->count = dtt->count = 0;
  cfg->showForum = 0;

  std::string ovcPath = std::string(appDir) + "/" + OVC_FILE_NAME;
  FILE *ovc = platform::openRegularFile(ovcPath.c_str());
  FILE *user = ovc ? platform::openRegularFile(cfgFile) : nullptr;
  if (!user) {
    if (ovc) std::fclose(ovc);
    std::string text = openErrorText(ovc ? cfgFile : ovcPath.c_str());
    MessageBox(nullptr, text.c_str(), ERR_CAPTION, MB_OK | MB_ICONERROR);
    return false;
  }
  std::unique_ptr<T_idxBou> allBou(new (std::nothrow) T_idxBou);
  if (!allBou) {
    std::fclose(ovc);
    std::fclose(user);
    MessageBox(nullptr, MEM_ERR_TEXT, ERR_CAPTION, MB_OK | MB_ICONERROR);
    return false;
  }
  setServerSettings(cfg);
  readOvc(ovc, cat, fav, allBou.get(), nat);
  std::fclose(ovc);
  readUserCfg(user, cfg, sat, dtt, favExcl, bouExcl);
  std::fclose(user);
  buildIncludedBouquets(*allBou, *bouExcl, bouIncl);
  return true;
}
