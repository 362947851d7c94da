#include "platform/random.h"

#include "platform/machine.h"

// A linear congruential generator with a fixed start seed: the same numbers in every run.
int RandomBelow(int n) {
  uint32_t& seed = TheMachine().randomSeed;
  seed = seed * 134775813u + 1u;
  if (n <= 0) return 0;
  return static_cast<int>((static_cast<uint64_t>(seed) * static_cast<uint32_t>(n)) >> 32);
}
