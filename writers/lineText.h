// Texts from the server placed into a line-based file: the control bytes 0x00 to 0x1F and 0x7F
// (TAB, CR and LF among them) are dropped, so that no name can end its line early or open a
// field of its own. Every text writer cleans its names here.
#pragma once
#include <string>
#include <string_view>

#include "writers/byteImage.h"

constexpr bool isControlByte(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The text without its control bytes.
std::string lineText(std::string_view text);
// A name field of a list table, read up to its first zero byte or its end.
template <size_t N>
std::string lineText(const char (&field)[N]) {
  return lineText(FieldText(field).view());
}
// Drops the control bytes of text in place.
void dropControlBytes(std::string &text);
