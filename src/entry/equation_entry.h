// The text-mode dialogs that fill the equation set: up to five polynomials term by term, the
// numerator and denominator of a rational function, or a general function with the values of its
// family parameters.
#pragma once

#include "state/program_state.h"

// Throws the current equations away, asks for the kind of function and fills the equation set.
// Called from the main menu with the main window current. Esc at any of its questions leaves it
// with the equations and parameter values as they were before it began: then false.
bool EnterEquations();

// The question for the kind: 'g', 'b' or 'a' (lower case only; other keys are ignored). False
// for Esc, which leaves `kind` as it was; the same for the questions below.
bool SelectFunctionKind(FunctionKind& kind);
// "Möchten Sie eine weitere Gleichung eingeben (j/n): ": 'j' or 'n'.
bool AskForAnotherEquation(char& answer);
// The terms of equation `equationCount`, each a coefficient and an exponent, in the framed box
// below the prompt. The polynomial ends at a coefficient 0, after an exponent 0, or after 9 terms.
bool EnterPolynomial();
// One attempt at the coefficient, or at the exponent (0..15), of row `termIndex` of equation
// `equationCount`. A failed attempt beeps, pauses a second and puts the cursor back for the next.
bool ReadCoefficient(bool& ok);
bool ReadExponent(bool& ok);
