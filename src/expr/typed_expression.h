// A text as a pupil types it, made ready for the checker: a decimal comma is a point, and a
// product written without its '*' gets one ("2x+1" is 2*X+1, "3(x-1)" is 3*(X-1), "(x+1)(x-1)" is
// (X+1)*(X-1)). A letter followed by a digit ("X2") is no product and stays as it is. Texts loaded
// from a file never pass through here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "expr/checker.h"

struct TypedExpression {
  std::string text;  // normalised, with the '*' put in
  // For each character of `text`, and for its end, the index of the typed character it came from
  // (a '*' put in stands for the character after it).
  std::vector<std::size_t> typedIndex;
};

// ',' read as '.', the normalisation of the checker, then the missing '*' put in.
TypedExpression PrepareTypedExpression(std::string_view typed);

// What the line under a refused text says (code page 437): "Unerwartetes Zeichen an Stelle 3",
// "Klammer nicht geschlossen", "Unbekannte Funktion", "Ausdruck unvollständig". `typedPosition`
// counts the typed characters from 1.
std::string ExpressionFaultMessage(ExpressionFaultKind kind, std::size_t typedPosition);
