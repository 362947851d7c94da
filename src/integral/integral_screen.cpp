#include "integral/integral_screen.h"

// Not built yet: the integral screen returns at once.
void IntegralScreen() {}
