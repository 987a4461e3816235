// AggiornaCfg: the job of the FTP page's "Send" button. It sends the application configuration
// file and the user configuration file (as last saved, the path in the block's first slot) into
// the receiver plug-in's folder, as "OVconfig.ovc" and "OVE2Plugin.cfg". appFolder is the working
// folder the program started in, which holds the application configuration whatever the current
// folder is now. 0 on success, 1 on failure.
#pragma once
#include "platform/win.h"

DWORD AggiornaCfg(LPVOID param, const char *appFolder);
