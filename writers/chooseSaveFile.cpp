#include <cstdio>
#include <filesystem>

#include "writers/writerRun.h"

// One filter entry: description and pattern, each ended by a NUL, the whole by a second NUL.
std::string fileFilter(const char *ext) {
  std::string filter = std::string("Files ") + ext + " (*." + ext + ")";
  filter += '\0';
  filter += std::string("*.") + ext;
  filter += '\0';
  return filter;
}

bool chooseSaveFile(WriterRun &run, const SaveFile &save) {
  const std::string filter = fileFilter(save.ext);
  char path[MAX_PATH] = "";
  strftime(path, sizeof path, save.defaultName, &run.stamp);
  OPENFILENAME ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = run.p.Widget->hMainWnd;
  ofn.lpstrFilter = filter.c_str();
  ofn.lpstrFile = path;
  ofn.nMaxFile = sizeof path;
  ofn.lpstrDefExt = save.ext;
  ofn.lpstrTitle = run.texts.saveTitle;
  ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
  if (!GetSaveFileName(&ofn)) return run.fail(run.texts.fileOpenErr);
  std::error_code error;
  if (!run.inputPath.empty() && std::filesystem::equivalent(path, run.inputPath, error))
    return run.refuse(run.texts.replacesInput);
  run.path = path;
  return true;
}
