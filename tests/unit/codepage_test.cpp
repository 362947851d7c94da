/*
 * Checks the conversion between code page 437 bytes and Unicode in both directions, whole strings
 * as UTF-8 and single characters as code points. Bytes are written as hex escapes, so the
 * expectations do not depend on the converter under test.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/codepage437.h"

namespace {

struct Cp437Case {
  int byte;
  const char* utf8;
};

// The characters the program's German texts and frames use, and the VGA's graphic symbols.
constexpr Cp437Case kCases[] = {
    {0x84, "ä"}, {0x94, "ö"}, {0x81, "ü"}, {0x8E, "Ä"}, {0x99, "Ö"}, {0x9A, "Ü"},
    {0xE1, "ß"}, {0xFD, "²"}, {0xF8, "°"}, {0xE6, "µ"}, {0x15, "§"}, {0xE3, "π"},
    {0xCD, "═"}, {0xBA, "║"}, {0xC9, "╔"}, {0xBB, "╗"}, {0xC8, "╚"}, {0xBC, "╝"},
    {0xC4, "─"}, {0xB3, "│"}, {0xDA, "┌"}, {0xB0, "░"}, {0xB2, "▓"}, {0xDB, "█"},
    {0xDC, "▄"}, {0xDF, "▀"}, {0x01, "☺"}, {0x03, "♥"}, {0x10, "►"}, {0x7F, "⌂"},
    {0xFF, "\u00A0"}, {'A', "A"}, {'~', "~"}, {' ', " "},
};

TEST(CodePage437, MapsBothWays) {
  for (const Cp437Case& c : kCases) {
    SCOPED_TRACE(c.byte);
    const std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(Cp437ToUtf8(byte), c.utf8);
    EXPECT_EQ(Utf8ToCp437(c.utf8), byte);
  }
}

TEST(CodePage437, EveryByteComesBackFromItsCharacter) {
  // Byte 0 is left out because U+0000 is refused with -1. Coming back unchanged also proves that
  // no two of the other 255 bytes share a character.
  for (int byte = 1; byte < 256; ++byte) EXPECT_EQ(UnicodeToCp437(kCp437ToUnicode[byte]), byte) << byte;
}

TEST(CodePage437, TextKeepsItsOrderAndShowsByteZeroAsBlank) {
  std::string text = "\xC9\xCD\xBB f(x)=x\xFD";
  // Appended separately, since a zero inside the literal would end the string there.
  text += '\0';
  EXPECT_EQ(Cp437ToUtf8(text), "╔═╗ f(x)=x² ");
}

TEST(CodePage437, Utf8WithoutAByteIsDropped) {
  EXPECT_EQ(Utf8ToCp437("x³ + 5€ = ä"), "x + 5 = \x84");
  // The literal is split because "\x80b" would be read as one longer hex escape.
  EXPECT_EQ(Utf8ToCp437("a\x80" "b\xC3"), "ab");     // a stray continuation byte, a cut-off sequence
  EXPECT_EQ(Utf8ToCp437("\xC3(\xF0\x9F\x98\x80!"), "(!");  // a broken sequence, a character beyond
}

TEST(CodePage437, CharactersWithoutAByteAreRefused) {
  // U+0001 is refused although byte 1 exists: that byte stands for the smiling face, not the
  // control character.
  for (char32_t c : {U'\0', U'\x01', U'\n', U'\x1B', U'€', U'³', U'ő', U'\U0001F600'}) {
    EXPECT_EQ(UnicodeToCp437(c), -1) << static_cast<unsigned>(c);
  }
}

TEST(CodePage437, LookAlikesTakeTheByteThatShowsThem) {
  EXPECT_EQ(UnicodeToCp437(U'\u03B2'), 0xE1);  // Greek beta
  EXPECT_EQ(UnicodeToCp437(U'\u03BC'), 0xE6);  // Greek mu
  EXPECT_EQ(UnicodeToCp437(U'\u2126'), 0xEA);  // ohm sign
}

}  // namespace
