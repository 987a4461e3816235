// The FTP log on a real display: lines appended by a job follow one another into view, so the
// last line is what the user sees; the log has a scroll bar once it is longer than its box, and a
// line longer than the box wraps instead of running out of sight. A new session starts at the top.
// The program's own log shows the session's paths as the file system has them.
#include "transfer/FtpLog.h"

#include <FL/Fl_Scrollbar.H>

#include <atomic>
#include <string>
#include <thread>

#include "core/widgetTable.h"
#include "displayTest.h"
#include "platform/fltk/widgets.h"
#include "platform/platform.h"
#include "transfer/FTPObserver.h"
#include "ui/uiGlobals.h"
// Xlib's macro of the same name (the name of a display) would stand for the log's writer.
#undef DisplayString

namespace {

// The log's place and style on the FTP page.
constexpr int LOG_X = 15, LOG_Y = 20, LOG_WIDTH = 480, LOG_HEIGHT = 240;
constexpr int LINES = 60;

bool scrollBarShown(Fl_Group *view) {
  for (int i = 0; i < view->children(); i++) {
    auto *bar = dynamic_cast<Fl_Scrollbar *>(view->child(i));
    if (bar && bar->visible() && bar->type() == FL_VERTICAL) return true;
  }
  return false;
}

TEST_F(DisplayTest, FtpLogFollowsItsLastLineAndWrapsLongLines) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "OvFtpLogTest";
  ASSERT_TRUE(RegisterClassExA(&wc));
  HWND main = CreateWindowExA(0, "OvFtpLogTest", "FTP", WS_CAPTION | WS_VISIBLE, 10, 10, LOG_WIDTH + 40, LOG_HEIGHT + 60,
                              nullptr, nullptr, nullptr, nullptr);
  HWND log = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | WS_VSCROLL,
                             LOG_X, LOG_Y, LOG_WIDTH, LOG_HEIGHT, main, nullptr, nullptr, nullptr);
  SetFtpLogWindow(log);
  ResetFtpLog("FTP Manager V1.0 by Kelvaro TEAM \r\nConnecting...");
  host.sync();
  auto *window = dynamic_cast<Fl_Window *>(host.widgetOf(main));
  auto *view = dynamic_cast<Fl_Text_Display *>(host.widgetOf(log));
  ASSERT_NE(window, nullptr);
  ASSERT_NE(view, nullptr) << "the log is shown as a text display with scroll bars";
  ASSERT_TRUE(loopUntil([&] { return window->shown() && window->visible(); }));

  // A job appends from its own thread, as the upload does; the last piece is a long path.
  const std::string longPath = "/home/user/lists/" + std::string(40, 'x') + "/" + std::string(40, 'y') +
                               "/Kelvaro_Enigma2_20240101_120000/userbouquet.dbe00.tv /etc/enigma2/userbouquet.dbe00.tv";
  std::atomic<bool> done{false};
  std::thread job([&] {
    for (int i = 1; i <= LINES; i++) DisplayString("==> ", ("250 line " + std::to_string(i)).c_str(), "", 0);
    DisplayString("FTP: ", longPath.c_str(), "END", 0);
    done = true;
  });
  ASSERT_TRUE(loopUntil([&] { return done.load(); }));
  job.join();
  settle();

  int px = 0, py = 0;
  const int end = view->buffer()->length();
  EXPECT_TRUE(view->position_to_xy(end, &px, &py)) << "the last line is in view";
  EXPECT_LE(px, view->x() + view->w()) << "the end of the long line is within the box";
  EXPECT_GT(py, view->y() + view->h() / 2) << "the last line stands at the bottom";
  EXPECT_FALSE(view->position_to_xy(0, &px, &py)) << "the first line has scrolled out";
  EXPECT_TRUE(scrollBarShown(view));
  xsession::screenshot(x, window, "ftp-log");

  // A new session replaces the text and shows it from its top.
  ResetFtpLog("FTP Manager V1.0 by Kelvaro TEAM \r\nConnecting...");
  settle();
  EXPECT_TRUE(view->position_to_xy(0, &px, &py));
  EXPECT_FALSE(scrollBarShown(view));
  DestroyWindow(main);
}

// The session's events as the FTP client reports them, into the log of the program's FTP page:
// folder names in French and Russian, as the receiver's and the computer's file systems hold them
// (UTF-8), stand in the log as they are named.
TEST_F(DisplayTest, FtpLogShowsPathsAsTheFileSystemHasThem) {
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  auto *tabs = dynamic_cast<platform::fltk::TabBar *>(host.widgetOf(Widget.hTabCtrl));
  ASSERT_NE(tabs, nullptr);
  const int ftpPage = 5;
  int tx = 0, ty = 0;
  ASSERT_TRUE(tabs->tabCentre(ftpPage, &tx, &ty));
  xsession::clickAt(window, tx, ty);
  ASSERT_TRUE(loopUntil([&] { return currTab == ftpPage; }));

  const std::string remote = "/media/hdd/Cha\xC3\xAE" "nes \xC3\xA9t\xC3\xA9/";
  const std::string local = "/home/user/\xD0\x9A\xD0\xB0\xD0\xBD\xD0\xB0\xD0\xBB\xD1\x8B/lamedb";
  SetFtpLogWindow(Widget.hFtpLog);
  ResetFtpLog("FTP Manager V1.0 by Kelvaro TEAM \r\nConnecting...");
  CFTPObserver observer;
  observer.OnSendCommand("CWD " + remote);
  observer.OnResponse(nsFTP::CReply("250 \"" + remote + "\" is the current directory"));
  observer.OnPostSendFile(local, remote + "lamedb", 10);
  observer.OnInternalError("cannot open the local file " + local, __FILE__, __LINE__);
  settle();

  auto *view = dynamic_cast<Fl_Text_Display *>(host.widgetOf(Widget.hFtpLog));
  ASSERT_NE(view, nullptr);
  char *shown = view->buffer()->text();
  const std::string text = shown;
  free(shown);
  for (const std::string &line : {"CWD " + remote, "250 \"" + remote + "\" is the current directory",
                                  local + " " + remote + "lamedb", "cannot open the local file " + local})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in:\n" << text;
  EXPECT_EQ(text.find("\xC3\x83"), std::string::npos) << "a byte of a path shown as a Windows-1252 letter:\n" << text;
  settle();
  xsession::screenshot(x, window, "ftp-log-paths");
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

}  // namespace
