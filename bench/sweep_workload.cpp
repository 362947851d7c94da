/*
 * Times the evaluator alone and then evaluation with line drawing, and writes both times with a
 * checksum as JSON. RunWorkload checks the expression texts and binds A once, before either
 * measurement starts; X is rebound for each column because the evaluator reads variables from
 * shared state. Both phases add their results to one checksum.
 */
#include "sweep_workload.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "expr/checker.h"
#include "expr/evaluator.h"
#include "platform/graphics.h"
#include "platform/machine.h"

namespace {

constexpr int kColumns = 597;  // the columns of the graph screen's picture
constexpr int kLeft = 21, kTop = 21, kBottom = 458;  // where the picture lies on the screen
constexpr double kUnitLength = 30.0;
constexpr int kEvaluatorRounds = 400;
constexpr int kSweepRounds = 300;

const char* const kExpressions[] = {"3*X^2-X+5", "A*SIN(X)+COS(2*X)", "EXP(-X^2/2)/SQRT(2*PI)",
                                    "(X^3-2*X)/(X^2+1)"};

// The integer division makes column 298 the origin: column 0 gives -298 / 30, about -9.93, and
// column 596 about 9.93.
double ColumnX(int column) { return (column - kColumns / 2) / kUnitLength; }

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One sweep: each column's value, joined to the last one by a line where both are defined and
// inside the picture, as the graph screen draws a curve.
double Sweep(const std::string& text, int colour) {
  SetColor(colour);
  double sum = 0;
  bool havePrevious = false;
  int previousY = 0;
  for (int column = 0; column < kColumns; ++column) {
    SetVariable('X', ColumnX(column));
    const EvalResult result = EvaluateExpression(text);
    // Screen rows grow downwards, so the value is subtracted from the middle row 239.5: a value of
    // 1 gives 209.5, rounded to row 210.
    const double y = (kTop + kBottom) / 2.0 - result.value * kUnitLength;
    const bool inside = result.status == 0 && y >= kTop && y <= kBottom;
    if (inside) {
      const int pixelY = static_cast<int>(std::lround(y));
      if (havePrevious) Line(kLeft + column - 1, previousY, kLeft + column, pixelY);
      previousY = pixelY;
      sum += result.value;
    }
    // A failed or outside column breaks the curve, so the next inside column starts a new piece
    // without a line.
    havePrevious = inside;
  }
  return sum;
}

}  // namespace

WorkloadTimes RunWorkload() {
  WorkloadTimes times;
  std::string texts[std::size(kExpressions)];
  for (size_t i = 0; i < std::size(kExpressions); ++i) {
    texts[i] = kExpressions[i];
    CheckExpression(texts[i]);
  }
  SetVariable('A', 2.0);

  auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < kEvaluatorRounds; ++round) {
    for (const std::string& text : texts) {
      for (int column = 0; column < kColumns; ++column) {
        SetVariable('X', ColumnX(column));
        times.checksum += EvaluateExpression(text).value;
      }
    }
  }
  times.evaluatorMs = MillisecondsSince(start);

  StartGraphics();
  // Restarted after StartGraphics so that opening the graphics is not counted.
  start = std::chrono::steady_clock::now();
  for (int round = 0; round < kSweepRounds; ++round) {
    // The colour lies from 9 to 13 and alternates with the round, so a curve is redrawn in a
    // different colour from its last sweep.
    for (size_t i = 0; i < std::size(texts); ++i) times.checksum += Sweep(texts[i], 9 + static_cast<int>(i) + round % 2);
  }
  times.sweepMs = MillisecondsSince(start);
  CloseGraph();
  return times;
}

void FormatWorkloadTimes(const WorkloadTimes& times, char* text, int size) {
  std::snprintf(text, static_cast<size_t>(size), "{\"evaluator_ms\": %.1f, \"sweep_ms\": %.1f, \"checksum\": %.6g}",
                times.evaluatorMs, times.sweepMs, times.checksum);
}
