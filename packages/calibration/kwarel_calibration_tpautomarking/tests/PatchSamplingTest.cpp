/*
 * Checks the arithmetic behind patch comparison: the per-channel similarity score, the sampling
 * grid laid over a quadrilateral, its area, and the grid's projection into a camera. The score is
 * compared with OpenCV's normalised correlation when unregularised, and with worked values when
 * regularised. The grid tests fix the point order that the projection test relies on.
 */
#include <ceres/jet.h>
#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "SyntheticScene.h"
#include "kwarel_calibration_tpautomarking/PatchSampling.h"

using namespace kwarel::tpautomarking;

// With a regulariser of 0 the score has to equal plain normalised correlation. The 121 rows are an
// 11 x 11 patch with one column per channel. Template and image have the same size, so
// matchTemplate yields a single score.
TEST(PatchSampling, UnregularisedSimilarityEqualsOpenCvNormalisedCorrelation) {
  cv::RNG rng(3);
  for (int trial = 0; trial < 5; ++trial) {
    Patch a(121, 3);
    Patch b(121, 3);
    for (int i = 0; i < 121; ++i) {
      for (int k = 0; k < 3; ++k) {
        // Image bytes over 255 as a float holds them, so both sides see the same samples.
        const int byte = rng.uniform(0, 256);
        a(i, k) = static_cast<float>(byte / 255.0);
        b(i, k) = static_cast<float>(std::clamp(byte + rng.uniform(-60, 61), 0, 255) / 255.0);
      }
    }
    const auto s = nccSimilarity(patchCorrelation<double>(a, b), 0.0);
    for (int k = 0; k < 3; ++k) {
      cv::Mat pa(11, 11, CV_32F);
      cv::Mat pb(11, 11, CV_32F);
      for (int i = 0; i < 121; ++i) {
        pa.at<float>(i / 11, i % 11) = static_cast<float>(a(i, k));
        pb.at<float>(i / 11, i % 11) = static_cast<float>(b(i, k));
      }
      cv::Mat score;
      cv::matchTemplate(pa, pb, score, cv::TM_CCOEFF_NORMED);
      EXPECT_NEAR(s[k], score.at<float>(0, 0), 2e-7);
    }
  }
}

// For a patch against itself the expected values fit sigma^4 / (sigma^4 + beta^4). With sigma =
// 0.1 and beta = 1/64 that is 1e-4 / (1e-4 + 5.96e-8) = 0.9994043, and with sigma = beta it is one
// half.
TEST(PatchSampling, RegularisedSimilarityWorkedValues) {
  // Two-valued channel with population deviation sigma: values m +- sigma.
  const auto patchWith = [](double sigma) {
    Patch p(4, 3);
    for (int i = 0; i < 4; ++i) p.row(i).setConstant(0.5 + (i % 2 == 0 ? sigma : -sigma));
    return p;
  };
  const double beta = 1.0 / 64.0;
  EXPECT_NEAR(nccSimilarity(patchCorrelation<double>(patchWith(0.1), patchWith(0.1)), beta)[0], 0.9994043, 5e-8);
  EXPECT_NEAR(nccSimilarity(patchCorrelation<double>(patchWith(beta), patchWith(beta)), beta)[1], 0.5, 1e-12);
  // A flat patch has no variance. The regulariser keeps the quotient defined, so the score is 0
  // and not NaN.
  EXPECT_EQ(nccSimilarity(patchCorrelation<double>(patchWith(0.0), patchWith(0.2)), beta)[2], 0.0);
  // The inverse swaps 0.6 and 0.4, so the covariance changes sign while the variances stay the
  // same.
  Patch inverse = Patch::Ones(4, 3) - patchWith(0.1);
  EXPECT_LT(nccSimilarity(patchCorrelation<double>(patchWith(0.1), inverse), beta)[0], -0.999);
  // The dual form carries the same value.
  using Jet = ceres::Jet<double, 2>;
  PatchT<Jet> dual(4, 3);
  const Patch plain = patchWith(0.1);
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 3; ++k) dual(i, k) = Jet(plain(i, k), 0);
  EXPECT_NEAR(nccSimilarity(patchCorrelation<Jet>(plain, dual), beta)[0].a, 0.9994043, 5e-8);
}

TEST(PatchSampling, GridsAndAreas) {
  Quad2 corners;
  corners << 0, 0, 10, 0, 10, 10, 0, 10;
  const PointList two = quadGrid(2, corners);
  // The grid starts at corner 2 and ends at corner 0, and its first step runs towards corner 1.
  // Code that pairs grid rows with patch samples depends on this order.
  EXPECT_EQ(two.row(0), corners.row(2));
  EXPECT_EQ(two.row(1), corners.row(1));
  EXPECT_EQ(two.row(2), corners.row(3));
  EXPECT_EQ(two.row(3), corners.row(0));
  const PointList three = quadGrid(3, corners);
  EXPECT_EQ(three.row(4), Eigen::RowVector2d(5, 5));
  // A grid with one point per side has no spacing to divide by and comes out as NaN.
  EXPECT_TRUE(std::isnan(quadGrid(1, corners)(0, 0)));
  EXPECT_NEAR(quadArea(corners), 100.0, 1e-9);
  EXPECT_EQ(quadArea(Quad2::Constant(3.0)), 0.0);
}

TEST(PatchSampling, ProjectedGridIsAllNanWhenAnyPointLeavesTheImage) {
  const kwarel::CalibCamera camera(kwarel::tpautomarking::testing::nadirCamera(0, 0, 1));
  Quad3 inside;
  inside << -1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0;
  const PointList grid = projectQuadGrid(3, inside, camera);
  EXPECT_TRUE(grid.allFinite());
  // The camera stands 100 units up with a focal length of 600, so one unit is 6 pixels. The middle
  // of the grid lies under the camera and lands on the image centre.
  EXPECT_NEAR(grid(4, 0), 320.0, 1e-9);
  EXPECT_NEAR(grid(4, 1), 240.0, 1e-9);
  Quad3 leaving = inside;
  // At x = -100 the corner lands 600 pixels from the centre, beyond the half width of 320. As it
  // is the last point, the valid ones before it have to be overwritten too.
  leaving.row(0) << -100, -1, 0;  // the grid's last point lies outside the image
  const PointList broken = projectQuadGrid(3, leaving, camera);
  EXPECT_EQ(broken.rows(), 9);
  EXPECT_TRUE(broken.array().isNaN().all());
}
