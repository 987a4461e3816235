// The list preview: the downloaded list shown in the tree view by satellite (with or without the
// fake channels as group nodes), by favourite group, by bouquet or by category.
//
// Every channel node's text ends with its record index in brackets, "[%04X]" (the chDB index),
// or in the favourite preview "[%04X-%04X]" (the chDB index, then the chFavDB index); the editor
// reads the last four digits. Every node also carries an index as item data: top-level nodes the
// index of their record (satDB, favDB, bouIParam or catParam), group nodes of the fake preview the
// chDB index at which their run starts, channel nodes their record index.
#pragma once
#include <vector>

#include "core/fnParam.h"
#include "platform/win.h"

constexpr int NODE_TEXT_LEN = 500;

// The images of the tree view's image list.
enum {
  IMG_SAT = 0, IMG_DTT = 1, IMG_TV_FTA = 2, IMG_TV_COD = 3, IMG_HD_FTA = 4, IMG_HD_COD = 5,
  IMG_RADIO_FTA = 6, IMG_RADIO_COD = 7, IMG_GROUP = 8, IMG_FAV = 9, IMG_BOU = 10, IMG_CAT = 11
};

// The preview buttons of page 4.
enum { ID_PREVIEW_SAT = 950, ID_PREVIEW_FAV = 951, ID_PREVIEW_BOU = 952, ID_PREVIEW_CAT = 953 };

// Each builder empties the tree, sets currPreview and the caption of the preview group box and
// builds its preview; each returns 1. A null block (no job started yet) builds nothing.
int showSatPreviewChFake(HWND tree, T_FnPARAM *fn);
int showSatPreviewNoChFake(HWND tree, T_FnPARAM *fn);
int showFavPreview(HWND tree, T_FnPARAM *fn);
int showBouPreview(HWND tree, T_FnPARAM *fn);
int showCatPreview(HWND tree, T_FnPARAM *fn);
// Builds the preview PREVIEW_SAT_FAKE ... PREVIEW_CAT again.
int showPreview(HWND tree, T_FnPARAM *fn, int preview);
// The preview of a preview button: 950 the satellite preview with fake channels when the list type
// is LIST_BOU_AS_CH and fake channels are on, otherwise without; 951 to 953 the others.
int showPreviewOfButton(HWND tree, T_FnPARAM *fn, int buttonId);

// The text of one channel node into text (NODE_TEXT_LEN bytes); returns 0. satIdx and tpIdx are
// the satDB and tpDB records of its location (0: not in the tables). In PREVIEW_FAV the channel
// is chDB.item[favChIdx] and recIdx its chFavDB entry; otherwise the channel is chDB.item[recIdx].
int getChInfo(const T_FnPARAM *fn, int satIdx, int tpIdx, int favChIdx, int recIdx, char *text);

// Appends under each group node the member nodes of its favourite group favDB.item[favIdx], as
// the favourite preview does; one pass over the tables serves all of them.
struct FavGroupNode {
  HTREEITEM node;
  unsigned favIdx;
};
void insertFavItemInTreeView(HWND tree, T_FnPARAM *fn, const std::vector<FavGroupNode> &groups);

// The image of a channel record.
int chImage(const T_dbChItem &ch);

// The end (one past the last record) of the channel run that starts at chDB record `start`: a
// fake channel heads its run; the run goes on over the real channels of its satellite key and
// group.
int chRunEnd(const T_dbCh &ch, int start);
// Whether chDB record j starts a group node of the fake preview.
bool chRunStarts(const T_dbCh &ch, int j);
