/*
 * Keeps the session time limits; setTelnetLimits replaces them whole.
 */
#include "transfer/TelnetLimits.h"

namespace {
TelnetLimits limits{30000, 30000, 120000, 500};
} // namespace

const TelnetLimits &telnetLimits() { return limits; }

void setTelnetLimits(const TelnetLimits &given) { limits = given; }
