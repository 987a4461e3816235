// The checks before anything is written: the limits, the DVB-T rules and the writer's own.
#include "core/codes.h"
#include "writers/writerRun.h"

namespace {

struct CountedSlot {
  long long count;
  const char *slot;
};

CountedSlot counted(const T_FnPARAM &p, const LangStruct &l, Counted what) {
  const T_Report &r = *p.Report;
  switch (what) {
    case SATELLITES: return {p.satDB->count, l.tooManySat};
    case FAKE_SATELLITES: return {r.satFake, l.tooManySat};
    case TRANSPONDERS: return {r.tp, l.tooManyTp};
    case TP_RECORDS: return {p.tpDB->count, l.tooManyTp};
    case CHANNELS: return {(long long)r.tv + r.tvFake + r.radio, l.tooManyCh};
    case CH_RECORDS: return {p.chDB->count, l.tooManyCh};
    case TV_CHANNELS: return {(long long)r.tv + r.tvFake, l.tooManyTv};
    case RADIO_CHANNELS: return {r.radio, l.tooManyRadio};
    case FAVOURITE_GROUPS: return {r.favGrp, l.tooManyFavGrp};
    case FAV_RECORDS: return {p.favDB->count, l.tooManyFavGrp};
  }
  return {0, l.appError};
}

// The refusal text of a rule for the list, or null when it passes.
const char *dttRefusal(DttRule rule, int zones, int listType, const LangStruct &l) {
  switch (rule) {
    case DTT_NONE: return nullptr;
    case DTT_RULE_A:
      if (zones >= 1 && (listType == LIST_BOU_AS_SAT || listType == LIST_FAV_AS_SAT)) return l.dttListTypeErr;
      return zones >= 2 ? l.appError : nullptr;
    case DTT_RULE_B: return zones >= 2 ? l.appError : nullptr;
    case DTT_RULE_C: return zones >= 1 ? l.dttFormatErr : nullptr;
  }
  return nullptr;
}

}  // namespace

bool applyDttRule(WriterRun &run) {
  const T_dbSat &satDB = *run.p.satDB;
  int zones = 0;
  for (int s = 1; s <= recordsOf(satDB); s++)
    if (satDB.item[s].type == SATTYPE_DTT) zones++;
  const char *refusal = dttRefusal(run.form.dtt, zones, run.p.cfgParam->list, run.texts);
  return !refusal || run.refuse(refusal);
}

bool runChecks(WriterRun &run) {
  Verdict limits;
  for (const Limit &limit : run.form.limits) {
    if (limit.when == Limit::UNLESS_FAV_AS_SAT && run.p.cfgParam->list == LIST_FAV_AS_SAT) continue;
    const CountedSlot c = counted(run.p, run.texts, limit.count);
    if (!limits.limit(c.count, limit.max, c.slot)) return run.showAll(limits);
  }
  if (run.form.dttWhen == DTT_WITH_CHECKS && !applyDttRule(run)) return false;
  if (!run.form.checks) return true;
  Verdict own;
  run.form.checks(run.p, run.texts, own);
  return run.showAll(own);
}
