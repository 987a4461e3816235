// Every XML file the Enigma, Spark and DVBViewer writers produce goes through a strict parser
// (xmllint), and the names read back are the names that went in.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "core/codes.h"
#include "tests/writers/enigmaSample.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/sampleList.h"
#include "tests/writers/sparkDvbSample.h"

namespace {

class StrictXml : public testing::Test {
protected:
  void SetUp() override {
    std::string out;
    if (xmllint("--version", "/dev/null", out) < 0) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
  }
  void expectWellFormed(std::string_view xml, const char *what, const char *xpath = nullptr,
                        const char *expected = nullptr) {
    std::string out;
    EXPECT_EQ(xmllintText("--noout", xml, out), 0) << what << ": " << out;
    if (xpath) {
      xmllintText(std::string("--xpath '") + xpath + "'", xml, out);
      EXPECT_EQ(out, expected) << what;
    }
  }
};

TEST_F(StrictXml, SampleFoldersAreWellFormed) {
  fillSampleList();
  const FileSet files = enigmaFolder(enigma2);
  for (const char *name : {"satellites.xml", "terrestrial.xml"}) expectWellFormed(fileText(files, name), name);
}

// Names with every byte from 0x01 to 0xFF: XML specials, code page 1252 signs and letters, the
// bytes the code page leaves undefined, and control characters XML cannot carry.
TEST_F(StrictXml, EveryByteInNamesStaysWellFormed) {
  clearList();
  std::string all;
  for (int c = 1; c < 256; c++) all += char(c);
  addAllSat(1, all.substr(0, 28).c_str(), "&<>", 130);
  addAllSat(2, all.substr(28, 28).c_str(), "\"'", 192);
  for (int k = 0; k < 8; k++) addAllSat(3 + k, all.substr(56 + 28 * k, 28).c_str(), "\xE9\x80\x81", 10 * k);
  for (int s = 1; s <= AllSatDB.count; s++) addAllTp(s, 11000, POL_H, 27500, FEC_3_4, MOD_DVBS_QPSK, "0001", "0001");
  addTp(77, 77, 1, 5060, 0, 0, 0, 0, "217C", "0001", 0, BW_8MHZ);
  // One zone at a time, each named with another stretch of the bytes.
  for (int k = 0; k < 9; k++) {
    satDB.count = 0;
    addSat(SATTYPE_DTT, 77, 77, all.substr(28 * k, 29).c_str(), "\x9F\xFF", 0);
    const EnigmaSample sample(enigma2);
    for (SatXmlForm form : {SATXML_ENIGMA, SATXML_NEUTRINO}) {
      ByteImage sat;
      buildSatellitesXml(sat, sample.view, form);
      expectWellFormed(sat.str(), form == SATXML_ENIGMA ? "satellites.xml" : "satellites.xml (Neutrino)");
    }
    ByteImage ter;
    buildTerrestrialXml(ter, sample.view);
    expectWellFormed(ter.str(), "terrestrial.xml");
  }
}

// What the parser reads back is the code page 1252 text, in both declared encodings.
TEST_F(StrictXml, AccentedNamesReadBack) {
  clearList();
  addAllSat(1, "T\xFCrksat \x80 & \xE9t\xE9 \xFD", "42.0E \x8A", 420);
  addAllTp(1, 11000, POL_H, 27500, FEC_3_4, MOD_DVBS_QPSK, "0001", "0001");
  addSat(SATTYPE_DTT, 77, 77, "Citt\xE0 <Nord>", "Italia \x96 \xDE", 0);
  addTp(77, 77, 1, 5060, 0, 0, 0, 0, "217C", "0001", 0, BW_8MHZ);
  const EnigmaSample sample(enigma2);
  ByteImage sat, ter;
  buildSatellitesXml(sat, sample.view, SATXML_ENIGMA);
  buildTerrestrialXml(ter, sample.view);
  expectWellFormed(sat.str(), "satellites.xml", "string(//sat/@name)", "T\u00fcrksat \u20ac & \u00e9t\u00e9 \u00fd 42.0E \u0160\n");
  expectWellFormed(ter.str(), "terrestrial.xml", "string(//terrestrial/@name)", "Citt\u00e0 <Nord> Italia \u2013 \u00de\n");
}

// The sample of the Spark and DVBViewer files with XML's special characters, accented letters and
// a control character in every name, location and group name.
constexpr const char HOSTILE[] = "A&B <\"x'> \xE9\x80\x01";
constexpr const char HOSTILE_LOCATION[] = "<&\"'>\xC8\x9C";
// What the parser reads back (xmllint ends it with a line feed): the code page 1252 characters, the
// control character dropped.
const std::string HOSTILE_UTF8 = "A&B <\"x'> \u00e9\u20ac\n";
const std::string HOSTILE_SAT_UTF8 = "A&B <\"x'> \u00e9\u20ac <&\"'>\u00c8\u0153\n";

void fillHostileSample() {
  fillSparkDvbSample();
  for (int s = 1; s <= satDB.count; s++) {
    listRecords::put(satDB.item[s].name, HOSTILE);
    listRecords::put(satDB.item[s].location, HOSTILE_LOCATION);
  }
  for (int c = 1; c <= chDB.count; c++) {
    listRecords::put(chDB.item[c].chName, HOSTILE);
    listRecords::put(chDB.item[c].grpName, HOSTILE);
  }
  for (int g = 1; g <= favDB.count; g++) listRecords::put(favDB.item[g].favName, HOSTILE);
}

TEST_F(StrictXml, SparkFilesWithHostileNames) {
  fillHostileSample();
  const FileSet files = buildFiles(FMT_SPARK);
  expectWellFormed(fileText(files, "sat.xml"), "sat.xml", "string(//sat[@sat_key=\"1\"]/@name)", HOSTILE_SAT_UTF8.c_str());
  expectWellFormed(fileText(files, "sat_t.xml"), "sat_t.xml", "string(//sat/@name)", HOSTILE_SAT_UTF8.c_str());
  for (const char *prog : {"tv_prog.xml", "radio_prog.xml"})
    expectWellFormed(fileText(files, prog), prog, "string(//prog[1]/@provider)", HOSTILE_UTF8.c_str());
  expectWellFormed(fileText(files, "tv_prog.xml"), "tv_prog.xml", "string(//prog[1]/@name)", HOSTILE_UTF8.c_str());
  for (const char *fav : {"tv_fav.xml", "radio_fav.xml"})
    expectWellFormed(fileText(files, fav), fav, "string(//fav[1]/@name)", HOSTILE_UTF8.c_str());
}

TEST_F(StrictXml, DvbViewerFavouritesWithHostileNames) {
  fillHostileSample();
  const std::string xml = fileText(buildFiles(FMT_DVBVIEWER), "favourites.xml");
  expectWellFormed(xml, "favourites.xml", "string(//section[1]/entry[@name=\"Header\"])", HOSTILE_UTF8.c_str());
  expectWellFormed(xml, "favourites.xml", "string(//section[1]/entry[@name=\"0\"])", ("1115688265|" + HOSTILE_UTF8).c_str());
}

}  // namespace
