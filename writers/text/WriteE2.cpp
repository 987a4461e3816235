#include "writers/text/WriteE2.h"

#include "writers/text/writeEnigma.h"

DWORD WriteE2(LPVOID fnData) { return writeEnigma(fnData, enigma2Form, &T_cfgStruct::e2Type); }
