// The capacity panel of the chosen output format.
#include "core/tables.h"
#include "ui/Ostravell.h"
#include "ui/formatTable.h"

// Fills the capacity panel from the facts of the format in cfgParam.file: the caption, then each
// capacity row in order. A format without facts leaves the panel as it was. Returns 1 either way.
int CppWnd::setListTypeInfo() {
  const FormatFacts *facts = formatFactsOf(cfgParam.file);
  if (facts == nullptr) return 1;
  SetWindowText(capGroup.hwnd, facts->infoCaption);
  CppCntrl *values[CAPACITY_ROWS] = {&capSat, &capTp, &capTv, &capRadio, &capFavGrp, &capFavCh};
  for (int k = 0; k < CAPACITY_ROWS; k++) SetWindowText(values[k]->hwnd, facts->capacity[k]);
  return 1;
}
