#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "writers/writerRun.h"

namespace {

// A receiver's backup image is a few MiB: a larger file is no backup, and is not read.
constexpr off_t MAX_INPUT_BYTES = 64 << 20;

bool readWhole(const char *path, std::vector<unsigned char> &bytes) {
  std::unique_ptr<FILE, int (*)(FILE *)> f(fopen(path, "rb"), fclose);
  struct stat info;
  if (!f || fstat(fileno(f.get()), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > MAX_INPUT_BYTES)
    return false;
  bytes.resize(size_t(info.st_size));
  return fread(bytes.data(), 1, bytes.size(), f.get()) == bytes.size() && fgetc(f.get()) == EOF;
}

}  // namespace

bool WriterRun::openInput(const char *ext, const char *title) {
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
  if (!readWhole(chosen, input)) {
    input.clear();
    return refuse(texts.fileOpenErr);
  }
  return true;
}
