// Text placed into an XML attribute: the name escaped by strHtml (every byte outside ASCII as a
// numeric reference, so the file is well-formed whatever encoding its declaration names), with
// the control bytes dropped as in every line-based file (writers/lineText.h).
#pragma once
#include <string>

#include "writers/byteImage.h"

void addXmlText(ByteImage &out, const char *text);
// The same at the end of a line being put together.
void addXmlText(std::string &out, const char *text);
// The escaped text itself.
std::string xmlText(const char *text);
