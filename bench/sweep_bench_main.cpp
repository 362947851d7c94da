// kurvino-sweep-bench: the workload of sweep_workload.h natively, its times as one line of JSON.
#include <cstdio>

#include "sweep_workload.h"

int main() {
  char text[200];
  FormatWorkloadTimes(RunWorkload(), text, sizeof text);
  std::puts(text);
  return 0;
}
