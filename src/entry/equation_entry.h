// The text-mode dialogs that fill the equation set: up to five polynomials term by term, the
// numerator and denominator of a rational function, or a general function with the values of its
// family parameters.
#pragma once

#include "state/program_state.h"

// Throws the current equations away, asks for the kind of function and fills the equation set.
// Called from the main menu with the main window current; there is no way back once begun.
void EnterEquations();

// The question for the kind: 'g', 'b' or 'a' (lower case only; other keys are ignored).
void SelectFunctionKind(FunctionKind& kind);
// "Möchten Sie eine weitere Gleichung eingeben (j/n): ": 'j' or 'n'.
void AskForAnotherEquation(char& answer);
// The terms of equation `equationCount`, each a coefficient and an exponent, in the framed box
// below the prompt. The polynomial ends at a coefficient 0, after an exponent 0, or after 9 terms.
void EnterPolynomial();
// One attempt at the coefficient, or at the exponent (0..15), of row `termIndex` of equation
// `equationCount`. A failed attempt beeps, pauses a second and puts the cursor back for the next.
void ReadCoefficient(bool& ok);
void ReadExponent(bool& ok);
