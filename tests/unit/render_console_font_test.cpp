/*
 * Checks the bitmaps of the two console fonts, 8x16 and 8x8, directly in their tables, without
 * drawing a screen. A glyph is one byte per scan line with bit 7 at the left, and the character
 * code is the index. The tests compare whole lines, count set bits or look at single strokes, so
 * they state how glyphs must fit together across cell borders and not their exact shapes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/console_fonts.h"

namespace {

bool IsBlank(const uint8_t* glyph, int height) {
  return std::all_of(glyph, glyph + height, [](uint8_t line) { return line == 0; });
}

TEST(ConsoleFont, BlocksTheFontLacksAreDrawnToTheCellEdges) {
  for (int line = 0; line < 16; ++line) {
    SCOPED_TRACE(line);
    EXPECT_EQ(kConsoleFont8x16[0xDB][line], 0xFF);                    // █
    EXPECT_EQ(kConsoleFont8x16[0xDC][line], line >= 8 ? 0xFF : 0x00);  // ▄
    EXPECT_EQ(kConsoleFont8x16[0xDF][line], line < 8 ? 0xFF : 0x00);   // ▀
    EXPECT_EQ(kConsoleFont8x16[0xDD][line], 0xF0);                    // ▌
    EXPECT_EQ(kConsoleFont8x16[0xDE][line], 0x0F);                    // ▐
  }
  for (int line = 0; line < 8; ++line) EXPECT_EQ(kConsoleFont8x8[0xDB][line], 0xFF);
}

TEST(ConsoleFont, ShadesGrowDarker) {
  const auto ink = [](uint8_t byte) {
    int count = 0;
    for (uint8_t line : kConsoleFont8x16[byte]) count += __builtin_popcount(line);
    return count;
  };
  // Strict comparisons from 0 up to the 128 pixels of a full cell keep the three shades apart from
  // each other, from a blank and from the solid block.
  EXPECT_LT(0, ink(0xB0));
  EXPECT_LT(ink(0xB0), ink(0xB1));
  EXPECT_LT(ink(0xB1), ink(0xB2));
  EXPECT_LT(ink(0xB2), 128);
}

TEST(ConsoleFont, DoubleFrameLinesJoinTheNeighbouringCells) {
  struct Font {
    const uint8_t* glyphs;
    int height;
  };
  // Passing the first glyph's address lets one loop handle both fonts: glyph n starts n times the
  // height further on.
  for (Font font : {Font{kConsoleFont8x16[0], 16}, Font{kConsoleFont8x8[0], 8}}) {
    SCOPED_TRACE(font.height);
    const auto glyph = [&](int byte) { return font.glyphs + byte * font.height; };
    // ═ has two full-width lines; ║ has two strokes, one each side of the centre, from the top
    // line to the bottom line.
    EXPECT_EQ(std::count(glyph(0xCD), glyph(0xCD) + font.height, 0xFF), 2);
    const uint8_t top = glyph(0xBA)[0];
    // The masks demand ink in the left three and the right three columns and none in the two
    // centre ones.
    EXPECT_TRUE((top & 0xE0) && (top & 0x07) && !(top & 0x18)) << int{top};
    EXPECT_EQ(std::count(glyph(0xBA), glyph(0xBA) + font.height, top), font.height);
    // ╔ is the outer corner of ═ and ║: its top line meets the outer stroke.
    const int middle = std::find(glyph(0xCD), glyph(0xCD) + font.height, 0xFF) - glyph(0xCD);
    const uint8_t outerStroke = top & 0xE0;
    EXPECT_EQ(glyph(0xC9)[middle] & outerStroke, outerStroke);
    EXPECT_EQ(glyph(0xC9)[0], 0);
    // The corner's last line equals a line of ║, so the strokes run on into the cell below.
    EXPECT_EQ(glyph(0xC9)[font.height - 1], top);
  }
}

TEST(ConsoleFont, EveryVisibleCharacterHasAGlyph) {
  for (int byte = 1; byte < 256; ++byte) {
    if (byte == ' ' || byte == 0xFF) continue;
    EXPECT_FALSE(IsBlank(kConsoleFont8x16[byte], 16)) << byte;
    EXPECT_FALSE(IsBlank(kConsoleFont8x8[byte], 8)) << byte;
  }
  EXPECT_TRUE(IsBlank(kConsoleFont8x16[0], 16));
  EXPECT_TRUE(IsBlank(kConsoleFont8x16[static_cast<uint8_t>(' ')], 16));
}

TEST(ConsoleFont, UmlautsDifferFromTheirBaseLetters) {
  // Code 0xE1 is ß, which is compared with B as its closest look-alike.
  for (auto [umlaut, letter] : {std::pair{0x84, 'a'}, {0x94, 'o'}, {0x81, 'u'}, {0x8E, 'A'}, {0xE1, 'B'}}) {
    EXPECT_NE(std::memcmp(kConsoleFont8x16[umlaut], kConsoleFont8x16[static_cast<int>(letter)], 16), 0) << umlaut;
  }
}

}  // namespace
