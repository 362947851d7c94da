// Builds the stroked graphics fonts from Debian's Hershey fonts (hershey-fonts-data).
//
//   hershey_font SMALL.jhf GOTHIC.jhf SCRIPT.jhf OUTPUT.cpp
//
// A .jhf file holds the ASCII characters 32..127 in order, each as pen strokes on a grid whose
// baseline is row 9 and whose capitals reach up to row -12. The generated tables are indexed by
// code-page-437 byte and hold ASCII as Hershey drew it, plus the characters the program writes
// beyond ASCII, composed here: the umlauts as their base letter with two of the font's own full
// stops above it, ² as a small raised 2, and ß and the single box lines from strokes of our own.
// A byte without a shape gets the width of a blank.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kHersheyBaseline = 9;
// The Hershey em runs from row -16 to 16; its middle, row 0, carries the box lines.
constexpr double kEmTop = -16 - kHersheyBaseline;
constexpr double kEmMiddle = 0 - kHersheyBaseline;
constexpr double kEmBottom = 16 - kHersheyBaseline;

struct Point {
  double x, y;  // x from the glyph's left edge, y from the baseline, downwards
};
using Stroke = std::vector<Point>;

struct Glyph {
  bool present = false;
  double advance = 0;
  std::vector<Stroke> strokes;
};

struct Box {
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  double Width() const { return right - left; }
};

Box BoxOf(const std::vector<Stroke>& strokes) {
  Box box;
  for (const Stroke& stroke : strokes) {
    for (const Point& p : stroke) {
      box.left = std::min(box.left, p.x);
      box.right = std::max(box.right, p.x);
      box.top = std::min(box.top, p.y);
      box.bottom = std::max(box.bottom, p.y);
    }
  }
  return box;
}

void AddMoved(std::vector<Stroke>& to, const std::vector<Stroke>& strokes, double dx, double dy,
              double factor = 1) {
  for (const Stroke& stroke : strokes) {
    Stroke moved;
    for (const Point& p : stroke) moved.push_back({p.x * factor + dx, p.y * factor + dy});
    to.push_back(moved);
  }
}

// One glyph record: "NNNNNCCC" (number, count of coordinate pairs), then the pairs as letters
// with 'R' for 0; the first pair is the left and right edge, " R" lifts the pen. Long records
// may be continued on the next line.
bool ReadJhf(const std::string& path, std::vector<Glyph>& glyphs) {
  std::ifstream file(path);
  if (!file) return false;
  std::stringstream content;
  content << file.rdbuf();
  const std::string text = content.str();
  size_t at = 0;
  auto skipLineEnds = [&] {
    while (at < text.size() && (text[at] == '\n' || text[at] == '\r')) ++at;
  };
  while (true) {
    skipLineEnds();
    if (at + 8 > text.size()) break;
    const int count = std::atoi(text.substr(at + 5, 3).c_str());
    at += 8;
    std::string pairs;
    while (pairs.size() < 2 * static_cast<size_t>(count) && at < text.size()) {
      if (text[at] != '\n' && text[at] != '\r') pairs.push_back(text[at]);
      ++at;
    }
    if (count < 1 || pairs.size() < 2 * static_cast<size_t>(count)) return false;
    Glyph glyph;
    glyph.present = true;
    const int left = pairs[0] - 'R';
    glyph.advance = pairs[1] - pairs[0];
    Stroke stroke;
    for (size_t i = 2; i + 1 < pairs.size(); i += 2) {
      if (pairs[i] == ' ' && pairs[i + 1] == 'R') {
        if (!stroke.empty()) glyph.strokes.push_back(stroke);
        stroke.clear();
        continue;
      }
      stroke.push_back({double(pairs[i] - 'R' - left), double(pairs[i + 1] - 'R' - kHersheyBaseline)});
    }
    if (!stroke.empty()) glyph.strokes.push_back(stroke);
    glyphs.push_back(glyph);
  }
  return glyphs.size() >= 95;
}

// A letter with two dots above it, the dots being the font's full stop. The dots sit over the
// middle of the letter's top part, so that they follow a slanted letter.
Glyph WithDots(const Glyph& base, const Glyph& fullStop) {
  Glyph glyph = base;
  const Box box = BoxOf(base.strokes);
  const double topPart = box.top + 0.3 * (box.bottom - box.top);
  Box top;
  for (const Stroke& stroke : base.strokes) {
    for (const Point& p : stroke) {
      if (p.y <= topPart) {
        top.left = std::min(top.left, p.x);
        top.right = std::max(top.right, p.x);
      }
    }
  }
  const Box dot = BoxOf(fullStop.strokes);
  const double centreX = (top.left + top.right) / 2;
  // Far enough apart and above the letter to stay two dots at the smallest sizes.
  const double halfGap = std::max(3.5, 0.25 * box.Width());
  const double dotHeight = dot.bottom - dot.top;
  const double dy = box.top - 3 - dotHeight / 2 - (dot.top + dot.bottom) / 2;
  for (double side : {-1.0, 1.0}) {
    AddMoved(glyph.strokes, fullStop.strokes, centreX + side * halfGap - (dot.left + dot.right) / 2, dy);
  }
  return glyph;
}

// ² : the font's 2 at six tenths, its top level with the capitals.
Glyph Superscript(const Glyph& two, double capTop) {
  constexpr double kFactor = 0.6;
  Glyph glyph;
  glyph.present = true;
  glyph.advance = two.advance * kFactor + 2;
  AddMoved(glyph.strokes, two.strokes, 1, 0, kFactor);
  const Box box = BoxOf(glyph.strokes);
  for (Stroke& stroke : glyph.strokes) {
    for (Point& p : stroke) p.y += capTop - box.top;
  }
  return glyph;
}

// ß as one stroke: the stem, the upper bowl down to the waist, the lower bowl to the baseline.
// Slanted for the script font; doubled beside itself for the fonts drawn in double strokes.
Glyph SharpS(double slant, bool doubled) {
  const Stroke shape = {{4, 0},     {4, -15},     {4.5, -18}, {6, -20},   {8, -21},   {10, -21},
                        {12, -20},  {13, -18.5},  {13, -17},  {12, -15.5}, {10, -14}, {8, -13.5},
                        {11, -12.5}, {13.5, -11}, {15, -9},   {15.5, -7}, {15.5, -5}, {15, -3},
                        {13.5, -1}, {11.5, 0},    {9, 0},     {7.5, -0.5}};
  auto placed = [&](double offset) {
    Stroke stroke;
    for (const Point& p : shape) stroke.push_back({p.x + offset - slant * p.y, p.y});
    return stroke;
  };
  Glyph glyph;
  glyph.present = true;
  glyph.advance = 19;
  glyph.strokes.push_back(placed(0));
  if (doubled) glyph.strokes.push_back(placed(0.8));
  return glyph;
}

// The single box lines of code page 437: arms from the middle of the cell to its edges.
struct BoxLine {
  int byte;
  bool left, right, up, down;
};
constexpr BoxLine kBoxLines[] = {
    {0xB3, false, false, true, true},  // │
    {0xB4, true, false, true, true},   // ┤
    {0xBF, true, false, false, true},  // ┐
    {0xC0, false, true, true, false},  // └
    {0xC1, true, true, true, false},   // ┴
    {0xC2, true, true, false, true},   // ┬
    {0xC3, false, true, true, true},   // ├
    {0xC4, true, true, false, false},  // ─
    {0xC5, true, true, true, true},    // ┼
    {0xD9, true, false, true, false},  // ┘
    {0xDA, false, true, false, true},  // ┌
};

Glyph BoxGlyph(const BoxLine& line, double width) {
  Glyph glyph;
  glyph.present = true;
  glyph.advance = width;
  const double middle = width / 2;
  if (line.left) glyph.strokes.push_back({{0, kEmMiddle}, {middle, kEmMiddle}});
  if (line.right) glyph.strokes.push_back({{middle, kEmMiddle}, {width, kEmMiddle}});
  if (line.up) glyph.strokes.push_back({{middle, kEmTop}, {middle, kEmMiddle}});
  if (line.down) glyph.strokes.push_back({{middle, kEmMiddle}, {middle, kEmBottom}});
  return glyph;
}

struct FontRecipe {
  const char* name;  // of the StrokedFont made
  double slant;      // of ß
  bool doubleStrokes;
};

std::vector<Glyph> CodePageGlyphs(const std::vector<Glyph>& ascii, const FontRecipe& recipe) {
  std::vector<Glyph> glyphs(256);
  for (int c = 32; c < 127; ++c) glyphs[c] = ascii[c - 32];
  const Glyph& fullStop = glyphs['.'];
  const struct {
    int byte;
    char base;
  } umlauts[] = {{0x84, 'a'}, {0x94, 'o'}, {0x81, 'u'}, {0x8E, 'A'}, {0x99, 'O'}, {0x9A, 'U'}};
  for (const auto& u : umlauts) glyphs[u.byte] = WithDots(glyphs[static_cast<int>(u.base)], fullStop);
  glyphs[0xFD] = Superscript(glyphs['2'], BoxOf(glyphs['H'].strokes).top);
  glyphs[0xE1] = SharpS(recipe.slant, recipe.doubleStrokes);
  for (const BoxLine& line : kBoxLines) glyphs[line.byte] = BoxGlyph(line, glyphs['0'].advance);
  for (Glyph& glyph : glyphs) {
    if (!glyph.present) glyph.advance = glyphs[' '].advance;
  }
  return glyphs;
}

// The tables have internal linkage (const at namespace scope); only the StrokedFont declared in
// the header is seen from outside.
void WriteFont(FILE* out, const std::vector<Glyph>& glyphs, const FontRecipe& recipe) {
  const std::string name = recipe.name;
  std::string points, strokes, table;
  size_t pointCount = 0, strokeCount = 0;
  char buffer[128];
  for (const Glyph& glyph : glyphs) {
    std::snprintf(buffer, sizeof buffer, "    {%g, %zu, %zu},\n", glyph.advance, strokeCount, glyph.strokes.size());
    table += buffer;
    for (const Stroke& stroke : glyph.strokes) {
      std::snprintf(buffer, sizeof buffer, "    {%zu, %zu},\n", pointCount, stroke.size());
      strokes += buffer;
      ++strokeCount;
      for (const Point& p : stroke) {
        std::snprintf(buffer, sizeof buffer, "    {%g, %g},\n", p.x, p.y);
        points += buffer;
        ++pointCount;
      }
    }
  }
  const double capHeight = -BoxOf(glyphs['H'].strokes).top;
  std::fprintf(out, "const StrokePoint k%sPoints[] = {\n%s};\n", name.c_str(), points.c_str());
  std::fprintf(out, "const Stroke k%sStrokes[] = {\n%s};\n", name.c_str(), strokes.c_str());
  std::fprintf(out, "const StrokedGlyph k%sGlyphs[256] = {\n%s};\n", name.c_str(), table.c_str());
  std::fprintf(out, "const StrokedFont k%s = {%g, k%sGlyphs, k%sStrokes, k%sPoints};\n\n", name.c_str(),
               capHeight, name.c_str(), name.c_str(), name.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const FontRecipe recipes[] = {
      {"SmallStrokedFont", 0, false},
      {"GothicStrokedFont", 0, true},
      {"ScriptStrokedFont", 0.3, true},
  };
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s SMALL.jhf GOTHIC.jhf SCRIPT.jhf OUTPUT.cpp\n", argv[0]);
    return 2;
  }
  const std::string output = argv[4];
  const std::string temporary = output + ".part";
  FILE* out = std::fopen(temporary.c_str(), "w");
  if (!out) {
    std::perror(temporary.c_str());
    return 1;
  }
  std::fprintf(out,
               "// Made at build time by tools/fontgen/hershey_font.cpp from the Hershey fonts\n"
               "// (see NOTICE). Do not edit.\n"
               "#include \"platform/stroked_font.h\"\n\n");
  for (int i = 0; i < 3; ++i) {
    std::vector<Glyph> ascii;
    if (!ReadJhf(argv[i + 1], ascii)) {
      std::fprintf(stderr, "%s: not a readable Hershey font\n", argv[i + 1]);
      std::fclose(out);
      return 1;
    }
    WriteFont(out, CodePageGlyphs(ascii, recipes[i]), recipes[i]);
  }
  if (std::fclose(out) != 0 || std::rename(temporary.c_str(), output.c_str()) != 0) {
    std::perror(output.c_str());
    return 1;
  }
  return 0;
}
