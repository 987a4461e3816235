// Text placed into an XML attribute: the name escaped by strHtml, then every byte still above
// 0x7F written as the numeric reference of its code page 1252 character, so that the file is
// well-formed whatever encoding its declaration names; control characters XML cannot carry are
// dropped.
#pragma once
#include "writers/outBuf.h"

void addXmlText(OutBuf &out, const char *text);
