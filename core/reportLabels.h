// The TV and radio counters of a list as the download page and the list report show them.
#pragma once
#include <string>

#include "core/listTables.h"

// "%d (Fake=%d, Fta=%d, Cod=%d) (HD=%d)(3D=%d)": all TV channels (fake ones included) and parts.
std::string tvCountLabel(const T_Report &r);
// "%d (Fta=%d, Cod=%d)": the radio channels, free and coded.
std::string radioCountLabel(const T_Report &r);
