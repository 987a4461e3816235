/*
 * Saves the user configuration. buildCfgText lays out the text in the order readUserCfg expects:
 * header comments, the keys, the <SATS> block with one [SAT] block per satellite, then the [DTT],
 * [FAVI] and [BOUI] record blocks. saveCfg builds that text in a heap buffer and stages it with an
 * owner-only mode, then puts the file in place. On failure, cfgFileFailure explains it, telling
 * apart a path that is a link from a plain file.
 */
#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <system_error>

#include "core/cfgFile.h"
#include "core/cfgFileKeys.h"
#include "core/fileAndFolder.h"
#include "core/formatText.h"
#include "core/lang.h"
#include "core/linkTarget.h"
#include "core/replaceFile.h"
#include "core/shownPath.h"
#include "platform/win.h"

namespace {

const char *const CFG_HEADER[] = {"# Kelvaro Team", "# Ostravell User Application Config",
                                  "# Non modificare questo file!"};
// Records 1..count of a base-1 table, never past CAPACITY.
template <class Table, class Write>
void eachRecord(const Table &t, int capacity, Write write) {
  // A count past CAPACITY is written only up to CAPACITY, so a table is never read past its slots.
  for (int i = 1; i <= t.count && i <= capacity; i++) write(t.item[i]);
}

template <class Table>
void writeRecordBlock(CfgText &out, const char *tag, const char *endTag, const Table &t,
                      int capacity, RecordLayout layout) {
  out.line("%s", tag);
  eachRecord(t, capacity, [&](const auto &rec) { writeRecordLine(out, layout, &rec); });
  out.line("%s", endTag);
}

// The file written and put in place; false with ERROR. Its temporary file is gone on return,
// before a box tells the failure.
bool writeCfgFile(const T_FnPARAM &p, const char *text, size_t len, int &error) {
  StagedFile staged;
  if (stageCfgText(staged, p.cfgFile, *p.cfgParam, text, len) && staged.place()) return true;
  // errno is taken right after the failing call, before later calls can change it.
  error = errno;
  return false;
}

}  // namespace

size_t buildCfgText(char *buf, const T_cfgStruct *cfg, const T_idxSat *sat, const T_idxDTT *dtt,
                    const T_idxFav *favExcl, const T_idxBou *bouExcl) {
  CfgText out{buf, CFG_TEXT_SIZE};
  for (const char *line : CFG_HEADER) out.line("%s", line);
  out.line("%s", "");
  for (const CfgKey &key : CFG_KEYS) writeKey(out, key, cfg);
  out.line("%s", "");
  out.line("%s", "<SATS>");
  out.line("%s", "");
  eachRecord(*sat, SAT_LIMIT, [&](const T_satItem &s) {
    out.line("%s", "[SAT]");
    for (const CfgKey &key : SAT_KEYS) writeKey(out, key, &s);
    out.line("%s", "[/SAT]");
    out.line("%s", "");
  });
  out.line("%s", "</SATS>");
  out.line("%s", "");
  writeRecordBlock(out, "[DTT]", "[/DTT]", *dtt, DTT_CAPACITY, DTT_LINE);
  out.line("%s", "");
  writeRecordBlock(out, "[FAVI]", "[/FAVI]", *favExcl, FAV_EXCL_LIMIT, FAV_LINE);
  out.line("%s", "");
  // BOUI must stay the last block: readUserCfg stops reading right after it.
  writeRecordBlock(out, "[BOUI]", "[/BOUI]", *bouExcl, BOU_LIMIT, BOU_LINE);
  // The returned length marks the end of the text: CfgText leaves no zero byte after the last CR
  // LF.
  return out.len;
}

bool saveCfg(T_FnPARAM *p) {
  std::unique_ptr<char[]> buf(new (std::nothrow) char[CFG_TEXT_SIZE]);
  if (!buf) {
    // Without the buffer nothing is written; the failure goes into the first two parts of the
    // status bar.
    SendMessage(p->Widget->hStatusBar, SB_SETTEXT, 0, reinterpret_cast<LPARAM>(p->MsgLang->errTitle));
    SendMessage(p->Widget->hStatusBar, SB_SETTEXT, 1,
                reinterpret_cast<LPARAM>(p->MsgLang->memAllocErr));
    return false;
  }
  size_t len = buildCfgText(buf.get(), p->cfgParam, p->satParam, p->dttParam, p->favEParam,
                            p->bouEParam);
  int error = 0;
  if (writeCfgFile(*p, buf.get(), len, error)) return true;
  const std::string text = std::string(p->MsgLang->cfgOpenErr) + "\r\n" + cfgFileFailure(*p->MsgLang, p->cfgFile, error);
  MessageBox(nullptr, text.c_str(), p->MsgLang->appError, MB_OK | MB_ICONERROR);
  return false;
}

std::string cfgFileFailure(const LangStruct &lang, const std::string &path, int error) {
  std::string target, why;
  const bool followed = linkTarget(path, target);
  // Here errno is what linkTarget left. When both it and the write report ENOENT, the
  // linkToNothing text is used with the target.
  if (!followed && errno == ENOENT && error == ENOENT) {
    why = formatText(lang.linkToNothing, shownPath(target).c_str());
  } else if (followed && target != path) {
    why = formatText(lang.linkNotReplaced, shownPath(target).c_str(), shownPath(splitFolder(target).folder).c_str(),
                     std::generic_category().message(error).c_str());
  } else {
    why = std::generic_category().message(error) + ".";
  }
  return shownPath(path) + "\r\n" + why;
}

bool stageCfgText(StagedFile &staged, const char *cfgFile, const T_cfgStruct &cfg, const char *text, size_t len) {
  // A new file is the user's alone: it holds the receiver's login. A file that holds the
  // receiver's password is made the user's alone whatever it was before.
  const bool holdsPassword = cfg.pwd[0] != '\0';
  return holdsPassword ? staged.writeWithMode(cfgFile, text, len, OWNER_ONLY_MODE)
                       : staged.write(cfgFile, text, len, OWNER_ONLY_MODE);
}
