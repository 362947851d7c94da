// The sixteen function names of expression texts. A name is tried in the order of the table, so
// "SQRT" is found before "SQR"; the evaluator selects the function by its place (1 to 16).
#pragma once

#include <array>
#include <string_view>

constexpr std::array<std::string_view, 16> FunctionNameTable = {
    "ABS", "SQRT", "SQR", "SIN", "COS", "TAN",  "ARCTAN", "ARCSIN",
    "ARCCOS", "LN", "LOG", "EXP", "FAC", "INT", "RND",    "SGN",
};

// Places in FunctionNameTable, counted from 1.
enum FunctionPlace {
  kFunctionAbs = 1,
  kFunctionSqrt,
  kFunctionSqr,
  kFunctionSin,
  kFunctionCos,
  kFunctionTan,
  kFunctionArctan,
  kFunctionArcsin,
  kFunctionArccos,
  kFunctionLn,
  kFunctionLog,
  kFunctionExp,
  kFunctionFac,
  kFunctionInt,
  kFunctionRnd,
  kFunctionSgn,
};
static_assert(kFunctionSgn == FunctionNameTable.size());
