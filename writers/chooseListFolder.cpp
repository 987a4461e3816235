/*
 * Asks the user for a destination folder with the shell's folder dialog. Inside it, it names the
 * list folder after the form's prefix and the run's time stamp, then makes the work folder.
 */
#include <cerrno>
#include <cstdio>

#include "core/BrowseCallbackProc.h"
#include "writers/writerRun.h"

static const char FOLDER_DIALOG_TITLE[] = "Kelvaro TEAM\n\nChoose Destination Folder:";

bool chooseListFolder(WriterRun &run, const Folder &form) {
  LPMALLOC shellMalloc = nullptr;
  if (SHGetMalloc(&shellMalloc) != 0 || !shellMalloc) return run.fail(run.texts.memAllocErr);
  BROWSEINFO bi{};
  bi.hwndOwner = run.p.Widget->hMainWnd;
  bi.lpszTitle = FOLDER_DIALOG_TITLE;
  bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT | BIF_NEWDIALOGSTYLE;
  bi.lpfn = BrowseCallbackProc;
  char chosen[MAX_PATH];
  LPITEMIDLIST item = SHBrowseForFolder(&bi);
  const bool picked = item && SHGetPathFromIDList(item, chosen);
  // The item is freed with the shell allocator whether or not a path came from it.
  if (item) shellMalloc->Free(item);
  shellMalloc->Release();
  // A cancel says nothing: the status stays as it was.
  if (!picked) return false;

  char name[80];
  strftime(name, sizeof name, "_%Y-%m-%d_%H-%M-%S", &run.stamp);
  run.stampedFolder = run.folder = std::string(chosen) + "/" + form.prefix + name;
  // makeWorkFolder runs only when nameListFolder succeeds; either one failing makes the result
  // false.
  return nameListFolder(run) && makeWorkFolder(run);
}
