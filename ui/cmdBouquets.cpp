// The bouquet lists of page 2: selection, double click, the four arrows and the sort radios.
#include "core/tables.h"
#include "core/widget.h"
#include "core/widgetTable.h"
#include "ui/Ostravell.h"
#include "ui/bouquetLists.h"
#include "ui/commandIds.h"

namespace {

void enable(const CppCntrl &c, bool on) { EnableWindow(c.hwnd, on ? TRUE : FALSE); }
// LB_GETCURSEL returns LB_ERR (-1) when nothing is selected, which is why callers test for < 0.
int selection(const CppCntrl &list) { return (int)SendMessage(list.hwnd, LB_GETCURSEL, 0, 0); }
int entries(const CppCntrl &list) { return (int)SendMessage(list.hwnd, LB_GETCOUNT, 0, 0); }

}  // namespace

// id is the sender's control id and code its notification.
LRESULT CppWnd::bouquetCommand(int id, unsigned code) {
  // Any id other than the included list counts as the excluded side for the list notifications
  // below.
  bool incl = id == ID_BOUI_LIST;
  if (code == LBN_SELCHANGE) {
    if (selection(incl ? bouIList : bouEList) < 0) return 0;
    // Clearing the other list's selection keeps at most one side selected. Then only the arrow
    // that moves away from that side is enabled.
    SendMessage((incl ? bouEList : bouIList).hwnd, LB_SETCURSEL, (WPARAM)-1, 0);
    enable(bouToE, incl);
    enable(bouToI, !incl);
    enable(incl ? bouAllToE : bouAllToI, true);
    return 0;
  }
  // A double click moves the selected entry as its arrow does; beside the entries it leaves
  // nothing selected, and the arrow then moves nothing.
  if (code == LBN_DBLCLK) return bouquetCommand(incl ? ID_BOU_TO_E : ID_BOU_TO_I, BN_CLICKED);
  switch (id) {
    case ID_BOUI_SORT_NAME:
    case ID_BOUI_SORT_NATION:
      // Sorting returns directly, so it never reaches resetDownGen.
      sortBouquets(bouIParam, bouIList.hwnd, bouToE.hwnd, id == ID_BOUI_SORT_NATION);
      return 0;
    case ID_BOUE_SORT_NAME:
    case ID_BOUE_SORT_NATION:
      sortBouquets(bouEParam, bouEList.hwnd, bouToI.hwnd, id == ID_BOUE_SORT_NATION);
      return 0;
    case ID_BOU_TO_E:
      if (selection(bouIList) < 0) return 0;
      // Passes the zero-based list index plus one, so the first entry is passed as 1.
      AddBouquetToExludedList(selection(bouIList) + 1, bouEList.hwnd, bouIList.hwnd, bouToE.hwnd,
                              bouAllToE.hwnd, bouAllToI.hwnd, bouICount.hwnd, bouECount.hwnd);
      break;
    case ID_BOU_TO_I:
      if (selection(bouEList) < 0) return 0;
      RemBouquetFromExludedList(selection(bouEList) + 1, bouEList.hwnd, bouIList.hwnd,
                                bouToI.hwnd, bouAllToE.hwnd, bouAllToI.hwnd, bouICount.hwnd,
                                bouECount.hwnd);
      break;
    case ID_BOU_ALL_TO_E:
    case ID_BOU_ALL_TO_I: {
      bool toE = id == ID_BOU_ALL_TO_E;
      if (toE)
        moveAllBouquets(bouIParam, bouIList.hwnd, bouEParam, bouEList.hwnd);
      else
        moveAllBouquets(bouEParam, bouEList.hwnd, bouIParam, bouIList.hwnd);
      // After moving everything, neither list has a selection, so both single arrows are off. Each
      // all-arrow is on only while its source list still has entries.
      enable(bouToE, false);
      enable(bouToI, false);
      enable(bouAllToE, entries(bouIList) > 0);
      enable(bouAllToI, entries(bouEList) > 0);
      showBouquetCounts(bouICount.hwnd, bouECount.hwnd);
      break;
    }
    // Unknown ids end here, without invalidating the download.
    default:
      return 0;
  }
  // Reached only after a single or bulk move.
  resetDownGen(&Widget);
  return 0;
}
