/*
 * Checks the job's satellite list against a DTT rule by counting its DTT entries, and refuses the
 * job through failJob when the rule fails.
 */
#include "core/codes.h"
#include "writers/writerJob.h"

bool checkDttRule(T_WriterJob &job, DttRule rule, int &zoneKey) {
  const T_dbSat &satDB = *job.p->satDB;
  int zones = 0;
  zoneKey = 0;
  // Entries run from 1 to count; zoneKey ends as the last DTT entry's key, or 0 when there is
  // none.
  for (int s = 1; s <= satDB.count; s++)
    if (satDB.item[s].type == SATTYPE_DTT) {
      zones++;
      zoneKey = satDB.item[s].satKey;
    }
  const int list = job.p->cfgParam->list;
  const char *refusal = nullptr;
  switch (rule) {
    case DTT_RULE_A:
      // The list-type error takes precedence over the two-zone error.
      if (zones >= 1 && (list == LIST_BOU_AS_SAT || list == LIST_FAV_AS_SAT))
        refusal = job.lang->dttListTypeErr;
      else if (zones >= 2)
        refusal = job.lang->appError;
      break;
    case DTT_RULE_B:
      if (zones >= 2) refusal = job.lang->appError;
      break;
    case DTT_RULE_C:
      if (zones >= 1) refusal = job.lang->dttFormatErr;
      break;
  }
  if (!refusal) return true;
  failJob(job, refusal);
  return false;
}
