// Builds the code-page-437 console fonts from Debian's PSF fonts with Unicode tables.
//
//   console_font FONT8x16.psf.gz FONT8x8.psf.gz OUTPUT.cpp
//
// Each byte 0..255 takes the glyph of its Unicode character from the font of its size. The box
// lines (─ ═ ╔ ╟ ...) and blocks (░ ▒ ▓ █ ▄ ▌ ▐ ▀) are drawn, since the fonts lack some of them and
// show double lines as single ones. A glyph the font lacks otherwise comes from a look-alike
// character or from the font of the other size, rescaled. Byte 0 is a blank, as the VGA shows it.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/codepage437.h"

namespace {

using Glyph = std::vector<uint8_t>;  // one byte a scan line, bit 7 leftmost

struct PsfFont {
  int height = 0;
  std::vector<Glyph> glyphs;
  std::map<char32_t, int> glyphOf;  // Unicode character -> glyph index
};

std::optional<std::vector<uint8_t>> ReadGzipFile(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::vector<uint8_t> data;
  uint8_t buffer[16384];
  int count;
  while ((count = gzread(file, buffer, sizeof buffer)) > 0) data.insert(data.end(), buffer, buffer + count);
  const bool failed = count < 0;
  gzclose(file);
  if (failed) return std::nullopt;
  return data;
}

// PSF version 1: magic 36 04, mode, bytes a glyph; mode bit 0 means 512 glyphs, bit 1 a Unicode
// table after the glyphs: per glyph 16-bit characters up to FFFF, FFFE starting sequences that a
// single glyph never stands for.
std::optional<PsfFont> ParsePsf1(const std::vector<uint8_t>& data) {
  if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04) return std::nullopt;
  const int mode = data[2];
  PsfFont font;
  font.height = data[3];
  const size_t glyphCount = (mode & 1) ? 512 : 256;
  size_t at = 4;
  if (data.size() < at + glyphCount * font.height) return std::nullopt;
  for (size_t i = 0; i < glyphCount; ++i, at += font.height) {
    font.glyphs.emplace_back(data.begin() + at, data.begin() + at + font.height);
  }
  if (!(mode & 2)) return std::nullopt;
  for (size_t glyph = 0; glyph < glyphCount && at + 1 < data.size(); ++glyph) {
    bool inSequence = false;
    for (; at + 1 < data.size(); at += 2) {
      const char32_t value = data[at] | (data[at + 1] << 8);
      if (value == 0xFFFF) break;
      if (value == 0xFFFE) inSequence = true;
      if (!inSequence) font.glyphOf.emplace(value, static_cast<int>(glyph));
    }
    at += 2;
  }
  return font;
}

std::optional<Glyph> FontGlyph(const PsfFont& font, char32_t character) {
  static const std::map<char32_t, char32_t> kLookAlikes = {
      {0x25BA, 0x25B6},  // ► black right-pointing pointer, ▶ triangle
      {0x25C4, 0x25C0},  // ◄ black left-pointing pointer, ◀ triangle
      {0x00B5, 0x03BC},  // µ micro sign, μ Greek mu
      {0x00DF, 0x03B2},  // ß sharp s, β Greek beta
  };
  auto found = font.glyphOf.find(character);
  if (found == font.glyphOf.end()) {
    auto alike = kLookAlikes.find(character);
    if (alike != kLookAlikes.end()) found = font.glyphOf.find(alike->second);
  }
  if (found == font.glyphOf.end()) return std::nullopt;
  return font.glyphs[found->second];
}

std::optional<Glyph> BlockElement(char32_t character, int height) {
  Glyph glyph(height, 0);
  for (int row = 0; row < height; ++row) {
    const bool upper = row < height / 2;
    const bool odd = row % 2 == 1;
    uint8_t& line = glyph[row];
    switch (character) {
      case 0x2580: line = upper ? 0xFF : 0x00; break;  // ▀
      case 0x2584: line = upper ? 0x00 : 0xFF; break;  // ▄
      case 0x2588: line = 0xFF; break;                 // █
      case 0x258C: line = 0xF0; break;                 // ▌
      case 0x2590: line = 0x0F; break;                 // ▐
      case 0x2591: line = odd ? 0x88 : 0x22; break;    // ░ a quarter of the pixels
      case 0x2592: line = odd ? 0xAA : 0x55; break;    // ▒ half
      case 0x2593: line = odd ? 0x77 : 0xDD; break;    // ▓ three quarters
      default: return std::nullopt;
    }
  }
  return glyph;
}

// The box-drawing characters of code page 437, by the lines leaving the cell: up, down, left,
// right, each 0 (none), 1 (single) or 2 (double). The fonts draw double lines as single ones, so
// all of them are drawn here, in one geometry.
const std::map<char32_t, const char*> kBoxArms = {
    {0x2500, "0011"}, {0x2502, "1100"}, {0x250C, "0101"}, {0x2510, "0110"}, {0x2514, "1001"},
    {0x2518, "1010"}, {0x251C, "1101"}, {0x2524, "1110"}, {0x252C, "0111"}, {0x2534, "1011"},
    {0x253C, "1111"}, {0x2550, "0022"}, {0x2551, "2200"}, {0x2552, "0102"}, {0x2553, "0201"},
    {0x2554, "0202"}, {0x2555, "0120"}, {0x2556, "0210"}, {0x2557, "0220"}, {0x2558, "1002"},
    {0x2559, "2001"}, {0x255A, "2002"}, {0x255B, "1020"}, {0x255C, "2010"}, {0x255D, "2020"},
    {0x255E, "1102"}, {0x255F, "2201"}, {0x2560, "2202"}, {0x2561, "1120"}, {0x2562, "2210"},
    {0x2563, "2220"}, {0x2564, "0122"}, {0x2565, "0211"}, {0x2566, "0222"}, {0x2567, "1022"},
    {0x2568, "2011"}, {0x2569, "2022"}, {0x256A, "1122"}, {0x256B, "2211"}, {0x256C, "2222"},
};

// A single line is two columns wide (3 and 4) or one scan line high (`middle`, where the font
// draws ─). A double line is two such strokes with a gap the width of a single line; it is drawn
// as an outer band minus an inner one, so that corners and junctions nest.
std::optional<Glyph> BoxDrawing(char32_t character, int height, int middle) {
  const auto found = kBoxArms.find(character);
  if (found == kBoxArms.end()) return std::nullopt;
  const int up = found->second[0] - '0', down = found->second[1] - '0';
  const int left = found->second[2] - '0', right = found->second[3] - '0';
  const int vertical = std::max(up, down), horizontal = std::max(left, right);
  const int verticalLeft = vertical == 2 ? 1 : 3, verticalRight = vertical == 2 ? 6 : 4;
  const int horizontalTop = horizontal == 2 ? middle - 1 : middle;
  const int horizontalBottom = horizontal == 2 ? middle + 1 : middle;
  // A single line meeting a double one that runs straight through stops at its near stroke.
  const bool verticalThrough = up == 2 && down == 2, horizontalThrough = left == 2 && right == 2;

  std::vector<std::vector<bool>> single(height, std::vector<bool>(8)), outer = single, inner = single;
  const auto fill = [](std::vector<std::vector<bool>>& area, int x1, int x2, int y1, int y2) {
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) area[y][x] = true;
    }
  };
  const int bottom = height - 1;
  if (left == 1) fill(single, 0, verticalThrough && !right ? verticalLeft : verticalRight, middle, middle);
  if (right == 1) fill(single, verticalThrough && !left ? verticalRight : verticalLeft, 7, middle, middle);
  if (up == 1) fill(single, 3, 4, 0, horizontalThrough && !down ? horizontalTop : horizontalBottom);
  if (down == 1) fill(single, 3, 4, horizontalThrough && !up ? horizontalBottom : horizontalTop, bottom);
  if (left == 2) fill(outer, 0, verticalRight, middle - 1, middle + 1), fill(inner, 0, 4, middle, middle);
  if (right == 2) fill(outer, verticalLeft, 7, middle - 1, middle + 1), fill(inner, 3, 7, middle, middle);
  if (up == 2) fill(outer, 1, 6, 0, horizontalBottom), fill(inner, 3, 4, 0, middle);
  if (down == 2) fill(outer, 1, 6, horizontalTop, bottom), fill(inner, 3, 4, middle, bottom);

  Glyph glyph(height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < 8; ++x) {
      if (single[y][x] || (outer[y][x] && !inner[y][x])) glyph[y] |= 0x80 >> x;
    }
  }
  return glyph;
}

// The scan line of the font's horizontal line ─, so that drawn lines meet the font's own glyphs.
int MiddleLine(const PsfFont& font) {
  if (auto line = FontGlyph(font, 0x2500)) {
    for (int row = 0; row < font.height; ++row) {
      if ((*line)[row] == 0xFF) return row;
    }
  }
  return font.height / 2 - 1;
}

// Doubles each line of a short glyph, or merges pairs of lines of a tall one, so that no stroke
// is lost.
Glyph Rescale(const Glyph& glyph, int height) {
  Glyph out(height, 0);
  const int from = static_cast<int>(glyph.size());
  for (int row = 0; row < height; ++row) {
    if (from < height) {
      out[row] = glyph[row * from / height];
    } else {
      for (int source = row * from / height; source < (row + 1) * from / height; ++source) out[row] |= glyph[source];
    }
  }
  return out;
}

std::vector<Glyph> Cp437Glyphs(const PsfFont& font, const PsfFont& otherSize) {
  std::vector<Glyph> glyphs;
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t character = kCp437ToUnicode[byte];
    std::optional<Glyph> glyph;
    if (character == 0) glyph = Glyph(font.height, 0);
    if (!glyph) glyph = BoxDrawing(character, font.height, MiddleLine(font));
    if (!glyph) glyph = BlockElement(character, font.height);
    if (!glyph) glyph = FontGlyph(font, character);
    if (!glyph) {
      if (auto other = FontGlyph(otherSize, character)) glyph = Rescale(*other, font.height);
    }
    if (!glyph) {
      std::fprintf(stderr, "console_font: no glyph for byte %d (U+%04X), left blank\n", byte,
                   static_cast<unsigned>(character));
      glyph = Glyph(font.height, 0);
    }
    glyphs.push_back(*glyph);
  }
  return glyphs;
}

void WriteTable(FILE* out, const char* name, const std::vector<Glyph>& glyphs) {
  const size_t height = glyphs.front().size();
  std::fprintf(out, "const uint8_t %s[256][%zu] = {\n", name, height);
  for (size_t byte = 0; byte < glyphs.size(); ++byte) {
    std::fprintf(out, "    {");
    for (size_t row = 0; row < height; ++row) std::fprintf(out, "%s0x%02X", row ? ", " : "", glyphs[byte][row]);
    std::fprintf(out, "},  // %02zX\n", byte);
  }
  std::fprintf(out, "};\n\n");
}

std::optional<PsfFont> LoadFont(const std::string& path, int height) {
  auto data = ReadGzipFile(path);
  std::optional<PsfFont> font;
  if (data) font = ParsePsf1(*data);
  if (!font || font->height != height) {
    std::fprintf(stderr, "console_font: %s is no 8x%d PSF font with a Unicode table\n", path.c_str(), height);
    return std::nullopt;
  }
  return font;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: console_font FONT8x16.psf.gz FONT8x8.psf.gz OUTPUT.cpp\n");
    return 2;
  }
  const auto tall = LoadFont(argv[1], 16);
  const auto small = LoadFont(argv[2], 8);
  if (!tall || !small) return 1;

  const std::string outputPath = argv[3];
  const std::string temporaryPath = outputPath + ".tmp";
  FILE* out = std::fopen(temporaryPath.c_str(), "w");
  if (!out) {
    std::perror(temporaryPath.c_str());
    return 1;
  }
  std::fprintf(out, "// Made by tools/fontgen/console_font.cpp from %s and %s. Do not edit.\n", argv[1], argv[2]);
  std::fprintf(out, "#include \"platform/console_fonts.h\"\n\n");
  WriteTable(out, "kConsoleFont8x16", Cp437Glyphs(*tall, *small));
  WriteTable(out, "kConsoleFont8x8", Cp437Glyphs(*small, *tall));
  if (std::fclose(out) != 0 || std::rename(temporaryPath.c_str(), outputPath.c_str()) != 0) {
    std::perror(outputPath.c_str());
    return 1;
  }
  return 0;
}
