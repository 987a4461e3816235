#include "writers/text/WriteE1.h"

#include "writers/text/writeEnigma.h"

DWORD WriteE1(LPVOID fnData) { return writeEnigma(fnData, enigma1Form, &T_cfgStruct::e1Type); }
