/*
 * Keeps the steps in a list and inserts each new one at addAt_. addAt_ is the end, except while a
 * barrier runs, when it points just after that barrier so the barrier's steps come next. run walks
 * the list once and stops at the first failed step. After each query's result is in, it sends the
 * next statement ahead before handing over the rows.
 */
#include "download/statementRun.h"

#include <utility>

void StatementRun::query(Statement statement, const char *prefix, Rows rows) {
  steps_.insert(addAt_, Step{QUERY, std::move(statement), prefix, std::move(rows), {}, {}});
}

void StatementRun::then(std::function<void()> work) {
  steps_.insert(addAt_, Step{THEN, {}, nullptr, {}, std::move(work), {}});
}

void StatementRun::barrier(std::function<bool()> work) {
  steps_.insert(addAt_, Step{BARRIER, {}, nullptr, {}, {}, std::move(work)});
}

const StatementRun::Step *StatementRun::statementAhead(Steps::const_iterator from) const {
  while (from != steps_.end() && from->kind == THEN) ++from;
  return from != steps_.end() && (from->kind == QUERY || from->kind == ROUND_TRIP) ? &*from : nullptr;
}

bool StatementRun::run(DbSession &s) {
  // The round trip's statement is made for this run: the one sent ahead is the one checked.
  const RoundTrip trip;
  if (!trip.drawn()) {
    // Without it nothing the run reads could be concluded from: nothing is sent.
    steps_.clear();
    addAt_ = steps_.end();
    return dbNothingMore(s, trip, true);
  }
  // The round trip is appended only now, so steps that barriers add during the run still land
  // before it.
  steps_.push_back(Step{ROUND_TRIP, trip.statement(), nullptr, {}, {}, {}});
  bool whole = true;
  for (auto step = steps_.begin(); whole && step != steps_.end(); ++step) {
    switch (step->kind) {
      case THEN:
        step->work();
        break;
      case BARRIER:
        // List iterators stay valid across insertion, so the loop goes on to whatever the barrier
        // inserted.
        addAt_ = std::next(step);
        whole = step->barrier();
        addAt_ = steps_.end();
        break;
      case QUERY: {
        DbResult result;
        whole = dbQuery(s, step->statement, step->prefix, result);
        if (!whole) break;
        // Sent before the rows are handled, so the server works on the next statement while the
        // job works on these rows.
        if (const Step *next = statementAhead(std::next(step))) s.ahead.send(s.conn, next->statement);
        step->rows(result);
        break;
      }
      case ROUND_TRIP:
        whole = dbNothingMore(s, trip, true);
        break;
    }
  }
  steps_.clear();
  addAt_ = steps_.end();
  return whole;
}
