// The statements of a download and the job's work between them, run in their order on the
// session's one connection, from the job's thread. A statement goes to the server as soon as the
// reply of the one before it has been read whole, and the job puts those rows into its tables
// meanwhile: the server works on the next statement while the job works on the last one's rows,
// where one waited for the other before. Nothing is sent before it is known that the job sends it:
// not past a step that may end the job, nor past one that makes the statements after it. The last
// statement of every run is the round trip that shows the connection held nothing more
// (dbNothingMore), drawn for the run (roundTrip.h): a job concludes nothing from replies that may
// have gone to the wrong statements.
#pragma once
#include <functional>
#include <list>
#include <string>

#include "download/dbServer.h"

class StatementRun {
 public:
  StatementRun() = default;
  StatementRun(const StatementRun &) = delete;
  StatementRun &operator=(const StatementRun &) = delete;

  using Rows = std::function<void(DbResult &)>;

  // A statement, PREFIX as dbQuery takes it; its whole result goes to ROWS, which cannot end the
  // job.
  void query(Statement statement, const char *prefix, Rows rows);
  // Work that cannot end the job and makes no statement: a status, a label, a count. A statement
  // after it may be sent before it runs.
  void then(std::function<void()> work);
  // Work that may end the job (false, once it has shown why), or that adds the steps that follow
  // it (only a barrier may add steps while the run runs): nothing after it is sent before it has
  // run.
  void barrier(std::function<bool()> work);

  // Runs the steps in their order, then the round trip, and forgets them; false after a failure
  // was shown, with nothing sent after the failed step.
  bool run(DbSession &s);

 private:
  enum Kind { QUERY, THEN, BARRIER, ROUND_TRIP };
  struct Step {
    Kind kind;
    Statement statement;
    const char *prefix;
    Rows rows;
    std::function<void()> work;
    std::function<bool()> barrier;
  };
  using Steps = std::list<Step>;

  // The step to send ahead once the reply of the step before FROM has been read: the first step
  // from FROM on past work that cannot end the job, when it sends a statement.
  const Step *statementAhead(Steps::const_iterator from) const;

  Steps steps_;
  // Where steps go: the end, or behind the barrier that runs.
  Steps::iterator addAt_ = steps_.end();
};
