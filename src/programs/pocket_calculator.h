// "rechner.exe": the machine's own pocket calculator, on the text screen in the program's look.
//
// The user types a calculation in the expression language (a decimal comma counts as a point);
// Enter shows the result, earlier lines scroll up, Backspace edits, Esc leaves. The screen under
// it is put back exactly as it was. When it leaves and finds the exchange file "rechner.hlp" in
// the current folder, it writes the result of the last calculation there as the file's first
// 39-byte record; after a calculation that failed, or none, it leaves the file empty.
#pragma once

#include <string>

void RunPocketCalculator();

// A result as the calculator shows it: at most ten significant digits, a point, an exponent with
// 'E' only where the number needs one ("10", "0.3333333333", "1.234567891E+20").
std::string CalculatorDisplayText(double value);

// A result as the exchange file holds it: the shortest decimal text that the number entry reads
// back as exactly the same number (at most 24 characters).
std::string CalculatorExchangeText(double value);
