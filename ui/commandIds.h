// The ids of the menu commands and of the frame's own controls.
#pragma once

// Menu "File", the bar's "Disclaimer" and the "Forum" item; the language items are
// LANG_MENU_FIRST + language - 1 (core/lang.h).
constexpr int ID_EXIT = 100;
constexpr int ID_OPEN_CFG = 105;
constexpr int ID_SAVE_CFG = 110;
constexpr int ID_UPDATE_APP_CFG = 115;
constexpr int ID_DISCLAIMER = 120;
constexpr int ID_FORUM = 130;

constexpr int ID_STATUS_BAR = 160;
constexpr int ID_PROG_DOWN = 171;
constexpr int ID_PROG_GEN = 172;

// The buttons that start jobs.
constexpr int ID_DOWNLOAD = 900;
constexpr int ID_GENERATE = 901;
constexpr int ID_FTP_PUT = 991;
constexpr int ID_FTP_GET = 992;
constexpr int ID_SEND_CFG = 995;
constexpr int ID_INSTALL = 996;

// The satellite page's row buttons: check box and name button of row n.
constexpr int ID_SAT_CHECK0 = 400;
constexpr int ID_SAT_BUTTON0 = 500;
constexpr int ID_MOVE_UP = 870;
constexpr int ID_MOVE_DOWN = 871;

// Satellite page.
constexpr int ID_SAT_ALL = 570;
constexpr int ID_SAT_NONE = 571;
constexpr int ID_KHZ22 = 604;
constexpr int ID_VOLT12 = 605;
constexpr int ID_POS_ID = 609;
constexpr int ID_SKEW = 610;
constexpr int ID_LAT_DEG = 611;
constexpr int ID_LAT_DEC = 612;
constexpr int ID_LONG_DEG = 613;
constexpr int ID_LONG_DEC = 614;
constexpr int ID_WEST = 615;
constexpr int ID_EAST = 616;
constexpr int ID_DTT_ZONE = 617;

// Per-satellite filters.
constexpr int ID_TP_FEED = 618;
constexpr int ID_TP_S2 = 619;
constexpr int ID_PC = 620;
constexpr int ID_RADIO = 700;
constexpr int ID_RADIO_KIND = 710;
constexpr int ID_TV = 720;
constexpr int ID_TV_KIND = 730;
constexpr int ID_CATEGORY = 740;
constexpr int ID_CAT_ALL = 750;
constexpr int ID_CAT_NONE = 760;

// Bouquet lists.
constexpr int ID_BOUI_SORT_NAME = 770;
constexpr int ID_BOUI_SORT_NATION = 771;
constexpr int ID_BOUI_LIST = 772;
constexpr int ID_BOU_TO_E = 773;
constexpr int ID_BOU_TO_I = 774;
constexpr int ID_BOU_ALL_TO_E = 775;
constexpr int ID_BOU_ALL_TO_I = 776;
constexpr int ID_BOUE_SORT_NAME = 777;
constexpr int ID_BOUE_SORT_NATION = 778;
constexpr int ID_BOUE_LIST = 779;

// General filters and limits.
constexpr int ID_FAVOURITE = 780;
constexpr int ID_FAV_ALL = 781;
constexpr int ID_FAV_NONE = 782;
constexpr int ID_MAX_BOU = 783;
constexpr int ID_MAX_CTV = 784;
constexpr int ID_MAX_CRA = 785;
constexpr int ID_LIST_TYPE0 = 786;  // list type k is radio ID_LIST_TYPE0 + k
constexpr int ID_CH_FAKE = 789;
constexpr int ID_G_HD = 790;
constexpr int ID_G_3D = 791;
constexpr int ID_G_RADIO = 792;
constexpr int ID_G_TP_OF = 793;
constexpr int ID_G_TP_S2 = 794;
constexpr int ID_G_PC = 795;

// Download and generate page (the format radios: ui/formatTable.h).
constexpr int ID_E1_TYPE0 = 853;  // content k is radio ID_E1_TYPE0 + k
constexpr int ID_E2_TYPE0 = 858;
constexpr int ID_LOG_FILE = 902;

// FTP page.
constexpr int ID_DIR_PUT = 980;
constexpr int ID_DIR_GET = 981;
constexpr int ID_BACKUP_DIR = 982;
constexpr int ID_BACKUP_OPEN = 983;
constexpr int ID_SETTINGS_DIR = 984;
constexpr int ID_SETTINGS_OPEN = 985;
constexpr int ID_FILE_LIST = 986;
constexpr int ID_IP = 987;
constexpr int ID_USR = 988;
constexpr int ID_PWD = 989;
constexpr int ID_PATH = 990;
constexpr int ID_PRESET = 994;
