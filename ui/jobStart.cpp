#include "ui/jobStart.h"

#include <atomic>

#include "core/jobButtons.h"
#include "core/lang.h"
#include "core/listTables.h"
#include "core/tables.h"
#include "core/widgetTable.h"
#include "ui/treeGlobals.h"
#include "ui/uiGlobals.h"

T_FnPARAM fnParam;
HANDLE hThread;
DWORD dwThreadId;

namespace {

// Counted up by the start on the user-interface thread before the thread exists, and down by
// the job's thread when its procedure returns, so no click between the two can slip through.
std::atomic<int> listJobs{0};

struct ListJobStart {
  LPTHREAD_START_ROUTINE proc;
  T_FnPARAM *block;
};

// The thread of a list job: the job itself, then the count. The start record is freed here; the
// block stays.
DWORD WINAPI countedListJob(LPVOID param) {
  ListJobStart start = *static_cast<ListJobStart *>(param);
  HeapFree(GetProcessHeap(), 0, param);
  DWORD code = start.proc(start.block);
  listJobs--;
  return code;
}

// The bounded wait of the start ends at the job's first call to the window, which the window's
// loop serves and draws once the handler has returned: its first status, its greying and its
// dialogs come at once, and a dialog runs in the loop, not in the handler.
void waitForJobStart(HANDLE thread) { MsgWaitForMultipleObjects(1, &thread, FALSE, JOB_START_WAIT_MS, QS_SENDMESSAGE); }

}  // namespace

void fillFnParam(T_FnPARAM *p, bool withCfgFile, bool withLists, bool withServerTables) {
  p->cfgFile = withCfgFile ? cfgFile : nullptr;
  p->cfgParam = &cfgParam;
  p->satParam = &satParam;
  p->dttParam = &dttParam;
  p->bouIParam = &bouIParam;
  p->bouEParam = &bouEParam;
  p->catParam = &catParam;
  p->favParam = &favParam;
  p->favEParam = &favEParam;
  p->natParam = &natParam;
  p->MsgLang = &MsgLang;
  if (withLists) {
    p->satDB = &satDB;
    p->tpDB = &tpDB;
    p->chDB = &chDB;
    p->favDB = &favDB;
    p->chFavDB = &chFavDB;
    p->Report = &Report;
  }
  p->Widget = &Widget;
  p->AllSatDB = withServerTables ? &AllSatDB : nullptr;
  p->AllTpDB = withServerTables ? &AllTpDB : nullptr;
}

void startJob(LPTHREAD_START_ROUTINE proc, JobKind kind, bool withCfgFile, HWND button) {
  HANDLE heap = GetProcessHeap();
  auto *block = static_cast<T_FnPARAM *>(HeapAlloc(heap, HEAP_ZERO_MEMORY, sizeof(T_FnPARAM)));
  if (block == nullptr) ExitProcess(EXIT_NO_BLOCK);
  pFnData = block;
  fillFnParam(block, withCfgFile, true, true);

  LPTHREAD_START_ROUTINE threadProc = proc;
  LPVOID argument = block;
  if (kind == JOB_LIST) {
    auto *start = static_cast<ListJobStart *>(HeapAlloc(heap, 0, sizeof(ListJobStart)));
    if (start == nullptr) ExitProcess(EXIT_NO_BLOCK);
    *start = {proc, block};
    threadProc = countedListJob;
    argument = start;
    listJobs++;
  } else {
    holdJobButton(button);
  }

  hThread = CreateThread(nullptr, 0, threadProc, argument, 0, &dwThreadId);
  if (hThread == nullptr) {
    HeapFree(heap, 0, block);
    ExitProcess(EXIT_NO_THREAD);
  }
  waitForJobStart(hThread);
  CloseHandle(hThread);
}

bool listJobRunning() { return listJobs > 0; }

void showJobRefusal(HWND owner, const char *text) {
  MessageBox(owner, text, MsgLang.warnTitle, MB_OK | MB_ICONWARNING);
}
