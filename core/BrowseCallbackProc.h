// Callback of the folder dialogs: preselects the folder handed in as the dialog's lParam.
#pragma once
#include "platform/win.h"

int BrowseCallbackProc(HWND hwnd, UINT uMsg, LPARAM lParam, LPARAM lpData);
