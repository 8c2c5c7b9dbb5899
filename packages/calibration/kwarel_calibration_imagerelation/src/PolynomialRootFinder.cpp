/*
 * Finds the real and complex roots of a real polynomial, highest power first, by the Jenkins-Traub
 * method. Zero roots are removed first; then each round scales the polynomial, estimates a lower
 * bound for the root moduli and improves an auxiliary polynomial k until one root or a pair
 * converges. The quotient left by that root replaces p and the next round begins, until a line or
 * a quadratic remains. The helpers communicate through member variables, so their call order
 * matters and one object can handle only one polynomial at a time.
 */
#include "kwarel_calibration_imagerelation/PolynomialRootFinder.h"

#include <algorithm>
#include <cmath>

namespace kwarel::calibration {

namespace {
constexpr double kPrecision = 2.22e-16;
// These limits are of single-precision size although the arithmetic is in double; they steer only
// the scaling.
constexpr double kInfinity = 3.4e38;
constexpr double kSmallest = 1.2e-38;
constexpr double kBase = 2.0;
constexpr double kRotation = 94 * 0.017453293;
}  // namespace

// Sums from the constant term upwards and needs at least one coefficient. For (1, -3, 2) at x = 3
// it adds 2 - 9 + 9 = 2.
double PolynomialRootFinder::evaluate(const Eigen::VectorXd& c, double x) {
  const Eigen::Index L = c.size();
  double result = c[L - 1];
  double power = x;
  for (Eigen::Index i = L - 2; i >= 0; --i) {
    result += power * c[i];
    power *= x;
  }
  return result;
}

// Divides p, of degree n, by x² + u·x + v. The first n - 1 entries of q are the quotient, and the
// remainder is b·(x + u) + a. Dividing (1, -6, 11, -6) with u = -3, v = 2 gives the quotient (1,
// -3) and a = b = 0.
void PolynomialRootFinder::quadraticSyntheticDivision(int n, double u, double v, const std::vector<double>& p,
                                                      std::vector<double>& q, double& a, double& b) {
  b = q[0] = p[0];
  a = q[1] = p[1] - b * u;
  for (int i = 2; i <= n; ++i) {
    const double c = p[i] - a * u - b * v;
    q[i] = c;
    b = a;
    a = c;
  }
}

// Solves a·x² + b1·x + c with the root of smaller modulus in sr and the larger in lr, or a
// conjugate pair. For (1, -3, 2), b = -1.5, e = 0.125 and d = 0.5, so lr = 2 and sr = 1.
void PolynomialRootFinder::quadratic(double a, double b1, double c, double& sr, double& si, double& lr, double& li) {
  if (a == 0.0) {
    sr = b1 != 0.0 ? -c / b1 : 0.0;
    lr = si = li = 0.0;
    return;
  }
  if (c == 0.0) {
    sr = 0.0;
    lr = -b1 / a;
    si = li = 0.0;
    return;
  }
  const double b = b1 / 2.0;
  double e, d;
  // Both branches compute the root of the discriminant without squaring b directly, which could
  // overflow. When b is zero the first branch is taken, since c is not zero here, so the other
  // never divides by zero.
  if (std::abs(b) < std::abs(c)) {
    e = c >= 0.0 ? a : -a;
    e = b * (b / std::abs(c)) - e;
    d = std::sqrt(std::abs(e)) * std::sqrt(std::abs(c));
  } else {
    e = 1.0 - (a / b) * (c / b);
    d = std::sqrt(std::abs(e)) * std::abs(b);
  }
  if (e < 0.0) {
    sr = lr = -b / a;
    si = std::abs(d / a);
    li = -si;
  } else {
    // Giving d the sign opposite to b makes -b and d add up instead of cancelling. The smaller
    // root then follows from the product of the roots, c / a.
    if (b >= 0.0) d = -d;
    lr = (-b + d) / a;
    sr = lr != 0.0 ? (c / lr) / a : 0.0;
    si = li = 0.0;
  }
}

// Divides k by the current quadratic and derives the scalars that nextK and newEstimate read. It
// expects a and b from dividing p by the same u and v. The result names the divisor used, 1 for c
// and 2 for d, whichever is larger; 3 means the quadratic nearly divides k, and then a1, a3 and a7
// are left alone.
int PolynomialRootFinder::calculateScalars() {
  quadraticSyntheticDivision(n - 1, u, v, k, qk, c, d);
  if (std::abs(c) <= std::abs(k[n - 1] * 100.0 * eta) && std::abs(d) <= std::abs(k[n - 2] * 100.0 * eta))
    return 3;
  if (std::abs(d) < std::abs(c)) {
    e = a / c;
    f = d / c;
    g = u * e;
    h = v * b;
    a3 = a * e + (h / c + g) * b;
    a1 = b - a * (d / c);
    a7 = a + g * d + h * f;
    return 1;
  }
  e = a / d;
  f = c / d;
  g = u * b;
  h = v * b;
  a3 = (a + g) * e + h * (b / d);
  a1 = b * f - a;
  a7 = (f + u) * a + h;
  return 2;
}

void PolynomialRootFinder::nextK(int type) {
  if (type == 3) {
    k[0] = k[1] = 0.0;
    for (int i = 2; i < n; ++i) k[i] = qk[i - 2];
    return;
  }
  const double t = type == 1 ? b : a;
  // When a1 is negligible beside the term it was formed from, dividing by it would magnify
  // rounding error, so the other branch builds k without that division.
  if (std::abs(a1) > std::abs(t) * eta * 10.0) {
    // a7 and a3 are overwritten here, so calculateScalars must run again before newEstimate uses
    // them.
    a7 /= a1;
    a3 /= a1;
    k[0] = qp[0];
    k[1] = qp[1] - a7 * qp[0];
    for (int i = 2; i < n; ++i) k[i] = a3 * qk[i - 2] - a7 * qp[i - 1] + qp[i];
  } else {
    k[0] = 0.0;
    k[1] = -a7 * qp[0];
    for (int i = 2; i < n; ++i) k[i] = a3 * qk[i - 2] - a7 * qp[i - 1];
  }
}

// Derives a better quadratic from the new k and the current scalars. Zero in both outputs means
// that no estimate could be made.
void PolynomialRootFinder::newEstimate(int type, double& uu, double& vv) {
  if (type == 3) {
    uu = vv = 0.0;
    return;
  }
  double a4, a5;
  if (type == 2) {
    a4 = (a + g) * f + h;
    a5 = (f + u) * c + v * d;
  } else {
    a4 = a + u * b + h * f;
    a5 = c + (u + v * f) * d;
  }
  const double b1 = -k[n - 1] / p[n];
  const double b2 = -(k[n - 2] + b1 * p[n - 1]) / p[n];
  const double c1 = v * b2 * a1;
  const double c2 = b1 * a7;
  const double c3 = b1 * b1 * a3;
  const double c4 = c1 - c2 - c3;
  const double t = a5 + b1 * a4 - c4;
  if (t == 0.0) {
    uu = vv = 0.0;
    return;
  }
  uu = u - (u * (c3 + c2) + v * (b1 * a1 + b2 * a7)) / t;
  vv = v * (1.0 + c4 / t);
}

// Refines a quadratic factor with a shift that changes at every step. It returns 2 once both roots
// are accepted, with the quotient in qp, and 0 when it gives up; u, v and k are changed either
// way.
int PolynomialRootFinder::quadraticIteration(double uu, double vv) {
  bool tried = false;
  double omp = 0.0, relstp = 0.0;
  int j = 0;
  u = uu;
  v = vv;
  for (;;) {
    ++iterationCount;
    quadratic(1.0, u, v, szr, szi, lzr, lzi);
    // Only a conjugate pair or two roots of nearly equal modulus suit this iteration. Roots 1 and
    // 2 differ by far more than one percent, so they are left to realIteration.
    if (std::abs(std::abs(szr) - std::abs(lzr)) > 0.01 * std::abs(lzr)) return 0;
    quadraticSyntheticDivision(n, u, v, p, qp, a, b);
    const double mp = std::abs(a - szr * b) + std::abs(szi * b);
    const double zm = std::sqrt(std::abs(v));
    // Accumulates a bound on the rounding error of evaluating p, so that iteration stops once the
    // value is no larger than noise allows.
    double ee = 2.0 * std::abs(qp[0]);
    const double t = -szr * b;
    for (int i = 1; i < n; ++i) ee = ee * zm + std::abs(qp[i]);
    ee = ee * zm + std::abs(a + t);
    ee = ee * (5.0 * mre + 4.0 * are) - (5.0 * mre + 2.0 * are) * (std::abs(a + t) + std::abs(b) * zm) +
         2.0 * are * std::abs(t);
    if (mp <= 20.0 * ee) return 2;
    ++j;
    if (j > 20) return 0;
    // Tiny steps without a falling value suggest a cluster of roots. The quadratic is nudged by a
    // relative amount of at least about 1.5e-8, and five steps on k follow; this happens once per
    // call.
    if (j >= 2 && relstp <= 0.01 && mp >= omp && !tried) {
      relstp = std::sqrt(std::max(relstp, eta));
      u -= u * relstp;
      v += v * relstp;
      quadraticSyntheticDivision(n, u, v, p, qp, a, b);
      for (int i = 0; i < 5; ++i) nextK(calculateScalars());
      tried = true;
      j = 0;
    }
    omp = mp;
    nextK(calculateScalars());
    const int type = calculateScalars();
    double ui, vi;
    newEstimate(type, ui, vi);
    if (vi == 0.0) return 0;
    relstp = std::abs((vi - v) / vi);
    u = ui;
    v = vi;
  }
}

// Refines a single real root from the start value sss. It returns 1 with the root in szr and the
// quotient in qp. A return of 0 with flag set means that it stalled, probably near a double root,
// and sss then holds the point reached.
int PolynomialRootFinder::realIteration(double& sss, int& flag) {
  double s = sss, t = 0.0, omp = 0.0;
  int j = 0;
  flag = 0;
  for (;;) {
    ++iterationCount;
    double pv = p[0];
    qp[0] = pv;
    // Horner's scheme gives the value at s and, in the earlier entries of qp, the quotient by x -
    // s.
    for (int i = 1; i <= n; ++i) {
      pv = pv * s + p[i];
      qp[i] = pv;
    }
    const double mp = std::abs(pv);
    const double ms = std::abs(s);
    double ee = (mre / (are + mre)) * std::abs(qp[0]);
    for (int i = 1; i <= n; ++i) ee = ee * ms + std::abs(qp[i]);
    if (mp <= 20.0 * ((are + mre) * ee - mre * mp)) {
      szr = s;
      szi = 0.0;
      return 1;
    }
    ++j;
    if (j > 10) return 0;
    if (j >= 2 && std::abs(t) <= 0.001 * std::abs(s - t) && mp >= omp) {
      flag = 1;
      sss = s;
      return 0;
    }
    omp = mp;
    double kv = k[0];
    qk[0] = kv;
    for (int i = 1; i < n; ++i) {
      kv = kv * s + k[i];
      qk[i] = kv;
    }
    // With k almost zero at s the ratio would blow up, so the unscaled quotient is used instead.
    if (std::abs(kv) <= std::abs(k[n - 1]) * 10.0 * eta) {
      k[0] = 0.0;
      for (int i = 1; i < n; ++i) k[i] = qk[i - 1];
    } else {
      const double ratio = -pv / kv;
      k[0] = qp[0];
      for (int i = 1; i < n; ++i) k[i] = ratio * qk[i - 1] + qp[i];
    }
    kv = k[0];
    for (int i = 1; i < n; ++i) kv = kv * s + k[i];
    t = std::abs(kv) > std::abs(k[n - 1] * 10.0 * eta) ? -pv / kv : 0.0;
    s += t;
  }
}

// Takes up to l steps with u and v fixed, watching whether the estimates of the quadratic and of
// the real root settle. Once one does, it starts the matching iteration. It returns 1 with nz
// roots found, or 0 with nz zero.
int PolynomialRootFinder::fixedShift(int l, int& nz) {
  nz = 0;
  double betav = 0.25, betas = 0.25;
  double oss = sr, ovv = v, otv = 0.0, ots = 0.0;
  quadraticSyntheticDivision(n, u, v, p, qp, a, b);
  int type = calculateScalars();
  for (int j = 0; j < l; ++j) {
    nextK(type);
    type = calculateScalars();
    double ui, vi;
    newEstimate(type, ui, vi);
    const double vv = vi;
    const double ss = k[n - 1] != 0.0 ? -p[n] / k[n - 1] : 0.0;
    double tv = 1.0, ts = 1.0;
    if (j != 0 && type != 3) {
      if (vv != 0.0) tv = std::abs((vv - ovv) / vv);
      if (ss != 0.0) ts = std::abs((ss - oss) / ss);
      // The test multiplies two successive relative changes and demands that they shrink: 0.5
      // followed by 0.4 gives 0.2, which passes the initial limit of 0.25. Each failed iteration
      // divides its limit by four.
      const double tvv = tv < otv ? tv * otv : 1.0;
      const double tss = ts < ots ? ts * ots : 1.0;
      const bool vpass = tvv < betav;
      const bool spass = tss < betas;
      if (spass || vpass) {
        // Both iterations overwrite this state, so it is saved to let the fixed-shift steps resume
        // if they fail.
        const double svu = u, svv = v;
        svk = k;
        double s = ss;
        bool vtry = false, stry = false;
        bool startReal = (spass && !vpass) || tss < tvv;
        for (;;) {
          if (!startReal) {
            nz = quadraticIteration(ui, vi);
            if (nz > 0) return 1;
            vtry = true;
            betav *= 0.25;
            if (stry || !spass) {
              // no further attempt
            } else {
              k = svk;
              startReal = true;
              continue;
            }
          } else {
            int flag = 0;
            nz = realIteration(s, flag);
            if (nz > 0) return 1;
            stry = true;
            betas *= 0.25;
            if (flag != 0) {
              // The stalled point is tried as a double root: (x - s)² = x² - 2s·x + s².
              ui = -(s + s);
              vi = s * s;
              startReal = false;
              continue;
            }
          }
          // Restore and try the quadratic iteration if it is due, else go on with the next step.
          u = svu;
          v = svv;
          k = svk;
          if (vpass && !vtry) {
            startReal = false;
            continue;
          }
          // A failed iteration leaves qp, a and b belonging to another quadratic, so they are
          // rebuilt from the restored u and v.
          quadraticSyntheticDivision(n, u, v, p, qp, a, b);
          type = calculateScalars();
          break;
        }
      }
    }
    ovv = vv;
    oss = ss;
    otv = tv;
    ots = ts;
  }
  return 0;
}

// Returns the number of roots found, or -1 if the leading coefficient is zero or absent. The
// output vectors are not resized, so they need room for one entry per degree beforehand.
int PolynomialRootFinder::findRoots(const Eigen::VectorXd& coefficients, Eigen::VectorXd& realParts,
                                    Eigen::VectorXd& imaginaryParts) {
  eta = are = mre = kPrecision;
  const double lo = kSmallest / eta;
  const double cosr = std::cos(kRotation), sinr = std::sin(kRotation);
  double xx = std::sqrt(0.5), yy = -xx;
  const int degree = static_cast<int>(coefficients.size()) - 1;
  n = degree;
  iterationCount = 0;
  // An empty coefficient vector has no leading coefficient to read; it is answered like a zero one.
  if (degree < 0 || coefficients[0] == 0.0) return -1;
  // Each trailing zero coefficient is a root at zero. Removing them also keeps p[n] nonzero, as
  // the logarithm below requires.
  while (n > 0 && coefficients[n] == 0.0) {
    const int j = degree - n;
    realParts[j] = imaginaryParts[j] = 0.0;
    --n;
  }
  if (n < 1) return degree;

  p.assign(coefficients.data(), coefficients.data() + n + 1);
  qp.assign(degree + 1, 0.0);
  k.assign(degree + 1, 0.0);
  qk.assign(degree + 1, 0.0);
  svk.assign(degree + 1, 0.0);
  std::vector<double> pt(degree + 1, 0.0);
  std::vector<double> savedK(degree + 1, 0.0);

  for (;;) {
    if (n == 1) {
      realParts[degree - 1] = -p[1] / p[0];
      imaginaryParts[degree - 1] = 0.0;
      n = 0;
      break;
    }
    if (n == 2) {
      quadratic(p[0], p[1], p[2], realParts[degree - 2], imaginaryParts[degree - 2], realParts[degree - 1],
                imaginaryParts[degree - 1]);
      n = 0;
      break;
    }
    // Scaling towards coefficients of moderate size.
    double maxCoefficient = 0.0, minCoefficient = kInfinity;
    for (int i = 0; i <= n; ++i) {
      const double x = std::abs(p[i]);
      maxCoefficient = std::max(maxCoefficient, x);
      if (x != 0.0) minCoefficient = std::min(minCoefficient, x);
    }
    double sc = lo / minCoefficient;
    if (!((sc > 1.0 && kInfinity / sc < maxCoefficient) || (sc <= 1.0 && maxCoefficient < 10.0))) {
      if (sc == 0.0) sc = kSmallest;
      const int l = static_cast<int>(std::log(sc) / std::log(kBase) + 0.5);
      // Multiplying by a power of two normally changes only exponents, so it adds no rounding, and
      // a common factor leaves the roots unchanged.
      const double factor = std::pow(kBase, l);
      if (factor != 1.0)
        for (int i = 0; i <= n; ++i) p[i] *= factor;
    }
    // Lower bound of the root moduli (Cauchy), refined by Newton steps.
    for (int i = 0; i <= n; ++i) pt[i] = std::abs(p[i]);
    // With only the last sign negative this polynomial has a single positive root, and no root of
    // p has a smaller modulus. For (1, -6, 11, -6) it is about 0.435, below the smallest root 1.
    pt[n] = -pt[n];
    double x = std::exp((std::log(-pt[n]) - std::log(pt[0])) / n);
    if (pt[n - 1] != 0.0) {
      const double xm = -pt[n] / pt[n - 1];
      if (xm < x) x = xm;
    }
    for (;;) {
      const double xm = x * 0.1;
      double ff = pt[0];
      for (int i = 1; i <= n; ++i) ff = ff * xm + pt[i];
      if (ff <= 0.0) break;
      x = xm;
    }
    double dx = x;
    while (std::abs(dx / x) > 0.005) {
      double ff = pt[0], df = ff;
      for (int i = 1; i < n; ++i) {
        ff = ff * x + pt[i];
        df = df * x + ff;
      }
      ff = ff * x + pt[n];
      dx = ff / df;
      x -= dx;
    }
    const double bnd = x;

    // No-shift stage.
    for (int i = 1; i < n; ++i) k[i] = (n - i) * p[i] / n;
    k[0] = p[0];
    const double aa = p[n], bb = p[n - 1];
    bool zerok = k[n - 1] == 0.0;
    for (int jj = 0; jj < 5; ++jj) {
      const double cc = k[n - 1];
      if (!zerok) {
        const double t = -aa / cc;
        // Running downwards lets k be updated in place, because each entry needs the old value of
        // the one before it.
        for (int i = n - 1; i >= 1; --i) k[i] = t * k[i - 1] + p[i];
        k[0] = p[0];
        zerok = std::abs(k[n - 1]) <= std::abs(bb) * eta * 10.0;
      } else {
        for (int i = n - 1; i >= 1; --i) k[i] = k[i - 1];
        k[0] = 0.0;
        zerok = k[n - 1] == 0.0;
      }
    }
    std::copy(k.begin(), k.begin() + n, savedK.begin());

    bool found = false;
    for (int attempt = 1; attempt <= 20; ++attempt) {
      // Each attempt turns the shift by 94 degrees on a circle of radius bnd, so the first lies at
      // 49 degrees and the second at 143. Later attempts are also allowed more steps.
      const double xxx = cosr * xx - sinr * yy;
      yy = sinr * xx + cosr * yy;
      xx = xxx;
      sr = bnd * xx;
      si = bnd * yy;
      u = -2.0 * sr;
      v = bnd;
      int nz = 0;
      if (fixedShift(20 * attempt, nz) != 0) {
        const int j = degree - n;
        realParts[j] = szr;
        imaginaryParts[j] = szi;
        n -= nz;
        // The first entries of qp hold the quotient, so copying them removes the roots just found.
        // j was taken before n shrank and still points at their slots.
        for (int i = 0; i <= n; ++i) p[i] = qp[i];
        if (nz != 1) {
          realParts[j + 1] = lzr;
          imaginaryParts[j + 1] = lzi;
        }
        found = true;
        break;
      }
      // Every attempt starts from the same k that the no-shift stage produced.
      std::copy(savedK.begin(), savedK.begin() + n, k.begin());
    }
    // After twenty failed attempts the roots found so far are kept and the return value is smaller
    // than the degree.
    if (!found) break;
  }
  // The working arrays live for this call only.
  for (std::vector<double>* array : {&p, &qp, &k, &qk, &svk}) {
    array->clear();
    array->shrink_to_fit();
  }
  return degree - n;
}

}  // namespace kwarel::calibration
