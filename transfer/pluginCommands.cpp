/*
 * Builds and checks what installs the receiver plug-in. A version is first checked, then placed in
 * one opkg command line aimed at the package server from the settings, and the command is refused
 * when it would not fit one entry of the job's command list.
 */
#include "transfer/pluginCommands.h"

#include "core/settings.h"
#include "transfer/opkgAnswer.h"

#include <cctype>
#include <cstring>

const char *const PLUGIN_FOLDER = "/usr/lib/enigma2/python/Plugins/Extensions/OVE2Plugin/";

namespace {

// The setting that holds the package server's base address.
constexpr const char *PLUGIN_SERVER_KEY = "PLUGIN_SERVER_URL";
constexpr size_t VERSION_MAX = 15;
constexpr const char *PACKAGE_PATH = "/E2Plugins/enigma2-plugin-extensions-ove2plugin";
constexpr const char *PACKAGE_SUFFIX = ".ipk";
// The package manager's output goes to a file whose end the session shows, after the shell has
// reported opkg's exit status.
constexpr const char *TO_LOG = " > /tmp/log";
constexpr const char *SHOW_LOG = " ; tail /tmp/log ; rm /tmp/log";

} // namespace

// "1.2-3" passes; "" fails for length, and "1/2" fails because "/" is not among the allowed bytes.
bool pluginVersionValid(const char *version) {
  const size_t length = std::strlen(version);
  if (length == 0 || length > VERSION_MAX) return false;
  for (const char *c = version; *c; ++c)
    if (!std::isalnum(static_cast<unsigned char>(*c)) && !std::strchr(".-_+~", *c)) return false;
  return true;
}

std::string pluginInstallCommand(const char *version, const LangStruct &lang, LoggedText &why) {
  std::string server;
  switch (settingSchemeAndHost(PLUGIN_SERVER_KEY, server)) {
  case UrlSetting::Unset:
    why = loggedText(lang, &LangStruct::pluginServerUnset, PLUGIN_SERVER_KEY);
    return "";
  case UrlSetting::Invalid:
    why = loggedText(lang, &LangStruct::pluginServerInvalid, PLUGIN_SERVER_KEY);
    return "";
  case UrlSetting::Valid:
    break;
  }
  // The order matters: opkg writes into the file, the shell echoes opkg's exit status, and only
  // then does tail show the file's end before it is removed.
  std::string command = "opkg install " + server + PACKAGE_PATH + version + PACKAGE_SUFFIX + TO_LOG + OPKG_STATUS_REPORT + SHOW_LOG;
  // ">=" keeps room for the terminating zero, because each command entry holds at most
  // FTPJOB_CMD_LEN bytes including it.
  if (command.size() >= FTPJOB_CMD_LEN) {
    why = loggedText(lang, &LangStruct::pluginServerLong, PLUGIN_SERVER_KEY);
    return "";
  }
  return command;
}
