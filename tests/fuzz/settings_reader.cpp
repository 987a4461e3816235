// The settings file reader on arbitrary bytes, as "Settings.ini" in a scratch working folder.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/settings.h"
#include "tests/fuzz/readerChecks.h"

namespace {
// Writes each input as Settings.ini in a scratch folder that the initializer makes once. It then
// reads DB_HOST, DB_PORT and PLUGIN_SERVER_URL, aborting on a host holding a line feed or on an
// accepted address with more than scheme and host.
char dir[] = "/tmp/ovfuzzXXXXXX";
void removeScratch() {
  std::remove("Settings.ini");
  rmdir(dir);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  // mkdtemp replaces the XXXXXX of dir in place, so removeScratch deletes the folder actually
  // made, once Settings.ini has emptied it.
  if (!mkdtemp(dir) || chdir(dir) != 0) std::abort();
  std::atexit(removeScratch);
  unsetenv("OV_DB_HOST");
  unsetenv("OV_DB_PORT");
  unsetenv("OV_PLUGIN_SERVER_URL");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  FILE *f = std::fopen("Settings.ini", "wb");
  if (!f) std::abort();
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  std::string host = setting("DB_HOST");
  if (std::memchr(host.data(), '\n', host.size())) std::abort();
  settingInt("DB_PORT", 3306);
  std::string url;
  if (settingSchemeAndHost("PLUGIN_SERVER_URL", url) == UrlSetting::Valid && readerChecks::schemeAndHostFault(url))
    std::abort();
  return 0;
}
