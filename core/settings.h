// Settings of this installation that are not the user's list choices: the database server, the
// web addresses, timeouts, ports and the receivers' default logins. They live in "Settings.ini"
// (key=value lines) in the working folder; an environment variable OV_<KEY> overrides a key.
#pragma once
#include <string>

// The value of KEY, or FALLBACK when neither the environment nor the file holds it.
std::string setting(const char *key, const char *fallback = "");
int settingInt(const char *key, int fallback);
// Whether the value of KEY is longer than MAXCHARS characters; a line of the file too long to be
// read at all counts as such a value.
bool settingTooLong(const char *key, int maxChars);
