// FtpPut: the job of the FTP page's "PC => STB" button. It uploads each file of the list folder
// in the "Settings Folder:" edit that the configured receiver folder takes, replacing the files
// on the receiver, then makes the receiver load the new list (telnet commands) or offers to
// reboot it. A folder none of whose files the receiver folder takes fails before connecting; a
// receiver folder that is not managed gets no file and only the reboot question. param is the
// job's T_FnPARAM; 0 on success, 1 on failure or when nothing was sent.
#pragma once
#include "platform/win.h"

DWORD FtpPut(LPVOID param);
