// The receivers' factory passwords are settings of the installation ("Settings.ini"), never
// texts of the program: the FTP page's password tooltip and receiver presets read them here.
#pragma once

constexpr const char *RECEIVER_PASSWORD_ENIGMA = "RECEIVER_PASSWORD_ENIGMA";
constexpr const char *RECEIVER_PASSWORD_AZBOX = "RECEIVER_PASSWORD_AZBOX";
constexpr const char *RECEIVER_PASSWORD_NEUTRINO = "RECEIVER_PASSWORD_NEUTRINO";
