// setLang: fills the language table and marks the chosen language in the Language menu.
#include "core/lang.h"

#include "core/langTexts.h"

LangStruct MsgLang;

namespace {

// Indexed by language id - 1.
const LangStruct *const languages[LANG_COUNT] = {
    &langItalian, &langEnglish, &langFrench, &langGerman, &langSpanish, &langCatalan,
};

// Fixed texts: the table itself may still be empty when the id is wrong.
constexpr const char *badIdText = "Invalid Language ID";
constexpr const char *badIdCaption = "Application Error!";

}  // namespace

bool setLang(LangStruct *lang, int langId, HMENU menuBar, HWND hwnd) {
  if (langId < 1 || langId > LANG_COUNT) {
    MessageBox(hwnd, badIdText, badIdCaption, MB_OK | MB_ICONERROR);
    DestroyWindow(hwnd);
    return true;
  }
  *lang = *languages[langId - 1];
  for (int id = 1; id <= LANG_COUNT; id++)
    CheckMenuItem(menuBar, LANG_MENU_FIRST + id - 1,
                  MF_BYCOMMAND | (id == langId ? MF_CHECKED : MF_UNCHECKED));
  return true;
}
