// The integral screen: definite integrals of the general expression.
#pragma once

void IntegralScreen();
