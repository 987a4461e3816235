#include "writers/writerRun.h"

#include "core/widget.h"

WriterRun::WriterRun(const WriterForm &form, void *fnData)
    : form(form), p(*static_cast<T_FnPARAM *>(fnData)), texts(*p.MsgLang) {
  time_t now = time(nullptr);
  localtime_r(&now, &stamp);
}

WriterRun::~WriterRun() {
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
