// The settings that are waits, each with the range of seconds it may take and the default that
// stands when it is unset or refused. A value outside its range would make a wait endless or
// overflow its sum, so it is refused whole: the load names it in a box.
#pragma once
#include <string>
#include <vector>

enum class TimeKey { DB_CONNECT, DB_READ, DB_DOWNLOAD, TELNET, FTP_FILE };

struct TimeSetting {
  TimeKey id;
  const char *key;
  int fallback, min, max;  // seconds
};

// Every wait setting, in the order of Settings.ini.
extern const std::vector<TimeSetting> TIME_SETTINGS;

// The setting's key in Settings.ini, such as "DB_READ_TIMEOUT".
const char *timeSettingKey(TimeKey id);
// The setting's seconds: its default when it is unset, not a whole number or outside its range.
int timeSetting(TimeKey id);
// One line for each setting that holds a value outside its range or no whole number:
// "KEY=value (1 to 60 s; the default 5 s is used)".
std::vector<std::string> refusedTimeSettings();
