#include "plot/derivatives.h"

#include <cstdint>
#include <limits>

namespace {

constexpr int kPolynomialRows = 9;

struct Term {
  double coefficient;
  int exponent;  // wider than a row's exponent, so a sum can be checked before it is stored
};

// A term list of the quotient rule as it is built; full means a further term would not fit.
struct TermList {
  Term terms[kTermCount];
  int count = 0;
  bool full = false;

  void Add(double coefficient, int exponent) {
    if (count == kTermCount) {
      full = true;
      return;
    }
    terms[count++] = {coefficient, exponent};
  }
};

bool RowIsEmpty(const GraphScreenState& visit, int row, int equation) {
  return visit.coefficients[row][equation] == 0.0 && visit.exponents[row][equation] == 0;
}

// The highest row number of an equation that is not empty; 0 when all are empty.
int RowCount(const GraphScreenState& visit, int equation) {
  for (int t = kTermCount; t >= 1; --t) {
    if (!RowIsEmpty(visit, t, equation)) return t;
  }
  return 0;
}

// The derivative of one term: a constant's exponent stays 0 (and a negative one stays as it is).
Term DerivedTerm(const GraphScreenState& visit, int row, int equation) {
  const double c = visit.coefficients[row][equation];
  const int e = visit.exponents[row][equation];
  return {e * c, e > 0 ? e - 1 : e};
}

bool FitsExponent(int exponent) {
  return exponent >= std::numeric_limits<int16_t>::min() &&
         exponent <= std::numeric_limits<int16_t>::max();
}

// All 100 rows of an equation: the list's terms, then empty rows.
void StoreTerms(GraphScreenState& visit, int equation, const TermList& list) {
  for (int t = 1; t <= kTermCount; ++t) {
    const bool filled = t <= list.count;
    visit.coefficients[t][equation] = filled ? list.terms[t - 1].coefficient : 0.0;
    visit.exponents[t][equation] = static_cast<int16_t>(filled ? list.terms[t - 1].exponent : 0);
  }
}

}  // namespace

// Empty rows are treated like the others: they stay worth 0. A constant becomes 0 with exponent
// -1, which the evaluation takes as exponent 0. The lowest exponent stays where it is rather than
// wrapping round to the highest.
void DerivePolynomial(GraphScreenState& visit) {
  const int e = visit.equationIndex;
  for (int t = 1; t <= kPolynomialRows; ++t) {
    const int exponent = visit.exponents[t][e];
    visit.coefficients[t][e] = exponent * visit.coefficients[t][e];
    if (exponent > std::numeric_limits<int16_t>::min()) {
      visit.exponents[t][e] = static_cast<int16_t>(exponent - 1);
    }
  }
}

// (u/v)' = (u'v - uv') / v^2 with u = equation 1 and v = equation 2, term by term: like terms are
// not combined and terms with coefficient 0 stay in the lists. When a list would need more than
// 100 terms, or an exponent would leave the range of a row, the step is abandoned and u and v
// stay as they were.
void DeriveRational(GraphScreenState& visit) {
  const int uRows = RowCount(visit, 1);
  const int vRows = RowCount(visit, 2);
  TermList numerator;
  TermList denominator;
  bool exponentsFit = true;
  auto addTerm = [&](TermList& list, double coefficient, int exponent) {
    exponentsFit = exponentsFit && FitsExponent(exponent);
    list.Add(coefficient, exponent);
  };

  for (int i = 1; i <= uRows; ++i) {
    const Term du = DerivedTerm(visit, i, 1);
    for (int j = 1; j <= vRows; ++j) {
      addTerm(numerator, du.coefficient * visit.coefficients[j][2],
              du.exponent + visit.exponents[j][2]);
    }
  }
  for (int i = 1; i <= uRows; ++i) {
    for (int j = 1; j <= vRows; ++j) {
      const Term dv = DerivedTerm(visit, j, 2);
      addTerm(numerator, -1.0 * visit.coefficients[i][1] * dv.coefficient,
              visit.exponents[i][1] + dv.exponent);
    }
  }
  for (int i = 1; i <= vRows; ++i) {
    for (int j = 1; j <= vRows; ++j) {
      addTerm(denominator, visit.coefficients[i][2] * visit.coefficients[j][2],
              visit.exponents[i][2] + visit.exponents[j][2]);
    }
  }
  if (numerator.full || denominator.full || !exponentsFit) return;
  StoreTerms(visit, 2, denominator);
  StoreTerms(visit, 1, numerator);
}

// The standard-function chain: 1 sin, 2 cos, 3 -sin, 4 -cos; 5 ln x, 6 1/x, 7 -1/x^2, 8 2/x^3,
// 9 -6/x^4; 10 e^x; 11 tan x, 12 1/cos^2 x, 13 2 sin x / cos^3 x.
void NextChainMember(GraphScreenState& visit) {
  switch (visit.chainIndex) {
    case 4:
      visit.chainIndex = 1;
      break;
    case 1: case 2: case 3:
    case 5: case 6: case 7: case 8:
    case 11: case 12:
      visit.chainIndex = static_cast<int16_t>(visit.chainIndex + 1);
      break;
    default:  // 9 is the last derivative of ln x drawn, e^x is its own, tan x has no further one
      break;
  }
}
