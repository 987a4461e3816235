/*
 * Strips every byte that isControlByte marks from a text, either in a copy or in place.
 */
#include "writers/lineText.h"

#include <algorithm>

std::string lineText(std::string_view text) {
  std::string s(text);
  dropControlBytes(s);
  return s;
}

void dropControlBytes(std::string &text) {
  std::erase_if(text, [](char c) { return isControlByte(static_cast<unsigned char>(c)); });
}
