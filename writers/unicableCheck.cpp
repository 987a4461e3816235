/*
 * Refuses a list in which any satellite's LNB is Unicable, adding "(LNB: UNICABLE)." to the text.
 */
#include "writers/unicableCheck.h"

#include <string>

#include "core/codes.h"

bool noUnicableLnb(const ListView &list, Verdict &v) {
  for (const SatelliteView &s : list.satellites())
    if (s.rec->lnb == LNB_UNICABLE) return v.refuse(std::string(list.lang().satParamInvalid) + " (LNB: UNICABLE).");
  return true;
}
