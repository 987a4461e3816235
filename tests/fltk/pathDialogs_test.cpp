// Folders named with accents or in another script, through the real dialogs on a display: the
// program started from such a working folder names it legibly in its title; a folder the user
// picks in the folder dialog reaches the FTP page as the file system has it, with its files
// listed; a list written through the writer's folder dialog lands in the folder picked and is
// offered on the FTP page; the configuration saved through the save dialog, and another one picked
// in the open dialog, are read and written where they are.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/codes.h"
#include "core/listTables.h"
#include "core/tables.h"
#include "core/widgetTable.h"
#include "displayTest.h"
#include "platform/platform.h"
#include "tests/listRecords.h"
#include "ui/Ostravell.h"
#include "ui/commandIds.h"
#include "ui/jobStart.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_File_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Return_Button.H>
#include <X11/keysym.h>

namespace {

namespace fs = std::filesystem;

constexpr int FTP_PAGE = 5, DOWNLOAD_PAGE = 3;
constexpr int POLL_MS = 20;
constexpr int GONE_MS = 2000;  // how long the user waits for a window to go before acting again

struct Folder {
  const char *test;
  // As the file system has them (UTF-8): the working folder, a folder in it, a file in that
  // folder and a configuration file beside the program's.
  const char *name, *inner, *file, *cfg;
};

void PrintTo(const Folder &f, std::ostream *out) { *out << f.test; }

template <class T>
T *findIn(Fl_Group *group) {
  for (int i = 0; i < group->children(); i++) {
    if (auto *found = dynamic_cast<T *>(group->child(i))) return found;
    if (auto *inner = group->child(i)->as_group())
      if (T *found = findIn<T>(inner)) return found;
  }
  return nullptr;
}

// Where entry `line` of a browser is shown, in its window's coordinates; false when it is not.
bool lineCentre(Fl_Browser *browser, int line, int &x, int &y) {
  // The members are protected; member pointers reach them without casting the browser to a type
  // it is not.
  struct Peek : Fl_Browser {
    static bool centre(Fl_Browser *b, int line, int &x, int &y) {
      void *item = (b->*&Peek::find_line)(line);
      int bx, by, bw, bh;
      (b->*&Peek::bbox)(bx, by, bw, bh);
      for (int at = by; at < by + bh; at++)
        if ((b->*&Peek::find_item)(at) == item) {
          x = bx + bw / 4;
          y = at + (b->*&Peek::item_height)(item) / 2;
          return true;
        }
      return false;
    }
  };
  browser->middleline(line);
  return Peek::centre(browser, line, x, y);
}

// A pick of the user in a file chooser: the entry, then the OK button.
struct Pick {
  std::string title, entry;
  std::atomic<int> result{0};  // 1 done, -1 not possible yet
};

// On the user-interface thread: the user's clicks on the entry and on OK, as the X server
// delivers them.
void clickEntryAndOk(void *data) {
  std::unique_ptr<std::shared_ptr<Pick>> held(static_cast<std::shared_ptr<Pick> *>(data));
  Pick *pick = held->get();
  pick->result = -1;
  for (Fl_Window *w = Fl::first_window(); w; w = Fl::next_window(w)) {
    if (!w->label() || pick->title != w->label()) continue;
    auto *list = findIn<Fl_File_Browser>(w);
    auto *ok = findIn<Fl_Return_Button>(w);
    if (!list || !ok) return;
    for (int line = 1; line <= list->size(); line++) {
      const char *text = list->text(line);
      int x = 0, y = 0;
      if (!text || (pick->entry != text && pick->entry + "/" != text) || !lineCentre(list, line, x, y)) continue;
      xsession::clickAt(w, x, y);
      xsession::clickAt(w, ok->x() + ok->w() / 2, ok->y() + ok->h() / 2);
      pick->result = 1;
      return;
    }
  }
}

class PathDialogs : public DisplayTest, public ::testing::WithParamInterface<Folder> {
 protected:
  // The fixture's working folder gets a folder of the case's name with the configuration in it,
  // and the program starts there.
  void SetUp() override {
    DisplayTest::SetUp();
    dir = fs::current_path() / GetParam().name;
    fs::create_directories(dir / GetParam().inner);
    for (const char *name : {"Default.cfg", "OVconfig.ovc", "Settings.ini", "Ostravell.icl"})
      fs::copy_file(fs::current_path() / name, dir / name);
    std::ofstream(dir / GetParam().inner / GetParam().file) << "x";
    fs::current_path(dir);
    // The dialogs of FLTK itself, which every machine has, whatever desktop libraries it has.
    Fl::option(Fl::OPTION_FNFC_USES_GTK, false);
  }

  // What the user does in a window once it comes up: picks an entry and presses OK, or presses
  // a key.
  struct Answer {
    const char *title;
    std::string entry = {};
    unsigned long key = XK_Return;
  };
  // Answers the windows one after the other while `act` runs, and runs the loop on until the
  // last one is answered.
  void answering(std::vector<Answer> answers, const std::function<void()> &act) {
    std::atomic<bool> done{false};
    std::string missing;
    std::thread user([&] {
      for (const Answer &a : answers)
        if (!answer(a)) {
          missing = a.title;
          // Without its answer the window would wait for ever: the test fails instead.
          xsession::pressKeyInWindow(x.name(), a.title, XK_Escape);
          break;
        }
      done = true;
    });
    act();
    loopUntil([&] { return done.load(); });
    user.join();
    EXPECT_EQ(missing, "") << "the window could not be answered";
  }

  // On the user's thread: the action, again until the window has gone, as a user who sees the
  // window still there does.
  bool answer(const Answer &a) {
    xsession::RemoteUser user(x.name());
    unsigned long window = user.waitForWindow(a.title);
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(xsession::WAIT_LIMIT_MS);
    while (window && std::chrono::steady_clock::now() < end) {
      if (a.entry.empty()) {
        user.pressKey(window, a.key);
      } else {
        // The pick lives until the user-interface thread has made it, however long that takes.
        auto pick = std::make_shared<Pick>();
        pick->title = a.title;
        pick->entry = a.entry;
        Fl::awake(clickEntryAndOk, new std::shared_ptr<Pick>(pick));
        while (pick->result == 0 && std::chrono::steady_clock::now() < end)
          std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MS));
      }
      for (int waited = 0; waited < GONE_MS; waited += POLL_MS) {
        if (!user.shows(a.title)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MS));
      }
    }
    return false;
  }

  fs::path dir;
};

// Changes the dish latitude of a configuration file, so that reading it shows.
void setLatitude(const fs::path &file, const std::string &value) {
  std::ifstream in(file, std::ios::binary);
  std::string text, line;
  while (std::getline(in, line)) text += (line.rfind("LAT=", 0) == 0 ? "LAT=" + value + "\r" : line) + "\n";
  in.close();
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The smallest list the Enigma2 writer takes: one satellite, one transponder, one TV channel.
void fillList() {
  using namespace listRecords;
  satDB.count = tpDB.count = chDB.count = favDB.count = chFavDB.count = AllSatDB.count = AllTpDB.count = 0;
  addSat(SATTYPE_SAT, 130, 130, "Hot Bird", "13.0E", 130);
  addTp(130, 130, 1, 10719, POL_V, 27500, FEC_AUTO, MOD_DVBS_QPSK, "013E", "1A2B", 0);
  addAllSat(130, "Hot Bird", "13.0E", 130);
  addAllTp(130, 10719, POL_V, 27500, FEC_AUTO, MOD_DVBS_QPSK, "013E", "1A2B");
  T_dbChItem &ch = chDB.item[++chDB.count];
  ch = T_dbChItem{};
  ch.satKey = ch.satId = 130;
  ch.stpId = ch.grpId = ch.bouId = 1;
  put(ch.grpName, "Bouquet");
  ch.chType = CH_TV;
  put(ch.chName, "Rai 1");
  put(ch.sid, "0D49");
  put(ch.vpid, "0200");
  put(ch.pmtPid, "0100");
  put(ch.pcrPid, "0200");
  put(ch.txtPid, "0000");
  Report = T_Report{};
  Report.satReal = Report.tp = Report.bou = 1;
  countChannels();
}

TEST_P(PathDialogs, ReachTheFileSystemAndShowAsTheyAre) {
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  const std::string cfg = (dir / "Default.cfg").string();
  EXPECT_STREQ(window->label(), ("Ostravell2.5 - Kelvaro TEAM - " + cfg).c_str());

  // The FTP page's folder dialog starts in the working folder; the user picks the folder in it.
  const fs::path inner = dir / GetParam().inner;
  ASSERT_TRUE(ui.chooseTab(Widget.hTabCtrl, FTP_PAGE));
  answering({{"Kelvaro TEAM - Choose Source Folder:", GetParam().inner}}, [&] { ui.click(App.settingsOpen.hwnd); });
  EXPECT_EQ(ui.text(Widget.hSettingsDir), inner.string());
  auto *field = dynamic_cast<Fl_Input *>(host.widgetOf(Widget.hSettingsDir));
  auto *files = dynamic_cast<Fl_Browser *>(host.widgetOf(App.fileList.hwnd));
  ASSERT_NE(field, nullptr);
  ASSERT_NE(files, nullptr);
  EXPECT_TRUE(loopUntil([&] { return field->value() == inner.string(); })) << field->value();
  auto listed = [&] {
    for (int line = 1; line <= files->size(); line++)
      if (files->text(line) == "@." + std::string(GetParam().file)) return true;
    return false;
  };
  EXPECT_TRUE(loopUntil(listed)) << "the file list shows " << GetParam().file;

  // A list written through the writer's folder dialog lands in the folder picked there, and the
  // FTP page offers it, named as it is.
  fillList();
  ASSERT_TRUE(ui.chooseTab(Widget.hTabCtrl, DOWNLOAD_PAGE));
  EnableWindow(Widget.hGenerate, TRUE);
  answering({{"Kelvaro TEAM - Choose Destination Folder:", GetParam().inner}, {"Message"}},
            [&] { EXPECT_TRUE(ui.click(Widget.hGenerate)); });
  ASSERT_TRUE(loopUntil([] { return !listJobRunning(); }));
  fs::path written;
  for (const auto &entry : fs::directory_iterator(inner))
    if (entry.is_directory() && fs::exists(entry.path() / "lamedb")) written = entry.path();
  ASSERT_FALSE(written.empty()) << "no list folder with its lamedb in " << inner;
  EXPECT_EQ(ui.text(Widget.hSettingsDir), written.string());
  EXPECT_TRUE(loopUntil([&] { return field->value() == written.string(); })) << field->value();

  // The configuration saved through the save dialog; another one picked in the open dialog is read.
  fs::remove(cfg);
  answering({{"Save As"}}, [&] { ui.chooseMenu(main, ID_SAVE_CFG); });
  ASSERT_TRUE(fs::exists(cfg));
  const fs::path other = dir / GetParam().cfg;
  fs::copy_file(cfg, other);
  setLatitude(other, "12.3");
  answering({{"Open", GetParam().cfg}}, [&] { ui.chooseMenu(main, ID_OPEN_CFG); });
  EXPECT_EQ(cfgParam.latDeg, 12);
  // The title follows at the display's next frame.
  const std::string title = "Ostravell2.5 - Kelvaro TEAM - " + other.string();
  EXPECT_TRUE(loopUntil([&] { return window->label() == title; })) << window->label();

  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

INSTANTIATE_TEST_SUITE_P(
    FolderNames, PathDialogs,
    ::testing::Values(Folder{"Accents", "dossier \xC3\xA9t\xC3\xA9 x", "r\xC3\xA9pertoire \xC3\xA0 c\xC3\xB4t\xC3\xA9",
                             "liste \xC3\xA9t\xC3\xA9.txt", "r\xC3\xA9glages \xC3\xA9t\xC3\xA9.cfg"},
                      Folder{"Cyrillic", "\xD0\x97\xD0\xB0\xD0\xB3\xD1\x80\xD1\x83\xD0\xB7\xD0\xBA\xD0\xB8",
                             "\xD0\xA1\xD0\xBF\xD0\xB8\xD1\x81\xD0\xBA\xD0\xB8",
                             "\xD0\xA1\xD0\xBF\xD0\xB8\xD1\x81\xD0\xBE\xD0\xBA.txt",
                             "\xD0\x9D\xD0\xB0\xD1\x81\xD1\x82\xD1\x80\xD0\xBE\xD0\xB9\xD0\xBA\xD0\xB8.cfg"}),
    [](const auto &info) { return std::string(info.param.test); });

}  // namespace
