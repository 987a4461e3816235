/*
 * Composes printf-style text by first measuring it, then formatting into a string of exactly that
 * size.
 */
#include "core/formatText.h"

#include <cstdarg>
#include <cstdio>

std::string formatText(const char *fmt, ...) {
  va_list args, again;
  va_start(args, fmt);
  // The first pass uses up args, so the second pass needs its own copy.
  va_copy(again, args);
  const int length = vsnprintf(nullptr, 0, fmt, args);
  va_end(args);
  // A negative length, returned on a format error, gives an empty text.
  std::string text(length > 0 ? size_t(length) : 0, '\0');
  if (length > 0) vsnprintf(text.data(), text.size() + 1, fmt, again);
  va_end(again);
  return text;
}
