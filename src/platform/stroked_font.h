// The stroked fonts of the graphics library (2 small, 4 Gothic, 7 triplex script): pen strokes
// made at build time from the Hershey fonts by tools/fontgen/hershey_font.cpp, and the one table
// that turns a text size into pixels.
#pragma once

#include <cstdint>
#include <string_view>

// In font units: x from the glyph's left edge, y from the baseline, growing downwards.
struct StrokePoint {
  float x, y;
};

// A pen-down line through consecutive points.
struct Stroke {
  uint16_t firstPoint, pointCount;
};

struct StrokedGlyph {
  float advance;  // font units to the next glyph
  uint16_t firstStroke, strokeCount;
};

struct StrokedFont {
  float capHeight;             // font units from the baseline to the top of a capital
  const StrokedGlyph* glyphs;  // 256, by code-page-437 byte
  const Stroke* strokes;
  const StrokePoint* points;
};

extern const StrokedFont kSmallStrokedFont;
extern const StrokedFont kGothicStrokedFont;
extern const StrokedFont kScriptStrokedFont;

// The stroked font with that number, or null for a number without one.
const StrokedFont* StrokedFontNumbered(int font);

// The sizes a program may ask for; others are brought into this range.
constexpr int kSmallestTextSize = 1;
constexpr int kLargestTextSize = 20;

// Pixels per font unit for a stroked font at a text size.
double StrokedFontScale(int font, int size);

// The length of a text along its line, in font units.
double StrokedTextAdvance(const StrokedFont& font, std::string_view text);
