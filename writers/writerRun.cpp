#include "writers/writerRun.h"

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "core/formatText.h"
#include "core/lang.h"
#include "core/shownPath.h"
#include "core/widget.h"
#include "platform/threadCalls.h"

namespace {

// What went wrong in a file's bytes at a place; memory that ran out has a text of its own.
const char *faultText(const LangStruct &l, ImageFault fault) {
  switch (fault) {
    case ImageFault::PAST_END: return l.faultPastEnd;
    case ImageFault::TOO_WIDE: return l.faultTooBig;
    case ImageFault::BACKWARDS: return l.faultOverlap;
    case ImageFault::OPEN_FIELD: return l.faultUnset;
    case ImageFault::NONE:
    case ImageFault::NO_MEMORY: break;
  }
  return l.appError;
}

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
  // The job ends once the window shows all it was handed.
  platform::runOnOwner(p.Widget->hMainWnd, [] { return LRESULT(0); });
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
  return failWrite(path, std::generic_category().message(err) + ".");
}

bool WriterRun::failWrite(const std::string &path, const std::string &why) {
  status(texts.errTitle, texts.fileOpenErr);
  const std::string text = std::string(texts.fileSaveErr) + "\r\n" + shownPath(path) + "\r\n" + why;
  MessageBox(p.Widget->hMainWnd, text.c_str(), texts.errTitle, MB_ICONERROR);
  return false;
}

bool WriterRun::failImage(const FileSet::Item &file) {
  const ImageFault fault = file.bytes.fault();
  const char *slot = fault == ImageFault::NO_MEMORY ? texts.memAllocErr : texts.appError;
  status(texts.errTitle, slot);
  const std::string what = fault == ImageFault::NO_MEMORY
                               ? formatText(texts.fileNotMadeMemory, file.name.c_str())
                               : formatText(texts.fileNotMadeAt, file.name.c_str(), faultText(texts, fault),
                                            file.bytes.faultAt());
  const std::string text = std::string(slot) + "\r\n" + what;
  MessageBox(p.Widget->hMainWnd, text.c_str(), texts.errTitle, MB_ICONERROR);
  return false;
}

// The status and the bar are handed to the window's thread without waiting for it: a round trip
// to it costs more than writing a small file. It applies them in order, before any box or dialog
// the job asks for later, and the job ends only once they stand.
void WriterRun::status(const char *word, const std::string &detail) {
  const HWND bar = p.Widget->hStatusBar;
  platform::postToOwner(bar, [bar, word = std::string(word), detail] {
    SendMessage(bar, SB_SETTEXT, 0, reinterpret_cast<LPARAM>(word.c_str()));
    SendMessage(bar, SB_SETTEXT, 1, reinterpret_cast<LPARAM>(detail.c_str()));
  });
}

void WriterRun::progress(int percent) {
  if (percent == shownProgress) return;
  shownProgress = percent;
  const HWND bar = p.Widget->hProgGen;
  platform::postToOwner(bar, [bar, percent] { SendMessage(bar, PBM_SETPOS, WPARAM(percent), 0); });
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
