// The writer job frame: what every list writer of the text and binary formats does around its
// own files. A writer states its limits, its DVB-T rule, its destination and names and builds its
// files; the frame greys and restores the inputs, shows the checks' messages, asks for the
// destination, writes each file, reports progress, writes the report, announces the result and
// hands a list folder to the FTP page.
//
// Every function that ends the job (its name starts with fail or finish, or it returns false
// after a refusal) has already restored the inputs; the writer just returns 1 (or 0).
#pragma once
#include <ctime>
#include <string>
#include <vector>

#include "core/fnParam.h"
#include "core/lang.h"
#include "writers/outBuf.h"

struct T_WriterJob {
  T_FnPARAM *p;
  const LangStruct *lang;
  struct tm stamp;        // taken once, first thing: every name and closing line is printed from it
  char folder[MAX_PATH];  // the list folder of a folder writer
  char path[MAX_PATH];    // the file being written, or the file of a file writer
};

// Takes the time stamp and greys the inputs (writers that check limits first call
// stampWriterJob, their checks, then greyWriterJob).
void stampWriterJob(T_WriterJob &job, void *fnData);
void greyWriterJob(T_WriterJob &job);
void startWriterJob(T_WriterJob &job, void *fnData);

void setStatus(T_WriterJob &job, const char *word, const char *detail);
void setProgress(T_WriterJob &job, int percent);
void restoreInputs(T_WriterJob &job);

// Refusal with a box: status errTitle / text, error box, inputs restored. Returns 1.
int failJob(T_WriterJob &job, const char *text);
// Failure shown in the status bar only (errTitle / detail), inputs restored. Returns 1.
int failStatus(T_WriterJob &job, const char *detail);

// count over max refuses with "<slot text> (<max> max)". True when the count passes.
bool checkLimit(T_WriterJob &job, int count, int max, const char *slotText);
// A warning box; the job goes on.
void warnJob(T_WriterJob &job, const char *text);

enum DttRule { DTT_RULE_A, DTT_RULE_B, DTT_RULE_C };
// Applies the rule to satDB. On a pass sets zoneKey to the satKey of the (last) DVB-T zone, 0
// when the list has none, and returns true; a refusal has been shown.
bool checkDttRule(T_WriterJob &job, DttRule rule, int &zoneKey);

// Folder destination: the folder dialog, then the list folder "<chosen>/<prefix>_<date>_<time>"
// in job.folder. When that folder is left from a run within the same second, the names in
// precleanNames are deleted from it first. False when cancelled or the folder cannot be made.
bool chooseListFolder(T_WriterJob &job, const char *prefix, const std::vector<std::string> &precleanNames);

// File destination: the Save dialog preset with defaultName, for files with extension ext (no
// dot). Sets job.path; false when cancelled (shown as errTitle / fileOpenErr).
bool chooseSaveFile(T_WriterJob &job, const char *ext, const char *defaultName);

// Writes content to path (the "Writing" word first when announced, "Written" after). A buffer
// that could not grow, a file that cannot be created or written: the failure is shown and false
// returned. A file writer passes progressLength (the file's length, or what its format divides
// by) to move the progress bar by 100 / progressLength per byte, posted every 100 bytes.
bool writeOutFile(T_WriterJob &job, const char *path, const OutBuf &content, bool announced,
                  size_t progressLength = 0);

// The report beside the list (listPath: the list folder or file) when the report option is on;
// false when it could not be written.
bool writeListReport(T_WriterJob &job, const char *reportPath, const char *listPath);
std::string folderReportPath(const T_WriterJob &job);
std::string fileReportPath(const T_WriterJob &job);

// Success: progress 100, the box (fileWrittenOk followed by note, if any), status, inputs
// restored. Returns 0.
int finishJob(T_WriterJob &job, const char *note = nullptr);

// Shows the list folder on the FTP page, ready for "PC => STB".
void handOverFolder(T_WriterJob &job);
