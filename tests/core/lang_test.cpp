/*
 * Checks the text table that setLang fills for the six languages. Slot names, offsets and widths
 * come from the LANG_SLOTS list, and each test reads texts through them. Tests check that every
 * text is terminated within its width and is not empty, that switching language replaces every
 * text outside the listed shared ones, that format conversions match English, that captions and
 * line ends keep their shape, and that some texts are fixed. The last two tests use a UI fixture
 * and a built Language menu: setLang ticks exactly one item, and an unknown id shows an error box,
 * closes the owner window and leaves the table and the menu as they were.
 */
#include "core/lang.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/testing/uiTest.h"

namespace {

// One text field of LangStruct: its name, its byte offset in the struct and the width of its char
// array.
struct Slot {
  const char *name;
  size_t offset;
  size_t width;
};

const std::vector<Slot> &slots() {
  // Built once from the LANG_SLOTS list; each entry takes the member's offsetof and the width that
  // list gives.
  static const std::vector<Slot> all = {
#define LANG_TEST_SLOT(name, width) {#name, offsetof(LangStruct, name), width},
      LANG_SLOTS(LANG_TEST_SLOT)
#undef LANG_TEST_SLOT
  };
  return all;
}

const char *text(const LangStruct &t, const Slot &s) {
  // The slot is read as a char pointer at its offset from the start of the table.
  return reinterpret_cast<const char *>(&t) + s.offset;
}

const int allLanguages[] = {LANG_ITALIAN, LANG_ENGLISH, LANG_FRENCH,
                            LANG_GERMAN,  LANG_SPANISH, LANG_CATALAN};

// Filled over a table of 0xFF bytes, so a text without its terminator inside the slot shows.
LangStruct loaded(int langId) {
  LangStruct t;
  memset(&t, 0xFF, sizeof t);
  // With no menu and no window, setLang only fills the table.
  setLang(&t, langId, nullptr, nullptr);
  return t;
}

TEST(LangTable, HoldsEverySlot) {
  // The sum of the widths must equal sizeof(LangStruct), so the struct has no member or padding
  // that the slot list does not cover.
  EXPECT_EQ(slots().size(), 211u);
  size_t total = 0;
  for (const Slot &s : slots()) total += s.width;
  EXPECT_EQ(sizeof(LangStruct), total);
}

TEST(LangTable, EveryLanguageFillsEverySlotWithinItsWidth) {
  for (int id : allLanguages) {
    LangStruct t = loaded(id);
    for (const Slot &s : slots()) {
      const char *p = text(t, s);
      // memchr is bounded by the width, so the terminator must lie inside the slot before strlen
      // is allowed to run.
      const void *nul = memchr(p, '\0', s.width);
      ASSERT_NE(nul, nullptr) << "language " << id << " slot " << s.name;
      EXPECT_GT(strlen(p), 0u) << "language " << id << " slot " << s.name;
    }
  }
}

// Texts that two languages rightly share: each group is a set of languages with the same text
// in that slot. Italian and German keep the English status words; some words are the same in
// several languages. Every other slot differs between every two languages.
struct SharedText {
  const char *slot;
  std::vector<std::set<int>> groups;
};
const std::vector<SharedText> sharedTexts = {
    {"errTitle", {{LANG_ENGLISH, LANG_SPANISH, LANG_CATALAN}}},
    {"msgTitle", {{LANG_ENGLISH, LANG_FRENCH}}},
    {"appError", {{LANG_ENGLISH, LANG_ITALIAN, LANG_GERMAN}}},
    {"writing", {{LANG_ENGLISH, LANG_ITALIAN, LANG_GERMAN}}},
    {"loading", {{LANG_ENGLISH, LANG_ITALIAN, LANG_GERMAN}}},
    {"written", {{LANG_ENGLISH, LANG_ITALIAN, LANG_GERMAN}}},
    {"saveTitle", {{LANG_ENGLISH, LANG_ITALIAN, LANG_GERMAN}}},
    {"dishPosGrp", {{LANG_ENGLISH, LANG_GERMAN}}},
    {"satellitesCap", {{LANG_ENGLISH, LANG_FRENCH, LANG_GERMAN}}},
    {"categoriesCap", {{LANG_ENGLISH, LANG_CATALAN}}},
    {"listTypeGrp", {{LANG_ENGLISH, LANG_GERMAN}}},
    {"limitsGrp", {{LANG_ENGLISH, LANG_GERMAN}}},
    {"sortName", {{LANG_ENGLISH, LANG_GERMAN}, {LANG_FRENCH, LANG_CATALAN}}},
    {"sortNation", {{LANG_ENGLISH, LANG_GERMAN}, {LANG_SPANISH, LANG_CATALAN}}},
    {"dttAreaGrp", {{LANG_SPANISH, LANG_CATALAN}}},
    {"bouquetsCap", {{LANG_ENGLISH, LANG_FRENCH, LANG_GERMAN, LANG_SPANISH, LANG_CATALAN}}},
    {"rowsSat", {{LANG_ENGLISH, LANG_FRENCH}}},
    {"rowsCat", {{LANG_ENGLISH, LANG_CATALAN}}},
    {"rowsBou", {{LANG_ENGLISH, LANG_FRENCH, LANG_SPANISH, LANG_CATALAN}}},
    {"rowsNat", {{LANG_ENGLISH, LANG_FRENCH}}},
};

// True only when one group listed for the slot holds both languages. A slot that is not listed is
// never shared.
bool shareText(const char *slot, int a, int b) {
  for (const SharedText &s : sharedTexts) {
    if (strcmp(s.slot, slot) != 0) continue;
    for (const auto &g : s.groups)
      if (g.count(a) && g.count(b)) return true;
  }
  return false;
}

TEST(LangTable, SwitchingLanguageReplacesEveryTextNotShared) {
  for (int from : allLanguages) {
    for (int to : allLanguages) {
      if (from == to) continue;
      LangStruct t = loaded(from);
      // The texts before the switch are kept, to tell which slots setLang changed.
      const LangStruct before = t;
      setLang(&t, to, nullptr, nullptr);
      const LangStruct expected = loaded(to);
      for (const Slot &s : slots()) {
        SCOPED_TRACE(std::string(s.name) + " from " + std::to_string(from) + " to " +
                     std::to_string(to));
        // Every slot must equal a fresh load of the target language, so no text of the previous
        // language is left behind.
        EXPECT_STREQ(text(t, s), text(expected, s));
        // The text must stay the same exactly when the slot is listed as shared: an unlisted text
        // that stays the same fails, and so does a listed one that changes.
        EXPECT_EQ(strcmp(text(before, s), text(t, s)) == 0, shareText(s.name, from, to));
      }
    }
  }
}

// A text that gains or loses a conversion would crash a caller that formats with it, and a "%"
// that starts none would be read as one.
const std::regex &conversion() {
  // Matches a percent sign, flags, width, optional precision, length modifiers and a letter or a
  // second percent. "%-5.2ld" is one match, and "%%" is one as well.
  static const std::regex conv(R"(%[-+ #0]*[0-9*]*(\.[0-9*]+)?[hlLqjzt]*[a-zA-Z%])");
  return conv;
}

std::vector<std::string> conversions(const char *s) {
  // Conversions are kept in the order found, so a translation that swaps two of them also fails
  // the comparison.
  std::vector<std::string> found;
  std::string str(s);
  for (auto it = std::sregex_iterator(str.begin(), str.end(), conversion());
       it != std::sregex_iterator(); ++it)
    found.push_back(it->str());
  return found;
}

TEST(LangTable, EveryLanguageKeepsTheEnglishConversions) {
  const LangStruct english = loaded(LANG_ENGLISH);
  for (int id : allLanguages) {
    LangStruct t = loaded(id);
    for (const Slot &s : slots()) {
      EXPECT_EQ(conversions(text(t, s)), conversions(text(english, s)))
          << "language " << id << " slot " << s.name;
      // Once every conversion is removed, any '%' that remains starts no conversion.
      const std::string rest = std::regex_replace(std::string(text(t, s)), conversion(), "");
      EXPECT_EQ(rest.find('%'), std::string::npos) << "language " << id << " slot " << s.name;
    }
  }
}

// Group captions sit in a frame line and need a blank on each side; the disclaimer box joins
// its paragraphs one after the other; message boxes need CR LF pairs, never a lone line end.
TEST(LangTable, CaptionsParagraphsAndLineEndsKeepTheirShape) {
  // Slots that appear as group captions inside a frame line.
  const char *framed[] = {"dishPosGrp",    "satellitesCap", "noSatSelGrp", "dishSetupGrp",
                          "categoriesCap", "listTypeGrp",   "limitsGrp",   "dttAreaGrp",
                          "favoriteCap",   "bouquetsCap"};
  for (int id : allLanguages) {
    LangStruct t = loaded(id);
    for (const Slot &s : slots()) {
      SCOPED_TRACE(std::string(s.name) + " in language " + std::to_string(id));
      std::string v = text(t, s);
      bool isFramed = std::find_if(std::begin(framed), std::end(framed), [&](const char *n) {
                        return strcmp(n, s.name) == 0;
                      }) != std::end(framed);
      if (isFramed) {
        // The text is not empty here, so front and back read real characters.
        EXPECT_TRUE(v.front() == ' ' && v.back() == ' ');
      }
      // The ten-character prefix selects every slot whose name starts with "disclaimer"; each must
      // end in a blank line, so joined paragraphs stay apart.
      if (strncmp(s.name, "disclaimer", 10) == 0) {
        EXPECT_TRUE(v.ends_with("\r\n\r\n"));
      }
      for (size_t i = 0; i < v.size(); i++) {
        if (v[i] == '\r') {
          // At the end of the string, v[i + 1] reads the std::string's own terminating NUL, so a
          // trailing CR fails instead of reading past the text.
          EXPECT_EQ(v[i + 1], '\n');
        }
        if (v[i] == '\n') {
          EXPECT_TRUE(i > 0 && v[i - 1] == '\r');
        }
      }
    }
    // The error caption starts with a blank in every language.
    EXPECT_EQ(t.errTitle[0], ' ');
  }
}

TEST(LangTable, GivenTextsStandAsGiven) {
  LangStruct en = loaded(LANG_ENGLISH);
  EXPECT_STREQ(en.errTitle, " Error");
  EXPECT_STREQ(en.exportTxtOn, "Mode \"Export TXT\" activated.");
  EXPECT_STREQ(en.exitNoSave, "The configuration has been changed.\r\nExit without saving?");
  // Only the length of this long message is fixed, at 179 characters.
  EXPECT_EQ(strlen(en.imageFullErr), 179u);

  LangStruct it = loaded(LANG_ITALIAN);
  EXPECT_STREQ(it.errTitle, " Errore");
  EXPECT_STREQ(it.warnTitle, "Attenzione");
  EXPECT_STREQ(it.msgTitle, "Messaggio");
  EXPECT_STREQ(it.memAllocErr, "Errore di allocazione della Memoria.");
  EXPECT_STREQ(it.dbReading, "Lettura dei dati dal Database Server. Attendere prego...");

  // Windows-1252 bytes, whatever the encoding of the source files.
  LangStruct fr = loaded(LANG_FRENCH);
  EXPECT_STREQ(fr.writing,
               "\xE9"
               "criture");
  LangStruct de = loaded(LANG_GERMAN);
  EXPECT_STREQ(de.installBtn, "Installieren");
  EXPECT_STREQ(de.fileOpenErr,
               "Die Datei kann nicht ge\xF6"
               "ffnet werden.");
}

// A finished list must not be announced with the word for a list being written.
TEST(LangTable, WritingAndWrittenDifferInEveryLanguage) {
  for (int id : allLanguages) {
    LangStruct t = loaded(id);
    EXPECT_STRNE(t.writing, t.written) << "language " << id;
  }
}

// The Language menu of the main window: a pop-up of the menu bar with one item per language.
HMENU languageMenuBar() {
  // Captions are indexed by id - 1, and item id has command LANG_MENU_FIRST + id - 1.
  const char *captions[] = {"Italian", "English", "French", "Deutsch", "Spanish", "Catala"};
  HMENU popup = CreatePopupMenu();
  for (int id = 1; id <= LANG_COUNT; id++)
    AppendMenu(popup, MF_STRING, LANG_MENU_FIRST + id - 1, captions[id - 1]);
  HMENU bar = CreateMenu();
  // Items are looked up by command through the bar, and the search by command also finds items
  // inside its pop-up.
  AppendMenu(bar, MF_POPUP, (UINT_PTR)popup, "Language");
  return bar;
}

int checkedLanguage(HMENU bar) {
  // Returns 0 when no item is ticked, and reports a failure if a second ticked item turns up.
  int found = 0;
  for (int id = 1; id <= LANG_COUNT; id++) {
    if (GetMenuState(bar, LANG_MENU_FIRST + id - 1, MF_BYCOMMAND) & MF_CHECKED) {
      EXPECT_EQ(found, 0) << "two languages checked";
      found = id;
    }
  }
  return found;
}

class SetLang : public uitest::UiTest {};

TEST_F(SetLang, ChecksOnlyTheChosenLanguage) {
  HMENU bar = languageMenuBar();
  LangStruct t;
  // Catalan twice in a row: choosing the ticked language again must still leave exactly one item
  // ticked.
  for (int id : {LANG_GERMAN, LANG_CATALAN, LANG_CATALAN, LANG_ITALIAN}) {
    EXPECT_TRUE(setLang(&t, id, bar, nullptr));
    EXPECT_EQ(checkedLanguage(bar), id);
  }
  DestroyMenu(bar);
}

TEST_F(SetLang, UnknownIdShowsAnErrorClosesTheWindowAndKeepsTheTable) {
  HMENU bar = languageMenuBar();
  // 0 and 7 lie on either side of the ids the menu holds, and -1 is negative.
  for (int badId : {0, 7, -1}) {
    SCOPED_TRACE(badId);
    HWND hwnd = CreateWindowEx(0, WC_STATIC, "Ostravell", WS_OVERLAPPED, 0, 0, 100, 100, nullptr,
                               nullptr, nullptr, nullptr);
    ASSERT_TRUE(IsWindow(hwnd));
    LangStruct t;
    // French is loaded with the menu, so its item is ticked before the bad id is tried.
    setLang(&t, LANG_FRENCH, bar, nullptr);
    const LangStruct before = t;
    const size_t boxesBefore = ui.messageBoxes().size();
    // The answer is queued so the error box does not wait for a user; expectAllAnswersUsed later
    // checks that each queued answer was taken.
    ui.answerMessageBox("Invalid Language ID", IDOK);

    // setLang still returns true for an unknown id.
    EXPECT_TRUE(setLang(&t, badId, bar, hwnd));

    auto boxes = ui.messageBoxes();
    ASSERT_EQ(boxes.size(), boxesBefore + 1);
    EXPECT_EQ(boxes.back().text, "Invalid Language ID");
    EXPECT_EQ(boxes.back().caption, "Application Error!");
    EXPECT_EQ(boxes.back().owner, hwnd);
    EXPECT_EQ(boxes.back().type & MB_ICONERROR, MB_ICONERROR);
    EXPECT_FALSE(IsWindow(hwnd));
    // The whole table, compared byte by byte, must still hold the French texts.
    EXPECT_EQ(memcmp(&t, &before, sizeof t), 0);
    EXPECT_EQ(checkedLanguage(bar), LANG_FRENCH);
  }
  ui.expectAllAnswersUsed();
  DestroyMenu(bar);
}

}  // namespace
