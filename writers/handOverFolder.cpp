#include <cstdio>

#include "core/jobButtons.h"
#include "writers/writerJob.h"

// The FTP page's list of the files in the folder that "PC => STB" sends.
static const int FTP_FILE_LIST_ID = 986;

void handOverFolder(T_WriterJob &job) {
  T_Widget &w = *job.p->Widget;
  snprintf(w.settingsDir, sizeof w.settingsDir, "%s", job.folder);
  SendMessage(w.hSettingsDir, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(w.settingsDir));
  DlgDirList(w.hMainWnd, w.settingsDir, FTP_FILE_LIST_ID, 0, DDL_ARCHIVE | DDL_SYSTEM | DDL_HIDDEN);
  offerJobButton(w.hFtpPut, true);
}
