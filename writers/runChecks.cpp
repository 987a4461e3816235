// The checks before anything is written: the limits, the DVB-T rules and the writer's own.
#include "core/codes.h"
#include "writers/writerRun.h"

namespace {

// The count a limit tests, paired with the language text its refusal shows.
struct CountedSlot {
  long long count;
  const char *slot;
};

// Some counts come from the report and some from the record counts of the tables. For example,
// CHANNELS adds tv, tvFake and radio after widening to long long, so the sum cannot overflow int.
// A value the switch does not handle yields count 0 with appError.
CountedSlot counted(const ListView &list, Counted what) {
  const T_Report &r = list.report();
  const ListView::TableCounts records = list.tableCounts();
  const LangStruct &l = list.lang();
  switch (what) {
    case SATELLITES: return {records.satellites, l.tooManySat};
    case FAKE_SATELLITES: return {r.satFake, l.tooManySat};
    case TRANSPONDERS: return {r.tp, l.tooManyTp};
    case TP_RECORDS: return {records.transponders, l.tooManyTp};
    case CHANNELS: return {(long long)r.tv + r.tvFake + r.radio, l.tooManyCh};
    case CH_RECORDS: return {records.channels, l.tooManyCh};
    case TV_CHANNELS: return {(long long)r.tv + r.tvFake, l.tooManyTv};
    case RADIO_CHANNELS: return {r.radio, l.tooManyRadio};
    case FAVOURITE_GROUPS: return {r.favGrp, l.tooManyFavGrp};
    case FAV_RECORDS: return {records.favouriteGroups, l.tooManyFavGrp};
  }
  return {0, l.appError};
}

// The refusal text of a rule for the list, or null when it passes.
const char *dttRefusal(DttRule rule, int zones, int listType, const LangStruct &l) {
  // Rule A refuses one or more zones with dttListTypeErr when the list type is bouquets or
  // favourites as satellites, and two or more zones with appError. For example, one zone with
  // LIST_BOU_AS_CH passes rule A. Rule B refuses only at two or more zones, and rule C at any
  // zone.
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

bool applyDttRule(WriterRun &run, const ListView &list) {
  const char *refusal = dttRefusal(run.form.dtt, list.zoneCount(), list.listType(), run.texts);
  // True when the rule passes; otherwise the result of run.refuse.
  return !refusal || run.refuse(refusal);
}

bool runChecks(WriterRun &run, const ListView &list) {
  Verdict limits;
  // Limits are tested in form order, and the first that fails ends the checks through showAll.
  // UNLESS_FAV_AS_SAT limits are skipped for LIST_FAV_AS_SAT.
  for (const Limit &limit : run.form.limits) {
    if (limit.when == Limit::UNLESS_FAV_AS_SAT && list.listType() == LIST_FAV_AS_SAT) continue;
    const CountedSlot c = counted(list, limit.count);
    if (!limits.limit(c.count, limit.max, c.slot)) return run.showAll(limits);
  }
  // With DTT_WHILE_BUILDING, runWriter applies the rule later, just before the build.
  if (run.form.dttWhen == DTT_WITH_CHECKS && !applyDttRule(run, list)) return false;
  if (!run.form.checks) return true;
  Verdict own;
  // The return value of the writer's checks is not read here; the Verdict it filled decides
  // through showAll.
  run.form.checks(list, own);
  return run.showAll(own);
}
