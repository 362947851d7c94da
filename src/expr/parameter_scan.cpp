/*
 * Clears the result, then judges each letter by its two neighbours alone, without looking up
 * names.
 */
#include "expr/parameter_scan.h"

#include "expr/character_classes.h"

void ScanParameters(std::string_view text, std::array<bool, 26>& used) {
  used.fill(false);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!IsLetter(c) || c == 'X') continue;
    // A blank counts as a neighbour: 'A BS' marks A.
    const bool letterBefore = i > 0 && IsLetter(text[i - 1]);
    const bool letterAfter = i + 1 < text.size() && IsLetter(text[i + 1]);
    if (!letterBefore && !letterAfter) used[static_cast<std::size_t>(c - 'A')] = true;
  }
}
