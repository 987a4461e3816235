#include "core/settings.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/regularFile.h"

namespace {

constexpr const char *SETTINGS_FILE = "Settings.ini";
constexpr const char *ENV_PREFIX = "OV_";
// A longer line is not read: the value it holds counts as too long for any field.
constexpr int MAX_LINE = 1024;

const char *const BLANKS = " \t\r\n";

std::string trimmed(const std::string &s) {
  size_t b = s.find_first_not_of(BLANKS);
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(BLANKS);
  return s.substr(b, e - b + 1);
}

// Reads one line of at most MAX_LINE characters; false at the end of the file. A line ends in
// CR LF, LF or a lone CR, as editors of every system save it. An overlong line is consumed and
// reported through TOOLONG.
bool readLine(FILE *f, std::string &line, bool &tooLong) {
  line.clear();
  tooLong = false;
  int c;
  bool any = false;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (c == '\r') {
      if ((c = std::fgetc(f)) != '\n' && c != EOF) std::ungetc(c, f);
      break;
    }
    if (line.size() < MAX_LINE) line.push_back(static_cast<char>(c));
    else tooLong = true;
  }
  return any;
}

struct FileValue {
  std::string value;
  bool tooLong = false;
};

// The value of KEY in the settings file; the last line with the key wins. An empty value counts
// as no value, so a file can list every key and fill only some.
FileValue fileValue(const char *key) {
  FileValue found;
  FILE *f = platform::openRegularFile(SETTINGS_FILE);
  if (!f) return found;
  std::string line;
  bool tooLong;
  while (readLine(f, line, tooLong)) {
    std::string t = trimmed(line);
    if (t.empty() || t[0] == '#' || t[0] == ';') continue;
    size_t eq = t.find('=');
    if (eq == std::string::npos || trimmed(t.substr(0, eq)) != key) continue;
    found.value = tooLong ? "" : trimmed(t.substr(eq + 1));
    found.tooLong = tooLong;
  }
  std::fclose(f);
  return found;
}

const char *envValue(const char *key) {
  std::string envName = std::string(ENV_PREFIX) + key;
  const char *env = std::getenv(envName.c_str());
  return env && *env ? env : nullptr;
}

constexpr size_t HOST_MAX = 253;
constexpr size_t LABEL_MAX = 63;

// Dot-separated labels of letters, digits and inner hyphens (RFC 1123), which covers dotted IPv4.
bool isHostName(const std::string &host) {
  if (host.empty() || host.size() > HOST_MAX) return false;
  size_t start = 0;
  for (;;) {
    size_t end = host.find('.', start);
    const std::string label = host.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (label.empty() || label.size() > LABEL_MAX || label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

}  // namespace

std::string setting(const char *key, const char *fallback) {
  if (const char *env = envValue(key)) return env;
  FileValue found = fileValue(key);
  return found.value.empty() ? fallback : found.value;
}

bool settingTooLong(const char *key, int maxChars) {
  if (const char *env = envValue(key)) return std::strlen(env) > static_cast<size_t>(maxChars);
  FileValue found = fileValue(key);
  return found.tooLong || found.value.size() > static_cast<size_t>(maxChars);
}

int settingInt(const char *key, int fallback) {
  std::string value = setting(key);
  if (value.empty()) return fallback;
  char *end = nullptr;
  errno = 0;
  long n = std::strtol(value.c_str(), &end, 10);
  if (errno || *end != '\0' || n < INT32_MIN || n > INT32_MAX) return fallback;
  return static_cast<int>(n);
}

UrlSetting settingSchemeAndHost(const char *key, std::string &url) {
  const std::string value = setting(key);
  if (value.empty()) return UrlSetting::Unset;
  for (const char *scheme : {"http://", "https://"}) {
    const size_t n = std::strlen(scheme);
    if (value.compare(0, n, scheme) == 0 && isHostName(value.substr(n))) {
      url = value;
      return UrlSetting::Valid;
    }
  }
  return UrlSetting::Invalid;
}
