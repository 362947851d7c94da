// Performance figures: the expression evaluator against muparser and against the same functions
// written in C++, and Simpson's rule with 100 000 intervals.
//
// Each evaluation benchmark sweeps x across the 597 columns of the picture at unit length 30, as
// one sweep of the graph screen does, so the figures are per sweep; divide by 597 for one value.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <string>

#include "expr/checker.h"
#include "expr/evaluator.h"
#include "integral/simpson_rule.h"

namespace {

constexpr int kColumns = 597;
constexpr double kUnitLength = 30.0;

struct TypicalExpression {
  const char* ours;      // as a user types it
  const char* muparser;  // the same in muparser's syntax
  double (*native)(double x, double a);
};

const TypicalExpression kExpressions[] = {
    {"3*X^2-X+5", "3*X^2-X+5", [](double x, double) { return 3 * x * x - x + 5; }},
    {"A*SIN(X)+COS(2*X)", "A*sin(X)+cos(2*X)",
     [](double x, double a) { return a * std::sin(x) + std::cos(2 * x); }},
    {"EXP(-X^2/2)/SQRT(2*PI)", "exp(-X^2/2)/sqrt(2*_pi)",
     [](double x, double) { return std::exp(-x * x / 2) / std::sqrt(2 * M_PI); }},
    {"(X^3-2*X)/(X^2+1)", "(X^3-2*X)/(X^2+1)",
     [](double x, double) { return (x * x * x - 2 * x) / (x * x + 1); }},
};

double ColumnX(int column) { return (column - kColumns / 2) / kUnitLength; }

void Kurvino(benchmark::State& state) {
  std::string text = kExpressions[state.range(0)].ours;
  CheckExpression(text);
  SetVariable('A', 2.0);
  for (auto _ : state) {
    double sum = 0;
    for (int column = 0; column < kColumns; ++column) {
      SetVariable('X', ColumnX(column));
      sum += EvaluateExpression(text).value;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetLabel(text);
}

void Muparser(benchmark::State& state) {
  double x = 0, a = 2.0;
  mu::Parser parser;
  parser.DefineVar("X", &x);
  parser.DefineVar("A", &a);
  parser.SetExpr(kExpressions[state.range(0)].muparser);
  for (auto _ : state) {
    double sum = 0;
    for (int column = 0; column < kColumns; ++column) {
      x = ColumnX(column);
      sum += parser.Eval();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetLabel(kExpressions[state.range(0)].muparser);
}

void Native(benchmark::State& state) {
  const auto function = kExpressions[state.range(0)].native;
  for (auto _ : state) {
    double sum = 0;
    for (int column = 0; column < kColumns; ++column) {
      double x = ColumnX(column);
      benchmark::DoNotOptimize(x);
      sum += function(x, 2.0);
    }
    benchmark::DoNotOptimize(sum);
  }
}

void Simpson100000(benchmark::State& state) {
  std::string text = "X^2";
  CheckExpression(text);
  for (auto _ : state) {
    bool ok = false;
    benchmark::DoNotOptimize(SimpsonIntegral(text, 0.0, 1.0, 100000, ok));
  }
}

}  // namespace

BENCHMARK(Kurvino)->DenseRange(0, 3);
BENCHMARK(Muparser)->DenseRange(0, 3);
BENCHMARK(Native)->DenseRange(0, 3);
BENCHMARK(Simpson100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
