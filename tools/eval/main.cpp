// kurvino-eval: checks and evaluates one expression text with the program's own checker and
// evaluator.
//
//   kurvino-eval [--check] [--] TEXT [LETTER=VALUE ...]
//
// Prints the normalised text and whether the checker accepts it; without --check also the value
// (%.17g) and the status, after binding each LETTER=VALUE in the order given.
//
// Texts often start with a minus ("-X^2", "--X"), so only "--" and a lower-case word is an
// option; every other argument is the text.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "expr/checker.h"
#include "expr/evaluator.h"
#include "kurvino_version.h"

namespace {

constexpr const char* kUsage =
    "Usage: kurvino-eval [--check] [--] TEXT [LETTER=VALUE ...]\n"
    "Checks one expression TEXT with Kurvino's own checker and evaluates it with its evaluator,\n"
    "after binding each LETTER=VALUE in the order given. Prints four lines: the normalised\n"
    "text, whether the checker accepts it, the value and the status (0 for a value; see\n"
    "kurvino-eval(1)).\n"
    "\n"
    "  --check     only check: print the text and accepted lines\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n"
    "  --          ends the options: the next argument is TEXT\n"
    "\n"
    "Only an argument of two dashes and a lower-case word (--name) is an option, so texts such\n"
    "as -X^2, -3 or --X need no --; write \"kurvino-eval -- --check\" to check the text --check.\n"
    "\n"
    "Exit status: 0 the text was checked (accepted or not), 2 usage.\n";

// A malformed command line: one line naming --help, and the exit status 2.
int UsageError(const std::string& message) {
  std::fprintf(stderr, "kurvino-eval: %s (see kurvino-eval --help)\n", message.c_str());
  return 2;
}

// "--" and a lower-case word: an option, known or not. Anything else is an expression text.
bool LooksLikeOption(std::string_view argument) {
  if (argument.size() < 4 || !argument.starts_with("--") || argument[2] < 'a' || argument[2] > 'z') {
    return false;
  }
  for (char c : argument.substr(2)) {
    if (!((c >= 'a' && c <= 'z') || c == '-')) return false;
  }
  return true;
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "A=2.5" binds A; the value is a decimal number as C++ reads one.
bool BindVariable(std::string_view binding) {
  if (binding.size() < 3 || !IsAsciiLetter(binding[0]) || binding[1] != '=') return false;
  const std::string_view number = binding.substr(2);
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size()) return false;
  SetVariable(binding[0], value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  bool checkOnly = false;
  int next = 1;
  for (; next < argc; ++next) {
    const std::string_view argument = argv[next];
    if (argument == "--") {
      ++next;
      break;
    } else if (argument == "--check") {
      checkOnly = true;
    } else if (argument == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (argument == "--version") {
      std::printf("kurvino-eval %s\n", kKurvinoVersion);
      return 0;
    } else if (LooksLikeOption(argument)) {
      return UsageError("unknown option '" + std::string(argument) + "'");
    } else {
      break;
    }
  }
  if (next >= argc) return UsageError("no expression text given");
  std::string text = argv[next++];
  for (; next < argc; ++next) {
    if (!BindVariable(argv[next])) {
      return UsageError("a binding is not LETTER=VALUE: '" + std::string(argv[next]) + "'");
    }
  }

  const bool accepted = CheckExpression(text);
  std::printf("text: %s\naccepted: %s\n", text.c_str(), accepted ? "yes" : "no");
  if (!checkOnly) {
    const EvalResult result = EvaluateExpression(text);
    std::printf("value: %.17g\nstatus: %d\n", result.value, static_cast<int>(result.status));
  }
  return 0;
}
