// The keyboard: a queue of DOS key codes, and the line input of the standard input.
//
// A character arrives as its code-page-437 byte; an extended key as 0 followed by its scan code
// (the codes are named in key_codes.h).
#pragma once

#include <cstdint>
#include <string>

// True when a key code is waiting. Never blocks.
bool KeyWaiting();
// The next key code, without echo; waits until there is one.
uint8_t ReadKeyCode();

// Everywhere a number or an expression is typed, a decimal comma counts as the point it stands
// for, and is stored and shown as that point.
constexpr uint8_t DecimalPoint(uint8_t key) { return key == ',' ? '.' : key; }

// Line input with echo, as the standard input of the program reads it: keys are echoed at the
// cursor, Backspace removes the last character, Enter ends the line (the cursor moves to the start
// of the next line), a ',' is echoed and kept as '.'. Esc ends the line as nothing typed, which the
// number readers report as a failure and InputLineEscaped tells apart. The typed line is kept in a
// buffer that the readers below take from.

// Reads a whole new line (the rest of the buffer is dropped).
std::string ReadLine();
// Reads one real number: blanks and empty lines before it are skipped, a further number on the same
// line stays for the next read. Returns false for a malformed number (the word is consumed).
bool ReadReal(double& value);
// The same for a whole number (16-bit range).
bool ReadInteger(int& value);
// True when the number read last met a line ended by Esc.
bool InputLineEscaped();
// Forgets what is left of the typed line.
void DiscardInputLine();
