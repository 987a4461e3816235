// The program's texts are Windows-1252 bytes; FLTK shows and takes UTF-8.
#pragma once
#include <string>

namespace platform::fltk {

std::string toUtf8(const std::string &cp1252);
// Characters that Windows-1252 cannot hold become '?'.
std::string fromUtf8(const std::string &utf8);
// Byte offset in the UTF-8 form of `cp1252` of the character at `pos`, and back.
int utf8Offset(const std::string &cp1252, size_t pos);
size_t cp1252Offset(const std::string &utf8, int bytePos);
// A caption as a FLTK label: UTF-8, Windows line breaks as '\n', '@' taken literally.
std::string labelText(const std::string &cp1252);
// The same for texts shown as they are (list entries): '&' taken literally too.
std::string itemText(const std::string &cp1252);

}  // namespace platform::fltk
