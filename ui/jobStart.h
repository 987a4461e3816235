// Starting the long jobs: every job runs on a thread of its own with a fresh parameter block that
// lives until the process ends (the preview reads the tables through the latest one, pFnData).
#pragma once
#include "core/fnParam.h"
#include "platform/win.h"

// The one block of the synchronous users on the user-interface thread ("Save Cfg", "Update
// Application Cfg").
extern T_FnPARAM fnParam;
extern HANDLE hThread;
extern DWORD dwThreadId;

// Exit codes of a start that cannot go on: no memory for the block, no thread.
constexpr UINT EXIT_NO_BLOCK = 2;
constexpr UINT EXIT_NO_THREAD = 0;
// How long the start waits on the new thread at most; the job's first call to the window ends the
// wait sooner.
constexpr DWORD JOB_START_WAIT_MS = 100;

// The table slots 1 to 10 and 17 of a block; slot 0 when withCfgFile; the list tables (11 to 16)
// when withLists; the server tables (18, 19) when withServerTables.
void fillFnParam(T_FnPARAM *p, bool withCfgFile, bool withLists, bool withServerTables);

// Which jobs exclude each other: a download or a writer works on the list tables and greys the
// inputs, so only one of them may run; transfers run beside anything.
enum JobKind { JOB_LIST, JOB_TRANSFER };

// Allocates the block (slot 0 filled when withCfgFile), makes it pFnData, starts PROC with it,
// waits at most JOB_START_WAIT_MS, until the thread ends or calls the window (the loop serves the
// call after the start), and closes the thread handle. A transfer's button is held (greyed, see
// core/jobButtons.h) first; the transfer gives it back when it ends.
void startJob(LPTHREAD_START_ROUTINE proc, JobKind kind, bool withCfgFile, HWND button);

// True while a download or writer job started here has not returned.
bool listJobRunning();

// The fixed text shown for a running list job.
void showJobRefusal(HWND owner, const char *text);
