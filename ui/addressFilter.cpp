/*
 * Compacts the text in place behind a write position and pulls the caret back once for each
 * character dropped before it.
 */
#include "ui/addressFilter.h"

#include <cctype>

constexpr int ADDRESS_DOTS = 3;

int filterAddressText(char *text, int caret) {
  int dots = 0, out = 0, newCaret = caret;
  for (int in = 0; text[in] != '\0'; in++) {
    char c = text[in];
    if (c == '.' && ++dots > ADDRESS_DOTS) {
      // "1.2.3.4.5" with caret 9: the fourth dot, at 7, cuts two characters in front of the caret,
      // which ends at 7.
      if (caret > in) newCaret -= caret - in;
      break;
    }
    if (c == '.' || isdigit((unsigned char)c)) {
      text[out++] = c;
    } else if (in < caret) {
      newCaret--;
    }
  }
  text[out] = '\0';
  return newCaret < 0 ? 0 : newCaret;
}
