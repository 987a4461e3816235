// The Enigma writer job: DVB-T rule A, the time-stamped list folder, the transponder id repair,
// the files of the folder, the report, the success box and the hand-over to the FTP page.
#include "writers/text/writeEnigma.h"

#include <cstdio>

#include "writers/text/enigmaFiles.h"
#include "writers/writerJob.h"

namespace {

constexpr int TV_PRECLEAN = 300, RADIO_PRECLEAN = 150;  // userbouquet numbers an earlier run may have left
constexpr int CHANNEL_WARNING = 10000;

// Names an earlier run's folder may hold, handed to chooseListFolder: the fixed files, "bouquets"
// only for forms that write it, the report, then userbouquet numbers 0 to 299 for TV and 0 to 149
// for radio.
std::vector<std::string> precleanNames(const T_WriterJob &job, const T_EnigmaForm &form) {
  std::vector<std::string> names = {form.parentalName, form.serviceDbName, "satellites.xml", "terrestrial.xml",
                                    form.tvIndexName,  form.radioIndexName};
  if (form.bouquetDb) names.push_back("bouquets");
  names.push_back(std::string(job.p->cfgParam->appName) + ".log");
  char name[40];
  for (int k = 0; k < TV_PRECLEAN; k++) {
    snprintf(name, sizeof name, "userbouquet.dbe%02d.tv", k);
    names.push_back(name);
  }
  for (int k = 0; k < RADIO_PRECLEAN; k++) {
    snprintf(name, sizeof name, "userbouquet.dbe%02d.radio", k);
    names.push_back(name);
  }
  return names;
}

// Writes each finished file into the list folder.
class FolderSink : public EnigmaSink {
public:
  explicit FolderSink(T_WriterJob &job) : job_(job) {}
  // Joins the job's list folder and the file name into job.path, which writeOutFile then shows in
  // its status.
  bool put(const char *name, const OutBuf &content, bool announced) override {
    snprintf(job_.path, sizeof job_.path, "%s/%s", job_.folder, name);
    return writeOutFile(job_, job_.path, content, announced);
  }
  void progress(int percent) override { setProgress(job_, percent); }

private:
  T_WriterJob &job_;
};

}  // namespace

// contentSwitch is a pointer to member: p.cfgParam->*contentSwitch reads the chosen field of the
// configuration. Returns 1 as soon as a step fails, and 0 after the hand-over.
int writeEnigma(void *fnData, const T_EnigmaForm &form, int T_cfgStruct::*contentSwitch) {
  T_WriterJob job;
  startWriterJob(job, fnData);
  T_FnPARAM &p = *job.p;

  int zoneKey = 0;
  if (!checkDttRule(job, DTT_RULE_A, zoneKey)) return 1;
  if (!chooseListFolder(job, form.folderPrefix, precleanNames(job, form))) return 1;
  setProgress(job, 0);

  // The repair changes the shared tpDB before the list is prepared from it.
  repairTransponderIds(*p.tpDB);
  T_EnigmaList list;
  prepareEnigmaList(list, p, form, job.stamp, zoneKey);

  FolderSink sink(job);
  if (!buildEnigmaFolder(list, p.cfgParam->*contentSwitch, sink)) return 1;

  if (!writeListReport(job, folderReportPath(job).c_str(), job.folder)) return 1;
  setProgress(job, 100);

  // TV, fake TV and radio channels count together, only for forms with warn10000; e.g. 9000 TV
  // plus 1500 radio gives 10500, over 10000.
  if (form.warn10000 && p.Report->tv + p.Report->tvFake + p.Report->radio > CHANNEL_WARNING)
    warnJob(job, job.lang->over10000Ch);

  // note stays empty unless something was skipped; finishJob then gets nullptr rather than an
  // empty text.
  char note[160] = "";
  if (list.skippedCh || list.skippedFav)
    snprintf(note, sizeof note,
             "%d channels and %d favourite entries were left out: their transponder or satellite is "
             "missing from the list.",
             list.skippedCh, list.skippedFav);
  finishJob(job, note[0] ? note : nullptr);
  // The folder is handed over only after every file and the report were written.
  handOverFolder(job);
  return 0;
}
