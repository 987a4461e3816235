// Callback of the folder dialogs: preselects the process's current directory when the dialog
// opens. The dialog's application value is not used.
#pragma once
#include "platform/win.h"

int BrowseCallbackProc(HWND hwnd, UINT uMsg, LPARAM lParam, LPARAM lpData);
