#include "kwarel_calibration_imagerelation/PolynomialRootFinder.h"

#include <algorithm>
#include <cmath>

namespace kwarel::calibration {

namespace {
constexpr double kPrecision = 2.22e-16;
constexpr double kInfinity = 3.4e38;
constexpr double kSmallest = 1.2e-38;
constexpr double kBase = 2.0;
constexpr double kRotation = 94 * 0.017453293;
}  // namespace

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
    if (b >= 0.0) d = -d;
    lr = (-b + d) / a;
    sr = lr != 0.0 ? (c / lr) / a : 0.0;
    si = li = 0.0;
  }
}

int PolynomialRootFinder::calculateScalars() {
  quadraticSyntheticDivision(n_ - 1, u_, v_, k_, qk_, c_, d_);
  if (std::abs(c_) <= std::abs(k_[n_ - 1] * 100.0 * eta_) && std::abs(d_) <= std::abs(k_[n_ - 2] * 100.0 * eta_))
    return 3;
  if (std::abs(d_) < std::abs(c_)) {
    e_ = a_ / c_;
    f_ = d_ / c_;
    g_ = u_ * e_;
    h_ = v_ * b_;
    a3_ = a_ * e_ + (h_ / c_ + g_) * b_;
    a1_ = b_ - a_ * (d_ / c_);
    a7_ = a_ + g_ * d_ + h_ * f_;
    return 1;
  }
  e_ = a_ / d_;
  f_ = c_ / d_;
  g_ = u_ * b_;
  h_ = v_ * b_;
  a3_ = (a_ + g_) * e_ + h_ * (b_ / d_);
  a1_ = b_ * f_ - a_;
  a7_ = (f_ + u_) * a_ + h_;
  return 2;
}

void PolynomialRootFinder::nextK(int type) {
  if (type == 3) {
    k_[0] = k_[1] = 0.0;
    for (int i = 2; i < n_; ++i) k_[i] = qk_[i - 2];
    return;
  }
  const double t = type == 1 ? b_ : a_;
  if (std::abs(a1_) > std::abs(t) * eta_ * 10.0) {
    a7_ /= a1_;
    a3_ /= a1_;
    k_[0] = qp_[0];
    k_[1] = qp_[1] - a7_ * qp_[0];
    for (int i = 2; i < n_; ++i) k_[i] = a3_ * qk_[i - 2] - a7_ * qp_[i - 1] + qp_[i];
  } else {
    k_[0] = 0.0;
    k_[1] = -a7_ * qp_[0];
    for (int i = 2; i < n_; ++i) k_[i] = a3_ * qk_[i - 2] - a7_ * qp_[i - 1];
  }
}

void PolynomialRootFinder::newEstimate(int type, double& uu, double& vv) {
  if (type == 3) {
    uu = vv = 0.0;
    return;
  }
  double a4, a5;
  if (type == 2) {
    a4 = (a_ + g_) * f_ + h_;
    a5 = (f_ + u_) * c_ + v_ * d_;
  } else {
    a4 = a_ + u_ * b_ + h_ * f_;
    a5 = c_ + (u_ + v_ * f_) * d_;
  }
  const double b1 = -k_[n_ - 1] / p_[n_];
  const double b2 = -(k_[n_ - 2] + b1 * p_[n_ - 1]) / p_[n_];
  const double c1 = v_ * b2 * a1_;
  const double c2 = b1 * a7_;
  const double c3 = b1 * b1 * a3_;
  const double c4 = c1 - c2 - c3;
  const double t = a5 + b1 * a4 - c4;
  if (t == 0.0) {
    uu = vv = 0.0;
    return;
  }
  uu = u_ - (u_ * (c3 + c2) + v_ * (b1 * a1_ + b2 * a7_)) / t;
  vv = v_ * (1.0 + c4 / t);
}

int PolynomialRootFinder::quadraticIteration(double uu, double vv) {
  bool tried = false;
  double omp = 0.0, relstp = 0.0;
  int j = 0;
  u_ = uu;
  v_ = vv;
  for (;;) {
    ++iterations_;
    quadratic(1.0, u_, v_, szr_, szi_, lzr_, lzi_);
    if (std::abs(std::abs(szr_) - std::abs(lzr_)) > 0.01 * std::abs(lzr_)) return 0;
    quadraticSyntheticDivision(n_, u_, v_, p_, qp_, a_, b_);
    const double mp = std::abs(a_ - szr_ * b_) + std::abs(szi_ * b_);
    const double zm = std::sqrt(std::abs(v_));
    double ee = 2.0 * std::abs(qp_[0]);
    const double t = -szr_ * b_;
    for (int i = 1; i < n_; ++i) ee = ee * zm + std::abs(qp_[i]);
    ee = ee * zm + std::abs(a_ + t);
    ee = ee * (5.0 * mre_ + 4.0 * are_) - (5.0 * mre_ + 2.0 * are_) * (std::abs(a_ + t) + std::abs(b_) * zm) +
         2.0 * are_ * std::abs(t);
    if (mp <= 20.0 * ee) return 2;
    ++j;
    if (j > 20) return 0;
    if (j >= 2 && relstp <= 0.01 && mp >= omp && !tried) {
      relstp = std::sqrt(std::max(relstp, eta_));
      u_ -= u_ * relstp;
      v_ += v_ * relstp;
      quadraticSyntheticDivision(n_, u_, v_, p_, qp_, a_, b_);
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
    relstp = std::abs((vi - v_) / vi);
    u_ = ui;
    v_ = vi;
  }
}

int PolynomialRootFinder::realIteration(double& sss, int& flag) {
  double s = sss, t = 0.0, omp = 0.0;
  int j = 0;
  flag = 0;
  for (;;) {
    ++iterations_;
    double pv = p_[0];
    qp_[0] = pv;
    for (int i = 1; i <= n_; ++i) {
      pv = pv * s + p_[i];
      qp_[i] = pv;
    }
    const double mp = std::abs(pv);
    const double ms = std::abs(s);
    double ee = (mre_ / (are_ + mre_)) * std::abs(qp_[0]);
    for (int i = 1; i <= n_; ++i) ee = ee * ms + std::abs(qp_[i]);
    if (mp <= 20.0 * ((are_ + mre_) * ee - mre_ * mp)) {
      szr_ = s;
      szi_ = 0.0;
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
    double kv = k_[0];
    qk_[0] = kv;
    for (int i = 1; i < n_; ++i) {
      kv = kv * s + k_[i];
      qk_[i] = kv;
    }
    if (std::abs(kv) <= std::abs(k_[n_ - 1]) * 10.0 * eta_) {
      k_[0] = 0.0;
      for (int i = 1; i < n_; ++i) k_[i] = qk_[i - 1];
    } else {
      const double ratio = -pv / kv;
      k_[0] = qp_[0];
      for (int i = 1; i < n_; ++i) k_[i] = ratio * qk_[i - 1] + qp_[i];
    }
    kv = k_[0];
    for (int i = 1; i < n_; ++i) kv = kv * s + k_[i];
    t = std::abs(kv) > std::abs(k_[n_ - 1] * 10.0 * eta_) ? -pv / kv : 0.0;
    s += t;
  }
}

int PolynomialRootFinder::fixedShift(int l, int& nz) {
  nz = 0;
  double betav = 0.25, betas = 0.25;
  double oss = sr_, ovv = v_, otv = 0.0, ots = 0.0;
  quadraticSyntheticDivision(n_, u_, v_, p_, qp_, a_, b_);
  int type = calculateScalars();
  for (int j = 0; j < l; ++j) {
    nextK(type);
    type = calculateScalars();
    double ui, vi;
    newEstimate(type, ui, vi);
    const double vv = vi;
    const double ss = k_[n_ - 1] != 0.0 ? -p_[n_] / k_[n_ - 1] : 0.0;
    double tv = 1.0, ts = 1.0;
    if (j != 0 && type != 3) {
      if (vv != 0.0) tv = std::abs((vv - ovv) / vv);
      if (ss != 0.0) ts = std::abs((ss - oss) / ss);
      const double tvv = tv < otv ? tv * otv : 1.0;
      const double tss = ts < ots ? ts * ots : 1.0;
      const bool vpass = tvv < betav;
      const bool spass = tss < betas;
      if (spass || vpass) {
        const double svu = u_, svv = v_;
        svk_ = k_;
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
              k_ = svk_;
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
              ui = -(s + s);
              vi = s * s;
              startReal = false;
              continue;
            }
          }
          // Restore and try the quadratic iteration if it is due, else go on with the next step.
          u_ = svu;
          v_ = svv;
          k_ = svk_;
          if (vpass && !vtry) {
            startReal = false;
            continue;
          }
          quadraticSyntheticDivision(n_, u_, v_, p_, qp_, a_, b_);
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

int PolynomialRootFinder::findRoots(const Eigen::VectorXd& coefficients, Eigen::VectorXd& realParts,
                                    Eigen::VectorXd& imaginaryParts) {
  eta_ = are_ = mre_ = kPrecision;
  const double lo = kSmallest / eta_;
  const double cosr = std::cos(kRotation), sinr = std::sin(kRotation);
  double xx = std::sqrt(0.5), yy = -xx;
  const int degree = static_cast<int>(coefficients.size()) - 1;
  n_ = degree;
  iterations_ = 0;
  // An empty coefficient vector has no leading coefficient to read; it is answered like a zero one.
  if (degree < 0 || coefficients[0] == 0.0) return -1;
  while (n_ > 0 && coefficients[n_] == 0.0) {
    const int j = degree - n_;
    realParts[j] = imaginaryParts[j] = 0.0;
    --n_;
  }
  if (n_ < 1) return degree;

  p_.assign(coefficients.data(), coefficients.data() + n_ + 1);
  qp_.assign(degree + 1, 0.0);
  k_.assign(degree + 1, 0.0);
  qk_.assign(degree + 1, 0.0);
  svk_.assign(degree + 1, 0.0);
  std::vector<double> pt(degree + 1, 0.0);
  std::vector<double> savedK(degree + 1, 0.0);

  for (;;) {
    if (n_ == 1) {
      realParts[degree - 1] = -p_[1] / p_[0];
      imaginaryParts[degree - 1] = 0.0;
      n_ = 0;
      break;
    }
    if (n_ == 2) {
      quadratic(p_[0], p_[1], p_[2], realParts[degree - 2], imaginaryParts[degree - 2], realParts[degree - 1],
                imaginaryParts[degree - 1]);
      n_ = 0;
      break;
    }
    // Scaling towards coefficients of moderate size.
    double maxCoefficient = 0.0, minCoefficient = kInfinity;
    for (int i = 0; i <= n_; ++i) {
      const double x = std::abs(p_[i]);
      maxCoefficient = std::max(maxCoefficient, x);
      if (x != 0.0) minCoefficient = std::min(minCoefficient, x);
    }
    double sc = lo / minCoefficient;
    if (!((sc > 1.0 && kInfinity / sc < maxCoefficient) || (sc <= 1.0 && maxCoefficient < 10.0))) {
      if (sc == 0.0) sc = kSmallest;
      const int l = static_cast<int>(std::log(sc) / std::log(kBase) + 0.5);
      const double factor = std::pow(kBase, l);
      if (factor != 1.0)
        for (int i = 0; i <= n_; ++i) p_[i] *= factor;
    }
    // Lower bound of the root moduli (Cauchy), refined by Newton steps.
    for (int i = 0; i <= n_; ++i) pt[i] = std::abs(p_[i]);
    pt[n_] = -pt[n_];
    double x = std::exp((std::log(-pt[n_]) - std::log(pt[0])) / n_);
    if (pt[n_ - 1] != 0.0) {
      const double xm = -pt[n_] / pt[n_ - 1];
      if (xm < x) x = xm;
    }
    for (;;) {
      const double xm = x * 0.1;
      double ff = pt[0];
      for (int i = 1; i <= n_; ++i) ff = ff * xm + pt[i];
      if (ff <= 0.0) break;
      x = xm;
    }
    double dx = x;
    while (std::abs(dx / x) > 0.005) {
      double ff = pt[0], df = ff;
      for (int i = 1; i < n_; ++i) {
        ff = ff * x + pt[i];
        df = df * x + ff;
      }
      ff = ff * x + pt[n_];
      dx = ff / df;
      x -= dx;
    }
    const double bnd = x;

    // No-shift stage.
    for (int i = 1; i < n_; ++i) k_[i] = (n_ - i) * p_[i] / n_;
    k_[0] = p_[0];
    const double aa = p_[n_], bb = p_[n_ - 1];
    bool zerok = k_[n_ - 1] == 0.0;
    for (int jj = 0; jj < 5; ++jj) {
      const double cc = k_[n_ - 1];
      if (!zerok) {
        const double t = -aa / cc;
        for (int i = n_ - 1; i >= 1; --i) k_[i] = t * k_[i - 1] + p_[i];
        k_[0] = p_[0];
        zerok = std::abs(k_[n_ - 1]) <= std::abs(bb) * eta_ * 10.0;
      } else {
        for (int i = n_ - 1; i >= 1; --i) k_[i] = k_[i - 1];
        k_[0] = 0.0;
        zerok = k_[n_ - 1] == 0.0;
      }
    }
    std::copy(k_.begin(), k_.begin() + n_, savedK.begin());

    bool found = false;
    for (int attempt = 1; attempt <= 20; ++attempt) {
      const double xxx = cosr * xx - sinr * yy;
      yy = sinr * xx + cosr * yy;
      xx = xxx;
      sr_ = bnd * xx;
      si_ = bnd * yy;
      u_ = -2.0 * sr_;
      v_ = bnd;
      int nz = 0;
      if (fixedShift(20 * attempt, nz) != 0) {
        const int j = degree - n_;
        realParts[j] = szr_;
        imaginaryParts[j] = szi_;
        n_ -= nz;
        for (int i = 0; i <= n_; ++i) p_[i] = qp_[i];
        if (nz != 1) {
          realParts[j + 1] = lzr_;
          imaginaryParts[j + 1] = lzi_;
        }
        found = true;
        break;
      }
      std::copy(savedK.begin(), savedK.begin() + n_, k_.begin());
    }
    if (!found) break;
  }
  // The working arrays live for this call only.
  for (std::vector<double>* array : {&p_, &qp_, &k_, &qk_, &svk_}) {
    array->clear();
    array->shrink_to_fit();
  }
  return degree - n_;
}

}  // namespace kwarel::calibration
