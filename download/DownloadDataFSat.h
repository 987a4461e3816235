// The download of list type "favourites as satellites": one list satellite per selected
// satellite and favourite group.
#pragma once
#include "platform/win.h"

// A thread procedure; its one argument is the job's T_FnPARAM block. 0 when the list was
// downloaded, 1 on any failure.
DWORD WINAPI DownloadDataFSat(LPVOID param);
