// In-place text routines: removing, translating and padding characters.
#include <cstring>

#include "core/dravikFunc.h"

namespace {

// Compacts in place: the write pointer never passes the read pointer, so no byte is overwritten
// before it has been read.
int removeChar(char *text, char unwanted) {
  char *to = text;
  for (const char *from = text; *from; ++from)
    if (*from != unwanted) *to++ = *from;
  *to = '\0';
  return 0;
}

}  // namespace

int rmSpace(char *text) { return removeChar(text, ' '); }

int rmSlash(char *text) { return removeChar(text, '/'); }

int rmComment(char *text) {
  // Cuts the text at the first ';' or newline; a text with neither stays whole.
  text[strcspn(text, ";\n")] = '\0';
  return 0;
}

int TranslateBackSlashn(char *text) {
  for (char *p = text; *p; ++p)
    if (p[0] == '\\' && p[1] == 'n') {
      p[0] = '\r';
      p[1] = '\n';
      // Steps over the '\n' just written. A backslash before the NUL stops the loop at once,
      // because p[1] is then the terminator.
      ++p;
    }
  return 0;
}

int DoubleBackSlash(char *text) {
  size_t len = strlen(text), slashes = 0;
  for (size_t i = 0; i < len; ++i) slashes += text[i] == '\\';
  // Work from the end (the terminator first) so that every character moves only once.
  size_t to = len + slashes;
  // With "a\b" (len 3, one slash) the NUL moves from index 3 to 4, 'b' from 2 to 3, and the slash
  // fills 2 and 1; the 'a' stays at 0, giving "a\\b".
  for (size_t from = len + 1; from-- > 0;) {
    text[to--] = text[from];
    if (text[from] == '\\') text[to--] = '\\';
  }
  return 0;
}

void addZero(char *text) {
  size_t len = strlen(text);
  // An empty text stays empty instead of becoming "0".
  if (len == 0) return;
  memmove(text + 1, text, len + 1);
  text[0] = '0';
}

int rpad(char *text, const char *pad, unsigned len) {
  size_t cur = strlen(text);
  // Only the first character of pad is used; a text already len long, or an empty pad, leaves the
  // buffer untouched.
  if (cur >= len || pad[0] == '\0') return 0;
  memset(text + cur, pad[0], len - cur);
  text[len] = '\0';
  return 0;
}

int lpad(char *text, const char *pad, unsigned len) {
  size_t cur = strlen(text);
  if (cur >= len || pad[0] == '\0') return 0;
  size_t fill = len - cur;
  // Shifts the text and its NUL right by fill, then fills the gap: "7" with pad "0" and len 3
  // gives "007".
  memmove(text + fill, text, cur + 1);
  memset(text, pad[0], fill);
  return 0;
}

int myGetFileName(char *path, int sep) {
  const char *last = strrchr(path, sep);
  // Without the check on sep, strrchr with '\0' would find the terminator and the path would be
  // emptied; when the separator is absent the path stays as it is.
  if (last != nullptr && sep != '\0') memmove(path, last + 1, strlen(last + 1) + 1);
  return 0;
}

// Returns a pointer into the same buffer; "000" gives an empty text, not "0".
char *TrimLeadingZero(char *text) {
  while (*text == '0') ++text;
  return text;
}
