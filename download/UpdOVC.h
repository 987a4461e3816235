// The application configuration update: the server's categories, favourite groups, bouquets and
// nations into the tables and the file "OVconfig.ovc"; satellites and DVB-T zones the user's
// configuration does not know yet are added to it.
#pragma once
#include "core/fnParam.h"

// Runs on the user-interface thread with the block's slots cfgFile to Widget filled. FOLDER is
// the one the configuration reader reads "OVconfig.ovc" from. 0 after a complete run, 1 after a
// failure, which the update has shown itself.
int updOVC(T_FnPARAM *p, const char *folder);
