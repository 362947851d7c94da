// kurvino-eval: checks and evaluates one expression text with the program's own checker and
// evaluator.
//
//   kurvino-eval [--check] TEXT [LETTER=VALUE ...]
//
// Prints the normalised text and whether the checker accepts it; without --check also the value
// (%.17g) and the status, after binding each LETTER=VALUE in the order given.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "expr/checker.h"
#include "expr/evaluator.h"

namespace {

int Usage(const char* message) {
  std::fprintf(stderr, "kurvino-eval: %s\nusage: kurvino-eval [--check] TEXT [LETTER=VALUE ...]\n",
               message);
  return 2;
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
  int next = 1;
  const bool checkOnly = next < argc && std::strcmp(argv[next], "--check") == 0;
  if (checkOnly) ++next;
  if (next >= argc) return Usage("no expression text given");
  std::string text = argv[next++];
  for (; next < argc; ++next) {
    if (!BindVariable(argv[next])) return Usage("a binding is not LETTER=VALUE");
  }

  const bool accepted = CheckExpression(text);
  std::printf("text: %s\naccepted: %s\n", text.c_str(), accepted ? "yes" : "no");
  if (!checkOnly) {
    const EvalResult result = EvaluateExpression(text);
    std::printf("value: %.17g\nstatus: %d\n", result.value, static_cast<int>(result.status));
  }
  return 0;
}
