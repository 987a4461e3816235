// The files of an Enigma list folder, for both generations: what sets the generations apart, the
// list as their files see it (the namespace of each transponder worked out once), and one builder
// per file or kind of file, each appending to the image or file set it is given.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "core/codes.h"
#include "writers/byteImage.h"
#include "writers/fileSet.h"
#include "writers/listView.h"
#include "writers/writerForm.h"

// What sets the Enigma1 files apart from the Enigma2 ones.
struct EnigmaGeneration {
  const char *folderPrefix;
  const char *serviceDbName;
  const char *serviceDbHeader;
  // A DVB-T transponder's data line, printed with the frequency in Hz (int64_t) and the bandwidth
  // code.
  const char *terrestrialLine;
  const char *parentalName;
  const char *parentalHeader;  // "" when the file has none
  const char *servicePrefix;   // the start of a userbouquet entry
  const char *descPrefix;      // the start of the description line of a marker
  const char *tvIndexName;
  const char *radioIndexName;
  bool configPathIndex;  // index entries point at the receiver's config folder (three lines each)
  bool bouquetDb;        // the "bouquets" database is written
  bool warn10000;        // more than 10000 channels get a warning
  bool utf8Names;        // names in the service database and the userbouquets are UTF-8
  int T_cfgStruct::*contentSwitch;  // e1Type or e2Type
  std::span<const char *const> receiverFolders;  // the upload's folders for the generation
};

extern const EnigmaGeneration enigma1;
extern const EnigmaGeneration enigma2;

constexpr unsigned DTT_NAMESPACE = 0xEEEE0000u;
constexpr const char SATELLITES_XML[] = "satellites.xml", TERRESTRIAL_XML[] = "terrestrial.xml",
                     E1_BOUQUETS[] = "bouquets", TV_USERBOUQUET[] = "userbouquet.dbe%02d.tv",
                     RADIO_USERBOUQUET[] = "userbouquet.dbe%02d.radio";

struct EnigmaList {
  EnigmaList(const ListView &view, const EnigmaGeneration &gen);
  // The transponder's DVB namespace (DTT_NAMESPACE for the DVB-T zone).
  unsigned ns(const TransponderView &tp) const { return ns_[size_t(tp.index)]; }
  // A name as the generation's receivers read it: the stored text (already held to its field)
  // without control bytes, in UTF-8 for Enigma2.
  std::string name(const char *text) const;

  const ListView &view;
  const EnigmaGeneration &gen;

private:
  std::vector<unsigned> ns_;
};

// Numbers of the userbouquet files of each kind written so far, those left out past the last
// number, and the running marker number.
struct T_UbCounters {
  int tv = 0;
  int radio = 0;
  int leftOut = 0;
  int marker = 0;
};

void buildServiceDb(ByteImage &out, const EnigmaList &list);
void buildParentalList(ByteImage &out, const EnigmaList &list);
bool buildFavUserbouquets(const EnigmaList &list, T_UbCounters &n, FileSet &out);
bool buildBouUserbouquets(const EnigmaList &list, T_UbCounters &n, FileSet &out);
void buildBouquetIndex(ByteImage &out, const EnigmaList &list, bool radio, int files);
void buildE1Bouquets(ByteImage &out, const EnigmaList &list);
// "Produced with ..." closing line of the service and bouquet databases, LF included.
void addClosingLine(ByteImage &out, const ListView &view);

// Every file of an Enigma list folder in the order of writing, with the progress points.
bool buildEnigmaFolder(const ListView &view, const EnigmaGeneration &gen, FileSet &out);
// The form of a generation's writer.
WriterForm enigmaForm(const EnigmaGeneration &gen, bool (*build)(const ListView &, FileSet &));

// "satellites.xml" from every satellite of the server; the Neutrino form leaves out the ids and
// names the DVB-T zone after the satellites.
enum SatXmlForm { SATXML_ENIGMA, SATXML_NEUTRINO };
void buildSatellitesXml(ByteImage &out, const ListView &view, SatXmlForm form);
// "terrestrial.xml" from the transponders of the list's DVB-T zone.
void buildTerrestrialXml(ByteImage &out, const ListView &view);
