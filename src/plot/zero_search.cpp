#include "plot/zero_search.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A value this small at the edge of the domain counts as 0 there: the edge is found to the last
// bit, and the square root, the steepest way into 0, gives about 1e-8 at 1e-16 from its edge.
constexpr double kEdgeZero = 1e-6;
// What the refinement must reach for a touching zero.
constexpr double kTouchZero = 1e-9;

struct Sample {
  double x = 0.0;
  double y = 0.0;
  bool defined = false;
};

bool Opposite(const Sample& a, const Sample& b) {
  return a.defined && b.defined && a.y != 0.0 && b.y != 0.0 && (a.y < 0.0) != (b.y < 0.0);
}

bool NonZero(const Sample& s) { return s.defined && s.y != 0.0; }

// Three samples of one sign whose middle one has the smallest magnitude.
bool TouchCandidate(const Sample& a, const Sample& m, const Sample& b) {
  if (!NonZero(a) || !NonZero(m) || !NonZero(b)) return false;
  if ((a.y < 0.0) != (m.y < 0.0) || (m.y < 0.0) != (b.y < 0.0)) return false;
  const double magnitude = std::fabs(m.y);
  return magnitude <= std::fabs(a.y) && magnitude <= std::fabs(b.y);
}

// The zeros in increasing order, a zero found twice (by a sign change next to a small sample, or
// at a domain edge next to a sample exactly 0) once.
std::vector<double> Distinct(std::vector<double> zeros, double step) {
  std::sort(zeros.begin(), zeros.end());
  std::vector<double> distinct;
  for (double x : zeros) {
    if (distinct.empty() || x - distinct.back() >= step) distinct.push_back(x);
  }
  return distinct;
}

}  // namespace

std::vector<double> FindZeros(const ValueFunction& f, double from, double to, double step) {
  std::vector<double> zeros;
  if (!(step > 0.0) || !(from < to)) return zeros;
  const long count = static_cast<long>(std::ceil((to - from) / step));
  std::vector<Sample> samples(static_cast<size_t>(count) + 1);
  for (long i = 0; i <= count; ++i) {
    Sample& s = samples[static_cast<size_t>(i)];
    // Each x from its index, so that no step accumulates an error; the last is `to` itself.
    s.x = i == count ? to : from + static_cast<double>(i) * step;
    s.defined = f(s.x, s.y);
  }
  const Sample none;
  for (size_t i = 0; i < samples.size(); ++i) {
    const Sample& before = i > 0 ? samples[i - 1] : none;
    const Sample& here = samples[i];
    const Sample& after = i + 1 < samples.size() ? samples[i + 1] : none;
    if (!here.defined) continue;
    double root = 0.0;
    if (here.y == 0.0) {
      const bool alone = !(before.defined && before.y == 0.0) && !(after.defined && after.y == 0.0);
      if (alone) zeros.push_back(here.x);
    } else if (TouchCandidate(before, here, after)) {
      double magnitude = 0.0;
      if (MinimumOfMagnitude(f, before.x, after.x, root, magnitude) && magnitude < kTouchZero) {
        zeros.push_back(root);
      }
    }
    // The edge of the domain towards a neighbour without value.
    for (const Sample* outside : {&before, &after}) {
      if (outside == &none || outside->defined) continue;
      double edge = 0.0, value = 0.0;
      if (DomainEdge(f, here.x, outside->x, edge) && f(edge, value) && std::fabs(value) < kEdgeZero) {
        zeros.push_back(edge);
      }
    }
    if (Opposite(here, after) && BisectSignChange(f, here.x, after.x, root)) zeros.push_back(root);
  }
  return Distinct(std::move(zeros), step);
}
