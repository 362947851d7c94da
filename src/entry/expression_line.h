// The line editor for the text of a general function, and the entry that repeats it until the
// expression checker accepts the text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

constexpr int kExpressionLineLength = 72;

// The characters the line takes: ( ) * + - . / 0-9 A-Z ^ a-z.
bool IsExpressionCharacter(uint8_t key);

// Edits one line in the black-on-cyan field of screen columns 3..75, row 7, with a blinking
// underscore as its cursor. Characters are appended at the end up to 72; Backspace removes the
// last one; Enter ends the line. A line emptied by Backspace starts afresh, so Enter then ends it
// empty. The status clock runs meanwhile.
void EditExpressionLine(std::string& text);

// Writes "Eingabe der Funktion: " name " = " at the cursor and edits lines until one is empty or
// the checker accepts it. The text handed back is empty or normalised and accepted.
void EnterGeneralFunction(std::string& text, std::string_view name);
