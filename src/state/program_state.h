// The one record the whole program works on, from start to exit. Every procedure reads and writes
// its fields directly; nothing of it is stored on disk except the equation set.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/mouse.h"

// 'g' polynomials, 'b' rational function, 'a' general expression, 's' standard function, 0 none.
using FunctionKind = char;
constexpr FunctionKind kNoFunction = 0;
constexpr FunctionKind kPolynomials = 'g';
constexpr FunctionKind kRationalFunction = 'b';
constexpr FunctionKind kGeneralFunction = 'a';
constexpr FunctionKind kStandardFunction = 's';

// 1 Sinus, 2 Cosinus, 3 Tangens, 4 Exponential, 5 nat. Log.; 0 before the first choice.
using StandardFunction = int16_t;

constexpr int kTermCount = 100;
constexpr int kEquationCount = 5;
constexpr int kMaxStringLength = 255;

// The current equations, exactly what one equation file holds. Both arrays are indexed
// [term 1..100][equation 1..5]; index 0 of each dimension is unused, so that the term and equation
// numbers the user sees (term 1, equation 1) are the indices themselves.
struct EquationSet {
  double coefficients[kTermCount + 1][kEquationCount + 1] = {};
  int16_t exponents[kTermCount + 1][kEquationCount + 1] = {};
  int16_t equationCount = 0;
  FunctionKind kind = kNoFunction;
  std::string expressionText;  // at most 255 characters, code page 437
};

// The family parameters A..Z of a general expression; index 0 is 'A'.
struct ParameterTable {
  std::array<double, 26> values{};
  std::array<bool, 26> used{};
};

constexpr int kEquationFileRecordSize = 5259;

// The byte image of the equation set in the equation file.
using EquationFileRecord = std::array<uint8_t, kEquationFileRecordSize>;

// An image of a screen rectangle saved with GetImage.
using SavedImage = std::vector<uint8_t>;

// The box a mark's label covers on the picture, in pixels, edges included, and the mark's letter
// and cross.
struct LabelBox {
  int left, top, right, bottom;
  char letter;
  int crossX, crossY;
};

struct ProgramState {
  EquationSet equations;
  ParameterTable parameters;
  StandardFunction standardFunction = 0;

  // Settings
  int16_t unitLength = 0;
  // The unit length the graph screen was opened with, which Home goes back to.
  int16_t openedUnitLength = 0;
  std::string drive;  // "a:" or "c:"
  int16_t firstGraphColour = 0;
  int16_t graphColour = 0;

  // Main loop and dialog state
  char menuKey = 0;
  bool drawItemsEnabled = false;
  bool equationsShown = false;
  char dialogKey = 0;
  bool quitConfirmed = false;
  char allInOneAnswer = 0;
  bool allInOnePicture = false;
  EquationFileRecord fileRecord{};
  // The set as the last save or load left it (the empty set at the start), to tell unsaved work.
  EquationFileRecord savedRecord{};
  uint8_t termIndex = 0;
  char commandKey = 0;
  MouseState mouse;

  // Graph screen variables; they outlive one visit of the graph screen.
  int16_t frameMargin = 0;
  int16_t originOffsetX = 0, originOffsetY = 0;
  int16_t cutLeft = 0, cutTop = 0, cutRight = 0, cutBottom = 0;
  int16_t derivativeOrder = 0;
  double xRangeMin = 0.0, xRangeMax = 0.0;
  double integralLower = 0.0, integralUpper = 0.0;
  double antiderivativeValue = 0.0;
  // Samples at indices -10..2000, stored from element 0: use CurveAt().
  std::array<double, 2011> previousCurve{};
  std::array<double, 2011> currentCurve{};
  int16_t lastButtons = 0;
  int16_t crossX = 0, crossY = 0;
  SavedImage crossImageX, crossImageY;
  std::string shownCursorX, shownCursorY;
  // What the shown position was worked out from, so that a poll with nothing changed costs no
  // number conversions.
  struct PositionSource {
    int x = 0, y = 0, originOffsetX = 0, originOffsetY = 0, unitLength = 0;
    bool operator==(const PositionSource&) const = default;
  } shownCursorSource;
  int16_t clockSecond = 0;
  uint8_t graphCount = 0;
  bool redrawPending = false;
  bool framePending = false;
  bool invertedPicture = false;
  bool valueUndefined = false;
  bool showExtremePoints = false;
  bool showInflectionPoints = false;
  // "X": the zeros of the curves drawn, and for a rational function its poles and asymptote.
  bool showZeros = false;
  // The picture holds two curves whose intersections "C" can find.
  bool secondCurveInPicture = false;
  bool inverseShown = false;
  bool plusCommand = false;
  bool integralShading = false;
  bool crossImagesPending = false;
  bool crosshairShown = false;  // the wait's pointer is over the picture, not over the frame
  // Where a crosshair is drawn on the picture now, if one is: the only place it may be erased.
  bool crosshairDrawn = false;
  int16_t crosshairDrawnX = 0, crosshairDrawnY = 0;
  // Taken off for a moment (a print or screenshot of the picture), to be put back there.
  bool crosshairTakenOff = false;
  // The boxes of the marks' labels drawn on the picture shown; a new picture starts without.
  std::vector<LabelBox> markLabels;
  // A step of the sweep has hidden the pointer near the curve; the next step shows it again.
  bool pointerHiddenNearCurve = false;
  bool askDrawingRange = false;
  // Steps of the wheel read by the command wait and not yet taken, and whether the last command
  // came from the wheel.
  int wheelSteps = 0;
  bool wheelTurning = false;
  // A command's message stands in the status bar; the help line waits until the pointer leaves
  // the place where it was when the message came.
  bool statusMessageShown = false;
  int16_t statusMessageX = 0, statusMessageY = 0;
  // The help text the status bar's middle shows, null since it was last cleared.
  const char* shownHelp = nullptr;
  // The steps of "Q" for each family parameter A..Z: the last value set by "S" (start), the step
  // from the value set before it, how many values "S" has set and how many steps "Q" has gone.
  struct FamilyStep {
    double start = 0.0, step = 1.0;
    int valuesSet = 0, steps = 0;
  };
  std::array<FamilyStep, 26> familySteps{};
};

// A sample of previousCurve or currentCurve by its index -10..2000.
inline double& CurveAt(std::array<double, 2011>& curve, int index) { return curve[index + 10]; }

// The program state of this run.
extern ProgramState state;

// The start-up defaults; called once before anything else touches the state.
void ResetDefaults();

// Saving and drawing treat the set as empty when its first coefficient is 0 and it is neither a
// general expression nor a standard function.
bool EquationSetIsEmpty();
