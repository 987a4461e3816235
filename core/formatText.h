// A text composed printf-style (up to 511 characters), for messages and report lines.
#pragma once
#include <string>

std::string formatText(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
