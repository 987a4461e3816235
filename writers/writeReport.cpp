#include "core/LogWriter.h"
#include "writers/writerRun.h"

bool writeReport(WriterRun &run) {
  if (run.p.cfgParam->logFile != 1 || std::holds_alternative<FixedFiles>(run.form.destination)) return true;
  std::string report, list;
  if (const Folder *folder = std::get_if<Folder>(&run.form.destination)) {
    list = run.folder;
    report = run.folder + (folder->reportAbove ? "/../" : "/") + run.p.cfgParam->appName + ".log";
  } else {
    list = report = run.path;
    if (report.size() >= 3) report.replace(report.size() - 3, 3, "log");
  }
  if (!fitsFramePath(report)) return run.fail(run.texts.fileOpenErr);
  if (LogWriter(&run.p, report.c_str(), list.c_str()) == LOG_WRITTEN) return true;
  // LogWriter has shown why and restored the inputs.
  run.restoredElsewhere();
  return false;
}
