// A main window with the few controls a writer job reports through, made through the platform
// layer, and a way to run a writer job on its own thread while this thread serves the window.
#pragma once
#include <string>

#include "core/fnParam.h"
#include "core/lang.h"
#include "platform/win.h"
#include "writers/writerJob.h"

struct WriterJobWindow {
  WriterJobWindow();
  ~WriterJobWindow();

  // Runs proc(&params) on a thread, serving the window until it ends; its result.
  DWORD run(LPTHREAD_START_ROUTINE proc);
  // A job record for calling frame routines directly on this thread.
  T_WriterJob job();

  std::string status(int part) const;
  int progress() const;
  std::string settingsDirText() const;
  std::vector<std::string> ftpFileList() const;
  bool ftpPutEnabled() const;

  LangStruct lang;
  T_FnPARAM params;
  std::string tmp;  // a scratch folder, removed afterwards
  std::string cwd;  // restored afterwards: the Save dialog moves the current folder, as on Windows
};

constexpr int FTP_FILE_LIST = 986;
