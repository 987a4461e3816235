/*
 * Defines the user-interface globals declared in uiGlobals.h, sized by its length constants.
 */
#include "ui/uiGlobals.h"

char currDir[PATH_LEN];
char cfgFile[CFG_FILE_LEN];
char ovPath[PATH_LEN];
char icoFile[PATH_LEN];
HWND hTreeView;
HIMAGELIST hImages;
int currTab;
int currSatBtn;
char tmpVar[TMP_VAR_LEN];
int currPreview;
