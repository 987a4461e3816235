#include "writers/text/xmlText.h"

#include <algorithm>

#include "core/dravikFunc.h"

void addXmlText(ByteImage &out, const char *text) {
  std::string escaped = strHtml(text);
  std::erase_if(escaped, [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; });
  out.add({escaped.data(), escaped.size()});
}
