#include "platform/key_codes.h"
#include "platform/keyboard.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/machine.h"
#include "platform/text_screen.h"

namespace {

// What is left of the last typed line, for the number readers.
std::string lineBuffer;
size_t linePosition = 0;
bool lineBuffered = false;
bool lineEscaped = false;

constexpr size_t kLineCapacity = 127;

void FillLineBuffer() {
  lineBuffer.clear();
  linePosition = 0;
  lineEscaped = false;
  for (;;) {
    const uint8_t key = DecimalPoint(ReadKeyCode());
    if (key == kKeyEnter) break;
    if (key == kKeyEsc) {
      lineBuffer.clear();
      lineEscaped = true;
      lineBuffered = true;
      return;
    }
    if (key == kExtendedKey) {
      ReadKeyCode();  // the scan code of an extended key: no character
    } else if (key == kKeyBackspace) {
      if (!lineBuffer.empty()) {
        lineBuffer.pop_back();
        WriteChar(8);
        WriteChar(' ');
        WriteChar(8);
      }
    } else if (key >= 32 && lineBuffer.size() < kLineCapacity) {
      lineBuffer.push_back(static_cast<char>(key));
      WriteChar(key);
    }
  }
  WriteLineEnd();
  lineBuffered = true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The next blank-separated word, reading new lines while the buffer holds only blanks; the empty
// word when a line was ended by Esc.
std::string NextWord() {
  for (;;) {
    if (!lineBuffered) FillLineBuffer();
    if (lineEscaped) {
      lineBuffered = false;
      return {};
    }
    while (linePosition < lineBuffer.size() && IsBlank(lineBuffer[linePosition])) ++linePosition;
    if (linePosition < lineBuffer.size()) break;
    lineBuffered = false;
  }
  const size_t start = linePosition;
  while (linePosition < lineBuffer.size() && !IsBlank(lineBuffer[linePosition])) ++linePosition;
  return lineBuffer.substr(start, linePosition - start);
}

}  // namespace

bool KeyWaiting() {
  Machine& m = TheMachine();
  if (m.keys.empty()) TheBackend().Poll(PollKind::Keyboard);
  return !m.keys.empty();
}

uint8_t ReadKeyCode() {
  Machine& m = TheMachine();
  while (m.keys.empty()) TheBackend().Poll(PollKind::Keyboard);
  const uint8_t key = m.keys.front();
  m.keys.pop_front();
  return key;
}

std::string ReadLine() {
  do FillLineBuffer();
  while (lineEscaped);  // only Enter ends a line read whole
  lineBuffered = false;
  return lineBuffer;
}

bool InputLineEscaped() { return lineEscaped; }

void DiscardInputLine() {
  lineBuffered = false;
  lineEscaped = false;
  lineBuffer.clear();
  linePosition = 0;
}

bool ReadReal(double& value) {
  const std::string word = NextWord();
  // A decimal number as a whole: optional sign, digits with an optional point and fraction, an
  // optional exponent. strtod alone would also take hexadecimal, "inf" and "nan".
  size_t i = 0;
  if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
  size_t digits = 0;
  while (i < word.size() && std::isdigit(static_cast<unsigned char>(word[i]))) ++i, ++digits;
  if (i < word.size() && word[i] == '.') {
    ++i;
    while (i < word.size() && std::isdigit(static_cast<unsigned char>(word[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
    ++i;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < word.size() && std::isdigit(static_cast<unsigned char>(word[i]))) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  if (i != word.size()) return false;
  errno = 0;
  const double parsed = std::strtod(word.c_str(), nullptr);
  if (errno == ERANGE && (parsed > 1.0 || parsed < -1.0)) return false;  // beyond the double range
  value = parsed;
  return true;
}

bool ReadInteger(int& value) {
  const std::string word = NextWord();
  size_t i = 0;
  if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
  if (i == word.size()) return false;
  for (size_t j = i; j < word.size(); ++j) {
    if (!std::isdigit(static_cast<unsigned char>(word[j]))) return false;
  }
  if (word.size() - i > 6) return false;
  const long parsed = std::strtol(word.c_str(), nullptr, 10);
  if (parsed < -32768 || parsed > 32767) return false;
  value = static_cast<int>(parsed);
  return true;
}
