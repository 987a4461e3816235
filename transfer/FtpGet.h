// FtpGet: the job of the FTP page's "PC <= STB" button. It copies the receiver's current list
// back into the folder of the "Backup Folder:" edit: every file of the configured receiver folder
// with a known list name, then the satellite (and terrestrial) descriptions from the folder
// beside it where the family keeps them. param is the job's T_FnPARAM; 0 on success, 1 on failure.
#pragma once
#include "platform/win.h"

DWORD FtpGet(LPVOID param);
