#include "ui/compareBou.h"

#include <cstring>

#include "core/tables.h"

// strcmp compares as unsigned char, so upper case sorts before lower case and code-page letters
// above 127 after every plain letter.
int compareBouByName(const void *a, const void *b) {
  return strcmp(((const T_bouItem *)a)->bouName, ((const T_bouItem *)b)->bouName);
}

int compareBouByNation(const void *a, const void *b) {
  return strcmp(((const T_bouItem *)a)->natName, ((const T_bouItem *)b)->natName);
}
