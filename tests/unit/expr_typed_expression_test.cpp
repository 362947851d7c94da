#include <gtest/gtest.h>

#include <string>

#include "expr/checker.h"
#include "expr/typed_expression.h"

namespace {

// What a typed text becomes, and whether and where the checker then refuses it.
struct TypedCase {
  const char* typed;
  const char* prepared;
  ExpressionFaultKind fault;
  std::size_t typedStop;  // the typed index where the checker stopped (for a refused text)
};

constexpr auto kNone = ExpressionFaultKind::None;
constexpr auto kUnexpected = ExpressionFaultKind::UnexpectedCharacter;
constexpr auto kUnknown = ExpressionFaultKind::UnknownFunction;
constexpr auto kUnclosed = ExpressionFaultKind::UnclosedParenthesis;
constexpr auto kIncomplete = ExpressionFaultKind::Incomplete;

constexpr TypedCase kTypedCases[] = {
    // A product written without '*'.
    {"2x+1", "2*X+1", kNone, 0},
    {"3(x-1)", "3*(X-1)", kNone, 0},
    {"(x+1)(x-1)", "(X+1)*(X-1)", kNone, 0},
    {"(x+1)x", "(X+1)*X", kNone, 0},
    {"(x+1)2", "(X+1)*2", kNone, 0},
    {"2sin(x)", "2*SIN(X)", kNone, 0},
    {"2pi", "2*PI", kNone, 0},
    {"0.5ax^2", "0.5*AX^2", kUnknown, 5},
    {"2.5x", "2.5*X", kNone, 0},
    // No product: a letter before a digit, a name before '(', a number with an exponent.
    {"x2", "X2", kUnexpected, 1},
    {"x(x+1)", "X(X+1)", kUnexpected, 1},
    {"sin(x)", "SIN(X)", kNone, 0},
    {"2e5x", "2E5X", kUnexpected, 3},
    {"2e^x", "2E^X", kUnexpected, 3},
    // The decimal comma, and the normalisation's leading "0" and '+'.
    {",5*x", "0.5*X", kNone, 0},
    {"1,5x", "1.5*X", kNone, 0},
    {"+2x", "2*X", kNone, 0},
    // Why a text is refused, with the typed index where the checker stopped.
    {"2+*3", "2+*3", kUnexpected, 2},
    {"ax", "AX", kUnknown, 2},
    {"sinh(x)", "SINH(X)", kUnknown, 4},
    {"sin+x", "SIN+X", kUnexpected, 3},
    {"2+", "2+", kIncomplete, 2},
    {"(x+", "(X+", kUnclosed, 3},
    {"sin(", "SIN(", kUnclosed, 4},
    {"x)", "X)", kUnexpected, 1},
    {"(x+1", "(X+1", kNone, 0},  // an unclosed '(' at the very end is still taken
};

TEST(TypedExpression, ProductsCommasAndFaults) {
  for (const TypedCase& c : kTypedCases) {
    SCOPED_TRACE(c.typed);
    const TypedExpression prepared = PrepareTypedExpression(c.typed);
    EXPECT_EQ(prepared.text, c.prepared);
    ASSERT_EQ(prepared.typedIndex.size(), prepared.text.size() + 1);
    const ExpressionFault fault = FindExpressionFault(prepared.text);
    EXPECT_EQ(fault.kind, c.fault);
    if (c.fault != kNone) {
      EXPECT_EQ(prepared.typedIndex[fault.position], c.typedStop);
    }
    // The checker agrees with the fault finder.
    std::string text = prepared.text;
    EXPECT_EQ(CheckExpression(text), c.fault == kNone);
  }
}

TEST(TypedExpression, MessagesSayWhatIsWrong) {
  EXPECT_EQ(ExpressionFaultMessage(kUnexpected, 3), "Unerwartetes Zeichen an Stelle 3");
  EXPECT_EQ(ExpressionFaultMessage(kUnclosed, 9), "Klammer nicht geschlossen");
  EXPECT_EQ(ExpressionFaultMessage(kUnknown, 1), "Unbekannte Funktion");
  EXPECT_EQ(ExpressionFaultMessage(kIncomplete, 4), "Ausdruck unvollst\x84ndig");
}

}  // namespace
