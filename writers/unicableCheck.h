// The satellite check of the lists that cannot drive a Unicable LNB.
#pragma once
#include "core/fnParam.h"
#include "core/lang.h"
#include "writers/fileSet.h"

// Refuses the list, "<satParamInvalid> (LNB: UNICABLE).", when any satDB record (the DVB-T zone's
// included) has a Unicable LNB; whether it passed.
bool noUnicableLnb(const T_FnPARAM &p, const LangStruct &lang, Verdict &v);
