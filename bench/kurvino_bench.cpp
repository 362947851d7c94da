// Performance figures: the expression evaluator against muparser and against the same functions
// written in C++, Simpson's rule with 100 000 intervals, the integral screen's settled integral,
// one sweep of the graph screen (a general expression, a polynomial, a rational function), the
// area command's walk over the largest region there is, the pointer position of the graph
// screen's status bar, a PNG snapshot, and kurvino-script's start to the main menu.
//
// Each evaluation benchmark sweeps x across the 597 columns of the picture at unit length 30, as
// one sweep of the graph screen does, so the figures are per sweep; divide by 597 for one value.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "expr/checker.h"
#include "expr/evaluator.h"
#include "graph/command_bar.h"
#include "graph/graph_frame.h"
#include "integral/simpson_rule.h"
#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "platform/png_file.h"
#include "platform/render.h"
#include "plot/area_measurement.h"
#include "plot/plot_equation.h"
#include "plot/sweep.h"
#include "state/program_state.h"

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

// The integral screen's settled integral: a smooth function over the largest span the screen takes
// (0), SQRT(X) on 0..1 (1), which settles far more slowly, and 1/X across its pole (2), which never
// settles and so takes the most evaluations there are; with the evaluations and the last count of
// intervals.
void SettledIntegralOf(benchmark::State& state) {
  struct Integral {
    const char* text;
    double a, b;
  };
  const Integral integrals[] = {{"1/(1+X^2)", -4999.5, 4999.5}, {"SQRT(X)", 0.0, 1.0}, {"1/X", -1.0, 1.5}};
  const Integral& integral = integrals[state.range(0)];
  std::string text = integral.text;
  CheckExpression(text);
  SettledIntegral result;
  for (auto _ : state) {
    result = SettleIntegral(text, integral.a, integral.b);
    benchmark::DoNotOptimize(result.value);
  }
  state.counters["evaluations"] = static_cast<double>(result.evaluations);
  state.counters["intervals"] = static_cast<double>(result.intervals);
  state.SetLabel(std::string(integral.text) + (result.ok ? " settled" : " NOT settled"));
}

// A machine that waits for nothing: no window, no script.
class QuietBackend final : public Backend {
 public:
  void Poll(PollKind) override {}
  void Sleep(int) override {}
  WallClock Now() override { return {}; }
  int64_t ElapsedMs() override { return 0; }
  void SetTone(int) override {}
  void Beep() override {}
};

// The machine at power-on with that backend, and the program state at its defaults.
void StartQuietMachine(QuietBackend& backend) {
  ResetMachine();
  InstallBackend(&backend);
  state = ProgramState{};
  ResetDefaults();
}

// One sweep of a general expression with a parameter across the framed picture at unit length 30,
// drawing included: about 1790 samples. At order 4 the curve is the fourth difference quotient of
// the samples before; from the fifth derivative on the sweep draws the fourth again, which keeps
// every repetition the same.
void Sweep(benchmark::State& bench) {
  const int order = static_cast<int>(bench.range(0));
  QuietBackend backend;
  StartQuietMachine(backend);
  state.mouse.functionCode = 3;
  state.equations.kind = kGeneralFunction;
  state.equations.expressionText = "A*SIN(X)+COS(2*X)";
  CheckExpression(state.equations.expressionText);
  state.parameters.used['A' - 'A'] = true;
  state.parameters.values['A' - 'A'] = 2.0;
  StartGraphics();
  DrawFrame();
  GraphScreenState visit;
  visit.kind = kGeneralFunction;
  StartVisit(visit);
  for (int k = 0; k <= order; ++k) {
    state.derivativeOrder = static_cast<int16_t>(k);
    SetSweepBounds(visit);
    Sweep(visit);
  }
  if (order > 0) state.derivativeOrder = 5;
  for (auto _ : bench) {
    SetSweepBounds(visit);
    Sweep(visit);
  }
  bench.SetLabel(order == 0 ? "A*SIN(X)+COS(2*X)" : "its fourth derivative");
  InstallBackend(nullptr);
}

// One sweep of y = x^2 (kind 'g') or y = x^2 / 1 (kind 'b', one term over one) across the framed
// picture at unit length 30, drawing included: the rational function costs the two polynomials
// it reads.
void PolynomialSweep(benchmark::State& bench) {
  const FunctionKind kind = bench.range(0) == 0 ? kPolynomials : kRationalFunction;
  QuietBackend backend;
  StartQuietMachine(backend);
  state.mouse.functionCode = 3;
  state.equations.kind = kind;
  StartGraphics();
  DrawFrame();
  GraphScreenState visit;
  visit.kind = kind;
  visit.coefficients[1][1] = 1.0;
  visit.exponents[1][1] = 2;
  visit.coefficients[1][2] = 1.0;
  StartVisit(visit);
  for (auto _ : bench) {
    SetSweepBounds(visit);
    Sweep(visit);
  }
  bench.SetLabel(kind == kPolynomials ? "x^2" : "x^2 / 1");
  InstallBackend(nullptr);
}

// The area walk over the empty screen without the frame, 640 x 480 pixels: every pixel is read
// about twice and every third row dotted. The screen is cleared between the measurements.
void AreaOfTheWholeScreen(benchmark::State& bench) {
  ResetMachine();
  state = ProgramState{};
  ResetDefaults();
  state.frameMargin = 0;
  StartGraphics();
  for (auto _ : bench) {
    bench.PauseTiming();
    SetFillStyle(kSolidFill, 0);
    Bar(0, 0, 639, 479);
    bench.ResumeTiming();
    benchmark::DoNotOptimize(MeasureRegion(300, 200));
  }
}

// The pointer position of the status bar as the command wait polls it: with the pointer still
// (argument 0), which is most polls, and with the pointer moving one pixel each poll (1).
void PointerPosition(benchmark::State& bench) {
  const bool moving = bench.range(0) == 1;
  QuietBackend backend;
  StartQuietMachine(backend);
  StartGraphics();
  DrawFrame();
  state.mouse.x = 319;
  state.mouse.y = 239;
  for (auto _ : bench) {
    if (moving) state.mouse.x = static_cast<int16_t>(state.mouse.x == 319 ? 320 : 319);
    ShowPointerPosition(state.shownCursorX, state.shownCursorY);
  }
  bench.SetLabel(moving ? "pointer moving" : "pointer still");
  InstallBackend(nullptr);
}

// A file of its own for the figures below, removed at the end.
struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "kurvino-bench.XXXXXX").string();
    path = mkdtemp(name.data()) ? name : "";
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
};

// The graph screen with its frame and the axes, rendered and written as a PNG snapshot is.
void PngSnapshot(benchmark::State& bench) {
  const ScratchFolder folder;
  QuietBackend backend;
  StartQuietMachine(backend);
  StartGraphics();
  DrawFrame();
  const std::string file = (folder.path / "snapshot.png").string();
  for (auto _ : bench) {
    if (!WritePngFile(file, RenderScreen(TheMachine(), true))) {
      bench.SkipWithError("no PNG written");
    }
  }
  InstallBackend(nullptr);
}

// kurvino-script from the start of its process past the title picture to the main menu (the
// dynamic loader, the fonts, the title's drawing and dissolving in virtual time): the processor
// time of one run of bench/main_menu.kvs, and of bench/png_snapshot.kvs, which adds two PNG
// snapshots and y = x^2 drawn. Processor time rather than wall time, so that other work on the
// machine hardly moves the figure.
void ScriptRun(benchmark::State& bench) {
  const char* script = bench.range(0) == 0 ? KURVINO_BENCH_DIR "/main_menu.kvs"
                                            : KURVINO_BENCH_DIR "/png_snapshot.kvs";
  const ScratchFolder folder;
  const std::string out = folder.path.string();
  const char* argv[] = {KURVINO_SCRIPT_PROGRAM, "--out", out.c_str(), script, nullptr};
  const std::string driveA = "KURVINO_DRIVE_A=" + out, driveC = "KURVINO_DRIVE_C=" + out;
  const char* environment[] = {driveA.c_str(), driveC.c_str(), "COMSPEC=", nullptr};
  for (auto _ : bench) {
    pid_t pid = 0;
    int status = 0;
    rusage usage{};
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char* const*>(argv),
                    const_cast<char* const*>(environment)) != 0 ||
        wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      bench.SkipWithError("kurvino-script failed");
      break;
    }
    const auto seconds = [](const timeval& t) {
      return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6;
    };
    bench.SetIterationTime(seconds(usage.ru_utime) + seconds(usage.ru_stime));
  }
  bench.SetLabel(bench.range(0) == 0 ? "start to the main menu" : "and two PNG snapshots");
}

}  // namespace

BENCHMARK(Kurvino)->DenseRange(0, 3);
BENCHMARK(Muparser)->DenseRange(0, 3);
BENCHMARK(Native)->DenseRange(0, 3);
BENCHMARK(Simpson100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SettledIntegralOf)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(Sweep)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(PolynomialSweep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(AreaOfTheWholeScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(PointerPosition)->Arg(0)->Arg(1);
BENCHMARK(PngSnapshot)->Unit(benchmark::kMillisecond);
BENCHMARK(ScriptRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_MAIN();
