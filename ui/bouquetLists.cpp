/*
 * Keeps the two 1-based bouquet tables, bouIParam and bouEParam, in step with their list boxes: a
 * single move appends the record to the other table and list, then removes it from its own and
 * sets that side's buttons; moving all and sorting rebuild the lists from the tables.
 */
#include "ui/bouquetLists.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ui/compareBou.h"
#include "ui/uiGlobals.h"

namespace {

void enable(HWND h, bool on) { EnableWindow(h, on ? TRUE : FALSE); }
// A count below 0 or above BOU_LIMIT is read as 0 or BOU_LIMIT, so loops never index past the
// table.
int used(const T_idxBou &t) { return std::clamp((int)t.count, 0, BOU_LIMIT); }

bool holds(const T_idxBou &t, int bouId) {
  for (int k = 1; k <= used(t); k++)
    if (t.item[k].bouId == bouId) return true;
  return false;
}

bool takes(const T_idxBou &t, const T_bouItem &b) {
  return used(t) < BOU_LIMIT && !holds(t, b.bouId);
}

void append(T_idxBou &t, const T_bouItem &b) { t.item[++t.count] = b; }

void removeRecord(T_idxBou &t, int pos) {
  int n = used(t);
  // Shifts records pos + 1 to n down one place: n = 5 and pos = 2 move records 3 to 5 into 2 to 4
  // and leave count 4.
  memmove(&t.item[pos], &t.item[pos + 1], (n - pos) * sizeof(T_bouItem));
  t.count = n - 1;
}

void refill(const T_idxBou &t, HWND list) {
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  for (int k = 1; k <= used(t); k++) addBouquetEntry(list, t.item[k]);
}

// The steps both single moves share once the record has moved: the source list loses its entry,
// its buttons follow, the entry at the same place (or the last) is selected.
void afterMove(HWND fromList, int entry, HWND fromOne, HWND fromAll, HWND toAll) {
  SendMessage(fromList, LB_DELETESTRING, entry, 0);
  int left = (int)SendMessage(fromList, LB_GETCOUNT, 0, 0);
  if (left <= 0) {
    SendMessage(fromList, LB_RESETCONTENT, 0, 0);
    enable(fromOne, false);
    enable(fromAll, false);
  }
  if (SendMessage(fromList, LB_GETCURSEL, 0, 0) >= 0) enable(fromOne, true);
  enable(toAll, true);
  // Selects the entry now at the deleted place, or the last one: deleting entry 2 of 3 selects
  // entry 1.
  if (left > 0) SendMessage(fromList, LB_SETCURSEL, std::min(entry, left - 1), 0);
}

int moveOne(T_idxBou &from, HWND fromList, T_idxBou &to, HWND toList, int pos, HWND fromOne,
            HWND fromAll, HWND toAll, HWND inclCount, HWND exclCount) {
  if (pos < 1 || pos > used(from) || !takes(to, from.item[pos])) return 0;
  // The record is copied to the other side before removeRecord overwrites slot pos.
  append(to, from.item[pos]);
  addBouquetEntry(toList, from.item[pos]);
  removeRecord(from, pos);
  afterMove(fromList, pos - 1, fromOne, fromAll, toAll);
  showBouquetCounts(inclCount, exclCount);
  return 0;
}

}  // namespace

void addBouquetEntry(HWND list, const T_bouItem &b) {
  snprintf(tmpVar, sizeof tmpVar, "%s (%s)", b.bouName, b.natName);
  SendMessage(list, LB_ADDSTRING, 0, (LPARAM)tmpVar);
}

void showBouquetCounts(HWND inclCount, HWND exclCount) {
  snprintf(tmpVar, sizeof tmpVar, "(%d)", bouIParam.count);
  SetWindowText(inclCount, tmpVar);
  snprintf(tmpVar, sizeof tmpVar, "(%d)", bouEParam.count);
  SetWindowText(exclCount, tmpVar);
}

int AddBouquetToExludedList(int pos, HWND exclList, HWND inclList, HWND toExcl, HWND allToExcl,
                            HWND allToIncl, HWND inclCount, HWND exclCount) {
  return moveOne(bouIParam, inclList, bouEParam, exclList, pos, toExcl, allToExcl, allToIncl,
                 inclCount, exclCount);
}

int RemBouquetFromExludedList(int pos, HWND exclList, HWND inclList, HWND toIncl, HWND allToExcl,
                              HWND allToIncl, HWND inclCount, HWND exclCount) {
  // The roles swap: toIncl is the source's single-move button, allToIncl its move-all button, and
  // allToExcl the one enabled afterwards.
  return moveOne(bouEParam, exclList, bouIParam, inclList, pos, toIncl, allToIncl, allToExcl,
                 inclCount, exclCount);
}

void moveAllBouquets(T_idxBou &from, HWND fromList, T_idxBou &to, HWND toList) {
  int kept = 0;
  for (int k = 1; k <= used(from); k++) {
    // takes sees TO as it grows, so a second record with the same bouId, or any record once TO is
    // full, stays in FROM.
    if (takes(to, from.item[k]))
      append(to, from.item[k]);
    else
      from.item[++kept] = from.item[k];
  }
  from.count = kept;
  refill(from, fromList);
  refill(to, toList);
}

void sortBouquets(T_idxBou &table, HWND list, HWND moveOne, bool byNation) {
  int n = used(table);
  memcpy(&tmpBouquet[0], &table.item[1], n * sizeof(T_bouItem));
  // Sorts a 0-based copy in tmpBouquet, since the table's records start at item[1].
  qsort(tmpBouquet, n, sizeof(T_bouItem), byNation ? compareBouByNation : compareBouByName);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  for (int k = 0; k < n; k++) {
    table.item[k + 1] = tmpBouquet[k];
    addBouquetEntry(list, tmpBouquet[k]);
  }
  // LB_RESETCONTENT dropped the selection, so the single-move button has nothing to move.
  enable(moveOne, false);
}
