// The job widget protocol: grey the inputs while a job runs, restore them, mark the list stale,
// relabel after a language change.
#pragma once
#include "core/widgetTable.h"

struct LangStruct;

int ghostWidget4Job(T_Widget *w, int catCount, int favCount);
int showWidget4Job(T_Widget *w, int catCount, int favCount, bool listReady, int exportTxtMode);
int resetDownGen(T_Widget *w);
int changeWidgetsLang(T_Widget *w, LangStruct *lang);
