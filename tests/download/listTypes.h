// The three download jobs, one for each list type, by name.
#pragma once
#include "download/DownloadDataBSat.h"
#include "download/DownloadDataFSat.h"
#include "download/download.h"

struct ListType {
  const char *name;
  DWORD(WINAPI *job)(LPVOID);
};
constexpr ListType LIST_TYPES[] = {
    {"bouquets as channels", DownloadDataCh},
    {"bouquets as satellites", DownloadDataBSat},
    {"favourites as satellites", DownloadDataFSat},
};
