// The files of a DVBViewer folder and what they share: each audio track of a channel is one
// service, with values derived from the channel, its transponder and its list satellite. A
// channel of any DVB-T record is a DVB-T channel (lists of types 1 and 2 hold one record per group
// of the zone). Texts are written in the list's code page, escaped in the XML file and without
// their control bytes in every other file.
#pragma once
#include <string>

#include "writers/fileSet.h"
#include "writers/listView.h"

constexpr const char DVBVIEWER_TRANSPONDERS[] = "Transponders";

// The satellite transponders from this frequency (MHz) up are tuned with the high oscillator.
constexpr int DVBVIEWER_HIGH_BAND_MHZ = 11700;
constexpr int DVBVIEWER_LOW_LO_MHZ = 9750, DVBVIEWER_HIGH_LO_MHZ = 10600;
// What the DVB-T services give as their orbital position.
constexpr int DVBVIEWER_DVBT_POSITION = 5000;

inline bool isDvbT(const ChannelView &ch) { return ch.sat->isZone; }
inline bool highBand(const T_dbTpItem &tp) { return tp.frequency >= DVBVIEWER_HIGH_BAND_MHZ; }
// 16, + 8 for TV, + 128 for every track after the first, + 1 when scrambled.
int serviceFlags(const T_dbChItem &ch, int track);
// The track's AC3 flag, + 16 for an HD channel.
int audioType(const T_dbChItem &ch, const T_dbAudio &a);
// 0 for DVB-T; DVB-S 1; DVB-S2 QPSK 5 and 8PSK 6, + 128 with pilot.
int modulationCode(const ChannelView &ch);
// The DiSEqC 1.0 port 0 to 3 as 3 to 6; 0 without one.
int diseqcCode(const T_dbSatItem &s);
// The bandwidth as DVBViewer numbers it: 8 MHz 2, 7 MHz 1, 6 and 5 MHz 0.
int bandwidthCode(int bandwidth);
// The channel name; for every track after the first "name (language)".
std::string trackName(const T_dbChItem &ch, int track);
// ASCII letters lowered, other bytes kept.
std::string lowerCase(const char *text);

void buildDvbViewerCsv(ByteImage &out, const ListView &list);
void buildDvbViewerDat(ByteImage &out, const ListView &list);
void buildDvbViewerFavourites(ByteImage &out, const ListView &list);
// One file per selected satellite and DVB-T zone, in "Transponders"; false when one could not be held.
bool buildDvbViewerTransponders(const ListView &list, FileSet &out);
void buildDvbViewerInstall(ByteImage &out, const ListView &list);
