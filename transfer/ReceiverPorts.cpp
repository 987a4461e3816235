/*
 * Reads the receiver's FTP and telnet ports and two timeouts from settings; an invalid port falls
 * back to 21 or 23.
 */
#include "transfer/ReceiverPorts.h"

#include "core/settings.h"
#include "core/timeSettings.h"

namespace {
constexpr int DEFAULT_FTP_PORT = 21;
constexpr int DEFAULT_TELNET_PORT = 23;

unsigned short portSetting(const char *key, int fallback) {
  int port = settingInt(key, fallback);
  // A zero, negative or above-65535 setting takes the fallback, so the cast never truncates.
  return static_cast<unsigned short>(port > 0 && port < 65536 ? port : fallback);
}
} // namespace

unsigned short ftpPort() { return portSetting("FTP_PORT", DEFAULT_FTP_PORT); }

unsigned short telnetPort() { return portSetting("TELNET_PORT", DEFAULT_TELNET_PORT); }

int telnetTimeoutMs() { return timeSetting(TimeKey::TELNET) * 1000; }

unsigned int ftpFileTimeoutSec() { return static_cast<unsigned int>(timeSetting(TimeKey::FTP_FILE)); }
