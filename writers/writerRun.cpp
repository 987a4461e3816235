#include "writers/writerRun.h"

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "core/shownPath.h"
#include "core/widget.h"

namespace {

// What went wrong in a file's bytes, by ImageFault.
constexpr const char *IMAGE_FAULT[] = {
    "",
    "a field lies past the end of its layout",
    "a value does not fit its field",
    "one part of the file runs into the next",
    "a field was left without its value",
    "its bytes do not fit in memory",
};
static_assert(std::size(IMAGE_FAULT) == size_t(ImageFault::NO_MEMORY) + 1);

}  // namespace

time_t (*writerClock)() = [] { return time(nullptr); };

WriterRun::WriterRun(const WriterForm &form, void *fnData)
    : form(form), p(*static_cast<T_FnPARAM *>(fnData)), texts(*p.MsgLang), stampTime(writerClock()) {
  localtime_r(&stampTime, &stamp);
}

WriterRun::~WriterRun() {
  if (!workFolder.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(workFolder, ignored);
  }
  if (!restored) restore();
}

bool WriterRun::refuse(const char *text) {
  status(texts.errTitle, text);
  MessageBox(p.Widget->hMainWnd, text, texts.errTitle, MB_ICONERROR);
  return false;
}

bool WriterRun::fail(const char *detail) {
  status(texts.errTitle, detail);
  return false;
}

bool WriterRun::failWrite(const std::string &path, int err) {
  status(texts.errTitle, texts.fileOpenErr);
  const std::string text = std::string(texts.fileSaveErr) + "\r\n" + shownPath(path) + "\r\n" +
                           std::generic_category().message(err) + ".";
  MessageBox(p.Widget->hMainWnd, text.c_str(), texts.errTitle, MB_ICONERROR);
  return false;
}

bool WriterRun::failImage(const FileSet::Item &file) {
  const ImageFault fault = file.bytes.fault();
  const char *slot = fault == ImageFault::NO_MEMORY ? texts.memAllocErr : texts.appError;
  status(texts.errTitle, slot);
  char where[48] = "";
  if (fault != ImageFault::NO_MEMORY) snprintf(where, sizeof where, " (at byte %zu)", file.bytes.faultAt());
  const std::string text = std::string(slot) + "\r\nThe file " + file.name + " could not be made: " +
                           IMAGE_FAULT[size_t(fault)] + where + ".";
  MessageBox(p.Widget->hMainWnd, text.c_str(), texts.errTitle, MB_ICONERROR);
  return false;
}

void WriterRun::status(const char *word, const std::string &detail) {
  SendMessage(p.Widget->hStatusBar, SB_SETTEXT, 0, reinterpret_cast<LPARAM>(word));
  SendMessage(p.Widget->hStatusBar, SB_SETTEXT, 1, reinterpret_cast<LPARAM>(detail.c_str()));
}

void WriterRun::progress(int percent) {
  if (percent == shownProgress) return;
  shownProgress = percent;
  SendMessage(p.Widget->hProgGen, PBM_SETPOS, WPARAM(percent), 0);
}

void WriterRun::grey() { ghostWidget4Job(p.Widget, p.catParam->count, p.favParam->count); }

void WriterRun::restore() {
  restored = true;
  showWidget4Job(p.Widget, p.catParam->count, p.favParam->count, true, p.cfgParam->exportTXT);
}

bool WriterRun::show(const Verdict &v, Notice::When when) { return show(v, &when); }

bool WriterRun::showAll(const Verdict &v) { return show(v, nullptr); }

bool WriterRun::show(const Verdict &v, const Notice::When *when) {
  for (const Verdict::Message &m : v.messages()) {
    if (m.refusal) {
      refuse(m.notice.text.c_str());
      continue;
    }
    if (when && m.notice.when != *when) continue;
    if (m.notice.status != Notice::NO_STATUS)
      status(m.notice.status == Notice::STATUS_ERROR ? texts.errTitle : texts.warnTitle, m.notice.text);
    MessageBox(p.Widget->hMainWnd, m.notice.text.c_str(), texts.warnTitle, m.notice.icon);
  }
  return !v.refused();
}

bool fitsFramePath(const std::string &path) { return path.size() < MAX_PATH; }
