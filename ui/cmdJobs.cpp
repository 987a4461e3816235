// The buttons that start jobs: "Download Data", "Generate File" and the four of the FTP page.
#include <cstdio>

#include "core/codes.h"
#include "core/formatText.h"
#include "core/jobButtons.h"
#include "core/lang.h"
#include "core/listTables.h"
#include "core/tables.h"
#include "download/DownloadDataBSat.h"
#include "download/DownloadDataFSat.h"
#include "download/download.h"
#include "transfer/AggiornaCfg.h"
#include "transfer/FtpGet.h"
#include "transfer/FtpPut.h"
#include "transfer/instPlugin.h"
#include "ui/Ostravell.h"
#include "ui/commandIds.h"
#include "ui/jobStart.h"
#include "ui/uiGlobals.h"
#include "writers/writerTable.h"

namespace {

// Indexed by the list type (T_cfgStruct.list).
const LPTHREAD_START_ROUTINE downloadOfList[] = {DownloadDataCh, DownloadDataBSat,
                                                 DownloadDataFSat};
constexpr int LIST_TYPES = sizeof downloadOfList / sizeof downloadOfList[0];

// The configuration transfer sends the application configuration of the folder the program
// started in, which a later change of the current folder does not move.
DWORD sendCfgJob(LPVOID param) { return AggiornaCfg(param, ovPath); }

struct TransferJob {
  int id;
  CppCntrl CppWnd::*button;
  LPTHREAD_START_ROUTINE proc;
  bool withCfgFile;  // the configuration transfer and the plug-in installation send the files
};
const TransferJob transferJobs[] = {
    {ID_FTP_PUT, &CppWnd::ftpPut, FtpPut, false},
    {ID_FTP_GET, &CppWnd::ftpGet, FtpGet, false},
    {ID_SEND_CFG, &CppWnd::sendCfg, sendCfgJob, true},
    {ID_INSTALL, &CppWnd::install, instPlugin, true},
};

// Every record counts, the DVB-T zone too: a list of the zone alone is a list.
bool anySatelliteSelected() {
  bool any = false;
  for (int i = 1; i <= satParam.count && i < SAT_SLOTS; i++)
    if (satParam.item[i].enable == 1) any = true;
  return any;
}

// The fake channels only name bouquets: a list of them alone has nothing a receiver could tune.
bool anyChannel() {
  for (int i = 1; i <= chDB.count && i < DBCH_SLOTS; i++)
    if (!chDB.item[i].fake) return true;
  return false;
}

void refuseValue(HWND owner, const char *text, int value) {
  MessageBox(owner, formatText(text, value).c_str(), MsgLang.errTitle, MB_OK | MB_ICONERROR);
}

}  // namespace

LRESULT CppWnd::jobCommand(int id) {
  if (id == ID_DOWNLOAD || id == ID_GENERATE) {
    if (listJobRunning()) {
      showJobRefusal(hMainWnd, MsgLang.jobRunning);
      return 0;
    }
    LPTHREAD_START_ROUTINE proc = nullptr;
    if (id == ID_DOWNLOAD) {
      if (!anySatelliteSelected()) {
        MessageBox(hMainWnd, MsgLang.selectOneSat, MsgLang.warnTitle, MB_OK | MB_ICONWARNING);
        return 0;
      }
      if ((unsigned)cfgParam.list >= (unsigned)LIST_TYPES) {
        refuseValue(hMainWnd, MsgLang.unknownListType, cfgParam.list);
        return 0;
      }
      TreeView_DeleteAllItems(hTreeView);
      SendMessage(hProgGen, PBM_SETPOS, 0, 0);
      proc = downloadOfList[cfgParam.list];
    } else {
      // Every format has its writer; a value no writer answers to is one out of range.
      proc = (unsigned)cfgParam.file < (unsigned)FMT_COUNT ? writerOfFormat(cfgParam.file) : nullptr;
      if (proc == nullptr) {
        refuseValue(hMainWnd, MsgLang.unknownFormat, cfgParam.file);
        return 0;
      }
      // A written empty list would replace the receiver's own with nothing.
      if (!anyChannel()) {
        MessageBox(hMainWnd, MsgLang.emptyListRefused, MsgLang.warnTitle, MB_OK | MB_ICONWARNING);
        return 0;
      }
    }
    startJob(proc, JOB_LIST, false, nullptr);
    return 0;
  }
  for (const TransferJob &job : transferJobs) {
    if (job.id != id) continue;
    // A click that reached a held button before it greyed: its job is running already.
    if (jobButtonHeld((this->*job.button).hwnd)) return 0;
    // The file list shows the folder the upload sends, whatever it showed before (the backup
    // folder after a download).
    if (id == ID_FTP_PUT) folderEdit(ID_SETTINGS_DIR);
    startJob(job.proc, JOB_TRANSFER, job.withCfgFile, (this->*job.button).hwnd);
  }
  return 0;
}
