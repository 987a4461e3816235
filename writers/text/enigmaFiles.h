// The builders of the Enigma list files: each appends one file's whole content to a buffer
// (the userbouquet builders hand every finished file to a sink).
#pragma once
#include "writers/outBuf.h"
#include "writers/text/enigmaList.h"

// Receives each finished file (announced: the file gets the "Writing" word before it is
// written) and the progress points; a false from put stops the building.
class EnigmaSink {
public:
  virtual bool put(const char *name, const OutBuf &content, bool announced) = 0;
  virtual void progress(int percent) = 0;

protected:
  ~EnigmaSink() = default;
};

// Numbers of the userbouquet files of each kind written so far, and the running marker number.
struct T_UbCounters {
  int tv = 0;
  int radio = 0;
  int marker = 0;
};

void buildServiceDb(OutBuf &out, const T_EnigmaList &list);
void buildParentalList(OutBuf &out, const T_EnigmaList &list);
bool buildFavUserbouquets(const T_EnigmaList &list, T_UbCounters &n, EnigmaSink &sink);
bool buildBouUserbouquets(const T_EnigmaList &list, T_UbCounters &n, EnigmaSink &sink);
void buildBouquetIndex(OutBuf &out, const T_EnigmaList &list, bool radio, int files);
void buildE1Bouquets(OutBuf &out, const T_EnigmaList &list);

// Every file of an Enigma list folder in the order of writing; contentSwitch is e1Type / e2Type.
// Stops at the first file the sink refuses; false then.
bool buildEnigmaFolder(const T_EnigmaList &list, int contentSwitch, EnigmaSink &sink);

// "satellites.xml" from every satellite of the server; the Neutrino form leaves out the ids and
// names the DVB-T zone (zoneSat, 0 for none) after the satellites.
enum SatXmlForm { SATXML_ENIGMA, SATXML_NEUTRINO };
void buildSatellitesXml(OutBuf &out, const T_dbAllSat &allSat, const T_dbAllTp &allTp,
                        SatXmlForm form, const T_dbSatItem *zoneSat);
// "terrestrial.xml" from the transponders of the zone whose key is zoneKey.
void buildTerrestrialXml(OutBuf &out, const T_dbSat &satDB, const T_dbTp &tpDB, int zoneKey);
