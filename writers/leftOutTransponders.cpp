#include "writers/leftOutTransponders.h"

#include <string>

void noteLeftOutTransponders(FileSet &out, int count) {
  if (count) out.note(std::to_string(count) + " transponders were left out: their satellite is missing from the list.");
}
