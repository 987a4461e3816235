// The commands that restart a receiver or its user interface. Once one has run, the receiver
// hanging up, or giving no prompt for a while, is the restart the user asked for.
#pragma once

// The reboot of a receiver whose folder is not managed.
inline constexpr const char *REBOOT_COMMAND = "reboot";
// The reboot of an AZbox receiver.
inline constexpr const char *AZBOX_REBOOT_COMMAND = "vfd_display -td210 REBOOT";
// Has an Enigma2 receiver restart its user interface through its own web interface.
inline constexpr const char *PLUGIN_RESTART_COMMAND = "wget \"http://127.0.0.1/web/powerstate?newstate=3\" -q -O /dev/null";

// Whether COMMAND, a line of a job's command list, is one of them.
bool restartsReceiver(const char *command);
