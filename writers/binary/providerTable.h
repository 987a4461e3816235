// The provider tables of the HNF and ".cha" lists: one provider per bouquet, in a table shaped
// like the included bouquets' table, whose slot 0 is never used.
#pragma once
#include "core/tables.h"

constexpr int MAX_PROVIDERS = BOU_SLOTS - 1;
// No slot of the language table names bouquets, so their refusal has a text of its own.
constexpr const char TOO_MANY_BOUQUETS[] = "Too many bouquets for this format.";
