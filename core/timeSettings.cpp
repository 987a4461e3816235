/*
 * Resolves each wait setting through its row in TIME_SETTINGS: the row's key names the value read,
 * and the row's range decides whether that value stands or the row's default replaces it.
 * refusedTimeSettings walks the same rows with the same test, so it lists the set values that
 * timeSetting replaces.
 */
#include "core/timeSettings.h"

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "core/settings.h"

const std::vector<TimeSetting> TIME_SETTINGS = {
    {TimeKey::DB_CONNECT, "DB_CONNECT_TIMEOUT", 5, 1, 120},
    {TimeKey::DB_READ, "DB_READ_TIMEOUT", 10, 1, 600},
    {TimeKey::DB_DOWNLOAD, "DB_DOWNLOAD_TIMEOUT", 60, 1, 3600},
    {TimeKey::TELNET, "TELNET_TIMEOUT", 3, 1, 120},
    {TimeKey::FTP_FILE, "FTP_FILE_TIMEOUT", 60, 1, 600},  // a file's download ends at 10 minutes
};

namespace {

const TimeSetting &settingOf(TimeKey id) {
  for (const TimeSetting &s : TIME_SETTINGS)
    if (s.id == id) return s;
  std::abort();  // every key has its line above
}

// The seconds the value gives, or none when it is no whole number inside the range.
std::optional<int> inRange(const TimeSetting &s, const std::string &value) {
  char *end = nullptr;
  errno = 0;
  const long n = std::strtol(value.c_str(), &end, 10);
  // Requiring end at the terminator refuses trailing text, so "5s" falls back; errno catches a
  // number too large for long, and a value outside [min, max], such as 0 for DB_CONNECT, is
  // refused.
  if (value.empty() || errno || *end != '\0' || n < s.min || n > s.max) return std::nullopt;
  return static_cast<int>(n);
}

}  // namespace

const char *timeSettingKey(TimeKey id) { return settingOf(id).key; }

int timeSetting(TimeKey id) {
  const TimeSetting &s = settingOf(id);
  return inRange(s, setting(s.key)).value_or(s.fallback);
}

std::vector<std::string> refusedTimeSettings() {
  std::vector<std::string> lines;
  for (const TimeSetting &s : TIME_SETTINGS) {
    const std::string value = setting(s.key);
    // An empty value counts as unset, not refused, so it gets no line.
    if (value.empty() || inRange(s, value)) continue;
    lines.push_back(std::string(s.key) + "=" + value + " (" + std::to_string(s.min) + " to " + std::to_string(s.max) +
                    " s; the default " + std::to_string(s.fallback) + " s is used)");
  }
  return lines;
}
