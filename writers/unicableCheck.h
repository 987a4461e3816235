// The satellite check of the lists that cannot drive a Unicable LNB.
#pragma once
#include "writers/fileSet.h"
#include "writers/listView.h"

// Refuses the list, "<satParamInvalid> (LNB: UNICABLE).", when any satellite (the DVB-T zone
// included) has a Unicable LNB; whether it passed.
bool noUnicableLnb(const ListView &list, Verdict &v);
