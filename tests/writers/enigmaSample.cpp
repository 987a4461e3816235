#include "tests/writers/enigmaSample.h"

#include "tests/writers/sampleList.h"

T_FnPARAM sampleParams() {
  T_FnPARAM p{};
  p.cfgParam = &cfgParam;
  p.satParam = &satParam;
  p.dttParam = &dttParam;
  p.bouIParam = &bouIParam;
  p.bouEParam = &bouEParam;
  p.catParam = &catParam;
  p.favParam = &favParam;
  p.favEParam = &favEParam;
  p.natParam = &natParam;
  p.satDB = &satDB;
  p.tpDB = &tpDB;
  p.chDB = &chDB;
  p.favDB = &favDB;
  p.chFavDB = &chFavDB;
  p.Report = &Report;
  p.Widget = &Widget;
  p.AllSatDB = &AllSatDB;
  p.AllTpDB = &AllTpDB;
  return p;
}

T_EnigmaList sampleEnigmaList(const T_EnigmaForm &form, int zoneKey) {
  T_EnigmaList list;
  prepareEnigmaList(list, sampleParams(), form, sampleStamp(), zoneKey);
  return list;
}
