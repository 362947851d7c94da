// Marks of maxima, minima and inflection points: the shape tests on six-sample histories with
// their switches and common conditions, and the cross and label of a mark.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graphics_test_support.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "plot/extreme_points.h"
#include "state/program_state.h"

namespace {

class ExtremePointsTest : public FreshGraphicsTest {
 protected:
  // The first letters of the labels drawn, in order.
  static std::string MarkLetters() {
    std::string letters;
    for (const DrawnText& t : TheMachine().drawnTexts) letters += t.text.front();
    return letters;
  }
};

struct ShapeCase {
  const char* name;
  double y[6];  // y1 (newest) .. y6
  bool extremes, inflections, plus;
  int order;
  bool inverse;
  int previousColumn;
  int evalError;
  const char* marks;
};

// Maximum H: y1 < y2 < y3 > y4 > y5. Minimum T: the mirror. Inflection W with d_k = y(k+1) - y(k):
// d1 < d2 < d3 > d4, or d1 > d2 > d3 < d4 < d5.
const ShapeCase kShapes[] = {
    {"maximum", {1, 2, 3, 2, 1, 0}, true, false, false, 0, false, 319, 0, "H"},
    {"minimum", {3, 2, 1, 2, 3, 4}, true, false, false, 0, false, 319, 0, "T"},
    {"maximum, extreme marks off", {1, 2, 3, 2, 1, 0}, false, true, false, 0, false, 319, 0, ""},
    {"plateau at the top", {1, 2, 3, 3, 2, 1}, true, false, false, 0, false, 319, 0, ""},
    {"flat oldest pair", {1, 2, 3, 2, 2, 0}, true, false, false, 0, false, 319, 0, ""},
    {"flat newest pair", {2, 2, 3, 2, 1, 0}, true, false, false, 0, false, 319, 0, ""},
    {"rising only", {6, 5, 4, 3, 2, 1}, true, true, false, 0, false, 319, 0, ""},
    {"slope differences peak at d3", {0, -3, -5, -6, -8, -13}, true, true, false, 0, false, 319, 0,
     "W"},
    {"slope differences dip at d3", {0, 3, 5, 6, 8, 11}, true, true, false, 0, false, 319, 0, "W"},
    {"peak at d3, inflection marks off", {0, -3, -5, -6, -8, -13}, true, false, false, 0, false,
     319, 0, ""},
    {"dip at d3 but d4 = d5", {0, 3, 5, 6, 8, 10}, true, true, false, 0, false, 319, 0, ""},
    {"peak at d3 but d3 = d4", {0, -3, -5, -6, -7, -13}, true, true, false, 0, false, 319, 0, ""},
    {"inflection and maximum in one sample", {0, 3, 4, 2, 1, 1}, true, true, false, 0, false,
     319, 0, "WH"},
    {"derivative: no marks without plus", {1, 2, 3, 2, 1, 0}, true, true, false, 1, false, 319, 0,
     ""},
    {"derivative with plus: extremes only", {1, 2, 3, 2, 1, 0}, false, false, true, 1, false, 319,
     0, "H"},
    {"derivative with plus: no inflection", {0, 3, 5, 6, 8, 11}, false, true, true, 1, false, 319,
     0, ""},
    {"plus on the function itself marks nothing", {1, 2, 3, 2, 1, 0}, false, false, true, 0, false,
     319, 0, ""},
    {"inverse function", {3, 2, 1, 2, 3, 4}, true, true, false, 0, true, 319, 0, ""},
    {"previous sample 5 pixels from the left frame", {1, 2, 3, 2, 1, 0}, true, false, false, 0,
     false, 25, 0, ""},
    {"previous sample 6 pixels from the left frame", {1, 2, 3, 2, 1, 0}, true, false, false, 0,
     false, 26, 0, "H"},
    {"previous sample 5 pixels from the right frame", {1, 2, 3, 2, 1, 0}, true, false, false, 0,
     false, 614, 0, ""},
    {"previous sample 6 pixels from the right frame", {1, 2, 3, 2, 1, 0}, true, false, false, 0,
     false, 613, 0, "H"},
    {"evaluation fault", {1, 2, 3, 2, 1, 0}, true, false, false, 0, false, 319, 4, ""},
    // The derivative of SQRT(X) just right of its gap: the quotients across the gap are huge.
    {"derivative with plus: a neighbour from a gap", {24, 28, 35, -4499930, -4499950, 0}, false,
     false, true, 1, false, 319, 0, ""},
    {"derivative with plus: a neighbour at -500", {24, 28, 35, -4999, -5000, 0}, false, false,
     true, 1, false, 319, 0, ""},
    {"derivative with plus: neighbours above -500", {24, 28, 35, -4999, -4999.5, 0}, false,
     false, true, 1, false, 319, 0, "H"},
};

TEST_F(ExtremePointsTest, ShapesSwitchesAndCommonConditions) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.name);
    TheMachine().drawnTexts.clear();
    state.markLabels.clear();  // each case a picture of its own
    state.showExtremePoints = c.extremes;
    state.showInflectionPoints = c.inflections;
    state.plusCommand = c.plus;
    state.derivativeOrder = static_cast<int16_t>(c.order);
    state.inverseShown = c.inverse;
    GraphScreenState visit;
    for (int k = 1; k <= 6; ++k) {
      visit.yHistory[k] = c.y[k - 1] / 10.0;  // small values keep the mark on the picture
      visit.xHistory[k] = (6 - k) / 10.0;
    }
    visit.previousColumn = static_cast<int16_t>(c.previousColumn);
    visit.evalError = static_cast<int16_t>(c.evalError);
    FindExtremaAndInflections(visit);
    EXPECT_EQ(MarkLetters(), c.marks);
  }
}

// Values of 500 or more in magnitude are never marked; the picture is moved so that the mark
// would be on it.
TEST_F(ExtremePointsTest, NoMarkAt500OrMore) {
  state.showExtremePoints = true;
  state.unitLength = 1;
  for (double top : {499.9, 500.0, -500.0, -499.9}) {
    SCOPED_TRACE(top);
    TheMachine().drawnTexts.clear();
    state.originOffsetY = static_cast<int16_t>(top);
    GraphScreenState visit;
    const double shape[6] = {-2, -1, 0, -1, -2, -3};
    for (int k = 1; k <= 6; ++k) visit.yHistory[k] = top + (top > 0 ? shape[k - 1] : -shape[k - 1]);
    visit.previousColumn = 319;
    FindExtremaAndInflections(visit);
    EXPECT_EQ(MarkLetters(), std::abs(top) < 500 ? (top > 0 ? "H" : "T") : "");
  }
}

// One mark: the cross, the label text, its colours and its place.
TEST_F(ExtremePointsTest, CrossAndLabel) {
  GraphScreenState visit;
  visit.xHistory[3] = 1.0;
  visit.yHistory[3] = 2.5;
  MarkPoint(visit, 'H');
  // (1, 2.5) is at column 349, row 164 with u = 30.
  EXPECT_EQ(visit.markX, 349);
  EXPECT_EQ(visit.markY, 164);
  for (int d = -2; d <= 2; ++d) {
    EXPECT_EQ(Pixel(349 + d, 164 + d), 14);
    EXPECT_EQ(Pixel(349 + d, 164 - d), 14);
  }
  EXPECT_EQ(Pixel(350, 164), 0);
  ASSERT_EQ(TheMachine().drawnTexts.size(), 1u);
  const DrawnText& label = TheMachine().drawnTexts[0];
  EXPECT_EQ(label.text, "H(1.00|2.50)");
  EXPECT_EQ(label.colour, 12);
  EXPECT_EQ(label.font, 2);
  EXPECT_EQ(label.size, 4);
  EXPECT_EQ(label.direction, 0);
  EXPECT_EQ(label.hjust, 1);
  EXPECT_EQ(label.vjust, 1);
  EXPECT_EQ(label.x, 349);
  EXPECT_EQ(label.y, 154);

  // The light background: a red cross and a black label; a minimum's label below its cross;
  // values that round to zero are never "-0.00"; the origin offsets move the mark.
  TheMachine().drawnTexts.clear();
  state.invertedPicture = true;
  state.originOffsetX = -10;
  state.originOffsetY = 5;
  visit.xHistory[3] = -0.004;
  visit.yHistory[3] = -1.0 / 3.0;
  MarkPoint(visit, 'T');
  EXPECT_EQ(visit.markX, 309);
  EXPECT_EQ(visit.markY, 254);
  EXPECT_EQ(Pixel(307, 252), 4);
  EXPECT_EQ(Pixel(311, 252), 4);
  ASSERT_EQ(TheMachine().drawnTexts.size(), 1u);
  EXPECT_EQ(TheMachine().drawnTexts[0].text, "T(0.00|-0.33)");
  EXPECT_EQ(TheMachine().drawnTexts[0].colour, 0);
  EXPECT_EQ(TheMachine().drawnTexts[0].y, 264);
}

// Marks closer than six pixels to the frame are not drawn; labels near an edge move inwards.
TEST_F(ExtremePointsTest, MarksNearTheEdges) {
  state.unitLength = 1;
  const struct {
    int frame, column, row;
    char letter;
    bool drawn;
    int labelDx, labelDy;
  } cases[] = {
      {20, 25, 200, 'H', false, 0, 0},    {20, 26, 200, 'H', true, 30, -10},
      {20, 614, 200, 'H', false, 0, 0},   {20, 613, 200, 'H', true, -30, -10},
      {20, 300, 25, 'H', false, 0, 0},    {20, 300, 26, 'H', true, 0, 10},
      {20, 300, 40, 'W', true, 0, 10},    {20, 300, 41, 'W', true, 0, -10},
      {20, 300, 453, 'T', true, 0, -10},  {20, 300, 438, 'T', true, 0, 10},
      {20, 300, 454, 'T', false, 0, 0},   {0, 5, 200, 'H', false, 0, 0},
      {0, 6, 6, 'H', true, 30, 10},       {0, 633, 473, 'T', true, -30, -10},
      {0, 634, 200, 'T', false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frame << " " << c.column << " " << c.row << c.letter);
    TheMachine().drawnTexts.clear();
    state.markLabels.clear();  // each case a picture of its own
    state.frameMargin = static_cast<int16_t>(c.frame);
    GraphScreenState visit;
    visit.xHistory[3] = c.column - 319;
    visit.yHistory[3] = 239 - c.row;
    MarkPoint(visit, c.letter);
    ASSERT_EQ(TheMachine().drawnTexts.size(), c.drawn ? 1u : 0u);
    EXPECT_EQ(Pixel(c.column + 2, c.row + 2), c.drawn ? 14 : 0);
    if (!c.drawn) continue;
    EXPECT_EQ(TheMachine().drawnTexts[0].x, c.column + c.labelDx);
    EXPECT_EQ(TheMachine().drawnTexts[0].y, c.row + c.labelDy);
  }
}

// A label that would cover one drawn before in the same picture goes to the other side of its
// cross; with both sides taken it is left out and the cross stays.
TEST_F(ExtremePointsTest, LabelsNeverCoverEachOther) {
  GraphScreenState visit;
  MarkPointAt(visit, 'W', 0.0, 0.0);  // above the cross at (319, 239)
  MarkPointAt(visit, 'W', 0.5, 0.0);  // 15 pixels to the right: below
  MarkPointAt(visit, 'W', 1.0, 0.0);  // 30 to the right: both sides taken
  MarkPointAt(visit, 'H', 5.0, 0.0);  // far enough: above again
  const auto& texts = TheMachine().drawnTexts;
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "W(0.00|0.00)");
  EXPECT_EQ(texts[0].y, 229);
  EXPECT_EQ(texts[1].text, "W(0.50|0.00)");
  EXPECT_EQ(texts[1].y, 249);
  EXPECT_EQ(texts[2].text, "H(5.00|0.00)");
  EXPECT_EQ(texts[2].y, 229);
  EXPECT_EQ(Pixel(351, 241), 14) << "the cross of the label left out stays";
  // A new picture starts without labels.
  state.markLabels.clear();
  TheMachine().drawnTexts.clear();
  MarkPointAt(visit, 'W', 1.0, 0.0);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].y, 229);
}

// The mark stands at the point refined on the formula, not at the sample: a maximum between
// samples a fifth of a pixel apart, an inflection, and a refinement that cannot converge.
TEST_F(ExtremePointsTest, MarksAtTheRefinedPoint) {
  struct Case {
    const char* name;
    FunctionKind kind;
    int chainIndex;
    const char* expression;
    double x3, step;
    char letter;
    const char* label;
  };
  const Case cases[] = {
      {"x^3 - 3x maximum", kPolynomials, 0, "", -0.995, 1.0 / 150, 'H', "H(-1.00|2.00)"},
      {"sin maximum sampled once a pixel", kStandardFunction, 1, "", 1.55, 1.0 / 30, 'H',
       "H(1.57|1.00)"},
      {"sin minimum", kStandardFunction, 1, "", -1.59, 1.0 / 30, 'T', "T(-1.57|-1.00)"},
      {"expression maximum", kGeneralFunction, 0, "X*(2-X)", 1.004, 1.0 / 90, 'H',
       "H(1.00|1.00)"},
      {"x^3 - 3x inflection", kPolynomials, 0, "", 0.01, 1.0 / 150, 'W', "W(0.00|0.00)"},
      // No sign change of the second derivative of sin near 1: the sample stays.
      {"no convergence", kStandardFunction, 1, "", 1.0, 1.0 / 30, 'W', "W(1.00|0.84)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TheMachine().drawnTexts.clear();
    state.markLabels.clear();
    GraphScreenState visit;
    visit.kind = c.kind;
    visit.chainIndex = static_cast<int16_t>(c.chainIndex);
    visit.stepDivisor = 1.0 / c.step;
    state.equations.expressionText = c.expression;
    visit.coefficients[1][1] = 1;  // x^3 - 3x
    visit.exponents[1][1] = 3;
    visit.coefficients[2][1] = -3;
    visit.exponents[2][1] = 1;
    for (int k = 1; k <= 6; ++k) {
      visit.xHistory[k] = c.x3 + (3 - k) * c.step;
      visit.yHistory[k] = c.kind == kStandardFunction ? std::sin(visit.xHistory[k]) : 0.0;
    }
    MarkPoint(visit, c.letter);
    ASSERT_EQ(TheMachine().drawnTexts.size(), 1u);
    EXPECT_EQ(TheMachine().drawnTexts[0].text, c.label);
  }
}

}  // namespace
