#include "ui/formatTable.h"

const char *const capacityLabels[CAPACITY_ROWS] = {"MaxSat:",  "MaxTP:",     "MaxChTv:",
                                                   "MaxChRa:", "MaxFavGrp:", "MaxFavCh:"};

// "?" a limit not given, "^" radio counted within the TV figure, "-" not applicable.
const T_formatInfo formatInfo[FMT_COUNT] = {
    {"NDF SD", " NDF SD List Info ", {"60", "?", "5K/10K", "^", "16", "120"}},
    {"NDF HD", " NDF HD List Info ", {"60", "?", "?", "?", "16", "120"}},
    {"NDF HD+DTT", " NDF HD List Info ", {"60", "?", "?", "?", "16", "120"}},
    {"Enigma1", " Enigma1 List Info ", {"255", "?", "~10000", "~5000", "?", "?"}},
    {"Enigma2", " Enigma2 List Info ", {"255", "?", "10000", "5000", "?", "?"}},
    {"AZbox (09)", " AZBox List Info ", {"240", "?", "10000", "5000", "50", "200"}},
    {"Neutrino+HD (API3)", " Neutrino List Info ", {"255", "?", "~10000", "~5000", "?", "?"}},
    {"SB-5", " SB-5 List Info ", {"32", "1000", "4000", "1000", "8", "100"}},
    {"S2 HD", " S2-HD List Info ", {"32", "1000", "4000", "1000", "8", "100"}},
    {"Pvr-ST1", " Pvr-ST1 List Info ", {"64", "2048", "4199", "719", "16", "4918"}},
    {"Pvr-JS1", " Pvr-JS1 List Info ", {"64", "2048", "4199", "719", "16", "4918"}},
    {"ST-4HD", " ST-4HD List Info ", {"255", "16384", "6000", "^", "8", "500"}},
    {"ST-5HD", " ST-5HD List Info ", {"255", "16384", "6000", "^", "8", "500"}},
    {"MV300HD", " HD300 List Info ", {"100", "3000", "7633", "^", "8", "200"}},
    {"ALI", " ALI List Info ", {"255", "1500", "6000", "^", "32", "200"}},
    {"ALI+DTT", " ALI List Info ", {"255", "1500", "6000", "^", "32", "200"}},
    {"Humax HNF", " HNF List Info ", {"32", "?", "3950", "^", "4", "99"}},
    {"Nokia9701s", " 9701s List Info ", {"8", "1000", "3998", "1999", "4", "-"}},
    {"Hivion HD-9090x Ultima", " HD-9090x List Info ", {"32", "1000", "4000", "1000", "8", "100"}},
    {"AZbox (0A)", " AZBox List Info ", {"240", "?", "10000", "5000", "50", "200"}},
    {"DVBViewer", " DVBViewer List Info ", {"?", "?", "?", "?", "?", "?"}},
    {"MV200HD", " MV200HD List Info ", {"100", "3000", "4700", "^", "8", "200"}},
    {"Spark", " Spark List Info ", {"255", "?", "10000", "5000", "32", "300"}},
    {"GM776", " GM 776 Info ", {"255", "1500", "6000", "^", "32", "200"}},
    {"MV270HD", " HD270CN List Info ", {"100", "3000", "7633", "^", "8", "200"}},
    {"Ferguson 120", " Ferguson 120 Info ", {"255", "1500", "6000", "^", "32", "200"}},
    {"S-1HD", " S-1 HD List Info ", {"255", "16384", "6000", "^", "8", "500"}},
    {"Opticum TS9600", " Opricum TS9600 Prima ", {"255", "16384", "5000", "^", "8", "500"}},
    {"Export TXT", " Export TXT List Info ", {"500", "3000", "15000", "5000", "50", "?"}},
};
