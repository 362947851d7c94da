// The page's benchmark (index.html?bench): the workload that kurvino-sweep-bench runs natively,
// here in the browser, called from the page instead of the program.
#include <emscripten.h>

#include "sweep_workload.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* kurvino_bench() {
  static char text[200];
  FormatWorkloadTimes(RunWorkload(), text, sizeof text);
  return text;
}
