/*
 * Writes the run's report, named after the application with ".log", and returns an empty text on
 * success or when no report is due, otherwise the failure text to show.
 */
#include "core/LogWriter.h"
#include "core/formatText.h"
#include "core/shownPath.h"
#include "writers/writerRun.h"

namespace {

struct ReportPlace {
  std::string actual, shown;  // a folder writer's report inside its folder goes to the temporary one
  std::string list;           // the list it reports on, which it must never replace
};

ReportPlace placeOf(const WriterRun &run) {
  const std::string name = std::string(run.p.cfgParam->appName) + ".log";
  if (const Folder *folder = std::get_if<Folder>(&run.form.destination)) {
    if (folder->reportAbove) {
      // Keeps everything up to the list folder's last slash, so the report sits beside the list
      // folder; e.g. "/a/b/list" gives "/a/b/" plus the report name.
      const std::string above = run.folder.substr(0, run.folder.rfind('/') + 1) + name;
      return {above, above, run.workFolder};
    }
    return {run.workFolder + "/" + name, run.folder + "/" + name, run.workFolder};
  }
  std::string report = run.path;
  // A single file's report replaces its last three characters with "log".
  if (report.size() >= 3) report.replace(report.size() - 3, 3, "log");
  return {report, report, run.path};
}

}  // namespace

std::string writeReport(WriterRun &run) {
  // Fixed-files writers, and any run whose logFile is not 1, get no report.
  if (run.p.cfgParam->logFile != 1 || std::holds_alternative<FixedFiles>(run.form.destination)) return "";
  const ReportPlace place = placeOf(run);
  // A shown path that does not fit skips LogWriter and yields the failure text.
  const bool written =
      fitsFramePath(place.shown) && LogWriter(&run.p, place.actual.c_str(), place.list.c_str()) == LOG_WRITTEN;
  return written ? "" : formatText(run.texts.reportNotWritten, shownPath(place.shown).c_str());
}
