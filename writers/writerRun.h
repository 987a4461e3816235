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
  // Restores the inputs unless the job did already: every exit does. Returns once the window
  // shows every status and bar point the job handed it.
  ~WriterRun();
  WriterRun(const WriterRun &) = delete;
  WriterRun &operator=(const WriterRun &) = delete;

  T_FnPARAM &params() override { return p; }
  const LangStruct &lang() override { return texts; }
  bool openInput(const char *ext, const char *title, InputSize size) override;
  bool refuse(const char *text) override;

  // Status errTitle / detail, no box. false.
  bool fail(const char *detail);
  // A file or folder that could not be written: status errTitle / fileOpenErr and an error box
  // naming path and the system's reason err (an errno value). false.
  bool failWrite(const std::string &path, int err);
  // The same with the box's last line WHY in place of the system's reason.
  bool failWrite(const std::string &path, const std::string &why);
  // A file whose bytes could not be made: status errTitle / memAllocErr when memory ran out,
  // appError for a layout the list broke, and an error box naming the file and what failed.
  // false.
  bool failImage(const FileSet::Item &file);
  // The status bar's two parts, handed to the window without waiting (see writerRun.cpp).
  void status(const char *word, const std::string &detail);
  // The generate bar, moved only when the percentage changes; handed over the same way.
  void progress(int percent);
  void grey();
  void restore();
  // Shows the refusals and the notices of one moment in order; false when one was a refusal.
  bool show(const Verdict &v, Notice::When when);
  // The same for every notice, whatever its moment (the checks: they come as they are found).
  bool showAll(const Verdict &v);

  const WriterForm &form;
  T_FnPARAM &p;
  const LangStruct &texts;
  time_t stampTime;  // the moment of the time stamp
  struct tm stamp;   // the same in local time, which names are printed from
  // The list folder of a folder writer, as it is shown and handed over once complete; until then
  // the files go to workFolder beside it, which the run removes on every way out but success.
  std::string folder;
  std::string stampedFolder;  // its name from the stamp; folder differs when a folder of that name stays
  std::string workFolder;
  std::string path;  // the chosen file of a file writer
  std::vector<unsigned char> input;
  std::string inputPath;  // the file openInput read
  double barCarried = 0;  // what the files written so far carried of the bar by their shares

private:
  bool show(const Verdict &v, const Notice::When *when);
  int shownProgress = -1;
  bool restored = false;
};

// Where the job's time stamp comes from: the wall clock, or in a test a clock of its own.
extern time_t (*writerClock)();

// Paths the frame keeps in buffers of MAX_PATH characters: a longer one would be cut.
bool fitsFramePath(const std::string &path);

// The limits, a DVB-T rule given with them and the checks hook, on the list view; false after a
// refusal.
bool runChecks(WriterRun &run, const ListView &list);
// The form's DVB-T rule on the list view's zones; false after a refusal.
bool applyDttRule(WriterRun &run, const ListView &list);
// The folder dialog, then the temporary folder beside the list folder that the files go to.
bool chooseListFolder(WriterRun &run, const Folder &folder);
// The list folder's name: the stamped one, unless something else of that name stands there that
// is not this program's folder of a moment ago; then the first free name beside it.
bool nameListFolder(WriterRun &run);
// Makes that temporary folder, run.workFolder; false after a failure (shown).
bool makeWorkFolder(WriterRun &run);
// Puts the complete temporary folder in the list folder's place. The list folder this program
// made a few seconds ago (a run within the same second) is moved aside first and removed once the
// new one stands; when the new one cannot be put in place the earlier one stays as it was. Any
// other folder of the name stays, and the list takes a free name beside it. false after a
// failure (shown).
bool completeListFolder(WriterRun &run);
bool chooseSaveFile(WriterRun &run, const SaveFile &save);
// The file dialogs' filter of one extension.
std::string fileFilter(const char *ext);
// Refuses (appError) a build whose names the form does not list, or a file writer's build that is
// not one file.
bool namesFitForm(WriterRun &run, const FileSet &files);
// Every name the form lists, numbered ones spelled out.
std::vector<std::string> formFileNames(const WriterForm &form);
bool writeFileSet(WriterRun &run, const FileSet &files);
// The report when the option is on. One that cannot be written (LogWriter shows why) leaves the
// list written: the line for the success box that says so, empty otherwise.
std::string writeReport(WriterRun &run);
void handOverFolder(WriterRun &run);
