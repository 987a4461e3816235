#include <cstdio>

#include "core/jobButtons.h"
#include "writers/writerRun.h"

// The FTP page's list of the files in the folder that "PC => STB" sends.
static const int FTP_FILE_LIST_ID = 986;

void handOverFolder(WriterRun &run) {
  T_Widget &w = *run.p.Widget;
  snprintf(w.settingsDir, sizeof w.settingsDir, "%s", run.folder.c_str());
  SendMessage(w.hSettingsDir, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(w.settingsDir));
  DlgDirList(w.hMainWnd, w.settingsDir, FTP_FILE_LIST_ID, 0, DDL_ARCHIVE | DDL_SYSTEM | DDL_HIDDEN);
  offerJobButton(w.hFtpPut, true);
}
