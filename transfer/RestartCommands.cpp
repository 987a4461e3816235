/*
 * Tells, by exact string comparison, whether a command line is one of the three restart commands.
 */
#include "transfer/RestartCommands.h"

#include <cstring>
#include <initializer_list>

bool restartsReceiver(const char *command) {
  for (const char *restart : {REBOOT_COMMAND, AZBOX_REBOOT_COMMAND, PLUGIN_RESTART_COMMAND})
    if (std::strcmp(command, restart) == 0) return true;
  return false;
}
