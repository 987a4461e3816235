// The edits that store on leaving: the numeric edits of the dish position, the positioner and
// the limits, and the edit that holds the focus when the configuration is saved or left.
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/tables.h"
#include "core/widget.h"
#include "core/widgetTable.h"
#include "ui/Ostravell.h"
#include "ui/commandIds.h"
#include "ui/satSetup.h"
#include "ui/uiGlobals.h"

namespace {

struct NumericEdit {
  int id;
  CppCntrl CppWnd::*edit;
  int &(*field)();
  int max;
  bool resetAlways;  // the list is invalidated even when the value is refused
};
const NumericEdit numericEdits[] = {
    {ID_POS_ID, &CppWnd::posId, []() -> int & { return currentSat().posId; }, 999, false},
    {ID_LAT_DEG, &CppWnd::latDeg, []() -> int & { return cfgParam.latDeg; }, 99, true},
    {ID_LAT_DEC, &CppWnd::latDec, []() -> int & { return cfgParam.latDec; }, 9, true},
    {ID_LONG_DEG, &CppWnd::longDeg, []() -> int & { return cfgParam.longDeg; }, 99, true},
    {ID_LONG_DEC, &CppWnd::longDec, []() -> int & { return cfgParam.longDec; }, 9, true},
    {ID_MAX_BOU, &CppWnd::maxBou, []() -> int & { return cfgParam.maxBou; }, 999, true},
    {ID_MAX_CTV, &CppWnd::maxCtv, []() -> int & { return cfgParam.maxCtv; }, 99999, true},
    {ID_MAX_CRA, &CppWnd::maxCra, []() -> int & { return cfgParam.maxCra; }, 99999, true},
};

// The text edits of the FTP page and where each one is stored.
struct TextEdit {
  int id;
  CppCntrl CppWnd::*edit;
  char *field;
};

constexpr int NUMBER_TEXT = 32;

const NumericEdit *numericEditOf(int id) {
  for (const NumericEdit &e : numericEdits)
    if (e.id == id) return &e;
  return nullptr;
}

// The text as a decimal integer with the usual sign and leading-digit rules: text without
// leading digits is 0; a value beyond the range of int is held at its end.
long numericValue(const char *text) {
  long v = strtol(text, nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return v;
}

}  // namespace

void CppWnd::numericEdit(int id) {
  const NumericEdit *e = numericEditOf(id);
  if (e == nullptr) return;
  char text[NUMBER_TEXT] = "";
  GetWindowText((this->*e->edit).hwnd, text, sizeof text);
  long v = numericValue(text);
  bool stored = v >= 0 && v <= e->max;
  if (stored) e->field() = (int)v;
  if (stored || e->resetAlways) resetDownGen(&Widget);
}

void CppWnd::storeFocusedEdit() {
  HWND focus = GetFocus();
  if (focus == nullptr) return;
  char text[PATH_LEN] = "";
  GetWindowText(focus, text, sizeof text);
  for (const NumericEdit &e : numericEdits) {
    if ((this->*e.edit).hwnd != focus) continue;
    long v = numericValue(text);
    if (v >= 0 && v <= e.max && v != e.field()) numericEdit(e.id);
    return;
  }
  const TextEdit textEdits[] = {
      {ID_IP, &CppWnd::ip, cfgParam.ip},
      {ID_USR, &CppWnd::usr, cfgParam.usr},
      {ID_PWD, &CppWnd::pwd, cfgParam.pwd},
      {ID_PATH, &CppWnd::path, cfgParam.path},
      {ID_BACKUP_DIR, &CppWnd::backupDir, Widget.backupDir},
      {ID_SETTINGS_DIR, &CppWnd::settingsDir, Widget.settingsDir},
  };
  for (const TextEdit &e : textEdits) {
    if ((this->*e.edit).hwnd != focus) continue;
    if (strcmp(text, e.field) == 0) return;
    if (e.id == ID_BACKUP_DIR || e.id == ID_SETTINGS_DIR)
      folderEdit(e.id);
    else
      ftpFieldEdit(e.id);
    return;
  }
}
