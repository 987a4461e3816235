// "sat.xml" and "sat_t.xml": the satellites with the dish set-up of both tuners, the DVB-T zone,
// and the transponders of each, joined by the server's satellite id.
#include <cstdint>

#include "core/codes.h"
#include "writers/codeTables.h"
#include "writers/text/sparkFiles.h"
#include "writers/text/xmlText.h"

namespace {

// Writes the Spark satellite files. sat.xml lists each non-zone satellite with its dish set-up
// written once per tuner suffix, followed by the list's transponders that carry its satellite id.
// sat_t.xml lists each zone under the fixed SPARK_ZONE_SAT_KEY with its transponders' frequencies,
// bands and channel numbers. The helpers turn satellite fields into the receiver's texts, falling
// back to OFF or a default text when a stored code is out of range. Transponders are found by
// scanning the whole list once per satellite.
constexpr const char *FEC_TEXT[] = {"Auto", "1/2", "2/3", "3/4", "5/6", "7/8", "8/9", "3/5", "4/5", "9/10"};
constexpr const char *MODULATION_TEXT[] = {"QPSK", "QPSK", "8PSK"};
constexpr const char *POLARIZATION_TEXT[] = {"V", "H", "V", "H"};
constexpr const char *BAND_TEXT[] = {"8MHZ", "7MHZ", "6MHZ", "5MHZ"};
constexpr const char *PORT_LETTER[] = {"A", "B", "C", "D"};
// Indexed by the satellite's diseqc field; code 3 and any code out of range both give OFF.
constexpr const char *MOTOR_TEXT[] = {"OFF", "DiSEqC1.2", "USALS", "OFF"};
// What the other LNB types, and an unknown user band, write as the user-band frequency.
constexpr int NO_USER_BAND_MHZ = 5150;
constexpr const char OFF[] = "OFF";
constexpr int DISEQC11_PORTS = 16;
// The tuners' attribute names: the second tuner repeats the first's set-up.
constexpr const char *TUNER_SUFFIX[] = {"", "_2"};


const char *lnbText(const T_dbSatItem &s) {
  switch (s.lnb) {
    case LNB_UNIVERSAL:
    // Universal and OCS LNBs are written as 9750/10750 only when the two oscillators are exactly
    // those; any other pair is written as 9750/10600.
    case LNB_OCS: return loMHz(s.frqLo) == 9750 && loMHz(s.frqHi) == 10750 ? "Uni.(9750/10750)" : "Uni.(9750/10600)";
    case LNB_UNICABLE: return "User";
    default:  // LNB_SINGLE; an unknown type is set up as the plain LNB it defaults to
      // A single LNB is named by its low oscillator alone, and a value other than 5150, 10600 or
      // 10750 falls to Low Band(9750).
      switch (loMHz(s.frqLo)) {
        case 5150: return "C-Band(5150)";
        case 10600: return "High Band(10600)";
        case 10750: return "KU Band(10750)";
        default: return "Low Band(9750)";
      }
  }
}

const char *k22Text(const T_dbSatItem &s) {
  // For the universal and OCS types AUTO is written whatever khz22 holds; every other type writes
  // ON or OFF from khz22.
  if (s.lnb == LNB_UNIVERSAL || s.lnb == LNB_OCS) return "AUTO";
  return s.khz22 ? "ON" : OFF;
}

const char *diseqc10Text(const T_dbSatItem &s) {
  // A port letter is written only in the 1.0 or combined switch mode, and a port outside 0 to 3
  // gives OFF.
  return s.swMode == SW_10 || s.swMode == SW_COMB ? codeOf(PORT_LETTER, s.sw10, OFF) : OFF;
}

void addDiseqc11(ByteImage &out, const T_dbSatItem &s) {
  // Ports are stored 0 to 15 and written 1 to 16 (sw11 3 gives 4), only in the 1.1 or combined
  // switch mode; anything else writes OFF.
  if ((s.swMode == SW_11 || s.swMode == SW_COMB) && s.sw11 >= 0 && s.sw11 < DISEQC11_PORTS)
    out.print("%d", s.sw11 + 1);
  else
    out.add(OFF);
}

int userFreqMHz(const T_dbSatItem &s) {
  // Only a Unicable LNB looks up its user band; every other type writes NO_USER_BAND_MHZ.
  return s.lnb == LNB_UNICABLE ? codeOf(UNICABLE_USER_BAND_MHZ, s.frqUn, NO_USER_BAND_MHZ) : NO_USER_BAND_MHZ;
}

void addSatName(ByteImage &out, const T_dbSatItem &s) {
  addXmlText(out, s.name);
  out.add(" ");
  addXmlText(out, s.location);
}

void addSatellite(ByteImage &out, const ListView &list, const SatelliteView &sat) {
  const T_dbSatItem &s = *sat.rec;
  out.print("\n<sat sat_key=\"%d\" name=\"", sat.index);
  addSatName(out, s);
  out.print("\" longitude=\"%d\"\nsat_type=\"S2\" tuner_type_idex=\"2\"", sat.position);
  // Both tuners get identical values; only the second tuner's attribute names carry the _2 suffix.
  for (const char *n : TUNER_SUFFIX) {
    out.print("\nlnb%s=\"%s\" k22%s=\"%s\"", n, lnbText(s), n, k22Text(s));
    out.print("\nv12%s=\"%s\" diseqc1.0%s=\"%s\" diseqc1.1%s=\"", n, s.volt12 ? "ON" : OFF, n, diseqc10Text(s), n);
    addDiseqc11(out, s);
    out.print("\" power%s=\"13/18\"", n);
    out.print("\nmotor%s=\"%s\" UserFreq%s=\"%d\"", n, codeOf(MOTOR_TEXT, s.diseqc, OFF), n, userFreqMHz(s));
  }
  out.add(">");
  for (const TransponderView &tp : list.transponders()) {
    const T_dbTpItem &t = *tp.rec;
    if (t.satId != s.satId) continue;
    out.print("\n<transponder tp_key=\"%d\" sat_key=\"%d\"", tp.index, sat.index);
    out.print("\ntransport_stream_id=\"%u\" original_network_id=\"%u\" frequency=\"%d\"", tp.tsid, tp.onid,
              t.frequency);
    out.print("\nsymbol_rate=\"%d\" fec=\"%s\" modulation_mode=\"%s\" polarization=\"%s\" />", t.sr,
              codeOf(FEC_TEXT, t.fec, FEC_TEXT[FEC_AUTO]),
              codeOf(MODULATION_TEXT, t.modulation, MODULATION_TEXT[MOD_DVBS_QPSK]),
              codeOf(POLARIZATION_TEXT, t.polarity, POLARIZATION_TEXT[POL_V]));
  }
  out.add("\n</sat>");
}

}  // namespace

void buildSparkSatXml(ByteImage &out, const ListView &list) {
  const T_cfgStruct &cfg = list.cfg();
  out.add("<?xml version=\"1.0\"?><satellites progdb_version=\"1.0.0\" tuner_num=\"2\"");
  // Tenths of a degree without the decimal point: 12.5 W is -125.
  out.print("\nlongitude=\"%s%d%d\" latitude=\"%d%d\">", cfg.longWE ? "" : "-", cfg.longDeg, cfg.longDec, cfg.latDeg,
            cfg.latDec);
  // Zone records are left out here; buildSparkSatTXml writes them to sat_t.xml.
  for (const SatelliteView &sat : list.satellites())
    if (!sat.isZone) addSatellite(out, list, sat);
  out.add("</satellites>\n");
}

void buildSparkSatTXml(ByteImage &out, const ListView &list) {
  out.add("<?xml version=\"1.0\"?><satellites progdb_version=\"1.0.0\" tuner_num=\"1\">");
  for (const SatelliteView &zone : list.satellites()) {
    if (!zone.isZone) continue;
    out.print("\n<sat sat_key=\"%d\" name=\"", SPARK_ZONE_SAT_KEY);
    addSatName(out, *zone.rec);
    out.add("\" sat_type=\"T\" tuner_type_idex=\"1\">");
    for (const TransponderView &tp : list.transponders()) {
      const T_dbTpItem &t = *tp.rec;
      if (t.satId != zone.rec->satId) continue;
      // The stored frequency is scaled by DTT_FREQUENCY_KHZ_SCALE in long long, and a bandwidth
      // code outside BAND_TEXT falls back to 8MHZ.
      out.print("\n<transponder tp_key=\"%d\" sat_key=\"%d\" frequency=\"%lld\" band=\"%s\" channel_no=\"%d\" />",
                tp.index, SPARK_ZONE_SAT_KEY, static_cast<long long>(t.frequency * DTT_FREQUENCY_KHZ_SCALE),
                codeOf(BAND_TEXT, t.bandwidth, BAND_TEXT[BW_8MHZ]), t.chNum);
    }
    out.add("\n</sat>");
  }
  out.add("</satellites>\n");
}
