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

// The file read stays as it is: its own name is refused and the dialog comes again, in the folder
// the user chose, until another name is chosen or the dialog is cancelled.
bool chooseSaveFile(WriterRun &run, const SaveFile &save) {
  const std::string filter = fileFilter(save.ext);
  char name[MAX_PATH] = "";
  strftime(name, sizeof name, save.defaultName, &run.stamp);
  std::string offered = name;
  for (;;) {
    char path[MAX_PATH] = "";
    snprintf(path, sizeof path, "%s", offered.c_str());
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
    if (run.inputPath.empty() || !std::filesystem::equivalent(path, run.inputPath, error)) {
      run.path = path;
      return true;
    }
    MessageBox(run.p.Widget->hMainWnd, run.texts.replacesInput, run.texts.warnTitle, MB_OK | MB_ICONWARNING);
    offered = (std::filesystem::path(path).parent_path() / name).string();
    if (!fitsFramePath(offered)) offered = name;
  }
}
