// A main window with the controls a writer job greys and reports through, made through the
// platform layer, that notes the folders handed to its FTP page, the test driver, and a way to run a writer job on its own thread while the
// driver serves the window, as "Generate File" runs it.
#pragma once
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "core/fnParam.h"
#include "core/lang.h"
#include "platform/testing/driver.h"
#include "platform/win.h"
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
// List folders "<prefix>_<time stamp>" in dir as a run within this second or the next two would
// make them, each prepared by fill: the job finds the one of its own second.
void earlierRunFolders(const std::string &dir, const char *prefix, const std::function<void(const std::string &)> &fill);
