// The code values shared by the configuration, the list tables and every writer.
#pragma once

enum { SATTYPE_SAT = 0, SATTYPE_DTT = 1 };
enum { LNB_SINGLE = 0, LNB_UNIVERSAL = 1, LNB_OCS = 2, LNB_UNICABLE = 3 };
enum { PWR_OFF = 0, PWR_13V = 1, PWR_18V = 2, PWR_AUTO = 3 };
enum { SW_OFF = 0, SW_10 = 1, SW_11 = 2, SW_COMB = 3 };
enum { SWCOMB_UNCOMM_COMMIT = 0, SWCOMB_COMMIT_UNCOMM = 1 };
enum { MOTOR_OFF = 0, MOTOR_12 = 1, MOTOR_USALS = 2, MOTOR_12_USALS = 3 };
enum { POL_V = 0, POL_H = 1, POL_R = 2, POL_L = 3 };
enum {
  FEC_AUTO = 0, FEC_1_2, FEC_2_3, FEC_3_4, FEC_5_6, FEC_7_8, FEC_8_9, FEC_3_5, FEC_4_5, FEC_9_10
};
enum { MOD_DVBS_QPSK = 0, MOD_DVBS2_QPSK = 1, MOD_DVBS2_8PSK = 2 };
enum { BW_8MHZ = 0, BW_7MHZ = 1, BW_6MHZ = 2, BW_5MHZ = 3 };
enum { CH_TV = 0, CH_RADIO = 1 };
enum { LIST_BOU_AS_CH = 0, LIST_BOU_AS_SAT = 1, LIST_FAV_AS_SAT = 2 };

// Enigma list content (e1Type, e2Type).
enum { CONTENT_FAV_BOU = 0, CONTENT_FAV = 1, CONTENT_BOU = 2 };

// The output formats. The configuration file stores the number (FILE=%02d), so a number never
// moves: a new format takes the number after the last one.
enum {
  FMT_NDF_SD = 0, FMT_NDF_HD, FMT_NDF_HD_DTT, FMT_ENIGMA1, FMT_ENIGMA2, FMT_AZBOX_09,
  FMT_NEUTRINO_API3, FMT_SB5, FMT_S2_HD, FMT_PVR_ST1, FMT_PVR_JS1, FMT_ST4HD, FMT_ST5HD,
  FMT_MV300HD, FMT_ALI, FMT_ALI_DTT, FMT_HNF, FMT_NOKIA9701S, FMT_HD9090X, FMT_AZBOX_0A,
  FMT_DVBVIEWER, FMT_MV200HD, FMT_SPARK, FMT_GM776, FMT_MV270HD, FMT_FERGUS120, FMT_S1HD,
  FMT_OPTICUM9600, FMT_EXPORT_TXT,
  FMT_NEXT  // the number of the next format to come
};
constexpr int FMT_COUNT = FMT_NEXT;

// The Enigma userbouquet files of each kind a list folder holds, numbered 00 to 299: the writers
// write no more, and the upload sends and the list download fetches these numbers.
constexpr int USERBOUQUET_FILES = 300;

// The plain-text export is offered only in the export mode (the command line's "-exportTXT").
constexpr bool formatOffered(int format, int exportTxtMode) { return format != FMT_EXPORT_TXT || exportTxtMode == 1; }

// Local-oscillator frequency of each frqLo / frqHi index.
inline constexpr int loFreqMHz[10] = {5150, 5700, 5750, 9750, 10000, 10050, 10600, 10750, 11200, 11475};
