/*
 * Carries one writer job through its frame. stampWriterJob binds the function parameters and
 * language texts and takes the local time stamp once. greyWriterJob then disables the inputs.
 * Every ending path (failJob, failStatus, a refused checkLimit, finishJob) shows its message and
 * then restores the inputs.
 */
#include "writers/writerJob.h"

#include <cstdio>

#include "core/widget.h"

void stampWriterJob(T_WriterJob &job, void *fnData) {
  job.p = static_cast<T_FnPARAM *>(fnData);
  job.lang = job.p->MsgLang;
  time_t now = time(nullptr);
  localtime_r(&now, &job.stamp);
  job.folder[0] = job.path[0] = 0;
}

void greyWriterJob(T_WriterJob &job) {
  ghostWidget4Job(job.p->Widget, job.p->catParam->count, job.p->favParam->count);
}

void startWriterJob(T_WriterJob &job, void *fnData) {
  stampWriterJob(job, fnData);
  greyWriterJob(job);
}

void setStatus(T_WriterJob &job, const char *word, const char *detail) {
  SendMessage(job.p->Widget->hStatusBar, SB_SETTEXT, 0, reinterpret_cast<LPARAM>(word));
  SendMessage(job.p->Widget->hStatusBar, SB_SETTEXT, 1, reinterpret_cast<LPARAM>(detail));
}

void setProgress(T_WriterJob &job, int percent) {
  SendMessage(job.p->Widget->hProgGen, PBM_SETPOS, WPARAM(percent), 0);
}

void restoreInputs(T_WriterJob &job) {
  showWidget4Job(job.p->Widget, job.p->catParam->count, job.p->favParam->count, true, job.p->cfgParam->exportTXT);
}

// The status bar shows the error before the modal box appears, and the inputs come back only after
// the box is closed.
int failJob(T_WriterJob &job, const char *text) {
  setStatus(job, job.lang->errTitle, text);
  MessageBox(job.p->Widget->hMainWnd, text, job.lang->errTitle, MB_ICONERROR);
  restoreInputs(job);
  return 1;
}

int failStatus(T_WriterJob &job, const char *detail) {
  setStatus(job, job.lang->errTitle, detail);
  restoreInputs(job);
  return 1;
}

void warnJob(T_WriterJob &job, const char *text) {
  MessageBox(job.p->Widget->hMainWnd, text, job.lang->warnTitle, MB_ICONWARNING);
}

// A count of 300 with max 255 fails with "<slotText> (255 max)". A count equal to max passes.
bool checkLimit(T_WriterJob &job, int count, int max, const char *slotText) {
  if (count <= max) return true;
  char msg[512];
  snprintf(msg, sizeof msg, "%s (%d max)", slotText, max);
  failJob(job, msg);
  return false;
}

// With a note, the box shows fileWrittenOk, a CRLF and the note, while the status keeps only
// fileWrittenOk. Returns 0, where the failures return 1.
int finishJob(T_WriterJob &job, const char *note) {
  setProgress(job, 100);
  char msg[512];
  if (note)
    snprintf(msg, sizeof msg, "%s\r\n%s", job.lang->fileWrittenOk, note);
  else
    snprintf(msg, sizeof msg, "%s", job.lang->fileWrittenOk);
  MessageBox(job.p->Widget->hMainWnd, msg, job.lang->msgTitle, MB_ICONINFORMATION);
  setStatus(job, job.lang->msgTitle, job.lang->fileWrittenOk);
  restoreInputs(job);
  return 0;
}
