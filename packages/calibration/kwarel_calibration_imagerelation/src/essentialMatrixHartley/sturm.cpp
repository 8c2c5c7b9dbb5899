/*
 * Finds the real roots of a polynomial, given by ascending coefficients, by counting them with a
 * Sturm sequence before computing any. The entry point, findRealRoots, makes the polynomial monic,
 * rescales it when its constant term is large, builds the sequence and widens a bracket until the
 * sign counts at its ends match those at infinity. Bisection on these counts isolates the roots in
 * ascending order, and a false-position search computes each isolated one. The sequence travels as
 * a plain array with its last used index, and must be built before anything is counted.
 */
#include "kwarel_calibration_imagerelation/essentialMatrixHartley/sturm.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kwarel::calibration::hartley {

namespace {
constexpr double kTolerance = 1e-12;
constexpr int kMaxIterations = 800;
constexpr int kMaxBracketGrowth = 32;
constexpr double kScaleAbove = 10.0;
}  // namespace

double evaluateSturmPolynomial(int order, const double* coefficients, double x) {
  double value = coefficients[order];
  for (int i = order - 1; i >= 0; --i) value = value * x + coefficients[i];
  return value;
}

// Divides in place: r starts as a copy of u and its low coefficients end as the remainder, while
// slots above r.order keep leftovers that must not be read. The leading coefficient of v has to be
// 1 or -1, since it is never divided by. A result of 0 means a constant remainder, zero included.
int sturmRemainder(const SturmPolynomial& u, const SturmPolynomial& v, SturmPolynomial& r) {
  for (int k = 0; k <= u.order; ++k) r.coefficients[k] = u.coefficients[k];
  const int du = u.order, dv = v.order;
  if (v.coefficients[dv] < 0.0) {
    // With a leading -1 each pass negates what it updates, and a low coefficient joins only at
    // pass k, so every second one is negated beforehand to keep its sign in step.
    for (int k = du - dv - 1; k >= 0; k -= 2) r.coefficients[k] = -r.coefficients[k];
    for (int k = du - dv; k >= 0; --k)
      for (int j = dv + k - 1; j >= k; --j)
        r.coefficients[j] = -r.coefficients[j] - r.coefficients[dv + k] * v.coefficients[j - k];
  } else {
    for (int k = du - dv; k >= 0; --k)
      for (int j = dv + k - 1; j >= k; --j) r.coefficients[j] -= r.coefficients[dv + k] * v.coefficients[j - k];
  }
  int k = dv - 1;
  while (k >= 0 && std::abs(r.coefficients[k]) < kTolerance) {
    r.coefficients[k] = 0.0;
    --k;
  }
  r.order = std::max(k, 0);
  return r.order;
}

int buildSturmSequence(int degree, SturmPolynomial* sequence) {
  sequence[0].order = degree;
  sequence[1].order = degree - 1;
  const double f = std::abs(sequence[0].coefficients[degree] * degree);
  for (int i = 1; i <= degree; ++i) sequence[1].coefficients[i - 1] = i * sequence[0].coefficients[i] / f;
  // Each remainder drops at least one order, so the sequence ends within degree + 1 slots.
  int k = 2;
  for (;; ++k) {
    if (sturmRemainder(sequence[k - 2], sequence[k - 1], sequence[k]) == 0) break;
    // The negative divisor both negates the remainder, as a Sturm sequence requires, and leaves a
    // leading 1 or -1 for the next division.
    const double lead = -std::abs(sequence[k].coefficients[sequence[k].order]);
    for (int i = 0; i <= sequence[k].order; ++i) sequence[k].coefficients[i] /= lead;
  }
  sequence[k].coefficients[0] = -sequence[k].coefficients[0];
  return k;
}

int countSignChanges(int last, const SturmPolynomial* sequence, double a) {
  int changes = 0;
  double previous = evaluateSturmPolynomial(sequence[0].order, sequence[0].coefficients, a);
  for (int k = 1; k <= last; ++k) {
    const double value = evaluateSturmPolynomial(sequence[k].order, sequence[k].coefficients, a);
    // Leaving a zero counts as a change, so a root exactly at a is treated as lying above it: x² -
    // 3x + 2 at 1 gives 0, -0.5, 0.25 and 2 changes, as at negative infinity.
    if (previous == 0.0 || previous * value < 0.0) ++changes;
    previous = value;
  }
  return changes;
}

int countSturmRoots(int last, const SturmPolynomial* sequence, int& atNegativeInfinity, int& atPositiveInfinity) {
  atNegativeInfinity = 0;
  atPositiveInfinity = 0;
  // Far out the leading term alone decides the sign, and odd orders flip it at negative infinity.
  double previousPlus = sequence[0].coefficients[sequence[0].order];
  double previousMinus = sequence[0].order % 2 == 1 ? -previousPlus : previousPlus;
  for (int k = 1; k <= last; ++k) {
    const double plus = sequence[k].coefficients[sequence[k].order];
    const double minus = sequence[k].order % 2 == 1 ? -plus : plus;
    if (previousPlus == 0.0 || previousPlus * plus < 0.0) ++atPositiveInfinity;
    if (previousMinus == 0.0 || previousMinus * minus < 0.0) ++atNegativeInfinity;
    previousPlus = plus;
    previousMinus = minus;
  }
  return atNegativeInfinity - atPositiveInfinity;
}

bool regulaFalsi(int order, const double* coefficients, double a, double b, double& root, bool reciprocal) {
  double reversed[kMaxSturmDegree + 1];
  const double* c = coefficients;
  // The reversed polynomial has the roots 1/x, so the interval 2 to 100 becomes 0.01 to 0.5 and
  // powers stay small. Both ends must be non-zero and share a sign.
  if (reciprocal) {
    for (int i = 0; i <= order; ++i) reversed[i] = coefficients[order - i];
    c = reversed;
    const double na = 1.0 / b, nb = 1.0 / a;
    a = na;
    b = nb;
  }
  const auto finish = [&](double t) {
    root = reciprocal ? 1.0 / t : t;
    return true;
  };
  double fa = evaluateSturmPolynomial(order, c, a);
  double fb = evaluateSturmPolynomial(order, c, b);
  if (fa * fb > 0.0) return false;
  if (std::abs(fa) < kTolerance) return finish(a);
  if (std::abs(fb) < kTolerance) return finish(b);
  double last = fa;
  for (int i = 0; i < kMaxIterations; ++i) {
    const double x = (fb * a - fa * b) / (fb - fa);
    const double fx = evaluateSturmPolynomial(order, c, x);
    if ((std::abs(x) > kTolerance && std::abs(fx / x) < kTolerance) || std::abs(fx) < kTolerance) return finish(x);
    // The end whose sign matches fx moves. When two successive values share a sign, the value kept
    // at the other end is halved, which pulls the next x towards that end and stops it from
    // sticking.
    if (fa * fx < 0.0) {
      b = x;
      fb = fx;
      if (last * fx > 0.0) fa /= 2;
    } else {
      a = x;
      fa = fx;
      if (last * fx > 0.0) fb /= 2;
    }
    if (std::abs(b - a) < std::abs(a * kTolerance)) return finish(a);
    last = fx;
  }
  return false;
}

// Splits at -1 and 1 so that the search variable stays within -1 to 1, directly or as a
// reciprocal. A sign change picks the part: with one root at 3 in -10 to 10, the part 1 to 10 is
// searched as 0.1 to 1.
bool regulaFalsiBracketed(int order, const double* coefficients, double a, double b, double& root) {
  const double lo = std::min(a, b), hi = std::max(a, b);
  if (-1.0 <= lo && hi <= 1.0) return regulaFalsi(order, coefficients, lo, hi, root, false);
  if (lo >= 1.0 || hi <= -1.0) return regulaFalsi(order, coefficients, lo, hi, root, true);
  const auto p = [&](double x) { return evaluateSturmPolynomial(order, coefficients, x); };
  if (lo < -1.0 && hi <= 1.0) {
    if (p(-1.0) * p(lo) < 0.0) return regulaFalsi(order, coefficients, lo, -1.0, root, true);
    return regulaFalsi(order, coefficients, -1.0, hi, root, false);
  }
  if (lo < -1.0) {
    if (p(-1.0) * p(lo) < 0.0) return regulaFalsi(order, coefficients, lo, -1.0, root, true);
    if (p(hi) * p(1.0) < 0.0) return regulaFalsi(order, coefficients, 1.0, hi, root, true);
    return regulaFalsi(order, coefficients, -1.0, 1.0, root, false);
  }
  if (p(hi) * p(1.0) < 0.0) return regulaFalsi(order, coefficients, 1.0, hi, root, true);
  return regulaFalsi(order, coefficients, lo, 1.0, root, false);
}

void bisectSturmRoots(int last, const SturmPolynomial* sequence, double min, double max, int atMin, int atMax,
                      double* roots) {
  if (atMin - atMax == 1) {
    if (regulaFalsiBracketed(sequence[0].order, sequence[0].coefficients, min, max, roots[0])) return;
    // A root of even multiplicity shows no sign change, so the search above fails on it; the Sturm
    // counts still locate it.
    double mid = min;
    for (int i = 0; i < kMaxIterations; ++i) {
      mid = (min + max) * 0.5;
      const int atMid = countSignChanges(last, sequence, mid);
      double d = max - min;
      if (std::abs(mid) > kTolerance) d /= mid;
      if (std::abs(d) < kTolerance) break;
      if (atMid == atMin)
        min = mid;
      else
        max = mid;
    }
    roots[0] = mid;
    return;
  }
  double mid = min;
  for (int i = 0; i < kMaxIterations; ++i) {
    mid = (min + max) * 0.5;
    const int atMid = countSignChanges(last, sequence, mid);
    const int below = atMin - atMid;
    const int above = atMid - atMax;
    if (below < 0 || above < 0) return;  // inconsistent counts: the interval is abandoned
    if (below == 0) {
      min = mid;
    } else if (above == 0) {
      max = mid;
    } else {
      // The lower half fills the first slots and the upper half starts after them, which keeps the
      // roots ascending.
      bisectSturmRoots(last, sequence, min, mid, atMin, atMid, roots);
      bisectSturmRoots(last, sequence, mid, max, atMid, atMax, roots + below);
      return;
    }
  }
  // Roots that halving could not separate all receive the same midpoint.
  for (int k = 0; k < atMin - atMax; ++k) roots[k] = mid;
}

int findRealRoots(const double* coefficients, int degree, double* roots, int& rootCount) {
  SturmPolynomial sequence[kMaxSturmDegree + 2];
  SturmPolynomial& p0 = sequence[0];
  p0.order = degree;
  for (int i = 0; i <= degree; ++i) p0.coefficients[i] = coefficients[i] / coefficients[degree];
  double s = 1.0;
  // Substituting x = y / s brings the constant term to magnitude 1. For x² - 25x + 100, s is 0.1
  // and y² - 2.5y + 1 has the roots 0.5 and 2, which the final division by s turns into 5 and 20.
  if (std::abs(p0.coefficients[0]) > kScaleAbove) {
    s = std::pow(std::abs(p0.coefficients[0]), -1.0 / degree);
    double power = s;
    for (int i = degree - 1; i >= 0; --i) {
      p0.coefficients[i] *= power;
      power *= s;
    }
  }
  const int last = buildSturmSequence(degree, sequence);
  int atNegativeInfinity = 0, atPositiveInfinity = 0;
  if (countSturmRoots(last, sequence, atNegativeInfinity, atPositiveInfinity) <= 0) {
    rootCount = 0;
    return 0;
  }
  double min = -1.0;
  int atMin = countSignChanges(last, sequence, min);
  for (int step = 0; atMin != atNegativeInfinity && step < kMaxBracketGrowth; ++step) {
    min *= 10.0;
    atMin = countSignChanges(last, sequence, min);
  }
  double max = 1.0;
  int atMax = countSignChanges(last, sequence, max);
  for (int step = 0; atMax != atPositiveInfinity && step < kMaxBracketGrowth; ++step) {
    max *= 10.0;
    atMax = countSignChanges(last, sequence, max);
  }
  const int count = std::max(atMin - atMax, 0);
  // The slots of an interval that bisection abandons would stay undefined while the count includes
  // them: they start as NaN and are dropped, so rootCount counts the roots found.
  std::fill(roots, roots + count, std::numeric_limits<double>::quiet_NaN());
  if (count > 0) bisectSturmRoots(last, sequence, min, max, atMin, atMax, roots);
  rootCount = 0;
  // Compacting in place works because rootCount never passes k.
  for (int k = 0; k < count; ++k)
    if (!std::isnan(roots[k])) roots[rootCount++] = roots[k] / s;
  return rootCount > 0 ? 1 : 0;
}

}  // namespace kwarel::calibration::hartley
