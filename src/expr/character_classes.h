// The character classes of expression texts, the same for the checker and the evaluator.
#pragma once

// Reading past the last character of a text yields a carriage return. It belongs to no class and
// is no operator, so every loop of the grammar stops at it.
constexpr char kEndMarker = 13;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Upper case only: the checker turns a to z into A to Z before it reads a text; umlauts and other
// characters are no letters.
constexpr bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }
