// The texts of each language, one constant table per language (core/lang_<code>.cpp).
#pragma once
#include "core/lang.h"

extern const LangStruct langItalian;
extern const LangStruct langEnglish;
extern const LangStruct langFrench;
extern const LangStruct langGerman;
extern const LangStruct langSpanish;
extern const LangStruct langCatalan;
