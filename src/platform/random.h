// The one random generator of the run, seeded alike in every run.
#pragma once

// An integer from 0 to n - 1 (0 when n <= 0).
int RandomBelow(int n);
