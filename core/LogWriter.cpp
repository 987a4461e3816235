/*
 * Writes the report of a written list as CR LF text: a header with the application's name and
 * version and the local time, then the download counters, the satellites, the bouquets and the
 * favourite groups, each through ReportFile's padded label column. LogWriter first refuses a
 * report path that names the list itself, then opens the file and writes the blocks in order. Any
 * failure goes through fail, which shows the error on the status bar and restores the inputs.
 */
#include "core/LogWriter.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "core/fnParam.h"
#include "core/formatText.h"
#include "core/shownPath.h"
#include "core/lang.h"
#include "core/reportLabels.h"
#include "core/widget.h"

namespace {

constexpr int LABEL_WIDTH = 25;  // values begin in column 26
constexpr const char *LINE_END = "\r\n";
constexpr const char *NONE = "-";
constexpr const char *HEADER = "%s%s by Kelvaro Team - %04d-%02d-%02d %02d:%02d:%02d";

// Fields filled from the server may use their whole width; never read past it.
template <size_t N>
std::string text(const char (&field)[N]) {
  // strnlen stops at N when the field has no terminating zero, so a full-width field gives exactly
  // N characters.
  return std::string(field, strnlen(field, N));
}

class ReportFile {
 public:
  explicit ReportFile(FILE *f) : f_(f) {}

  [[gnu::format(printf, 2, 3)]] void line(const char *format, ...) {
    va_list args;
    va_start(args, format);
    vfprintf(f_, format, args);
    va_end(args);
    // The line ending is added after the formatted text, so every line ends in CR LF whatever
    // FORMAT holds.
    fputs(LINE_END, f_);
  }

  void blank() { fputs(LINE_END, f_); }

  // A label padded to the value column, then the value.
  void labelled(const std::string &label, const std::string &value) {
    // "%-*s" pads the label with spaces to LABEL_WIDTH: "Transponder:" (12 characters) gets 13
    // spaces. A label of 25 characters or more gets no space before its value.
    line("%-*s%s", LABEL_WIDTH, label.c_str(), value.c_str());
  }

  // The label with the first value, then one indented line per further value; "-" for none.
  void section(const std::string &label, const std::vector<std::string> &values) {
    // An empty list still gives one line, the label with "-", so each section has at least one
    // line before its blank line.
    if (values.empty()) labelled(label, NONE);
    for (size_t i = 0; i < values.size(); ++i) labelled(i == 0 ? label : "", values[i]);
    blank();
  }

 private:
  FILE *f_;
};

void writeCounters(ReportFile &r, const T_Report &c) {
  r.labelled("Satelliti:", formatText("Real=%d Fake=%d", c.satReal, c.satFake));
  r.labelled("Transponder:", formatText("%d", c.tp));
  r.labelled("Bouquets:", formatText("%d", c.bou));
  r.labelled("Canali TV:", tvCountLabel(c));
  r.labelled("Canali Radio:", radioCountLabel(c));
  r.labelled("Gruppi Favoriti:", formatText("%d", c.favGrp));
  r.labelled("Canali Favoriti:", formatText("%d", c.favCh));
  r.blank();
}

// The list satellites that one satellite gives per bouquet or favourite group follow each other
// under the same name: one line for them.
void writeSatellites(ReportFile &r, const T_dbSat &sat) {
  std::vector<std::string> lines;
  std::string last;
  for (int i = 1; i <= sat.count; ++i) {
    std::string name = text(sat.item[i].satName);
    // Only neighbours are compared: names A, A, B, A give three lines, numbered 1 to 3 by the
    // lines already kept.
    if (!lines.empty() && name == last) continue;
    lines.push_back(formatText("%zu %s %s", lines.size() + 1, name.c_str(), text(sat.item[i].location).c_str()));
    last = name;
  }
  r.section("Satelliti:", lines);
}

void writeBouquets(ReportFile &r, const char *kind, const T_idxBou &bou) {
  std::vector<std::string> lines;
  for (int i = 1; i <= bou.count; ++i)
    lines.push_back(formatText("%s (%s)", text(bou.item[i].bouName).c_str(), text(bou.item[i].natName).c_str()));
  // The count is shown only when there are bouquets, with three digits: 7 gives "Bouquet Inclusi
  // (007):".
  r.section(lines.empty() ? formatText("Bouquet %s:", kind) : formatText("Bouquet %s (%03d):", kind, bou.count), lines);
}

bool isExcluded(int favId, const T_idxFav &excluded) {
  for (int i = 1; i <= excluded.count; ++i)
    if (excluded.item[i].favId == favId) return true;
  return false;
}

// favParam is used from index 0, favEParam from index 1.
void writeFavourites(ReportFile &r, const T_idxFav &all, const T_idxFav &excluded) {
  std::vector<std::string> included, left;
  // A group whose id is also in the excluded table is left out here, and is listed under the
  // excluded section instead.
  for (int i = 0; i < all.count; ++i)
    if (!isExcluded(all.item[i].favId, excluded)) included.push_back(text(all.item[i].favName));
  for (int i = 1; i <= excluded.count; ++i) left.push_back(text(excluded.item[i].favName));
  r.section("Gruppi Favoriti Inclusi:", included);
  r.section("Gruppi Favoriti Esclusi:", left);
}

bool sameFile(const char *a, const char *b) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // When both paths exist, the files themselves are compared, so a link or another spelling of the
  // list's path is caught. Otherwise the normalised paths are compared, which covers a report that
  // does not exist yet. The error_code keeps failures from throwing.
  if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
  return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

int fail(const T_FnPARAM *p, const char *detail) {
  SendMessage(p->Widget->hStatusBar, SB_SETTEXT, 0, reinterpret_cast<LPARAM>(p->MsgLang->errTitle));
  SendMessage(p->Widget->hStatusBar, SB_SETTEXT, 1, reinterpret_cast<LPARAM>(detail));
  showWidget4Job(p->Widget, p->catParam->count, p->favParam->count, true, p->cfgParam->exportTXT);
  return LOG_FAILED;
}

}  // namespace

int LogWriter(void *fnData, const char *logPath, const char *listPath) {
  const T_FnPARAM *p = static_cast<const T_FnPARAM *>(fnData);
  time_t now = time(nullptr);
  tm local;
  localtime_r(&now, &local);

  if (sameFile(logPath, listPath)) {
    std::string message = formatText(p->MsgLang->reportIsList, shownPath(listPath).c_str());
    // The writer's own success message follows at once, so the status bar alone would be missed.
    MessageBox(p->Widget->hMainWnd, message.c_str(), p->MsgLang->errTitle, MB_OK | MB_ICONERROR);
    return fail(p, message.c_str());
  }
  FILE *f = fopen(logPath, "wb");
  if (f == nullptr) return fail(p, p->MsgLang->fileOpenErr);

  ReportFile r(f);
  const T_cfgStruct &cfg = *p->cfgParam;
  r.line(HEADER, text(cfg.appName).c_str(), text(cfg.appVersion).c_str(), local.tm_year + 1900,
         local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  r.blank();
  r.line("%s", "REPORT:");
  r.blank();
  writeCounters(r, *p->Report);
  writeSatellites(r, *p->satDB);
  writeBouquets(r, "Inclusi", *p->bouIParam);
  writeBouquets(r, "Esclusi", *p->bouEParam);
  writeFavourites(r, *p->favParam, *p->favEParam);

  // ferror catches a failed write in any earlier line. fclose is still called, and its own
  // failure, which can mean buffered data was not written, also counts as a failure.
  bool written = !ferror(f);
  if (fclose(f) != 0) written = false;
  return written ? LOG_WRITTEN : fail(p, p->MsgLang->fileSaveErr);
}
