#include "writers/unicableCheck.h"

#include <string>

#include "core/codes.h"

bool noUnicableLnb(const T_FnPARAM &p, const LangStruct &lang, Verdict &v) {
  for (int s = 1; s <= p.satDB->count; s++)
    if (p.satDB->item[s].lnb == LNB_UNICABLE) return v.refuse(std::string(lang.satParamInvalid) + " (LNB: UNICABLE).");
  return true;
}
