#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "expr/evaluator.h"
#include "platform/machine.h"

namespace {

constexpr double kPiValue = 3.141592653589793;

struct EvalCase {
  const char* text;
  double x;
  double value;  // compared only when status is 0
  int status;
};

const EvalCase kEvalCases[] = {
    // Powers.
    {"X^2", -3, 9, 0},
    {"X^3", -2, -8, 0},
    {"X^0.5", -4, 0, 6},
    {"X^0.5", 4, 2, 0},
    {"0^0", 0, 0, 6},
    {"0^-1", 0, 0, 0},
    {"0^2", 0, 0, 0},
    {"2^3^2", 0, 64, 0},  // from the left: (2^3)^2
    {"2^-1", 0, 0.5, 0},
    {"0.001^20", 0, 0, 7},
    {"(1E20)^2", 0, 0, 7},
    {"1E-20^-5", 0, 0, 7},
    {"(-1)^1E300", 0, 1, 0},
    {"(-2)^-1", 0, -0.5, 0},
    {"(-2)^-2", 0, 0.25, 0},
    {"(-2)^200", 0, 0, 7},
    {"(-1E200)^0.5", 0, 0, 7},  // the range test comes before the test of the base's sign
    // Deferred minus: at the start of the text or beside a '(' it binds looser than the first power.
    {"-X^2", 3, -9, 0},
    {"(-X^2)", 3, -9, 0},
    {"-(X-2)^2", 3, -1, 0},
    {"-SIN(X)^2", 3, -std::sin(3.0) * std::sin(3.0), 0},
    {"(-X)^2", 3, 9, 0},
    {"-X+X^2", 3, 6, 0},
    {"2*-X^2", 3, 18, 0},
    {"X--X^2", 3, -6, 0},
    {"2*-(X)^2", 3, -18, 0},
    {"-X^2^2", 3, 81, 0},  // the chain goes on from the negated first power
    {"-X", 3, -3, 0},
    {"+-X^2", 3, -9, 0},  // the '+' is removed before the text is read
    {"2^-X^2", 1, 0.25, 0},  // an exponent's sign is never deferred: (2^-1)^2
    {"2^-(X)^2", 1, 0.25, 0},  // not even directly before a '('
    {"-2*X^2", 3, -18, 0},  // no power follows the 2, so the minus is the 2's alone
    {"( -X^2)", 3, 9, 0},  // the neighbours of the minus are read without skipping blanks
    {"- X^2", 3, -9, 0},
    // Products and quotients.
    {"1/X", 0, 0, 5},
    {"0*(1/X)", 0, 0, 5},
    {"1E20*1E20", 0, 0, 7},
    {"1E20*1E17", 0, 1e37, 0},
    {"0*1E300", 0, 0, 0},
    {"-1E20*1E20", 0, 0, 7},
    {"7/2", 0, 3.5, 0},
    {"1-2-3", 0, -4, 0},
    {"8/2/2", 0, 2, 0},
    // Numbers.
    {"PI", 0, kPiValue, 0},
    {"2E", 0, 0, 0},
    {"2E+", 0, 0, 0},
    {"2E(3)", 0, 0, 0},  // the number runs to the 3 and is malformed
    {"5.", 0, 5, 0},
    {"1.5E-3", 0, 0.0015, 0},
    {".5*X", 4, 2, 0},
    {".5", 0, 0.5, 0},
    {"+.5", 0, 0, 1},  // the "0" goes before a leading point only, before the '+' is removed
    {"1E-400", 0, 0, 0},
    {"0.00001E-320", 0, 0, 0},
    {"1 +2", 0, 3, 0},
    // Results beyond the double range never come back as a number.
    {"1E400", 0, 0, 7},
    {"0.0001E313", 0, 0, 7},
    {"1E308+1E308", 0, 0, 7},
    {"1E300/1E-300", 0, 0, 7},
    {"SQR(1E200)", 0, 0, 7},
    // Functions.
    {"ABS(-2.5)", 0, 2.5, 0},
    {"SQRT(-1)", 0, 0, 2},
    {"SQRT(16)", 0, 4, 0},
    {"SQR(-3)", 0, 9, 0},
    {"SIN(PI/2)", 0, 1, 0},
    {"COS(0)", 0, 1, 0},
    {"TAN(X)", 1, std::tan(1.0), 0},
    {"ARCTAN(1)", 0, kPiValue / 4, 0},
    {"ARCSIN(1)", 0, kPiValue / 2, 0},
    {"ARCSIN(-1)", 0, -kPiValue / 2, 0},
    {"ARCSIN(0.5)", 0, kPiValue / 6, 0},
    {"ARCSIN(1.5)", 0, 0, 8},
    {"ARCCOS(-1)", 0, kPiValue, 0},
    {"ARCCOS(0)", 0, kPiValue / 2, 0},
    {"ARCCOS(1)", 0, 0, 0},
    {"ARCCOS(-0.5)", 0, 2 * kPiValue / 3, 0},
    {"ARCCOS(-1.01)", 0, 0, 9},
    {"LN(0)", 0, 0, 3},
    {"LN(1)", 0, 0, 0},
    {"LOG(100)", 0, 2, 0},
    {"LOG(-1)", 0, 0, 3},
    {"EXP(88)", 0, 0, 7},
    {"EXP(-88)", 0, 0, 7},
    {"EXP(87)", 0, std::exp(87.0), 0},
    {"EXP(87.4)", 0, std::exp(87.4), 0},
    {"EXP(-87.4)", 0, std::exp(-87.4), 0},
    {"FAC(3.9)", 0, 6, 0},
    {"FAC(0)", 0, 1, 0},
    {"FAC(33)", 0, 8.68331761881188649551819440128e36, 0},
    {"FAC(33.99)", 0, 8.68331761881188649551819440128e36, 0},
    {"FAC(34)", 0, 0, 4},
    {"FAC(-1)", 0, 0, 4},
    {"FAC(-0.5)", 0, 0, 4},
    {"INT(-2.7)", 0, -2, 0},
    {"INT(2.7)", 0, 2, 0},
    {"SGN(-0.5)", 0, -1, 0},
    {"SGN(0)", 0, 0, 0},
    {"RND(0.4)", 0, 0, 0},
    {"RND(1)", 0, 0, 0},
    {"RND(65536.2)", 0, 0, 0},  // taken modulo 65536
    {"SIN(SQRT(-1))", 0, 0, 2},  // the argument's fault is handed out unchanged
    // Form: the parse ends at the first character that cannot continue it.
    {"2X", 5, 2, 0},
    {"X(X+1)", 5, 5, 0},
    {"(X+1", 5, 6, 0},
    {"SIN(X", 1, std::sin(1.0), 0},
    {"AX", 0, 0, 1},
    {"x", 0, 0, 1},  // a lower-case letter is no letter to the evaluator
    {"", 0, 0, 1},
    {"2+", 0, 0, 1},
    {"SIN X", 0, 0, 1},
    {"1/0+*", 0, 0, 5},
};

TEST(ExpressionEvaluator, ValuesAndStatuses) {
  for (const EvalCase& c : kEvalCases) {
    SetVariable('x', c.x);
    const EvalResult result = EvaluateExpression(c.text);
    EXPECT_EQ(result.status, c.status) << "text '" << c.text << "' with X = " << c.x;
    if (c.status == 0 && result.status == 0) {
      EXPECT_DOUBLE_EQ(result.value, c.value) << "text '" << c.text << "' with X = " << c.x;
    }
  }
}

TEST(ExpressionEvaluator, VariablesKeepTheirValueUntilBoundAgain) {
  SetVariable('A', 2);
  SetVariable('b', -1.5);  // lower case binds B
  SetVariable('x', 3);
  SetVariable('7', 100);  // no letter: ignored
  EXPECT_DOUBLE_EQ(EvaluateExpression("A*X^2+B*X").value, 13.5);
  SetVariable('x', 1);
  EXPECT_DOUBLE_EQ(EvaluateExpression("A*X^2+B*X").value, 0.5);
  const EvalResult again = EvaluateExpression("A*X^2+B*X");
  EXPECT_EQ(again.status, 0);
  EXPECT_DOUBLE_EQ(again.value, 0.5);
}

TEST(ExpressionEvaluator, VariableThatIsNoFiniteNumberIsRefused) {
  SetVariable('Q', INFINITY);
  EXPECT_EQ(EvaluateExpression("Q").status, kEvalTooLarge);
  SetVariable('Q', NAN);
  EXPECT_EQ(EvaluateExpression("FAC(Q)").status, kEvalTooLarge);
  SetVariable('Q', 0);
}

TEST(ExpressionEvaluator, RandomWholeNumbersBelowTheArgument) {
  std::set<double> seen;
  for (int i = 0; i < 600; ++i) {
    const EvalResult result = EvaluateExpression("RND(6)");
    ASSERT_EQ(result.status, 0);
    ASSERT_EQ(result.value, std::trunc(result.value));
    ASSERT_GE(result.value, 0);
    ASSERT_LT(result.value, 6);
    seen.insert(result.value);
  }
  EXPECT_EQ(seen.size(), 6u);
  // 2.5 rounds to the even 2, so only 0 and 1 come up.
  for (int i = 0; i < 100; ++i) ASSERT_LT(EvaluateExpression("RND(-2.5)").value, 2);
}

TEST(ExpressionEvaluator, DeepNestingIsRefusedNotACrash) {
  EXPECT_EQ(EvaluateExpression(std::string(255, '(') + "2").value, 2);
  EXPECT_EQ(EvaluateExpression(std::string(100000, '(') + "2").status, kEvalBadForm);
}

// Every number is worth exactly what the C library reads from its digits, whichever way the
// evaluator takes to read it: short decimals, the longest digit strings and exponents alike.
TEST(ExpressionEvaluator, NumbersAreReadToTheLastBit) {
  std::vector<std::string> texts = {"0", "7", "2.", ".5", "0.1", "0.3", "123456789012345",
                                    "1234567890123456", "0.000000000000001", "99999999999999.9",
                                    "1.5E3", "2E-300", "0.30000000000000004"};
  std::mt19937 random(1996);
  for (int i = 0; i < 2000; ++i) {
    std::string text;
    const int digits = 1 + static_cast<int>(random() % 17);
    const int point = static_cast<int>(random() % (digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point && d > 0) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    const EvalResult result = EvaluateExpression(text);
    ASSERT_EQ(result.status, kEvalSuccess) << text;
    ASSERT_EQ(result.value, std::strtod(text.c_str(), nullptr)) << text;
  }
}

}  // namespace
