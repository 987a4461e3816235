// A file writer's build read back in tests: its one file's bytes, and a build that may refuse,
// with the messages it left for the runner.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/fileSet.h"

// The bytes of the build's one file (a test failure when there is not exactly one).
std::vector<uint8_t> listFileBytes(const FileSet &files);

// The build of the format's writer on the list tables as they stand, as buildFiles does, but
// without expecting it to succeed: whether it did in built.
FileSet buildAllowingRefusal(int format, bool &built);

// The form's own checks (WriterForm::checks) on the list tables as they stand; whether they
// passed in passed.
Verdict ownChecks(int format, bool &passed);

// The texts of the refusals, and of the notices, the build left.
std::vector<std::string> refusals(const Verdict &v);
std::vector<std::string> notices(const Verdict &v);
