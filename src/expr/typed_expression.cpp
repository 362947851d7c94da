#include "expr/typed_expression.h"

#include "expr/character_classes.h"
#include "platform/keyboard.h"

namespace {

// Appends characters with the index of the typed character each came from.
class Builder {
 public:
  void Put(char c, std::size_t from) {
    result_.text.push_back(c);
    result_.typedIndex.push_back(from);
  }
  TypedExpression Finish(std::size_t typedLength) {
    result_.typedIndex.push_back(typedLength);
    return std::move(result_);
  }

 private:
  TypedExpression result_;
};

// The end of the number that starts at `i`, read as the checker reads one: digits, a point and
// digits, an 'E' with the one character after it, and digits.
std::size_t NumberEnd(const std::string& text, std::size_t i) {
  const auto digits = [&] {
    while (i < text.size() && IsDigit(text[i])) ++i;
  };
  digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    digits();
  }
  if (i < text.size() && text[i] == 'E') {
    i += 2;
    if (i > text.size()) return text.size();
    digits();
  }
  return i;
}

}  // namespace

TypedExpression PrepareTypedExpression(std::string_view typed) {
  // Normalisation as the checker does it, remembering where each character came from.
  std::string text;
  std::vector<std::size_t> from;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    text.push_back(static_cast<char>(DecimalPoint(static_cast<uint8_t>(typed[i]))));
    from.push_back(i);
  }
  NormalizeExpression(text);
  if (text.size() > typed.size()) from.insert(from.begin(), 0);              // a "0" put in front
  if (text.size() < typed.size()) from.erase(from.begin());                  // a '+' taken away

  Builder out;
  std::size_t i = 0;
  const auto productFollows = [&](std::size_t next, bool digitToo) {
    if (next >= text.size()) return false;
    const char c = text[next];
    return IsLetter(c) || c == '(' || (digitToo && IsDigit(c));
  };
  while (i < text.size()) {
    const char c = text[i];
    if (IsDigit(c)) {
      const std::size_t end = NumberEnd(text, i);
      // A number with an exponent is left alone: "2E^X" must not become a malformed number
      // times X.
      const bool exponent = text.find('E', i) < end;
      for (; i < end; ++i) out.Put(text[i], from[i]);
      if (!exponent && productFollows(end, false)) out.Put('*', from[end]);
    } else if (IsLetter(c)) {
      // A name, a variable or PI, with any digits run into it ("X2"): no product inside.
      for (; i < text.size() && (IsLetter(text[i]) || IsDigit(text[i])); ++i) out.Put(text[i], from[i]);
    } else {
      out.Put(c, from[i]);
      ++i;
      if (c == ')' && productFollows(i, true)) out.Put('*', from[i]);
    }
  }
  return out.Finish(typed.size());
}

std::string ExpressionFaultMessage(ExpressionFaultKind kind, std::size_t typedPosition) {
  switch (kind) {
    case ExpressionFaultKind::UnknownFunction:
      return "Unbekannte Funktion";
    case ExpressionFaultKind::UnclosedParenthesis:
      return "Klammer nicht geschlossen";
    case ExpressionFaultKind::Incomplete:
      return "Ausdruck unvollst\x84ndig";
    case ExpressionFaultKind::UnexpectedCharacter:
    case ExpressionFaultKind::None:
      break;
  }
  return "Unerwartetes Zeichen an Stelle " + std::to_string(typedPosition);
}
