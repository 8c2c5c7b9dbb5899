/*
 * Checks a robust sigma, a Gaussian-plus-outlier mixture and the weighting of control points
 * against hand-worked numbers, an independent deviation routine and synthetic residuals with
 * planted outliers. Residuals enter either as plain sample vectors or as control points built so
 * that measured minus computed position equals a chosen vector. What comes out is checked as
 * weights, variances and log lines, and the exact message texts and line order are pinned too.
 * Random data has fixed seeds, but the bounds on variances estimated from it stay loose because
 * the standard does not fix the sequence normal_distribution produces.
 */
#include "../../kwarel_calibration_ioutils/tests/LogSourceTestAccess.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "kwarel_calibration_ioutils/CalibrationLog.h"
#include "kwarel_calibration_types/NoiseEstimation.h"
#include "kwarel_calibration_types/TrackFiles.h"

using namespace kwarel::calibration;

namespace {

// Median absolute deviation computed independently: full sort, upper middle for even counts.
double madSigma(std::vector<double> v) {
  // For {1, 2, 3, 4} the upper middle is 3, the deviations sort to 0, 1, 1, 2, and their upper
  // middle is 1, so the result is 1.4826. A lower or averaged median would give other numbers for
  // even counts. The input must not be empty.
  std::sort(v.begin(), v.end());
  const double median = v[v.size() / 2];
  for (double& x : v) x = std::abs(x - median);
  std::sort(v.begin(), v.end());
  return 1.4826 * v[v.size() / 2];
}

PointTrackControl controlPoint(GCPType type, const Eigen::Vector3d& residual, int marks = 2) {
  PointTrackControl c;
  c.type = type;
  c.label = "P";
  c.accuracy = Eigen::Vector3d(0.5, 0.5, 1.0);
  c.measuredPosition = Eigen::Vector3d(100, 200, 50);
  // Subtracting makes measuredPosition - position equal the requested residual, up to rounding.
  // With the accuracies above, a residual of (0.5, -0.5, 1) is (1, -1, 1) when divided by
  // accuracy.
  c.position = c.measuredPosition - residual;
  for (int i = 0; i < marks; ++i) {
    PointTrackObservation o;
    o.imageIndex = i;
    c.addFullObservation(o);
  }
  return c;
}

// Collects logger output by level. The callbacks capture this, so an instance has to stay where it
// was built: a copy's callbacks would still append to the original's vectors.
struct Lines {
  std::vector<std::string> level10, level20;
  LoggerCallbacks logger;
  Lines() {
    logger.debug = [this](const std::string& s) { level10.push_back(s); };
    logger.info = [this](const std::string& s) { level20.push_back(s); };
  }
};

class RecordingSink : public LogSink {
 public:
  void consume(const LogRecord& record) override { records.push_back(record); }
  std::vector<LogRecord> records;
};

}  // namespace

TEST(RobustSigma, MatchesAnIndependentMedianAbsoluteDeviation) {
  EXPECT_DOUBLE_EQ(robustSigma({1, 2, 3, 4}), 1.4826);
  std::mt19937 generator(11);
  std::normal_distribution<double> normal(3.0, 2.0);
  for (int size : {1, 2, 5, 64, 1001}) {
    std::vector<double> values(static_cast<std::size_t>(size));
    for (double& v : values) v = normal(generator);
    EXPECT_DOUBLE_EQ(robustSigma(values), madSigma(values)) << size;
  }
  try {
    (void)robustSigma({});
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "empty container");
  }
}

TEST(RobustSigma, VariancesPerAxis) {
  // The y column is ten times the x column, so its variance is 100 times larger; the constant z
  // column has no deviation and must give exactly zero.
  NoiseSamples samples{{1, 10, 0}, {2, 20, 0}, {3, 30, 0}, {4, 40, 0}};
  const Eigen::Vector3d v = robustVariances(samples);
  EXPECT_NEAR(v.x(), 1.4826 * 1.4826, 1e-12);
  EXPECT_NEAR(v.y(), 1.4826 * 1.4826 * 100, 1e-9);
  EXPECT_EQ(v.z(), 0.0);
}

TEST(GaussMixture, InlierWeightsAndSizeCheck) {
  GaussNoiseDiagonal<> noise;
  noise.variance = Eigen::Vector3d(1, 1, 1);
  // The variance is set by hand, so update() has to run before normalisation is read or used for
  // the weights.
  noise.update();
  std::vector<double> weights(2);
  const double sum = computeInlierWeights({{0, 0, 0}, {10, 10, 10}}, noise, 1e-6, weights);
  // At a zero residual the exponential is 1, so the density is the normalisation itself and the
  // weight is p0 / (p0 + outlier density). The second sample has squared distance 300, and
  // exp(-150) vanishes beside 1e-6.
  const double p0 = noise.normalisation;
  EXPECT_DOUBLE_EQ(weights[0], p0 / (p0 + 1e-6));
  EXPECT_LT(weights[1], 1e-10);
  EXPECT_DOUBLE_EQ(sum, weights[0] + weights[1]);
  std::vector<double> wrong(3);
  try {
    computeInlierWeights({{0, 0, 0}}, noise, 1e-6, wrong);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "[gaussMixtureModel:28] samples.size() != weights.size()");
  }
  std::vector<double> none;
  EXPECT_EQ(computeInlierWeights({}, noise, 1e-6, none), 0.0);
}

TEST(GaussMixture, EstimateDistributionNeedsFourSamples) {
  GaussNoiseDiagonal<> noise;
  std::vector<double> weights;
  // Three samples are too few: the weights are still sized to the samples and set to 1, while the
  // variance stays untouched at zero.
  estimateDistribution({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, 1e-6, noise, weights);
  EXPECT_EQ(weights, std::vector<double>(3, 1.0));
  EXPECT_EQ(noise.variance, Eigen::Vector3d::Zero());
  // The weights vector enters with three entries from the previous call although four samples are
  // passed, so the function must not rely on the caller's size.
  estimateDistribution({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {1, 2, 3}}, 1e-6, noise, weights);
  EXPECT_GT(noise.variance.x(), 0.0);
}

TEST(GaussMixture, OutliersGetLowWeights) {
  std::mt19937 generator(5);
  std::normal_distribution<double> normal(0.0, 1.0);
  NoiseSamples samples;
  // The order in which the three arguments are evaluated is unspecified, so which draw lands on
  // which axis can differ between compilers. Doubling z gives it variance 4, and its tolerance of
  // 1.4 is the same 35 percent as for x.
  for (int i = 0; i < 200; ++i) samples.emplace_back(normal(generator), normal(generator), 2.0 * normal(generator));
  for (int i = 0; i < 10; ++i) samples.emplace_back(50.0 + i, -40.0, 80.0);
  std::vector<double> weights(samples.size(), 0.0);
  const GaussMixture result = estimateGaussMixture(samples, weights);
  EXPECT_GT(result.outlierDensity, 0.0);
  EXPECT_NEAR(result.noise.variance.x(), 1.0, 0.35);
  EXPECT_NEAR(result.noise.variance.z(), 4.0, 1.4);
  for (int i = 200; i < 210; ++i) EXPECT_LT(weights[static_cast<std::size_t>(i)], 1e-3);
  // At most nine of the 200 genuine samples may drop to a weight of 0.5 or less.
  int inliers = 0;
  for (int i = 0; i < 200; ++i) inliers += weights[static_cast<std::size_t>(i)] > 0.5;
  EXPECT_GT(inliers, 190);
}

TEST(GaussMixture, FewSamplesKeepDefaultsAndLogTheShortage) {
  RecordingSink sink;
  kwarel::calibration::LogSourceTestAccess::addSink(logSource(), &sink);
  std::vector<double> weights(2, 0.0);
  const GaussMixture result = estimateGaussMixture({{1, 2, 3}, {2, 3, 4}}, weights);
  // The sink lives on this stack frame while the log source outlasts it, so it is detached before
  // the assertions; ASSERT_EQ returns early on failure and would otherwise leave a dangling
  // pointer registered.
  kwarel::calibration::LogSourceTestAccess::removeSink(logSource(), &sink);
  EXPECT_EQ(result.outlierDensity, 1e-24);
  EXPECT_EQ(result.noise.variance, Eigen::Vector3d::Zero());
  EXPECT_EQ(weights, std::vector<double>(2, 1.0));
  ASSERT_EQ(sink.records.size(), 1u);
  EXPECT_EQ(sink.records[0].level, 7);
  EXPECT_EQ(sink.records[0].text, "not enough samples. need a least 3 samples. 2");
  EXPECT_EQ(sink.records[0].file, "gaussMixtureModel");
  EXPECT_EQ(sink.records[0].line, 134u);

  std::vector<double> three(3, 0.0);
  EXPECT_EQ(estimateGaussMixture({{1, 2, 3}, {2, 3, 4}, {0, 0, 1}}, three).outlierDensity, 1e-24);
  // Two samples would also be too few, yet the size mismatch still throws instead of ending in the
  // default result.
  std::vector<double> mismatched(1);
  try {
    (void)estimateGaussMixture({{1, 2, 3}, {2, 3, 4}}, mismatched);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "[gaussMixtureModel:129] sample size should be equal to weights size");
  }
  // Sizes agree here, so the mismatch check passes; no samples at all is a logic_error, unlike one
  // to three samples' milder shortage shown above for two and three.
  std::vector<double> empty;
  EXPECT_THROW((void)estimateGaussMixture({}, empty), std::logic_error);
}

TEST(ControlPointNoise, TwoUsablePointsOnlyLogResiduals) {
  Lines lines;
  PointTrackControlVector v;
  v.points.push_back(controlPoint(GCP3D, {0.5, -0.5, 1}));
  v.points.push_back(controlPoint(GCP2D, {1, 0, 0}));
  v.points.push_back(controlPoint(MTP, {9, 9, 9}));
  v.points.push_back(controlPoint(GCP3D, {9, 9, 9}, 1));
  // Preset to something other than 1 so that the final loop proves the reset also reaches a point
  // that takes no part in the estimate.
  v.points[2].weight = 0.3;
  v.computeNoiseDistribution(1e-10, lines.logger);
  EXPECT_EQ(lines.level20, std::vector<std::string>{"GCP's computeNoiseDistribution"});
  // Two lines for four points: the MTP and the control point with a single mark are left out. Each
  // line gives residual(accuracy) per axis, then the three ratios.
  ASSERT_EQ(lines.level10.size(), 2u);
  EXPECT_EQ(lines.level10[0], "P 0.5(0.5) -0.5(0.5) 1(1) 1 -1 1");
  for (const PointTrackControl& c : v.points) EXPECT_EQ(c.weight, 1.0);
}

TEST(ControlPointNoise, FiveIterationsDownweightTheOutlier) {
  Lines lines;
  PointTrackControlVector v;
  for (int i = 0; i < 9; ++i) v.points.push_back(controlPoint(GCP3D, {0.3 * std::sin(i), 0.3 * std::cos(i), 0.1 * i}));
  v.points.push_back(controlPoint(GCP3D, {40, 30, 60}));
  v.computeNoiseDistribution(1e-10, lines.logger);
  // One heading plus two lines for each of five iterations. Index 9 = 1 + 2 * 4 is therefore the
  // outlier count of the last iteration, and index 2 the distribution printed by the first.
  EXPECT_EQ(lines.level20.size(), 1u + 5u * 2u);
  EXPECT_EQ(lines.level20[9], "Estimate gauss noise nrOutliers: 1");
  EXPECT_EQ(lines.level20[2].rfind("GaussNoiseDiagonal 3 determinant: ", 0), 0u);
  EXPECT_LT(v.points[9].weight, 0.5);
  for (int i = 0; i < 9; ++i) EXPECT_GT(v.points[static_cast<std::size_t>(i)].weight, 0.5);
}

TEST(ControlPointNoise, TwoDimensionalPointIsJudgedByItsHorizontalResiduals) {
  Lines lines;
  PointTrackControlVector v;
  for (int i = 0; i < 9; ++i) v.points.push_back(controlPoint(GCP3D, {0.3 * std::sin(i), 0.3 * std::cos(i), 0.1 * i}));
  // The height residual of 30 dwarfs the 0 to 0.8 of the other points. If it counted for a GCP2D
  // point, the weight would collapse.
  v.points.push_back(controlPoint(GCP2D, {0.1, 0.1, 30}));
  v.computeNoiseDistribution(1e-10, lines.logger);
  EXPECT_GT(v.points[9].weight, 0.9);
}

TEST(ControlPointNoise, ThreeUsablePointsRunFiveIterations) {
  Lines lines;
  PointTrackControlVector v;
  // Three is the smallest usable count that starts the iterations. The y and z residuals are the
  // same for all three points, so axes without spread are covered as well.
  for (int i = 0; i < 3; ++i) v.points.push_back(controlPoint(GCP3D, {0.1 * i, 0.1, 0.2}));
  v.computeNoiseDistribution(1e-10, lines.logger);
  EXPECT_EQ(lines.level20.size(), 11u);
  EXPECT_EQ(lines.level10.size(), 3u);
}
