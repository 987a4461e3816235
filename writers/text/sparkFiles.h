// The files of a Spark list folder. They name each other by keys: a satellite by its index in
// satDB (the DVB-T zone always by SPARK_ZONE_SAT_KEY), a transponder by its index in tpDB and a
// programme by its index in chDB. Text is LF-separated; names go in through addXmlText.
#pragma once
#include "writers/fileSet.h"
#include "writers/listView.h"

constexpr int SPARK_ZONE_SAT_KEY = 65;
// The receiver keeps this many favourite groups, and this many programmes in a TV group.
constexpr int SPARK_FAV_GROUPS = 32;
constexpr int SPARK_TV_FAV_MEMBERS = 300;

// "sat.xml": every satellite with its dish set-up and transponders, the zone left out.
void buildSparkSatXml(ByteImage &out, const ListView &list);
// "sat_t.xml": the DVB-T zone and its transponders.
void buildSparkSatTXml(ByteImage &out, const ListView &list);
// "tv_prog.xml" (CH_TV) or "radio_prog.xml" (CH_RADIO).
void buildSparkProgXml(ByteImage &out, const ListView &list, int chType);
// "tv_fav.xml" (CH_TV) or "radio_fav.xml" (CH_RADIO). A TV group past its member limit is cut
// there, with a warning in out.
void buildSparkFavXml(ByteImage &image, const ListView &list, int chType, FileSet &out);
