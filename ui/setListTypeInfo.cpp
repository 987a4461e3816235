// The capacity panel of the chosen output format.
#include "core/tables.h"
#include "ui/Ostravell.h"
#include "ui/formatTable.h"

int CppWnd::setListTypeInfo() {
  if ((unsigned)cfgParam.file >= FMT_COUNT) return 1;
  const T_formatInfo &info = formatInfo[cfgParam.file];
  SetWindowText(capGroup.hwnd, info.infoCaption);
  CppCntrl *values[CAPACITY_ROWS] = {&capSat, &capTp, &capTv, &capRadio, &capFavGrp, &capFavCh};
  for (int k = 0; k < CAPACITY_ROWS; k++) SetWindowText(values[k]->hwnd, info.capacity[k]);
  return 1;
}
