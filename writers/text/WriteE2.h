// The Enigma2 and Enigma1 writer jobs: thread procedures that "Generate File" starts with the
// job's T_FnPARAM block; 0 when the list folder was written, 1 otherwise.
#pragma once
#include "platform/win.h"

DWORD WriteE2(LPVOID fnData);
