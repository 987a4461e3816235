// A message composed printf-style, for the refusals of the ALi writers.
#pragma once
#include <string>

std::string aliText(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
