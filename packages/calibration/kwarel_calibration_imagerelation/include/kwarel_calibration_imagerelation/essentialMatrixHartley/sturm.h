#pragma once

// Distinct real roots of a polynomial of degree up to 20 (coefficients in ascending powers) by
// Sturm-sequence bracketing, bisection and regula falsi.

namespace kwarel::calibration::hartley {

constexpr int kMaxSturmDegree = 20;

struct SturmPolynomial {
  int order = 0;
  double coefficients[kMaxSturmDegree + 1] = {};
};

// roots: room for `degree` values, written in ascending order. rootCount is the number of roots
// actually found (an interval that bisection abandons on inconsistent counts gives none). Returns 0
// when the polynomial has no real root, 1 otherwise.
int findRealRoots(const double* coefficients, int degree, double* roots, int& rootCount);

int buildSturmSequence(int degree, SturmPolynomial* sequence);
int sturmRemainder(const SturmPolynomial& u, const SturmPolynomial& v, SturmPolynomial& r);
int countSignChanges(int last, const SturmPolynomial* sequence, double a);
int countSturmRoots(int last, const SturmPolynomial* sequence, int& atNegativeInfinity, int& atPositiveInfinity);
// Writes the atMin - atMax roots in (min, max] from roots[0] on, ascending; an interval abandoned on
// inconsistent counts leaves its slots as they were.
void bisectSturmRoots(int last, const SturmPolynomial* sequence, double min, double max, int atMin, int atMax,
                      double* roots);
bool regulaFalsiBracketed(int order, const double* coefficients, double a, double b, double& root);
bool regulaFalsi(int order, const double* coefficients, double a, double b, double& root, bool reciprocal);
double evaluateSturmPolynomial(int order, const double* coefficients, double x);

}  // namespace kwarel::calibration::hartley
