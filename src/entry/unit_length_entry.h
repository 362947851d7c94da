// The entry of a new unit length (pixels per coordinate unit) below the main menu.
#pragma once

#include <cstdint>

// Asks until the field holds a whole number from 1 to 3000, or is left empty with the old value
// in that range. At most four digits, the first not 0.
void EnterUnitLength(int16_t& unitLength);
