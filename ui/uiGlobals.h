// The user-interface thread's globals: working paths, the tree view with its images, the page on
// show, the preview on show, the current satellite and the shared scratch text.
#pragma once
#include "platform/win.h"

constexpr int PATH_LEN = 260;
constexpr int CFG_FILE_LEN = 288;
constexpr int TMP_VAR_LEN = 500;

extern char currDir[PATH_LEN];
extern char cfgFile[CFG_FILE_LEN];
extern char ovPath[PATH_LEN];
extern char icoFile[PATH_LEN];
extern HWND hTreeView;
extern HIMAGELIST hImages;
extern int currTab;
extern int currSatBtn;
extern char tmpVar[TMP_VAR_LEN];

enum { PREVIEW_SAT_FAKE = 0, PREVIEW_SAT = 1, PREVIEW_FAV = 2, PREVIEW_BOU = 3, PREVIEW_CAT = 4 };
extern int currPreview;

// Background of the window, the tree view and the static controls; text of group boxes and value
// fields (id 180) and of labels (id 190).
constexpr COLORREF bgc = 0xF5FAFF;
constexpr COLORREF ttc = 0xFF;
constexpr COLORREF ltc = 0x800000;

// The two ids that carry a colour: every group box and value field, every label.
constexpr int ID_GROUP = 180;
constexpr int ID_LABEL = 190;

// The receiver folder of Enigma2 images that carry the plug-in: only with it are the plug-in's
// configuration transfer and installation offered.
constexpr const char *ENIGMA2_RECEIVER_FOLDER = "/etc/enigma2/";
