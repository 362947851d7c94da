// The grammar of expression texts, one procedure per level, read once from left to right:
//
//   Expression  Term { ('+' | '-') Term }
//   Term        Power { ('*' | '/') Power }
//   Power       Operand { '^' Operand }          taken from the left: (p ^ q) ^ r
//   Operand     [ '-' | '+' ] Primary            one sign at most
//   Primary     number | '(' Expression [')'] | variable | PI | function '(' Expression [')']
//
// The checker and the evaluator share it. Steps supplies the values: FormSteps computes nothing
// and so only tests the form; ValueSteps (evaluation_steps.h) computes and refuses the steps that
// would leave a domain or the number range. The status plays the part of the checker's mark:
// every loop goes on only while it is 0, so the first refusal ends the parse. The parse ends at
// the first character that cannot continue it; the evaluator never reads what follows ("2X" is
// worth 2), and the checker refuses a text that has anything left (`AtEnd`).
#pragma once

#include <cstddef>
#include <string_view>

#include "expr/eval_status.h"
#include "expr/expression_reader.h"

// Why a parse ended bad, for the message of a typed text; the evaluator never asks.
enum class FormFault {
  None,
  UnexpectedCharacter,  // a character that cannot continue the expression where it stands
  UnknownFunction,      // letters that spell no name, or a name run into further letters
  UnclosedParenthesis,  // the text ends inside an open '(' before the expression is complete
  Incomplete,           // the text ends before the expression is complete
  TooDeep,              // more nested '(' than any text of 255 characters can hold
};

// Steps for the checker: every number, variable and function is taken as good.
struct FormSteps {
  double Number(std::string_view, EvalStatus&) const { return 0.0; }
  double Variable(char, EvalStatus&) const { return 0.0; }
  double Pi() const { return 0.0; }
  double Add(double, double, EvalStatus&) const { return 0.0; }
  double Multiply(double, double, EvalStatus&) const { return 0.0; }
  double Divide(double, double, EvalStatus&) const { return 0.0; }
  double Power(double, double, EvalStatus&) const { return 0.0; }
  double Function(int, double, EvalStatus&) const { return 0.0; }
};

template <typename Steps>
class ExpressionParser {
 public:
  ExpressionParser(std::string_view text, bool evaluatorPreparation, Steps steps)
      : reader_(text, evaluatorPreparation), steps_(steps) {}

  double Parse() {
    reader_.NextChar();
    return Expression();
  }

  EvalStatus Status() const { return status_; }
  // Whether the parse has read the whole text.
  bool AtEnd() const { return reader_.AtEnd(); }
  // The position of the character the parse stopped at (an index of the text; the text's length
  // at its end).
  std::ptrdiff_t Position() const { return reader_.Position(); }
  // The first form fault met, and the position of the character it was met at.
  FormFault Fault() const { return fault_; }
  std::ptrdiff_t FaultPosition() const { return faultPosition_; }

 private:
  // No text of at most 255 characters nests deeper; a longer one is refused before the stack
  // could run out.
  static constexpr int kMaxNesting = 256;

  bool Good() const { return status_ == kEvalSuccess; }
  char Current() const { return reader_.Current(); }

  double Expression() {
    double value = Term();
    while (Good() && (Current() == '+' || Current() == '-')) {
      const bool minus = Current() == '-';
      reader_.NextChar();
      const double term = Term();
      if (Good()) value = steps_.Add(value, minus ? -term : term, status_);
    }
    return value;
  }

  double Term() {
    double value = Power();
    while (Good() && (Current() == '*' || Current() == '/')) {
      const bool divide = Current() == '/';
      reader_.NextChar();
      const double factor = Power();
      if (!Good()) break;
      value = divide ? steps_.Divide(value, factor, status_)
                     : steps_.Multiply(value, factor, status_);
    }
    return value;
  }

  double Power() {
    // A deferred minus negates the first power of the chain, or the Operand when no power follows.
    // It belongs to this Operand alone; an exponent's sign is never deferred.
    bool minusPending = Current() == '-' && reader_.MinusBindsLooserThanPower();
    double value = Operand(!minusPending);
    while (Good() && Current() == '^') {
      reader_.NextChar();
      const double exponent = Operand(true);
      if (!Good()) break;
      value = steps_.Power(value, exponent, status_);
      if (minusPending) {
        value = -value;
        minusPending = false;
      }
    }
    return minusPending ? -value : value;
  }

  double Operand(bool applyMinus) {
    const bool minus = Current() == '-';
    if (minus || Current() == '+') reader_.NextChar();
    const double value = Primary();
    return minus && applyMinus ? -value : value;
  }

  // Sets the status to bad and back to good only when the form is right.
  double Primary() {
    status_ = kEvalBadForm;
    const char first = Current();
    if (IsDigit(first)) {
      const std::string_view number = reader_.ScanNumber();
      status_ = kEvalSuccess;
      return steps_.Number(number, status_);
    }
    if (first == '(') return Group();
    if (IsLetter(first)) {
      const auto start = reader_.Position();
      reader_.NextChar();
      if (!IsLetter(Current())) {
        status_ = kEvalSuccess;
        return steps_.Variable(first, status_);
      }
      if (first == 'P' && Current() == 'I') {
        reader_.NextChar();
        if (!IsLetter(Current())) {
          status_ = kEvalSuccess;
          return steps_.Pi();
        }
      }
      reader_.MoveTo(start);
    }
    return FunctionCall();
  }

  // A name of FunctionNameTable directly followed by its argument in parentheses.
  double FunctionCall() {
    const auto start = reader_.Position();
    const int place = reader_.MatchFunctionName();
    if (place == 0 || Current() != '(') {
      NoteFault(place == 0 ? start : reader_.Position(),
                IsLetter(place == 0 ? CharAt(start) : Current()));
      return 0.0;
    }
    const double argument = Group();
    if (!Good()) return argument;
    return steps_.Function(place, argument, status_);
  }

  // At '(': the expression inside. A missing ')' is not refused: the parse just ends there.
  double Group() {
    if (nesting_ == kMaxNesting) {
      RecordFault(FormFault::TooDeep, reader_.Position());
      return 0.0;
    }
    ++nesting_;
    reader_.NextChar();
    const double value = Expression();
    --nesting_;
    if (Good() && Current() == ')') reader_.NextChar();
    return value;
  }

  char CharAt(std::ptrdiff_t position) {
    const auto here = reader_.Position();
    reader_.MoveTo(position);
    const char c = reader_.Current();
    reader_.MoveTo(here);
    return c;
  }

  // A Primary that could not begin at `position`: letters there spell no name, the text ended, or
  // the character cannot begin an operand.
  void NoteFault(std::ptrdiff_t position, bool atLetter) {
    if (atLetter) {
      RecordFault(FormFault::UnknownFunction, position);
    } else if (CharAt(position) == kEndMarker && reader_.AtPositionEnd(position)) {
      RecordFault(nesting_ > 0 ? FormFault::UnclosedParenthesis : FormFault::Incomplete, position);
    } else {
      RecordFault(FormFault::UnexpectedCharacter, position);
    }
  }

  void RecordFault(FormFault fault, std::ptrdiff_t position) {
    if (fault_ != FormFault::None) return;
    fault_ = fault;
    faultPosition_ = position;
  }

  ExpressionReader reader_;
  Steps steps_;
  EvalStatus status_ = kEvalBadForm;
  int nesting_ = 0;
  FormFault fault_ = FormFault::None;
  std::ptrdiff_t faultPosition_ = -1;
};
