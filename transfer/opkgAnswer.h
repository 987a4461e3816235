// What a receiver answers to the plug-in's installation: opkg's exit status, which the command
// line has the shell report on a line of its own, and opkg's error lines.
#pragma once
#include "core/loggedText.h"

#include <string>

// Follows opkg in the command line: has the shell report opkg's exit status.
extern const char *const OPKG_STATUS_REPORT;

// Why ANSWERS (what the receiver sent while the installation ran) tell that the plug-in was not
// installed, with opkg's error lines, told in LANG and in English; empty when opkg reported
// success and no error.
LoggedText opkgFailure(const std::string &answers, const LangStruct &lang = langEnglish);
