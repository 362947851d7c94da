// The line editor for the text of a general function, and the entry that repeats it until the
// expression checker accepts the text.
#pragma once

#include <cstddef>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int kExpressionLineLength = 72;

// The characters the line takes: ( ) * + - . / 0-9 A-Z ^ a-z.
bool IsExpressionCharacter(uint8_t key);

// How a line ended: Enter, or Esc, which leaves the entry (Open only while editing).
enum class LineEnding { Open, Entered, Left };

// Edits one line in the black-on-cyan field of screen columns 3..75, row 7, starting from `text`
// (usually empty) with the cursor at index `cursor`. At the end of the line the cursor is a
// blinking underscore, inside it the character under it blinks. A character goes in at the cursor
// up to 72; Backspace removes the one before it, Del the one under it; a ',' is taken as '.';
// Enter ends the line. A
// line emptied by Backspace starts afresh, so Enter then ends it empty. With `messageShown`, the
// first key also clears the message row below the field. Esc ends the line as Left with the empty
// text. The status clock runs meanwhile.
LineEnding EditExpressionLine(std::string& text, std::size_t cursor = 0, bool messageShown = false);

// Writes "Eingabe der Funktion: " name " = " at the cursor and edits lines until one is empty or
// the checker accepts it, a product written without '*' taken as one. A refused text stays on the
// line with the cursor where the checker stopped and a line below it saying why. The text handed
// back is empty or normalised and accepted. False when Esc left the entry (`text` unchanged).
bool EnterGeneralFunction(std::string& text, std::string_view name);
