#include "core/formatText.h"

#include <cstdarg>
#include <cstdio>

std::string formatText(const char *fmt, ...) {
  char text[512];
  va_list args;
  va_start(args, fmt);
  vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  return text;
}
