// The checker and the evaluator against an independent reading of the same rules: the text is cut
// into tokens first and then parsed by precedence climbing, where the product code reads character
// by character with one procedure per level. Random texts from a fixed seed, many of them damaged
// on purpose, must give the same verdict, status and value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "expr/checker.h"
#include "expr/evaluator.h"
#include "platform/machine.h"
#include "platform/random.h"

namespace {

// The order carries meaning twice: the place counted from 1 selects the case in
// ReferenceParser::Function, and the first name that fits wins. SQRT must stand before SQR, or
// SQRT(X) would be cut into SQR and a stray T.
const std::string_view kNames[] = {"ABS",    "SQRT", "SQR", "SIN", "COS", "TAN", "ARCTAN", "ARCSIN",
                                   "ARCCOS", "LN",   "LOG", "EXP", "FAC", "INT", "RND",    "SGN"};

bool Letter(char c) { return c >= 'A' && c <= 'Z'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

enum class Kind { Number, Variable, Pi, Function, Symbol, Stop };

struct Token {
  Kind kind = Kind::Stop;
  char symbol = 0;         // Symbol: one of + - * / ^ ( )
  bool looseMinus = false;  // a '-' at the start of the text or beside a '('
  // A view into the tokenised string, which therefore has to outlive its tokens.
  std::string_view number;  // Number: its characters in the tokenised text
  int slot = 0;             // Variable: 0 for A; Function: 1 for ABS
  bool end = false;         // Stop: the text is used up, not stopped by a character
};

// Every way out appends a Stop token first, so the list is never empty and the parser can rest on
// its last token. Text that fits no rule also becomes a Stop, with `end` left false, and nothing
// behind it is read.
std::vector<Token> Tokenize(const std::string& s) {
  // Past the end a '\r' is returned. It is no blank, digit, letter or symbol, so every scan halts
  // there without a length test of its own.
  const auto at = [&](size_t i) { return i < s.size() ? s[i] : '\r'; };
  const auto skipBlanks = [&](size_t i) {
    while (at(i) == ' ') ++i;
    return i;
  };
  std::vector<Token> tokens;
  tokens.reserve(s.size() + 1);
  size_t i = skipBlanks(0);
  while (true) {
    const char c = at(i);
    Token token;
    if (Digit(c)) {
      size_t last = i, j = i;
      // `last` is the character taken most recently and `j` the next one that is not blank.
      // Keeping both leaves trailing blanks out of the number while blanks inside it stay in.
      const auto pass = [&] { last = j; j = skipBlanks(j + 1); };
      while (Digit(at(j))) pass();
      if (at(j) == '.') {
        pass();
        while (Digit(at(j))) pass();
      }
      if (at(j) == 'E') {
        pass();
        // The character after the E is taken whatever it is, not only a sign or digit. In 2E(3)
        // the number thus becomes "2E(3", which NumberValue turns into 0.
        pass();
        while (Digit(at(j))) pass();
      }
      token.kind = Kind::Number;
      // An E at the very end makes the second pass run beyond the text. For "2E", `last` is 2 and
      // is brought back to 1, giving both characters.
      token.number = std::string_view(s).substr(i, std::min(last, s.size() - 1) - i + 1);
      tokens.push_back(token);
      i = j;
      continue;
    }
    if (Letter(c)) {
      const size_t after = skipBlanks(i + 1);
      if (!Letter(at(after))) {
        token.kind = Kind::Variable;
        token.slot = c - 'A';
        tokens.push_back(token);
        i = after;
        continue;
      }
      // The letter after PI must be ruled out too, or PIX would be read as PI and X instead of
      // being refused.
      if (c == 'P' && at(after) == 'I' && !Letter(at(skipBlanks(after + 1)))) {
        token.kind = Kind::Pi;
        tokens.push_back(token);
        i = skipBlanks(after + 1);
        continue;
      }
      for (int place = 1; place <= 16; ++place) {
        const std::string_view name = kNames[place - 1];
        if (std::string_view(s).substr(i).starts_with(name)) {
          token.kind = Kind::Function;
          token.slot = place;
          i = skipBlanks(i + name.size());
          break;
        }
      }
      tokens.push_back(token);
      if (token.kind == Kind::Stop) return tokens;
      continue;
    }
    if (std::string_view("+-*/^()").find(c) != std::string_view::npos) {
      token.kind = Kind::Symbol;
      token.symbol = c;
      // Looks at the direct neighbours without skipping blanks, as the evaluator does: the minus
      // in "(-X^2)" is loose, the one in "( -X^2)" is not.
      token.looseMinus = c == '-' && (i == 0 || at(i - 1) == '(' || at(i + 1) == '(');
      tokens.push_back(token);
      i = skipBlanks(i + 1);
      continue;
    }
    token.end = i >= s.size();
    tokens.push_back(token);
    return tokens;
  }
}

// Parses the tokens by precedence climbing, in one of two modes. With `formOnly` set, values are 0
// and only faults of form count, as in the checker; otherwise it computes like the evaluator. It
// keeps references to the tokens and variables, and one object serves one Run.
class ReferenceParser {
 public:
  ReferenceParser(const std::vector<Token>& tokens, const double* variables, bool formOnly)
      : tokens_(tokens), variables_(variables), formOnly_(formOnly) {}

  double Run() { return Climb(1); }
  // Run stops quietly at the first token that cannot continue the expression. For 2X the evaluator
  // accepts the 2, while the checker needs this test to refuse the rest.
  bool AtEnd() const { return Peek().kind == Kind::Stop && Peek().end; }
  int status = 0;

 private:
  static int Precedence(const Token& t) {
    if (t.kind != Kind::Symbol) return 0;
    switch (t.symbol) {
      case '+': case '-': return 1;
      case '*': case '/': return 2;
      case '^': return 3;
    }
    return 0;
  }
  const Token& Peek() const { return tokens_[std::min(next_, tokens_.size() - 1)]; }
  bool PeekSymbol(char c) const { return Peek().kind == Kind::Symbol && Peek().symbol == c; }

  double Climb(int minPrecedence) {
    // Every climb below the exponent level starts a power chain, whose leading minus may wait.
    const bool waits = minPrecedence <= 3 && PeekSymbol('-') && Peek().looseMinus;
    // The sign is consumed here in either case; when it has to wait, the operand comes back
    // without it and the negation follows below.
    double lhs = Operand(!waits);
    bool minusWaiting = waits;
    // Without a power behind it the minus belongs to the operand alone: in -2*X^2 the 2 is negated
    // before the product.
    if (status == 0 && minusWaiting && !PeekSymbol('^')) {
      lhs = -lhs;
      minusWaiting = false;
    }
    while (status == 0 && Precedence(Peek()) >= minPrecedence) {
      const char op = Peek().symbol;
      ++next_;
      // Asking for one level more than the operator's own makes equal operators group from the
      // left: in 2^3^2 the right side is just 3, so the result is 64. It also puts an exponent at
      // level 4, where a minus never waits.
      const double rhs = Climb(Precedence(tokens_[next_ - 1]) + 1);
      if (status != 0) break;
      lhs = Apply(op, lhs, rhs);
      // A minus still waiting here has a '^' as its first operator, so it negates that first power
      // only. With X = 3, -X^2^2 goes from 9 to -9 to 81.
      if (minusWaiting) {
        lhs = -lhs;
        minusWaiting = false;
      }
    }
    return lhs;
  }

  double Operand(bool applyMinus) {
    bool minus = false;
    if (PeekSymbol('-') || PeekSymbol('+')) {
      minus = PeekSymbol('-');
      ++next_;
    }
    const double v = Primary();
    return minus && applyMinus ? -v : v;
  }

  double Primary() {
    const Token& t = Peek();
    switch (t.kind) {
      case Kind::Number: ++next_; return NumberValue(t.number);
      case Kind::Variable:
        ++next_;
        return Checked(variables_[t.slot]);
      case Kind::Pi: ++next_; return 3.141592653589793;
      case Kind::Function: {
        ++next_;
        if (!PeekSymbol('(')) return Fail(1);
        const double v = Group();
        // After a fault in the argument the function is not applied, so the first status stays:
        // SIN(SQRT(-1)) reports 2.
        return status == 0 ? Function(t.slot, v) : 0;
      }
      case Kind::Symbol:
        if (t.symbol == '(') return Group();
        return Fail(1);
      case Kind::Stop: return Fail(1);
    }
    return Fail(1);
  }

  double Group() {
    ++next_;
    const double v = Climb(1);
    // A missing ')' is no fault, so (X+1 has a value. If another token stands here, the callers
    // stop at it as well.
    if (status == 0 && PeekSymbol(')')) ++next_;
    return v;
  }

  double Fail(int code) {
    status = code;
    return 0;
  }
  // For faults of value, which do not concern the form: 1/0 passes in form-only mode and gives
  // status 5 otherwise. Faults of form call Fail directly and count in both modes.
  double Refuse(int code) { return formOnly_ ? 0 : Fail(code); }
  double Checked(double v) { return std::isfinite(v) ? v : Refuse(7); }

  double NumberValue(std::string_view number) {
    const std::string text(number);
    // Starting with a digit and made of these characters only, strtod reads no hexadecimal or
    // infinity; a malformed number is one it does not read to the end.
    if (text.find_first_not_of("0123456789.E+-") != std::string::npos) return 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // In "2E" strtod stops after the 2, so the number is malformed and worth 0, without a fault.
    if (end != text.c_str() + text.size()) return 0;
    return std::isinf(v) ? Refuse(7) : v;
  }

  double Apply(char op, double a, double b) {
    if (formOnly_) return 0;
    switch (op) {
      case '+': return Checked(a + b);
      case '-': return Checked(a - b);
      case '*':
        if (a == 0 || b == 0) return 0;
        // Adding logarithms judges the size before multiplying: 1E20*1E20 gives about 92.1 and is
        // refused, 1E20*1E17 about 85.2 and passes. Very small products are not refused.
        return std::log(std::abs(a)) + std::log(std::abs(b)) > 87.4 ? Refuse(7) : a * b;
      case '/': return b == 0 ? Refuse(5) : Checked(a / b);
    }
    // a ^ b
    if (a != 0 && std::abs(b * std::log(std::abs(a))) > 87.4) return Refuse(7);
    // The range test above skips a zero base, whose logarithm is infinite. Zero to the power zero
    // is status 6, and any other exponent gives 0, even a negative one.
    if (a == 0) return b == 0 ? Refuse(6) : 0;
    if (a < 0 && std::trunc(b) != b) return Refuse(6);
    return std::pow(a, b);
  }

  double Function(int place, double v) {
    if (formOnly_) return 0;
    const double pi = 3.141592653589793;
    switch (place) {
      case 1: return std::abs(v);
      case 2: return v < 0 ? Refuse(2) : std::sqrt(v);
      case 3: return Checked(v * v);
      case 4: return std::sin(v);
      case 5: return std::cos(v);
      case 6: return Checked(std::sin(v) / std::cos(v));
      case 7: return std::atan(v);
      case 8:
        if (std::abs(v) > 1) return Refuse(8);
        // At 1 and -1 the root is zero and the quotient would divide by it, so these two values
        // are answered directly.
        return std::abs(v) == 1 ? std::copysign(pi / 2, v) : std::atan(v / std::sqrt(1 - v * v));
      case 9:
        if (std::abs(v) > 1) return Refuse(9);
        if (v == 0) return pi / 2;
        // For a negative argument atan gives a negative angle, and adding pi moves it into the
        // upper half: -0.5 gives -pi/3 + pi = 2*pi/3.
        return v > 0 ? std::atan(std::sqrt(1 - v * v) / v) : std::atan(std::sqrt(1 - v * v) / v) + pi;
      case 10: return v <= 0 ? Refuse(3) : std::log(v);
      case 11: return v <= 0 ? Refuse(3) : std::log(v) / std::log(10.0);
      case 12: return std::abs(v) > 87.4 ? Refuse(7) : std::exp(v);
      case 13: {
        if (v < 0 || v >= 34) return Refuse(4);
        const auto factorial = [](auto& self, int n) -> double {
          return n == 0 ? 1.0 : n * self(self, n - 1);
        };
        return factorial(factorial, static_cast<int>(v));
      }
      case 14: return std::trunc(v);
      // Halves round to even, so 2.5 becomes 2. The remainder keeps the cast within int, and
      // 65536.2 becomes 0. Each call uses the machine's random numbers, which is why the test
      // rewinds the seed.
      case 15: return RandomBelow(static_cast<int>(std::fmod(std::rint(std::abs(v)), 65536.0)));
      case 16: return v > 0 ? 1 : v < 0 ? -1 : 0;
    }
    return Fail(1);
  }

  const std::vector<Token>& tokens_;
  const double* variables_;
  bool formOnly_;
  size_t next_ = 0;
};

// The evaluator's reading of a stored text: a leading '.' gets a "0", a leading '+' goes.
std::string PreparedCopy(std::string text) {
  // Only one of the two steps applies: "+.5" becomes ".5" and gets no zero, so it stays a fault of
  // form.
  if (!text.empty() && text[0] == '.') text = "0" + text;
  else if (!text.empty() && text[0] == '+') text.erase(0, 1);
  return text;
}

// The checker reads the text after the same preparation and upper case.
bool ReferenceAccepts(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  text = PreparedCopy(text);
  const std::vector<Token> tokens = Tokenize(text);
  const double unused[26] = {};
  ReferenceParser parser(tokens, unused, true);
  parser.Run();
  return parser.status == 0 && parser.AtEnd();
}

// Builds texts from the grammar itself, so most of them are deep enough to reach the arithmetic;
// Damage then spoils about a quarter to try the refusals.
class RandomTexts {
 public:
  explicit RandomTexts(unsigned seed) : random_(seed) {}

  std::string Next() {
    std::string text = Expression(0);
    if (Chance(0.25)) Damage(text);
    return text;
  }

  double Value() {
    static const double kSpecial[] = {0, 1, -1, 2, -2, 0.5, -0.5, 3, -3, 1e-3, 100, 34, 1e20};
    if (Chance(0.5)) return kSpecial[Below(std::size(kSpecial))];
    return std::uniform_real_distribution<double>(-6, 6)(random_);
  }

 private:
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  // `n` must be at least 1, since n - 1 would wrap around for 0.
  size_t Below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
  template <size_t N>
  const char* Pick(const char* const (&choices)[N]) { return choices[Below(N)]; }

  std::string Expression(int depth) {
    std::string text = Operand(depth);
    const size_t operators = depth > 2 ? Below(2) : Below(4);
    for (size_t i = 0; i < operators; ++i) {
      // The '^' is listed twice to come up in a third of the draws, as powers and their signs have
      // the most special rules.
      text += Pick({"+", "-", "*", "/", "^", "^"});
      if (Chance(0.05)) text += " ";
      text += Operand(depth);
    }
    return text;
  }

  std::string Operand(int depth) {
    static const char* const kSigns[] = {"", "", "", "-", "-", "+"};
    return Pick(kSigns) + Primary(depth);
  }

  std::string Primary(int depth) {
    static const char* const kNumbers[] = {
        "0", "1", "2", "3", "10", "0.5", "2.5", "1.5E-3", "2E5", "2E", "5.", "1E20", "1E300",
        "9E307", "1E400", "1E-400", "33", "34", "0.001", "87.4", "88", "1E+2", "2E(3)"};
    static const char* const kVariables[] = {"X", "X", "X", "A", "B", "PI"};
    // Beyond depth 2 only numbers and variables are chosen, which ends the recursion.
    const size_t choice = depth > 2 ? Below(2) : Below(5);
    switch (choice) {
      case 0: return Pick(kNumbers);
      case 1: return Pick(kVariables);
      case 2: return "(" + Expression(depth + 1) + (Chance(0.95) ? ")" : "");
      default: return std::string(kNames[Below(16)]) + "(" + Expression(depth + 1) + ")";
    }
  }

  // One to three characters inserted, deleted or replaced, from those a typed text may hold.
  void Damage(std::string& text) {
    static const std::string kAlphabet = "()*+-./0123456789ABEIPSXx^ ";
    for (size_t n = 1 + Below(3); n > 0; --n) {
      // The position may be just behind the last character. An insertion then appends, while
      // deleting and replacing do nothing.
      const size_t at = Below(text.size() + 1);
      const char c = kAlphabet[Below(kAlphabet.size())];
      switch (Below(3)) {
        case 0: text.insert(at, 1, c); break;
        case 1: if (at < text.size()) text.erase(at, 1); break;
        default: if (at < text.size()) text[at] = c; break;
      }
    }
  }

  std::mt19937 random_;
};

TEST(ExpressionReference, RandomTextsAgreeWithAnIndependentReading) {
  RandomTexts texts(20240305);
  int evaluated = 0, refused = 0, faults = 0;
  size_t characters = 0;
  constexpr size_t kTexts = 50000;
  for (size_t i = 0; i < kTexts; ++i) {
    const std::string text = texts.Next();
    characters += text.size();
    // Damage can leave a lone E, I, P or S, which the loop below does not bind. The reference
    // reads it as 0, so the two readings agree only while the evaluator holds 0 for it too.
    double variables[26] = {};
    for (const char letter : {'A', 'B', 'X'}) {
      variables[letter - 'A'] = texts.Value();
      SetVariable(letter, variables[letter - 'A']);
    }

    // CheckExpression rewrites its argument, so it gets a copy and the evaluator still sees the
    // text as generated.
    std::string checked = text;
    const bool accepted = CheckExpression(checked);
    ASSERT_EQ(accepted, ReferenceAccepts(text)) << "text '" << text << "'";
    refused += accepted ? 0 : 1;

    // The same random numbers for both readings of RND.
    const uint32_t seed = TheMachine().randomSeed;
    // Refused texts are evaluated too, because the evaluator has a defined answer for them.
    const EvalResult result = EvaluateExpression(text);
    TheMachine().randomSeed = seed;
    // Needs a name of its own because the tokens point into it until the reference has run.
    const std::string prepared = PreparedCopy(text);
    const std::vector<Token> tokens = Tokenize(prepared);
    ReferenceParser reference(tokens, variables, false);
    const double expected = reference.Run();

    ASSERT_EQ(result.status, reference.status)
        << "text '" << text << "' A=" << variables[0] << " B=" << variables[1]
        << " X=" << variables[23];
    if (result.status != 0) {
      ++faults;
      continue;
    }
    ASSERT_TRUE(std::isfinite(result.value)) << "text '" << text << "'";
    // The tolerance is relative, so an expected 0 must be met exactly.
    ASSERT_LE(std::abs(result.value - expected), 1e-12 * std::abs(expected))
        << "text '" << text << "' A=" << variables[0] << " B=" << variables[1]
        << " X=" << variables[23];
    ++evaluated;
  }
  // The texts must exercise both sides of every comparison.
  EXPECT_GT(evaluated, 10000);
  EXPECT_GT(faults, 10000);
  EXPECT_GT(refused, 2500);
  EXPECT_GT(characters, 40u * kTexts);
}

}  // namespace
