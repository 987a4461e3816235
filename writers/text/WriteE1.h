// The Enigma1 writer job (see WriteE2.h).
#pragma once
#include "platform/win.h"

DWORD WriteE1(LPVOID fnData);
