// The included and excluded bouquet lists of page 2: each list box mirrors its table (entry i is
// record i + 1), moves of one or all bouquets between them, and sorting either one.
#pragma once
#include "core/tables.h"
#include "platform/win.h"

// Moves record POS of bouIParam to the end of bouEParam. Refused (nothing changes) when the
// excluded table holds the bouquet already or is full. Returns 0.
int AddBouquetToExludedList(int pos, HWND exclList, HWND inclList, HWND toExcl, HWND allToExcl,
                            HWND allToIncl, HWND inclCount, HWND exclCount);
// Moves record POS of bouEParam to the end of bouIParam, refused alike. Returns 0.
int RemBouquetFromExludedList(int pos, HWND exclList, HWND inclList, HWND toIncl, HWND allToExcl,
                              HWND allToIncl, HWND inclCount, HWND exclCount);

// Every record of FROM that TO can take (not there yet, room left) goes to the end of TO; the
// others stay in FROM, in order. Both lists are rebuilt from their tables.
void moveAllBouquets(T_idxBou &from, HWND fromList, T_idxBou &to, HWND toList);

// Sorts the table by name or nation and refills its list; disables the list's single-move button.
void sortBouquets(T_idxBou &table, HWND list, HWND moveOne, bool byNation);

// The "(%d)" count labels of both lists.
void showBouquetCounts(HWND inclCount, HWND exclCount);
// The list entry of a record, "%s (%s)" with name and nation.
void addBouquetEntry(HWND list, const T_bouItem &b);
