// The box of the main menu that shows the current equations: polynomials term by term
// ('3x^2 -x +5'), a rational function as numerator over a bar over denominator, the text of a
// general function, or the name of the standard function.
#pragma once

#include <string>

// Draws the box at screen columns 45..77, rows 9..14; called with the main window current. It
// leaves the box's inner window current. For a rational function it sets equationCount to 2.
void ShowCurrentEquation();

// One term as the box writes it: the coefficient (nothing for 1, "-" for -1, whole numbers
// without decimals, others with one decimal, or two for a constant) and the power of x.
std::string TermText(double coefficient, int exponent);
