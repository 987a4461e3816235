// A main window with the controls a writer job greys and reports through, made through the
// platform layer, that notes the folders handed to its FTP page, the test driver, and a way to run a writer job on its own thread while the
// driver serves the window, as "Generate File" runs it.
#pragma once
#include <gtest/gtest.h>

#include <ctime>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/fnParam.h"
#include "core/lang.h"
#include "platform/testing/driver.h"
#include "platform/win.h"
#include "writers/writerRun.h"
#include "tests/ftpPageDouble.h"

struct WriterJobWindow {
  WriterJobWindow();
  ~WriterJobWindow();

  // Runs proc(&params) on a thread, serving the window until it ends; its result.
  DWORD run(LPTHREAD_START_ROUTINE proc);
  // Whether name is format (strftime) printed at a moment of the last run: the job takes its time
  // stamp when it starts, and a run over midnight may print either day.
  testing::AssertionResult printedDuringRun(const std::string &name, const char *format) const;
  // The writer of format run so, with cfgParam.file set to it as the format radio sets it (a writer
  // of several models reads it).
  DWORD runFormat(int format);
  // Answers the next box holding match with OK, noting in greyedAtBox whether the inputs were
  // greyed while it showed.
  void answerBox(const std::string &match);

  std::string status(int part) const { return ui.statusText(Widget.hStatusBar, part); }
  int progress() const { return ui.progress(Widget.hProgGen); }
  // The folder handed to the FTP page for "PC => STB" last, "" when none was; the files it held
  // then.
  std::string handedOver() const { return ftpPage.last(FTP_FOLDER_TO_SEND).folder; }
  std::vector<std::string> handedOverFiles() const { return ftpPage.last(FTP_FOLDER_TO_SEND).files; }
  // The inputs a job greys are usable again, and the cursor is the arrow.
  bool inputsRestored() const;

  uitest::Driver ui;
  FtpPageDouble ftpPage;
  LangStruct lang;
  T_FnPARAM params;
  std::string tmp;  // a scratch folder, removed afterwards
  std::string cwd;  // restored afterwards: the Save dialog moves the current folder, as on Windows
  std::vector<bool> greyedAtBox;
  time_t runStarted = 0;
};

// The job refused with text: result 1, status errTitle / text, an error box with the text last,
// the inputs usable again.
void expectRefusedWith(const WriterJobWindow &w, DWORD result, const std::string &text);
// The job ended on a file or folder it could not write: result 1, status errTitle / fileOpenErr,
// an error box last that names path and the system's reason, the inputs usable again.
void expectWriteFailure(const WriterJobWindow &w, DWORD result, const std::string &path, const std::string &reason);

// The job's clock held at a moment, in a zone whose clock goes back an hour in autumn (as
// Europe/Berlin's, written out so that no zone file is needed), for one test.
class HeldClock {
public:
  HeldClock() : zone(std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    at = autumnNight();
    writerClock = [] { return at; };
  }
  ~HeldClock() {
    if (zone) setenv("TZ", zone->c_str(), 1);
    else unsetenv("TZ");
    tzset();
    writerClock = wall;
  }
  // 00:30:15 UTC on the day the clock goes back: 02:30:15 summer time, and an hour later 02:30:15
  // again, winter time.
  static time_t autumnNight() {
    struct tm utc{};
    utc.tm_year = 2031 - 1900;
    utc.tm_mon = 10 - 1;
    utc.tm_mday = 26;
    utc.tm_min = 30;
    utc.tm_sec = 15;
    return timegm(&utc);
  }
  static inline time_t at;

private:
  std::optional<std::string> zone;
  time_t (*const wall)() = writerClock;
};
