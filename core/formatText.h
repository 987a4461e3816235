// A text composed printf-style, for messages and report lines; a format may come from the
// language table.
#pragma once
#include <string>

std::string formatText(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
