#include <gtest/gtest.h>

#include <string>

#include "expr/checker.h"

namespace {

struct CheckCase {
  const char* typed;
  const char* stored;  // the text after CheckExpression
  bool accepted;
};

constexpr CheckCase kCheckCases[] = {
    // Normalisation: upper case, a "0" before a leading point, no leading '+'.
    {"x^2", "X^2", true},
    {"sin(x)*a", "SIN(X)*A", true},
    {".5*X", "0.5*X", true},
    {"+X^2", "X^2", true},
    {"+.5", ".5", false},
    {"++X", "+X", true},
    {"\x84*X", "\x84*X", false},  // an umlaut is no letter
    {"", "", false},
    // Names, tried in table order; an argument needs parentheses.
    {"SQRT(X)", "SQRT(X)", true},
    {"SQR(X)", "SQR(X)", true},
    {"LN(X)", "LN(X)", true},
    {"ARCTAN(X)+ARCSIN(X)*ARCCOS(X)", "ARCTAN(X)+ARCSIN(X)*ARCCOS(X)", true},
    {"ABS(X)-LOG(X)/EXP(X)^FAC(X)+INT(X)*RND(X)-SGN(X)+COS(X)*TAN(X)", nullptr, true},
    {"SIN X", "SIN X", false},
    {"SINX", "SINX", false},
    {"SINH(X)", "SINH(X)", false},
    {"SIN((X))", "SIN((X))", true},
    {"SIN (X)", "SIN (X)", true},  // blanks between tokens are skipped
    {"SQ(X)", "SQ(X)", false},
    // Letters: one letter is a variable, PI is the constant, other runs must be names.
    {"AX", "AX", false},
    {"A*X", "A*X", true},
    {"PI*X", "PI*X", true},
    {"2*PI", "2*PI", true},
    {"PIX", "PIX", false},
    {"P*I", "P*I", true},
    {"Z", "Z", true},
    // Signs: one per Operand.
    {"-X^2", "-X^2", true},
    {"--X", "--X", false},
    {"2*-X", "2*-X", true},
    {"2^-1", "2^-1", true},
    {"2*+-3", "2*+-3", false},
    {"-+X", "-+X", false},
    {"+-X", "-X", true},
    {"X--X^2", "X--X^2", true},
    // Numbers: digits, point, exponent; every such number is good.
    {"2E5", "2E5", true},
    {"1.5E-3", "1.5E-3", true},
    {"5.", "5.", true},
    {"2E", "2E", true},
    {"X*.5", "X*.5", false},
    // Operators need an Operand on their right.
    {"2+", "2+", false},
    {"(*3)", "(*3)", false},
    {"X^", "X^", false},
    {"()", "()", false},
    {")", ")", false},
    // Characters left over after a complete expression are refused; a '(' left open at the end
    // is not.
    {"2x", "2X", false},
    {"X(X+1)", "X(X+1)", false},
    {"X2", "X2", false},
    {"X+1)", "X+1)", false},
    {"2.5.3", "2.5.3", false},
    {"SIN(X)X", "SIN(X)X", false},
    {"(X+1))", "(X+1))", false},
    {"X ", "X ", true},  // a trailing blank is skipped like any other
    {"(X+1", "(X+1", true},
    {"SIN(X", "SIN(X", true},
    {"((X", "((X", true},
    {"SQRT(SIN(X", "SQRT(SIN(X", true},
    {"1/0+*", "1/0+*", false},  // a division by zero is no fault of form
};

TEST(ExpressionChecker, NormalisesAndAcceptsByForm) {
  for (const CheckCase& c : kCheckCases) {
    std::string text = c.typed;
    const bool accepted = CheckExpression(text);
    EXPECT_EQ(accepted, c.accepted) << "text '" << c.typed << "'";
    EXPECT_EQ(text, c.stored ? c.stored : c.typed) << "text '" << c.typed << "'";
  }
}

TEST(ExpressionChecker, NormalisationLeavesOtherCharactersAlone) {
  std::string text = ".abc\x81+z";
  NormalizeExpression(text);
  EXPECT_EQ(text, "0.ABC\x81+Z");
}

// Every '(' costs a level of recursion; a text far longer than any stored one must not exhaust the
// stack, and its refusal changes nothing for texts of at most 255 characters.
TEST(ExpressionChecker, DeepNestingIsRefusedNotACrash) {
  std::string deepest = std::string(255, '(') + "X";
  EXPECT_TRUE(CheckExpression(deepest));
  std::string absurd = std::string(100000, '(') + "X";
  EXPECT_FALSE(CheckExpression(absurd));
}

}  // namespace
