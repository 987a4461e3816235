#include "transfer/ReceiverPorts.h"

#include "core/settings.h"

namespace {
constexpr int DEFAULT_FTP_PORT = 21;
constexpr int DEFAULT_TELNET_PORT = 23;
constexpr int DEFAULT_TELNET_TIMEOUT_SEC = 3;
constexpr int DEFAULT_FTP_FILE_TIMEOUT_SEC = 60;

unsigned short portSetting(const char *key, int fallback) {
  int port = settingInt(key, fallback);
  return static_cast<unsigned short>(port > 0 && port < 65536 ? port : fallback);
}
} // namespace

unsigned short ftpPort() { return portSetting("FTP_PORT", DEFAULT_FTP_PORT); }

unsigned short telnetPort() { return portSetting("TELNET_PORT", DEFAULT_TELNET_PORT); }

int telnetTimeoutMs() {
  int seconds = settingInt("TELNET_TIMEOUT", DEFAULT_TELNET_TIMEOUT_SEC);
  return (seconds > 0 ? seconds : DEFAULT_TELNET_TIMEOUT_SEC) * 1000;
}

unsigned int ftpFileTimeoutSec() {
  int seconds = settingInt("FTP_FILE_TIMEOUT", DEFAULT_FTP_FILE_TIMEOUT_SEC);
  return static_cast<unsigned int>(seconds > 0 ? seconds : DEFAULT_FTP_FILE_TIMEOUT_SEC);
}
