// Decimal numbers as the evaluator's texts hold them, read without strtod: the web build's C
// library reads them in emulated long double arithmetic, which made reading a number most of the
// evaluator's time in the page.
#pragma once

// Digits with an optional point and fraction, then an optional exponent ('e' or 'E', optional
// sign, digits), from `first`: at most 15 significant digits and a power of ten of at most 22
// either way. Both factors are exact then, so one multiplication or division rounds the value
// correctly, as strtod does. False (and nothing set) for any other text; the evaluator's numbers
// nearly all are of this kind.
inline bool ReadShortDecimal(const char* first, const char* last, double& value, const char*& end) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const char* p = first;
  unsigned long long mantissa = 0;
  int digits = 0, scale = 0;
  bool any = false;
  for (; p < last && *p >= '0' && *p <= '9'; ++p, any = true) {
    if (mantissa == 0 && *p == '0') continue;
    if (++digits > 15) return false;
    mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
  }
  if (p < last && *p == '.') {
    for (++p; p < last && *p >= '0' && *p <= '9'; ++p, any = true) {
      --scale;
      if (mantissa == 0 && *p == '0') continue;
      if (++digits > 15) return false;
      mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    }
  }
  if (!any) return false;
  if (p < last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    bool negative = false;
    if (q < last && (*q == '+' || *q == '-')) negative = *q++ == '-';
    if (q == last || *q < '0' || *q > '9') return false;  // strtod decides what it takes
    int exponent = 0;
    for (; q < last && *q >= '0' && *q <= '9'; ++q) {
      if (exponent > 1000) return false;
      exponent = exponent * 10 + (*q - '0');
    }
    scale += negative ? -exponent : exponent;
    p = q;
  }
  if (scale < -22 || scale > 22) return false;
  const double m = static_cast<double>(mantissa);
  value = scale < 0 ? m / kPowers[-scale] : m * kPowers[scale];
  end = p;
  return true;
}

