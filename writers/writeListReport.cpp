/*
 * Writes the job's report when logFile is 1, and derives its path inside a list folder or beside a
 * single file.
 */
#include "core/LogWriter.h"
#include "writers/writerJob.h"

bool writeListReport(T_WriterJob &job, const char *reportPath, const char *listPath) {
  if (job.p->cfgParam->logFile != 1) return true;
  // LogWriter shows its own failure and restores the inputs.
  return LogWriter(job.p, reportPath, listPath) == LOG_WRITTEN;
}

std::string folderReportPath(const T_WriterJob &job) {
  return std::string(job.folder) + "/" + job.p->cfgParam->appName + ".log";
}

std::string fileReportPath(const T_WriterJob &job) {
  std::string path = job.path;
  // Swaps the last three characters for "log", e.g. "list.xml" becomes "list.log"; a shorter path
  // stays as it is.
  if (path.size() >= 3) path.replace(path.size() - 3, 3, "log");
  return path;
}
