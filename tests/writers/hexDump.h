// The canonical hex dump of `hexdump -C`, line for line: the golden files of the binary formats
// are kept in this form, so that a change reads as a diff and `hexdump -C file` reproduces one.
#pragma once
#include <string>

std::string hexDump(const std::string &bytes);
