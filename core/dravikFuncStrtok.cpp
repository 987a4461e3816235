// The configuration readers' field splitter: unlike strtok it keeps empty fields.
#include <cstring>

#include "core/dravikFunc.h"

namespace {
char *newPoint = nullptr;
}

char *MyStrtok(char *text, const char *delims) {
  char *field = text != nullptr ? text : newPoint;
  if (field == nullptr) return nullptr;
  char *end = field + strcspn(field, delims);
  if (*end == '\0') {
    newPoint = nullptr;
  } else {
    *end = '\0';
    newPoint = end + 1;
  }
  return field;
}
