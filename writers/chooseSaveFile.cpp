#include <cstdio>
#include <cstring>

#include "writers/writerJob.h"

bool chooseSaveFile(T_WriterJob &job, const char *ext, const char *defaultName) {
  // One filter entry: description and pattern, each ended by a NUL, the whole by a second NUL.
  char filter[64];
  int d = snprintf(filter, sizeof filter, "Files %s (*.%s)", ext, ext) + 1;
  int pat = snprintf(filter + d, sizeof filter - d - 1, "*.%s", ext) + 1;
  filter[d + pat] = 0;

  snprintf(job.path, sizeof job.path, "%s", defaultName);
  OPENFILENAME ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = job.p->Widget->hMainWnd;
  ofn.lpstrFilter = filter;
  ofn.lpstrFile = job.path;
  ofn.nMaxFile = sizeof job.path;
  ofn.lpstrDefExt = ext;
  ofn.lpstrTitle = job.lang->saveTitle;
  ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
  if (GetSaveFileName(&ofn)) return true;
  failStatus(job, job.lang->fileOpenErr);
  return false;
}
