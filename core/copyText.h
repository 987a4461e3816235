// A text into a fixed-size char field of a record: cut to what the field holds and always ended
// by a NUL, never read past the source's own end.
#pragma once
#include <cstddef>
#include <string>

// At most MAXCHARS characters of SRC into a field of SIZE bytes (SIZE at least 1).
void copyText(char *field, size_t size, const char *src, size_t maxChars);

template <size_t N>
void copyText(char (&field)[N], const char *src) {
  copyText(field, N, src, N - 1);
}
template <size_t N>
void copyText(char (&field)[N], const std::string &src) {
  copyText(field, N, src.c_str(), N - 1);
}
