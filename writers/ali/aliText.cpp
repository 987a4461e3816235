/*
 * Formats a refusal message into a 512-byte buffer, and vsnprintf cuts off any longer text.
 */
#include "writers/ali/aliText.h"

#include <cstdarg>
#include <cstdio>

std::string aliText(const char *fmt, ...) {
  char msg[512];
  va_list args;
  va_start(args, fmt);
  vsnprintf(msg, sizeof msg, fmt, args);
  va_end(args);
  return msg;
}
