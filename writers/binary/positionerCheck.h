// The satellite check of the binary lists whose positioner slot is a field of a few bits.
#pragma once
#include "core/fnParam.h"
#include "core/lang.h"
#include "writers/fileSet.h"

// Refuses each satellite whose positioner slot lies outside 0 to max, "<satParamInvalid> (sat n°
// <record> - Positioner: <slot>).": a larger number would spill into the next field or name
// another positioner. The DVB-T zone and a Unicable LNB carry no slot.
void refusePositioners(const T_FnPARAM &p, const LangStruct &lang, Verdict &v, int max);
