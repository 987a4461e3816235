// The provider tables of the HNF and ".cha" lists: one provider per bouquet, in a table shaped
// like the included bouquets' table, whose slot 0 is never used.
#pragma once
#include "core/tables.h"

constexpr int MAX_PROVIDERS = BOU_SLOTS - 1;
