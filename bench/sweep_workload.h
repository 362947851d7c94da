// A fixed amount of the plotter's work, timed: the evaluator over the columns of the picture, and
// sweeps that evaluate a curve column by column and draw it with Line() into the machine. The same
// code runs natively (kurvino-sweep-bench) and in the web page (?bench), so the two compare.
#pragma once

struct WorkloadTimes {
  double evaluatorMs = 0;  // every typical expression over all columns, many times
  double sweepMs = 0;      // curves evaluated and drawn column by column, many times
  double checksum = 0;     // keeps the work from being optimised away; equal in both builds
};

WorkloadTimes RunWorkload();

// The times as one line of JSON: {"evaluator_ms": ..., "sweep_ms": ..., "checksum": ...}.
void FormatWorkloadTimes(const WorkloadTimes& times, char* text, int size);
