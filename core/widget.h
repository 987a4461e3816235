// The job widget protocol: grey the inputs while a job runs, restore them, mark the list stale,
// relabel after a language change.
#pragma once
#include <functional>

#include "core/widgetTable.h"

struct LangStruct;

// Runs WORK, many changes of the window's controls, on the window's thread in one call: from a
// job's thread each change alone would be a round trip to it. WORK runs here when there is no
// main window.
void onWindowThread(T_Widget *w, const std::function<void()> &work);
int ghostWidget4Job(T_Widget *w, int catCount, int favCount);
int showWidget4Job(T_Widget *w, int catCount, int favCount, bool listReady, int exportTxtMode);
int resetDownGen(T_Widget *w);
int changeWidgetsLang(T_Widget *w, LangStruct *lang);
