#include "kwarel_calibration_imagerelation/Sturm.h"

#include <cmath>
#include <limits>

namespace kwarel::calibration {

namespace {

// Passes of the splitting loop: each pass halves every bracket, so roots closer than the spacing
// of doubles (or counts that disagree through rounding) can never be separated further.
constexpr int kMaxSplittingPasses = 2200;
constexpr int kClosingBisections = 10;
constexpr int kNewtonSteps = 100;

Eigen::VectorXd monomials(double x, Eigen::Index d) {
  Eigen::VectorXd column(d);
  double value = 1.0;
  for (Eigen::Index k = d - 1; k >= 0; --k) {
    column[k] = value;
    value *= x;
  }
  return column;
}

// The next chain polynomial: minus the remainder of P divided by Q, where Q is one degree below
// P; the two leading entries of the remainder vanish by construction and are dropped.
Eigen::VectorXd negatedRemainder(const Eigen::VectorXd& P, const Eigen::VectorXd& Q) {
  const Eigen::Index L = P.size();
  const double q1 = P[0] / Q[0];
  const double t1 = P[1] / Q[0];
  const double t2 = (-Q[1] * P[0]) / (Q[0] * Q[0]);
  Eigen::VectorXd qShiftedLeft = Eigen::VectorXd::Zero(L);
  Eigen::VectorXd qShiftedRight = Eigen::VectorXd::Zero(L);
  qShiftedLeft.head(L - 1) = Q;
  qShiftedRight.tail(L - 1) = Q;
  const Eigen::VectorXd R = ((P - q1 * qShiftedLeft) - t1 * qShiftedRight) - t2 * qShiftedRight;
  return -R.tail(L - 2);
}

}  // namespace

Sturm::Sturm(const Eigen::Matrix<double, 1, Eigen::Dynamic>& polynomial)
    : coefficientCount(static_cast<std::uint64_t>(polynomial.cols())) {
  const Eigen::Index d = polynomial.cols();
  chain = Eigen::MatrixXd::Zero(d, d);
  if (d < 3) return;  // constants and lines are outside its use: no chain, no roots
  chain.row(0) = polynomial;
  for (Eigen::Index j = 1; j < d; ++j) chain(1, j) = static_cast<double>(d - j) * chain(0, j - 1);
  for (Eigen::Index m = 2; m < d; ++m) {
    const Eigen::Index L = d - m + 2;
    const Eigen::VectorXd P = chain.row(m - 2).segment(m - 2, L).transpose();
    const Eigen::VectorXd Q = chain.row(m - 1).segment(m - 1, L - 1).transpose();
    chain.row(m).segment(m, L - 2) = negatedRemainder(P, Q).transpose();
  }
}

double Sturm::rootBound() const {
  if (chain.cols() < 3) return 0.0;
  const Eigen::Index n = chain.cols() - 1;
  std::vector<double> b(n);
  for (Eigen::Index i = 1; i <= n; ++i)
    b[i - 1] = std::pow(std::abs(chain(0, i) / chain(0, 0)), 1.0 / static_cast<double>(i));
  std::size_t largest = 0;
  for (std::size_t i = 1; i < b.size(); ++i)
    if (b[i] > b[largest]) largest = i;
  const double b1 = b[largest];
  b[largest] = -1.0;
  double b2 = -1.0;
  for (double v : b) b2 = std::max(b2, v);
  return b1 + b2;
}

std::int64_t Sturm::rootCount(double a, double b) const {
  const Eigen::Index d = chain.cols();
  Eigen::MatrixXd points(d, 2);
  points.col(0) = monomials(a, d);
  points.col(1) = monomials(b, d);
  Eigen::MatrixXd values = chain * points;
  values = values.array() / values.array().abs();
  std::int64_t counts[2] = {0, 0};
  for (int c = 0; c < 2; ++c)
    for (Eigen::Index k = 0; k + 1 < d; ++k)
      if (std::abs(values(k, c) + values(k + 1, c)) < 1.0) ++counts[c];
  return counts[0] - counts[1];
}

std::vector<Sturm::Bracket> Sturm::isolateRoots() const {
  if (chain.cols() < 3) return {};
  const double bound = rootBound();
  const std::int64_t total = rootCount(-bound, bound);
  std::vector<Bracket> brackets;
  // A bound that is not finite (a zero leading coefficient, or a coefficient that is not a number)
  // leaves no interval to halve: the splitting would only produce non-numbers.
  if (total <= 0 || !std::isfinite(bound)) return brackets;
  std::vector<std::int64_t> counts;
  brackets.emplace_back(-bound, bound);
  counts.push_back(total);
  for (int pass = 0; static_cast<std::int64_t>(brackets.size()) < total && pass < kMaxSplittingPasses; ++pass) {
    const std::size_t present = brackets.size();
    for (std::size_t i = 0; i < present; ++i) {
      auto& [lower, upper] = brackets[i];
      const double mid = (lower + upper) * 0.5;
      const std::int64_t h = rootCount(lower, mid);
      if (h == counts[i]) {
        upper = mid;
      } else if (h == 0) {
        lower = mid;
      } else {
        const double oldUpper = upper;
        upper = mid;
        brackets.emplace_back(mid, oldUpper);
        counts.push_back(counts[i] - h);
        counts[i] = h;
      }
    }
  }
  // Counts that disagree through rounding can split off more brackets than roots.
  if (static_cast<std::int64_t>(brackets.size()) > total) brackets.resize(static_cast<std::size_t>(total));
  for (auto& [lower, upper] : brackets) {
    for (int k = 0; k < kClosingBisections; ++k) {
      const double mid = (lower + upper) * 0.5;
      if (rootCount(lower, mid) != 0)
        upper = mid;
      else
        lower = mid;
    }
  }
  return brackets;
}

std::vector<double> Sturm::realRoots() const {
  const std::vector<Bracket> brackets = isolateRoots();
  const Eigen::Index d = chain.cols();
  std::vector<double> roots;
  roots.reserve(brackets.size());
  for (const auto& [lower, upper] : brackets) {
    double x = (lower + upper) * 0.5;
    for (int k = 0; k < kNewtonSteps; ++k) {
      const Eigen::VectorXd powers = monomials(x, d);
      x -= chain.row(0).dot(powers) / chain.row(1).dot(powers);
    }
    roots.push_back(x);
  }
  return roots;
}

}  // namespace kwarel::calibration
