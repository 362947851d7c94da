// Code page 437, the character set of the PC's text screen, and its mapping to Unicode.
#pragma once

#include <string>
#include <string_view>

// The character each byte shows on a VGA screen. 0..31 are the graphic symbols (☺ ☻ ♥ ...) that
// the screen shows for them; 0 is a blank and is given as U+0000.
extern const char32_t kCp437ToUnicode[256];

// Code page 437 text as UTF-8; byte 0 shows as a blank and comes out as " ".
std::string Cp437ToUtf8(std::string_view text);

// UTF-8 text (typed, or written in a script) as code page 437; characters without a byte and
// malformed sequences are dropped.
std::string Utf8ToCp437(std::string_view text);

// The byte that shows `character`, or -1 when code page 437 has none. A few look-alikes are
// accepted too (Greek beta for ß, micro for mu, the ohm sign for Omega).
int UnicodeToCp437(char32_t character);
