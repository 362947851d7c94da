/*
 * Reads a number key by key and converts its text. ReadNumber echoes the keys it accepts and
 * collects them; the typed text or the calculator's result then goes through NumberTextValue,
 * which hands strtod only texts that IsDecimalNumber has passed. A text that is no number counts
 * as 0.
 */
#include "dialogs/number_input.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "dialogs/calculator.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace {

constexpr int kMaxNumberLength = 38;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

size_t SkipDigits(std::string_view text, size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// True when the whole text is a decimal number of the form NumberTextValue takes.
bool IsDecimalNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const size_t integerStart = i;
  i = SkipDigits(text, i);
  size_t digits = i - integerStart;
  if (i < text.size() && text[i] == '.') {
    const size_t fractionStart = ++i;
    i = SkipDigits(text, i);
    digits += i - fractionStart;
  }
  // Digits on either side of the point suffice: 5. and .5 pass, a lone point or sign does not.
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t exponentStart = i;
    i = SkipDigits(text, i);
    if (i == exponentStart) return false;
  }
  return i == text.size();
}

bool IsAcceptableKey(uint8_t key, const std::string& text) {
  if (key == '-') return text.empty();
  if (key == '.') return text.find('.') == std::string::npos;
  return IsDigit(static_cast<char>(key));
}

}  // namespace

double NumberTextValue(std::string_view text) {
  if (!IsDecimalNumber(text)) return 0.0;
  const double value = std::strtod(std::string(text).c_str(), nullptr);
  // 1E999 has the right form but overflows to infinity, and so becomes 0.
  return std::isfinite(value) ? value : 0.0;
}

bool ReadNumber(double& value, EscapeKey escape) {
  std::string text;
  for (;;) {
    const uint8_t key = DecimalPoint(ReadKeyCode());
    if (key == kKeyEnter) break;
    // Leaves value untouched; with any other escape setting Esc matches no branch below and is
    // ignored.
    if (key == kKeyEsc && escape == EscapeKey::LeavesEntry) return false;
    if (key == 't') {
      // The calculator's text replaces what was typed and ends the entry without Enter; an empty
      // result gives 0.
      text = RunCalculator();
      break;
    }
    if (IsAcceptableKey(key, text)) {
      // Echo and text grow together, so that Backspace can remove one character from each.
      if (text.size() < kMaxNumberLength) {
        WriteChar(key);
        text.push_back(static_cast<char>(key));
      }
    } else if (key == kKeyBackspace && !text.empty()) {
      text.pop_back();
      MoveCursor(CursorColumn() - 1, CursorRow());
      ClearToLineEnd();
    }
  }
  value = NumberTextValue(text);
  return true;
}
