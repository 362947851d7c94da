// Feeds arbitrary bytes as an expression text to the checker and the evaluator. Besides crashes,
// hangs and sanitizer reports it stops on a broken promise: an infinity or NaN handed out as a
// success, or a text the checker accepted that the evaluator finds of wrong form.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "expr/checker.h"
#include "expr/evaluator.h"

namespace {

void Evaluate(const std::string& text, bool accepted) {
  const EvalResult result = EvaluateExpression(text);
  if (result.status == kEvalSuccess && !std::isfinite(result.value)) std::abort();
  if (accepted && result.status == kEvalBadForm) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Bind the variables from the first bytes so that the values vary with the input as well.
  static constexpr double kValues[] = {0.0, 1.0, -1.0, 0.5, -3.0, 34.0, 1e-300, 1e300};
  for (size_t i = 0; i < 3 && i < size; ++i) SetVariable("XAB"[i], kValues[data[i] % 8]);

  const std::string raw(reinterpret_cast<const char*>(data), size);
  std::string text = raw;
  const bool accepted = CheckExpression(text);
  Evaluate(text, accepted);
  Evaluate(raw, false);
  return 0;
}
