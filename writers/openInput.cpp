/*
 * Lets the user pick one input file in the open dialog. The file is read whole into input when its
 * size lies within the form's bounds, and its path is kept. A cancelled dialog fails the run. A
 * file out of bounds refuses with a size message naming the bounds, and an unreadable or
 * non-regular file refuses with the open error.
 */
#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "core/formatText.h"
#include "writers/writerRun.h"

namespace {

// The file read whole when its size lies within size; otherwise refusal names why it was not read.
bool readWhole(const char *path, const InputSize &size, const LangStruct &lang, std::vector<unsigned char> &bytes,
               std::string &refusal) {
  std::unique_ptr<FILE, int (*)(FILE *)> f(fopen(path, "rb"), fclose);
  struct stat info;
  // The size comes from fstat on the open handle, so it is the size of the file actually read.
  if (!f || fstat(fileno(f.get()), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  refusal = inputSizeRefusal(info.st_size, size, lang);
  if (!refusal.empty()) return false;
  bytes.resize(size_t(info.st_size));
  // The final fgetc must meet EOF, so a file that grew after fstat counts as a failed read.
  return fread(bytes.data(), 1, bytes.size(), f.get()) == bytes.size() && fgetc(f.get()) == EOF;
}

}  // namespace

std::string inputSizeRefusal(long long size, const InputSize &bounds, const LangStruct &lang) {
  // A negative size never passes, and an empty text means the size is accepted.
  if (size >= 0 && size_t(size) >= bounds.min && size_t(size) <= bounds.max) return "";
  if (bounds.min == bounds.max) return formatText(lang.inputSizeOne, size, bounds.max);
  return formatText(lang.inputSizeRange, size, bounds.min, bounds.max);
}

bool WriterRun::openInput(const char *ext, const char *title, InputSize size) {
  const std::string filter = fileFilter(ext);
  char chosen[MAX_PATH] = "";
  OPENFILENAME ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = p.Widget->hMainWnd;
  ofn.lpstrFilter = filter.c_str();
  ofn.lpstrFile = chosen;
  ofn.nMaxFile = sizeof chosen;
  ofn.lpstrDefExt = ext;
  ofn.lpstrTitle = title;
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  if (!GetOpenFileName(&ofn)) return fail(texts.fileOpenErr);
  std::string refusal;
  if (!readWhole(chosen, size, texts, input, refusal)) {
    // Cleared so that a partial read leaves no bytes behind.
    input.clear();
    return refuse(refusal.empty() ? texts.fileOpenErr : refusal.c_str());
  }
  inputPath = chosen;
  return true;
}
