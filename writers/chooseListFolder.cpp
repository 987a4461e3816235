#include <cstdio>

#include "core/BrowseCallbackProc.h"
#include "writers/writerJob.h"

static const char FOLDER_DIALOG_TITLE[] = "Kelvaro TEAM\n\nChoose Destination Folder:";

bool chooseListFolder(T_WriterJob &job, const char *prefix, const std::vector<std::string> &precleanNames) {
  LPMALLOC shellMalloc = nullptr;
  if (SHGetMalloc(&shellMalloc) != 0 || !shellMalloc) {
    failStatus(job, job.lang->memAllocErr);
    return false;
  }
  BROWSEINFO bi{};
  bi.hwndOwner = job.p->Widget->hMainWnd;
  bi.lpszTitle = FOLDER_DIALOG_TITLE;
  bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT | BIF_NEWDIALOGSTYLE;
  bi.lpfn = BrowseCallbackProc;
  LPITEMIDLIST chosen = SHBrowseForFolder(&bi);
  if (!chosen || !SHGetPathFromIDList(chosen, job.folder)) {
    if (chosen) shellMalloc->Free(chosen);
    shellMalloc->Release();
    restoreInputs(job);
    return false;
  }
  shellMalloc->Free(chosen);
  shellMalloc->Release();

  const struct tm &t = job.stamp;
  char folder[MAX_PATH];
  int n = snprintf(folder, sizeof folder, "%s/%s_%04d-%02d-%02d_%02d-%02d-%02d", job.folder, prefix,
                   t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  if (n < 0 || n >= int(sizeof folder)) {
    failStatus(job, job.lang->fileOpenErr);
    return false;
  }
  snprintf(job.folder, sizeof job.folder, "%s", folder);

  if (!CreateDirectory(job.folder, nullptr)) {
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
      failStatus(job, job.lang->fileOpenErr);
      return false;
    }
    char path[MAX_PATH];
    for (const std::string &name : precleanNames) {
      snprintf(path, sizeof path, "%s/%s", job.folder, name.c_str());
      DeleteFile(path);
    }
  }
  return true;
}
