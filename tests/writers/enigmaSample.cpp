#include "tests/writers/enigmaSample.h"

#include "tests/writers/sampleList.h"

T_EnigmaList sampleEnigmaList(const T_EnigmaForm &form, int zoneKey) {
  T_EnigmaList list;
  prepareEnigmaList(list, globalParams(), form, sampleStamp(), zoneKey);
  return list;
}
