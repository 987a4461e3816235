#include "writers/text/xmlText.h"

#include "core/dravikFunc.h"
#include "writers/lineText.h"

namespace {

// A byte that stands in an attribute as it is: printable ASCII but the five XML specials.
bool plain(unsigned char c) {
  return !isControlByte(c) && c < 0x80 && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
}

// How many bytes from the start need no escaping. Most names and every id need none at all: a
// large list's files are mostly such texts, and they skip the escaping.
size_t plainLength(const char *text) {
  size_t n = 0;
  while (plain(static_cast<unsigned char>(text[n]))) n++;
  return n;
}

std::string escaped(const char *text) {
  std::string s = strHtml(text);
  dropControlBytes(s);
  return s;
}

}  // namespace

std::string xmlText(const char *text) {
  const size_t n = plainLength(text);
  return text[n] == '\0' ? std::string(text, n) : escaped(text);
}

void addXmlText(ByteImage &out, const char *text) {
  const size_t n = plainLength(text);
  if (text[n] == '\0')
    out.add({text, n});
  else
    out.add(escaped(text));
}

void addXmlText(std::string &out, const char *text) {
  const size_t n = plainLength(text);
  if (text[n] == '\0')
    out.append(text, n);
  else
    out += escaped(text);
}
