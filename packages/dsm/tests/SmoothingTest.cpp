/*
 * Tests guidedFilter, computeMedian and medianSmoothing on small synthetic rasters whose void
 * value is -10000, and the guided filter also on a real surface model. The real case reads a band
 * through GDAL, filters a block of it and compares the result with a slow double-precision
 * reference built from meanRef and guidedRef. The error cases catch std::invalid_argument and
 * compare its text, so the wording of the messages is fixed here too.
 */
#include <gdal.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "kwarel_dsm/Smoothing.h"
#include "kwarel_model/UserInterruption.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::dsm;

namespace {
const model::LogFunction quiet = [](model::LogLevel, const std::string&) {};
constexpr float kNoData = -10000.0f;

// Any failure to open or read gives an empty raster, so a caller has to check the size before
// using cells.
Raster readBand(const std::string& path) {
  GDALAllRegister();
  GDALDatasetH ds = GDALOpen(path.c_str(), GA_ReadOnly);
  if (!ds) return {};
  Raster r(GDALGetRasterYSize(ds), GDALGetRasterXSize(ds));
  // Zero pixel and line spacing makes GDAL pack the samples row after row, so r has to store its
  // rows contiguously for cell (i, k) to land in place.
  const CPLErr e = GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Read, 0, 0, static_cast<int>(r.cols()),
                                static_cast<int>(r.rows()), r.data(), static_cast<int>(r.cols()),
                                static_cast<int>(r.rows()), GDT_Float32, 0, 0);
  GDALClose(ds);
  return e == CE_None ? r : Raster();
}

// Straightforward double-precision guided filter: window means of valid row means, as the
// separable filter defines them.
Eigen::MatrixXd meanRef(const Eigen::MatrixXd& g, const Eigen::Matrix<bool, -1, -1>& valid, int r) {
  const auto rows = g.rows(), cols = g.cols();
  Eigen::MatrixXd rowMean(rows, cols);
  Eigen::Matrix<bool, -1, -1> rowValid(rows, cols);
  for (Eigen::Index i = 0; i < rows; ++i)
    for (Eigen::Index k = 0; k < cols; ++k) {
      double s = 0;
      int n = 0;
      // The window is clipped at the border: with 7 columns and r = 2, column 0 averages columns 0
      // to 2. Only valid cells count in the divisor.
      for (Eigen::Index c = std::max<Eigen::Index>(0, k - r); c <= std::min<Eigen::Index>(cols - 1, k + r); ++c)
        if (valid(i, c)) s += g(i, c), ++n;
      // A void cell still gets a row mean when a valid cell lies within r columns of it.
      rowValid(i, k) = n > 0;
      rowMean(i, k) = n ? s / n : 0;
    }
  Eigen::MatrixXd out(rows, cols);
  for (Eigen::Index i = 0; i < rows; ++i)
    for (Eigen::Index k = 0; k < cols; ++k) {
      double s = 0;
      int n = 0;
      // Each valid row mean weighs the same, however many cells it came from: rows {2, 4} and {9,
      // void} give (3 + 9) / 2 = 6, not 15 / 3 = 5. A plain mean over the square window would
      // therefore differ from the separable filter near voids.
      for (Eigen::Index j = std::max<Eigen::Index>(0, i - r); j <= std::min<Eigen::Index>(rows - 1, i + r); ++j)
        if (rowValid(j, k)) s += rowMean(j, k), ++n;
      out(i, k) = n ? s / n : 0;
    }
  return out;
}

// Voids are left out of the first means but not written back as voids, so the result compares with
// guidedFilter only where the input has heights.
Eigen::MatrixXd guidedRef(const Raster& in, double eps, int r) {
  const Eigen::MatrixXd I = in.cast<double>();
  const Eigen::Matrix<bool, -1, -1> valid = (in.array() != kNoData).matrix();
  const Eigen::MatrixXd mI = meanRef(I, valid, r), mS = meanRef(I.cwiseProduct(I), valid, r);
  // Rounding can make the variance of a flat window slightly negative, hence the lower bound of 0.
  const Eigen::ArrayXXd v = (mS - mI.cwiseProduct(mI)).array().max(0.0);
  // A is near 1 where the variance is far above eps and 0 on flat ground; a variance equal to eps
  // gives 0.5. B then supplies the rest from the local mean.
  const Eigen::MatrixXd A = (v / (v + eps)).matrix();
  const Eigen::MatrixXd B = mI - A.cwiseProduct(mI);
  const Eigen::Matrix<bool, -1, -1> all = Eigen::Matrix<bool, -1, -1>::Constant(in.rows(), in.cols(), true);
  return meanRef(A, all, r).cwiseProduct(I) + meanRef(B, all, r);
}

// gdaldem's roughness: largest minus smallest height of each interior 3 x 3 window, averaged.
double roughness(const Raster& g) {
  // Needs a grid of at least 3 x 3, since otherwise no window is counted and the mean is 0 / 0.
  double sum = 0;
  int64_t n = 0;
  for (Eigen::Index i = 1; i + 1 < g.rows(); ++i)
    for (Eigen::Index k = 1; k + 1 < g.cols(); ++k) {
      const auto w = g.block(i - 1, k - 1, 3, 3);
      sum += w.maxCoeff() - w.minCoeff();
      ++n;
    }
  return sum / n;
}
}  // namespace

TEST(GuidedFilter, ArgumentChecksInOrder) {
  const Raster empty, one = Raster::Constant(2, 2, 1.0f);
  const auto message = [&](const Raster& g, float eps, int r) {
    try {
      guidedFilter(1, g, eps, r, kNoData, quiet);
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  // Radius, epsilon and data are all invalid in this call, so the message shows which check comes
  // first. The next call repairs only the radius, and the last one leaves only the empty grid.
  EXPECT_EQ(message(empty, 0, 0), "guidedFilter : invalid radius parameter value");
  EXPECT_EQ(message(empty, 0, 1), "guidedFilter : invalid epsilon parameter value");
  // A NaN epsilon passes the check (the parameters are validated before); every coefficient A is
  // then NaN, so every window of A is void and so is every output cell.
  EXPECT_EQ(message(one, std::nanf(""), 1), "");
  EXPECT_EQ(guidedFilter(1, one, std::nanf(""), 1, kNoData, quiet), Raster::Constant(2, 2, kNoData));
  // An infinite epsilon is a valid (if extreme) regularisation: A = 0, every height the local mean.
  EXPECT_EQ(message(one, std::numeric_limits<float>::infinity(), 1), "");
  EXPECT_EQ(message(empty, 1, 1), "guidedFilter : invalid empty data");
}

TEST(GuidedFilter, VoidsStayVoidFlatStaysFlatAndStepsSurvive) {
  Raster g = Raster::Constant(20, 30, 331.25f);
  g.block(0, 15, 20, 15).array() += 2.0f;  // a 2 m step
  g(5, 5) = kNoData;
  g.row(19).setConstant(kNoData);
  for (const uint64_t threads : {1u, 4u}) {
    const Raster out = guidedFilter(threads, g, 0.01f, 3, kNoData, quiet);
    // There are 31 voids: the 30 cells of the last row and (5, 5).
    EXPECT_EQ((out.array() == kNoData).count(), (g.array() == kNoData).count());
    EXPECT_EQ(out(5, 5), kNoData);
    // Two averaging passes of radius 3 reach (5, 5) from here, so a height of -10000 entering a
    // mean would show in this cell.
    EXPECT_NEAR(out(10, 3), 331.25f, 1e-4);
    // The window centred on column 14 covers columns 11 to 17, three of them high. Its variance is
    // 4 * 12/49 = 0.98, so A = 0.98 / 0.99 = 0.99 and nearly the whole step is kept.
    EXPECT_NEAR(out(10, 14), 331.25f, 0.03f);
    EXPECT_NEAR(out(10, 15), 333.25f, 0.03f);
    EXPECT_GT(out(10, 15) - out(10, 14), 1.9f);
  }
  // One row or one column is fine; an all-void grid stays void.
  EXPECT_EQ(guidedFilter(1, Raster::Constant(1, 7, 4.0f), 1.0f, 2, kNoData, quiet), Raster::Constant(1, 7, 4.0f));
  EXPECT_EQ(guidedFilter(1, Raster::Constant(7, 1, kNoData), 1.0f, 9, kNoData, quiet),
            Raster::Constant(7, 1, kNoData));
}

TEST(GuidedFilter, RealCropSurfaceAgreesWithDoublePrecision) {
  TILLORA_REQUIRE_SHARED_DATA(path, "fieldimager_dsm/EX_DSM1.tif");
  const Raster full = readBand(path.string());
  // Stops on a failed read, because the block cut below needs at least 600 x 608 cells.
  ASSERT_GT(full.size(), 0);
  const Raster g = full.block(0, 0, 600, 608);  // a quarter keeps the reference quick
  const Raster out = guidedFilter(0, g, 0.006f, 3, kNoData, quiet);
  const Eigen::MatrixXd ref = guidedRef(g, 0.006, 3);
  const double worst = (out.cast<double>() - ref).cwiseAbs().maxCoeff();
  // Heights taken relative to the mean keep single precision within tens of micrometres.
  EXPECT_LT(worst, 5e-5);
  const double before = roughness(g), after = roughness(out);
  std::cout << "EX_DSM1 quarter: largest difference to double " << worst << " m; roughness " << before << " -> "
            << after << " m\n";
  // An output equal to the input would fail here, so the filter has to smooth measurably.
  EXPECT_LT(after, before * 0.9);
}

TEST(Median, RankOfHalfTheCount) {
  std::mt19937 rng(1);
  std::uniform_real_distribution<float> u(-5, 5);
  for (int n = 1; n < 40; ++n) {
    std::vector<float> v(n);
    for (auto& x : v) x = u(rng);
    // The expectation comes from a separate copy, so it holds whether or not computeMedian
    // reorders v.
    auto sorted = v;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(computeMedian(v), sorted[n / 2]);
  }
  std::vector<float> two = {1, 2}, four = {4, 3, 2, 1}, none;
  // Even counts take the upper of the two middle values, not their average: index 2 of {1, 2, 3,
  // 4} is 3, not 2.5.
  EXPECT_EQ(computeMedian(two), 2.0f);
  EXPECT_EQ(computeMedian(four), 3.0f);
  EXPECT_THROW(computeMedian(none), std::logic_error);
}

TEST(MedianSmoothing, RemovesSpikesFillsSmallVoidsAndKeepsValidCells) {
  const auto none = [](double) {};
  // Asked whether to cancel: false lets the run go on, while true ends it with UserInterruption.
  const auto go = [] { return false; };
  Raster g = Raster::Constant(40, 41, 10.0f);
  g(20, 20) = 50.0f;  // spike on a coarse sample
  g(10, 10) = kNoData;
  // The last valid row is now 29, so with radius 3 row 30 is one row away from heights and row 39
  // is ten.
  g.block(30, 0, 10, 41).setConstant(kNoData);
  const Raster out = medianSmoothing(4, g, 3, kNoData, quiet, none, go);
  EXPECT_EQ(out(20, 20), 10.0f);
  EXPECT_EQ(out(10, 10), 10.0f);  // a void cell beside valid heights gets one
  EXPECT_EQ(out(30, 5), 10.0f);   // within reach of the valid rows
  EXPECT_EQ(out(39, 5), kNoData); // out of reach
  // Holds in one direction only: a valid cell may change its height but not become void, while a
  // void may be filled.
  for (Eigen::Index i = 0; i < g.size(); ++i)
    if (g.data()[i] != kNoData) { EXPECT_NE(out.data()[i], kNoData); }
  EXPECT_EQ(medianSmoothing(1, Raster::Constant(1, 1, 3.0f), 1, kNoData, quiet, none, go)(0, 0), 3.0f);
  EXPECT_EQ(medianSmoothing(1, Raster::Constant(1, 1, kNoData), 1, kNoData, quiet, none, go)(0, 0), kNoData);
  // The comparison is exact, so the thread count must not change a single cell.
  EXPECT_EQ(medianSmoothing(2, g, 4, kNoData, quiet, none, go), medianSmoothing(1, g, 4, kNoData, quiet, none, go));
}

TEST(MedianSmoothing, ErrorsProgressAndCancellation) {
  const auto go = [] { return false; };
  const auto message = [&](const Raster& g, int r) {
    try {
      medianSmoothing(1, g, r, kNoData, quiet, [](double) {}, go);
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_EQ(message(Raster::Constant(4, 4, 1.0f), 0), "medianSmoothing : invalid radius parameter value");
  EXPECT_EQ(message(Raster(), 1), "medianSmoothing : invalid empty data");
  std::vector<double> progress;
  std::vector<std::string> lines;
  const Raster g = Raster::Constant(300, 300, 1.0f);
  medianSmoothing(
      1, g, 2, kNoData, [&](model::LogLevel, const std::string& m) { lines.push_back(m); },
      [&](double p) { progress.push_back(p); }, go);
  // Guards the call to back() below and keeps the order check from passing on an empty or
  // single-entry list.
  ASSERT_GE(progress.size(), 2u);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(progress.back(), 100.0);
  EXPECT_EQ(lines.back(), "Task: [Median filter] finished.");
  EXPECT_THROW(medianSmoothing(1, g, 2, kNoData, quiet, [](double) {}, [] { return true; }),
               model::UserInterruption);
}
