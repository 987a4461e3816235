// The state of one writer job while the runner takes it through its steps, and the steps
// themselves, one file each. Inside the runner only; writers see WriterSteps.
#pragma once
#include <ctime>
#include <string>
#include <vector>

#include "writers/writerForm.h"

class WriterRun : public WriterSteps {
public:
  WriterRun(const WriterForm &form, void *fnData);
  // Restores the inputs unless the job did already: every exit does.
  ~WriterRun();
  WriterRun(const WriterRun &) = delete;
  WriterRun &operator=(const WriterRun &) = delete;

  T_FnPARAM &params() override { return p; }
  const LangStruct &lang() override { return texts; }
  bool openInput(const char *ext, const char *title, InputSize size) override;
  bool refuse(const char *text) override;

  // Status errTitle / detail, no box. false.
  bool fail(const char *detail);
  void status(const char *word, const std::string &detail);
  // The generate bar, moved only when the percentage changes.
  void progress(int percent);
  void grey();
  void restore();
  // LogWriter restored the inputs on its failure.
  void restoredElsewhere() { restored = true; }
  // Shows the refusals and the notices of one moment in order; false when one was a refusal.
  bool show(const Verdict &v, Notice::When when);
  // The same for every notice, whatever its moment (the checks: they come as they are found).
  bool showAll(const Verdict &v);

  const WriterForm &form;
  T_FnPARAM &p;
  const LangStruct &texts;
  struct tm stamp;
  std::string folder;  // the list folder of a folder writer
  std::string path;    // the chosen file of a file writer
  std::vector<unsigned char> input;
  std::string inputPath;  // the file openInput read
  double barCarried = 0;  // what the files written so far carried of the bar by their shares

private:
  bool show(const Verdict &v, const Notice::When *when);
  int shownProgress = -1;
  bool restored = false;
};

// Paths the frame keeps in buffers of MAX_PATH characters: a longer one would be cut.
bool fitsFramePath(const std::string &path);

// The limits, a DVB-T rule given with them and the checks hook; false after a refusal.
bool runChecks(WriterRun &run);
// The form's DVB-T rule; false after a refusal.
bool applyDttRule(WriterRun &run);
bool chooseListFolder(WriterRun &run, const Folder &folder);
bool chooseSaveFile(WriterRun &run, const SaveFile &save);
// The file dialogs' filter of one extension.
std::string fileFilter(const char *ext);
// Refuses (appError) a build whose names the form does not list, or a file writer's build that is
// not one file.
bool namesFitForm(WriterRun &run, const FileSet &files);
// Every name the form lists, numbered ones spelled out: what the pre-clean deletes.
std::vector<std::string> formFileNames(const WriterForm &form);
bool writeFileSet(WriterRun &run, const FileSet &files);
// The report when the option is on; false when it could not be written (already shown).
bool writeReport(WriterRun &run);
void handOverFolder(WriterRun &run);
