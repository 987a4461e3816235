/*
 * Copies text into a fixed-size char field, always ending it with a NUL.
 */
#include "core/copyText.h"

#include <cstring>

void copyText(char *field, size_t size, const char *src, size_t maxChars) {
  size_t n = strnlen(src, maxChars);
  // Cuts to the field's room and leaves one byte for the NUL: with size 4 and "ABCDEF", three
  // characters go over and field ends up "ABC".
  if (n > size - 1) n = size - 1;
  std::memcpy(field, src, n);
  field[n] = '\0';
}
