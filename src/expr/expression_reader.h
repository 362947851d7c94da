// Reads an expression text character by character for the checker and the evaluator: blanks
// between tokens are skipped, reading past the end yields the end marker, and the tokens that span
// several characters (numbers, function names) are scanned here.
#pragma once

#include <cstddef>
#include <string_view>

#include "expr/character_classes.h"
#include "expr/function_names.h"

class ExpressionReader {
 public:
  // With evaluatorPreparation, the text reads as the evaluator prepares its copy: a leading '.'
  // reads as "0.", a leading '+' is passed over. The caller's text is never changed or copied.
  ExpressionReader(std::string_view text, bool evaluatorPreparation) : text_(text) {
    if (evaluatorPreparation && !text.empty()) {
      if (text[0] == '.') origin_ = -1;
      else if (text[0] == '+') origin_ = 1;
    }
  }

  char Current() const { return current_; }

  // Moves to the next character that is no blank.
  void NextChar() {
    do {
      ++position_;
      current_ = CharAt(position_);
    } while (current_ == ' ');
  }

  // A minus at the very start of the text, or directly beside a '(', binds looser than the first
  // power that follows it ('-X^2' is -(X^2), '2*-X^2' is (-X)^2).
  bool MinusBindsLooserThanPower() const {
    return position_ == 0 || CharAt(position_ - 1) == '(' || CharAt(position_ + 1) == '(';
  }

  // At a digit: passes the number (digits, a point and digits, an 'E' with the one character
  // after it, whatever it is, and digits) and returns its characters from the first digit to the
  // last one passed. A leading "0" that only the preparation put in front is left out, as it adds
  // nothing to the value.
  std::string_view ScanNumber() {
    const std::ptrdiff_t first = position_;
    std::ptrdiff_t last = position_;
    const auto pass = [&] {
      last = position_;
      NextChar();
    };
    while (IsDigit(current_)) pass();
    if (current_ == '.') {
      pass();
      while (IsDigit(current_)) pass();
    }
    if (current_ == 'E') {
      pass();
      pass();
      while (IsDigit(current_)) pass();
    }
    return Slice(first, last);
  }

  // From the current character: the place of the first name of FunctionNameTable that the text
  // spells out here, or 0. On a match the reader moves to the character after the name.
  int MatchFunctionName() {
    for (std::size_t index = 0; index < FunctionNameTable.size(); ++index) {
      const std::string_view name = FunctionNameTable[index];
      if (name[0] == current_ && Spells(name)) {
        position_ += static_cast<std::ptrdiff_t>(name.size()) - 1;
        NextChar();
        return static_cast<int>(index) + 1;
      }
    }
    return 0;
  }

  // Whether every character of the text has been read (a character 13 inside the text is no end).
  bool AtEnd() const { return position_ + origin_ >= static_cast<std::ptrdiff_t>(text_.size()); }

  // Whether a position lies past the last character of the text.
  bool AtPositionEnd(std::ptrdiff_t position) const {
    return position + origin_ >= static_cast<std::ptrdiff_t>(text_.size());
  }

  std::ptrdiff_t Position() const { return position_; }
  void MoveTo(std::ptrdiff_t position) {
    position_ = position;
    current_ = CharAt(position_);
  }

 private:
  // The character at a position of the prepared text; nothing before its start.
  char CharAt(std::ptrdiff_t position) const {
    if (position < 0) return '\0';
    const std::ptrdiff_t index = position + origin_;
    if (index < 0) return '0';
    if (index >= static_cast<std::ptrdiff_t>(text_.size())) return kEndMarker;
    return text_[static_cast<std::size_t>(index)];
  }

  bool Spells(std::string_view name) const {
    for (std::size_t i = 0; i < name.size(); ++i) {
      if (CharAt(position_ + static_cast<std::ptrdiff_t>(i)) != name[i]) return false;
    }
    return true;
  }

  // The caller's characters from one position to another, both included, within the text.
  std::string_view Slice(std::ptrdiff_t first, std::ptrdiff_t last) const {
    const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(text_.size());
    std::ptrdiff_t begin = first + origin_;
    std::ptrdiff_t end = last + origin_ + 1;
    if (begin < 0) begin = 0;
    if (end > size) end = size;
    if (end <= begin) return {};
    return text_.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
  }

  std::string_view text_;
  // The index in text_ of position 0: -1 when a "0" is read in front, 1 when a '+' is passed over.
  std::ptrdiff_t origin_ = 0;
  std::ptrdiff_t position_ = -1;
  char current_ = kEndMarker;
};
