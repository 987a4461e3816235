// Settings of this installation that are not the user's list choices: the database server, the
// web addresses, timeouts, ports and the receivers' default logins. They live in "Settings.ini"
// (key=value lines) in the working folder; an environment variable OV_<KEY> overrides a key.
#pragma once
#include <string>

// The keys of the two web addresses.
constexpr const char *FORUM_URL1_KEY = "FORUM_URL1";
constexpr const char *FORUM_URL2_KEY = "FORUM_URL2";

// The value of KEY, or FALLBACK when neither the environment nor the file holds it.
std::string setting(const char *key, const char *fallback = "");
int settingInt(const char *key, int fallback);

enum class UrlSetting { Unset, Invalid, Valid };
// KEY as a web address of scheme and host only: "http://" or "https://" and a host name or IPv4
// address, nothing before or after. Only such a value is put into URL, so no other text of the
// setting reaches a command line built from it.
UrlSetting settingSchemeAndHost(const char *key, std::string &url);
// Whether the value of KEY is longer than MAXCHARS characters; a line of the file too long to be
// read at all counts as such a value.
bool settingTooLong(const char *key, int maxChars);
