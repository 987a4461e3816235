/*
 * Loads the configuration: first the server settings, then the program's own file, then the user's
 * file. Bouquets are the exception: the program's file lists them all, and the user's file lists
 * only those to exclude, so the included ones are built from both. Each step records what it
 * refused in its own CfgNotices, and one warning box then lists them all. Inside the user file,
 * key lines are matched without their blanks. The satellite and record blocks go into base-1
 * tables bounded by their limits.
 */
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "core/cfgFile.h"
#include "core/cfgFileKeys.h"
#include "core/codes.h"
#include "core/fileAndFolder.h"
#include "core/ovcFile.h"
#include "core/shownPath.h"
#include "core/settings.h"
#include "core/timeSettings.h"
#include "platform/regularFile.h"
#include "platform/win.h"

namespace {

// Fixed English texts: the language table may not be loaded yet when these are shown.
constexpr const char *OPEN_ERR_TEXT = "Unable to open configuration file.";
constexpr const char *MEM_ERR_TEXT = "Memory allocation Error.";
constexpr const char *ERR_CAPTION = "Application Error";
constexpr const char *WARN_CAPTION = "Application Warning";

constexpr const char *SAT_RADIO_ALL = "111";
constexpr const char *SAT_TV_ALL = "11111";
constexpr const char *SAT_CATEGORIES_ALL = "11111111111111111111111111111111111111";
// Indexes into loFreqMHz: 3 is 9750 MHz and 6 is 10600 MHz.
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
    SERVER_SETTING(FORUM_URL1_KEY, forumUrl1), SERVER_SETTING(FORUM_URL2_KEY, forumUrl2),
};

std::string openErrorText(const char *path) { return std::string(OPEN_ERR_TEXT) + fileAndFolder(path); }

// The settings every load takes: the server fields and web addresses into CFG, and the waits that
// are refused, to be named with the rest (the waits themselves are read where they are used).
void readSettings(T_cfgStruct *cfg, CfgNotices &notices) {
  for (const ServerSetting &s : SERVER_SETTINGS) {
    char *field = reinterpret_cast<char *>(cfg) + s.offset;
    // A setting is refused, not cut, when it would not fit together with the field's zero byte.
    int maxChars = static_cast<int>(s.size) - 1;
    if (settingTooLong(s.key, maxChars)) {
      field[0] = '\0';
      notices.longValue(s.key, maxChars);
      continue;
    }
    copyText(field, s.size, setting(s.key).c_str(), s.size);
  }
  notices.refusedWaits = refusedTimeSettings();
}

// One box for everything a load could not take, in fixed English like the load's other boxes.
void tellNotices(const CfgNotices &settings, const CfgNotices &user, const char *userFile,
                 const CfgNotices &ovc) {
  std::string text;
  if (!settings.longValues.empty() || !user.longValues.empty()) {
    text += "These settings are longer than the program can hold and were not used:";
    for (const CfgNotices *n : {&settings, &user})
      for (const CfgNotices::Item &i : n->longValues)
        text += "\n" + i.name + " (at most " + std::to_string(i.limit) + " characters)";
  }
  if (!settings.refusedWaits.empty()) {
    if (!text.empty()) text += "\n\n";
    text += "These waits are outside their range and were not used:";
    for (const std::string &line : settings.refusedWaits) text += "\n" + line;
  }
  if (!user.cutBlocks.empty() || !ovc.cutBlocks.empty()) {
    if (!text.empty()) text += "\n\n";
    text += "These blocks hold more records than the program can hold; only the first were read, "
            "and saving the configuration drops the others:";
    const std::string userName = shownPath(splitFolder(userFile).file);
    for (const CfgNotices::Item &i : user.cutBlocks)
      text += "\n" + i.name + " of " + userName + " (" + std::to_string(i.limit) + " records)";
    for (const CfgNotices::Item &i : ovc.cutBlocks)
      text += "\n" + i.name + " of " + OVC_FILE_NAME + " (" + std::to_string(i.limit) + " records)";
  }
  if (!text.empty()) MessageBox(nullptr, text.c_str(), WARN_CAPTION, MB_OK | MB_ICONWARNING);
}

// A top-level key line; the blanks of the line are ignored, except that the receiver's login and
// folder keep theirs when the line stands as saveCfg writes it.
bool takeCfgKey(T_cfgStruct *cfg, const char *line, const char *bare, CfgNotices *notices) {
  for (const CfgKey &key : CFG_KEYS) {
    const char *value = keyValue(key, bare);
    if (!value) continue;
    // Keys are matched on the line without blanks. A login key then checks the line as read, and
    // if that begins with "KEY=" its value keeps its blanks: "PWD=a b" gives "a b", while " PWD =
    // a b" matches only without blanks and gives "ab".
    const char *asWritten = key.take == CfgTake::LOGIN_TEXT ? keyValue(key, line) : nullptr;
    if (!takeValue(key, cfg, asWritten ? asWritten : value) && notices)
      notices->longValue(key.name, key.chars);
    // A matched key ends the search even when its value was refused, so the line is not also tried
    // as a block tag.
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
void readSatBlock(CfgLineReader &in, CfgLine &line, T_idxSat *sat, CfgNotices *notices) {
  T_satItem scratch{};
  while (in.next(line)) {
    if (isSkippedBlockLine(line)) continue;
    if (startsWith(line.text, "</SATS>")) return;
    if (!startsWith(line.text, "[SAT]")) continue;
    // cutBlock keeps one notice per tag, so every extra record adds nothing more.
    if (sat->count >= SAT_LIMIT && notices) notices->cutBlock("<SATS>", SAT_LIMIT);
    T_satItem &s = sat->count < SAT_LIMIT ? sat->item[++sat->count] : scratch;
    // Defaults come before the keys, so a key missing from the block leaves its default in place.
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
                 T_idxBou *bouExcl, CfgNotices *notices) {
  sat->count = dtt->count = favExcl->count = bouExcl->count = 0;
  CfgLineReader in(f);
  CfgLine line;
  char bare[sizeof line.text];
  // Every record table of this file starts at index 1; a line past CAPACITY adds a notice for the
  // block's tag.
  auto block = [&](const char *tag, const char *endTag, auto &table, int capacity, RecordLayout layout) {
    readBlock(in, line, endTag, [&](const char *l) {
      if (!addRecordLine(table, 1, capacity, layout, l) && notices) notices->cutBlock(tag, capacity);
    });
  };
  while (in.next(line)) {
    // Tags and keys are matched on a copy without blanks, while the line as read is kept for the
    // login keys.
    std::memcpy(bare, line.text, sizeof bare);
    removeBlanks(bare);
    if (takeCfgKey(cfg, line.text, bare, notices)) continue;
    if (startsWith(bare, "<SATS>")) {
      readSatBlock(in, line, sat, notices);
    } else if (startsWith(bare, "[DTT]")) {
      block("[DTT]", "[/DTT]", *dtt, DTT_CAPACITY, DTT_LINE);
    } else if (startsWith(bare, "[FAVI]")) {
      block("[FAVI]", "[/FAVI]", *favExcl, FAV_EXCL_LIMIT, FAV_LINE);
    } else if (startsWith(bare, "[BOUI]")) {
      block("[BOUI]", "[/BOUI]", *bouExcl, BOU_LIMIT, BOU_LINE);
      // Reading stops after the [BOUI] block, which buildCfgText writes last; no line after it is
      // read.
      return;
    }
  }
}

bool loadCfg(char *cfgFile, char *appDir, T_cfgStruct *cfg, T_idxSat *sat, T_idxDTT *dtt,
             T_idxBou *bouIncl, T_idxBou *bouExcl, T_idxCat *cat, T_idxFav *fav,
             T_idxFav *favExcl, T_idxNat *nat) {
  // The tables are emptied before any file is opened, so a failed load returns with them empty.
  sat->count = cat->count = bouIncl->count = bouExcl->count = 0;
  fav->count = favExcl->count = nat->count = dtt->count = 0;
  cfg->showForum = 0;

  std::string ovcPath = std::string(appDir) + "/" + OVC_FILE_NAME;
  FILE *ovc = platform::openRegularFile(ovcPath.c_str());
  // The user file is opened only when the program's file opened, so the error box names whichever
  // of the two failed.
  FILE *user = ovc ? platform::openRegularFile(cfgFile) : nullptr;
  if (!user) {
    if (ovc) std::fclose(ovc);
    std::string text = openErrorText(ovc ? cfgFile : ovcPath.c_str());
    MessageBox(nullptr, text.c_str(), ERR_CAPTION, MB_OK | MB_ICONERROR);
    return false;
  }
  // This table takes every bouquet of the program's file; bouIncl is built later from it and the
  // user's excluded bouquets.
  std::unique_ptr<T_idxBou> allBou(new (std::nothrow) T_idxBou);
  if (!allBou) {
    std::fclose(ovc);
    std::fclose(user);
    MessageBox(nullptr, MEM_ERR_TEXT, ERR_CAPTION, MB_OK | MB_ICONERROR);
    return false;
  }
  CfgNotices settingNotices, ovcNotices, userNotices;
  // The order matters: buildIncludedBouquets needs both the program file's bouquets and the user's
  // exclusions, so it runs after both reads, and the box comes last so that it can name what every
  // step refused.
  readSettings(cfg, settingNotices);
  readOvc(ovc, cat, fav, allBou.get(), nat, &ovcNotices);
  std::fclose(ovc);
  readUserCfg(user, cfg, sat, dtt, favExcl, bouExcl, &userNotices);
  std::fclose(user);
  buildIncludedBouquets(*allBou, *bouExcl, bouIncl);
  tellNotices(settingNotices, userNotices, cfgFile, ovcNotices);
  // Refused values and cut blocks are only reported, and do not fail the load.
  return true;
}
