#include "writers/text/xmlText.h"

#include <algorithm>

#include "core/dravikFunc.h"

namespace {

// A byte that stands in an attribute as it is: printable ASCII but the five XML specials.
bool plain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '&' && c != '<' && c != '>' && c != '"' && c != '\''; }

}  // namespace

void addXmlText(ByteImage &out, const char *text) {
  // Most names and every id need no escaping: a large list's files are mostly such texts.
  size_t n = 0;
  while (plain(static_cast<unsigned char>(text[n]))) n++;
  if (text[n] == '\0') {
    out.add({text, n});
    return;
  }
  std::string escaped = strHtml(text);
  std::erase_if(escaped, [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; });
  out.add({escaped.data(), escaped.size()});
}
