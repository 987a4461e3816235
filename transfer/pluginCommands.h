// The receiver plug-in of Enigma2 receivers: its folder, the package that installs it and the
// command that installs it.
#pragma once
#include "core/loggedText.h"
#include "transfer/FtpJob.h"

#include <string>

// The plug-in's folder on the receiver, where its two configuration files go.
extern const char *const PLUGIN_FOLDER;

// Whether VERSION may stand in the package's name: 1 to 15 letters, digits and ".-_+~", so it
// can neither change the command line nor leave the package server's folder.
bool pluginVersionValid(const char *version);

// The opkg command line that installs the plug-in of VERSION from the package server of the
// settings. Empty, with the reason in WHY, when the server is not set, not a scheme and host, or
// too long for one command of the job's command list; the reason told in LANG and in English.
std::string pluginInstallCommand(const char *version, const LangStruct &lang, LoggedText &why);
