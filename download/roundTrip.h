// The round trip that shows a connection holds nothing more before a job concludes from what came
// on it (dbNothingMore): a SELECT of a number drawn for that one round trip, answered by a result
// of one row that holds the number. Nothing but the server's reply to that very statement holds
// it: what is left of a reply cut short, another statement's reply, a stray OK or the server's
// error numbered as the answer would be are no answer, however they are numbered.
#pragma once
#include <string>

#include "download/statement.h"

// What every round trip's statement starts with, and no list statement does; the number follows.
constexpr const char *ROUND_TRIP_PREFIX = "SELECT /* nothing more */ ";

class RoundTrip {
 public:
  // Draws the number from the system's random source.
  RoundTrip();

  // False when the source gave no number; error() then holds its errno, and there is no
  // statement to send.
  bool drawn() const { return error_ == 0; }
  int error() const { return error_; }
  const Statement &statement() const { return statement_; }
  // Whether VALUE, the one value of the one row a reply brought, is the number, as text.
  bool answeredBy(const char *value) const;

 private:
  std::string number_;
  Statement statement_;
  int error_ = 0;
};
