// instPlugin: the job of the FTP page's "Install" button. For an Enigma2 receiver folder it has
// the receiver install the plug-in package of the configured version in a telnet session, then
// offers to restart the receiver's user interface. It opens no FTP session. param is the job's
// T_FnPARAM; 0 when it ran to its end (or had nothing to do), 1 on a failure.
#pragma once
#include "platform/win.h"

DWORD instPlugin(LPVOID param);
