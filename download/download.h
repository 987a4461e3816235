// The download jobs, one per list type: thread procedures whose one argument is the job's
// T_FnPARAM block. Each returns 0 when the list was downloaded and 1 on any failure.
#pragma once
#include "platform/win.h"

DWORD WINAPI DownloadDataCh(LPVOID param);
