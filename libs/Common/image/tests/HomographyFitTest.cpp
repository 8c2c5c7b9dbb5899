/*
 * Checks the fitting of a 3 by 3 homography to point pairs. The helpers send chosen source points
 * through a known matrix, and estimateHomography must recover that matrix from the pairs. Noisy
 * pairs are judged against OpenCV's fit by where both send the same points, and sets that do not
 * determine a homography must be refused. Success is the return value; the output is a plain
 * matrix or a HomographyTransform, which also holds the inverse.
 */
#include "image/HomographyFit.h"

#include <Eigen/Geometry>

#include <opencv2/calib3d.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace corv;

namespace {

// Extends p by a 1, multiplies, and divides by the third component. That component must not be
// zero, which holds for the matrices and points used here.
Eigen::Vector2d apply(const Eigen::Matrix3d& h, const Eigen::Vector2d& p)
{
    const Eigen::Vector3d q = h * Eigen::Vector3d(p.x(), p.y(), 1.0);
    return q.hnormalized();
}

std::vector<HomographyPointPair> pairsOf(const Eigen::Matrix3d& h, const std::vector<Eigen::Vector2d>& sources)
{
    std::vector<HomographyPointPair> pairs;
    for (const auto& s : sources)
        pairs.push_back({s, apply(h, s)});
    return pairs;
}

// The last row makes this a true perspective map, not just an affine one. Its last entry is 1, the
// scale estimates are given in, so results can be compared entry by entry. For coordinates from 0
// to 1000 the divisor stays between 0.8 and 1.4.
Eigen::Matrix3d general()
{
    Eigen::Matrix3d h;
    h << 1.2, 0.1, 30, -0.05, 0.9, -12, 0.0004, -0.0002, 1;
    return h;
}

} // namespace

TEST(HomographyFitTest, FewerThanFourPairsIsRefused)
{
    HomographyTransform t;
    // A marker that shows whether a refused call writes to its output.
    t.matrix(0, 0) = 7;
    // Each pair gives two equations and a homography has eight unknowns up to scale, so three
    // pairs leave it undetermined.
    EXPECT_FALSE(estimateHomography(pairsOf(general(), {{0, 0}, {1, 0}, {0, 1}}), t));
    EXPECT_EQ(t.matrix(0, 0), 7);
}

TEST(HomographyFitTest, Scaling)
{
    HomographyTransform t;
    ASSERT_TRUE(estimateHomography(
        std::vector<HomographyPointPair>{{{0, 0}, {0, 0}}, {{1, 0}, {2, 0}}, {{0, 1}, {0, 2}}, {{1, 1}, {2, 2}}}, t));
    EXPECT_TRUE(t.matrix.isApprox(Eigen::Vector3d(2, 2, 1).asDiagonal().toDenseMatrix(), 1e-12));
    EXPECT_TRUE(t.inverse.isApprox(Eigen::Vector3d(0.5, 0.5, 1).asDiagonal().toDenseMatrix(), 1e-12));
    // Compared exactly: a homography is only defined up to a factor, and making this entry 1 fixes
    // it.
    EXPECT_EQ(t.matrix(2, 2), 1.0);
}

TEST(HomographyFitTest, FourAndFivePairsAgree)
{
    const std::vector<Eigen::Vector2d> square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    Eigen::Matrix3d four, five;
    ASSERT_TRUE(estimateHomography(pairsOf(general(), square), four));
    auto more = square;
    // A fifth pair gives ten equations for eight unknowns. As the data is exact they agree, so the
    // solution must not move.
    more.push_back({37, 61});
    ASSERT_TRUE(estimateHomography(pairsOf(general(), more), five));
    EXPECT_TRUE(four.isApprox(general(), 1e-9));
    EXPECT_TRUE(five.isApprox(four, 1e-9));
}

TEST(HomographyFitTest, TranslationAndShuffle)
{
    Eigen::Matrix3d shift = Eigen::Matrix3d::Identity();
    shift(0, 2) = 10;
    shift(1, 2) = -5;
    auto pairs = pairsOf(shift, {{0, 0}, {3, 1}, {7, 9}, {2, 8}, {5, 5}});
    HomographyTransform t;
    ASSERT_TRUE(estimateHomography(pairs, t));
    EXPECT_NEAR(t.matrix(0, 2), 10, 1e-9);
    EXPECT_NEAR(t.matrix(1, 2), -5, 1e-9);
    EXPECT_TRUE(t.matrix.isApprox(shift, 1e-10));
    std::mt19937 rng(3);
    // The order of the pairs may change the rounding but not the fit.
    std::shuffle(pairs.begin(), pairs.end(), rng);
    HomographyTransform shuffled;
    ASSERT_TRUE(estimateHomography(pairs, shuffled));
    EXPECT_TRUE(shuffled.matrix.isApprox(t.matrix, 1e-10));
}

TEST(HomographyFitTest, MatchesOpenCvOnNoisyPoints)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> coord(0, 1000);
    std::normal_distribution<double> noise(0, 0.5);
    std::vector<HomographyPointPair> pairs;
    std::vector<cv::Point2d> src, dst;
    for (int i = 0; i < 40; ++i) {
        const Eigen::Vector2d s(coord(rng), coord(rng));
        // Only the targets are disturbed; the source points stay exact.
        const Eigen::Vector2d d = apply(general(), s) + Eigen::Vector2d(noise(rng), noise(rng));
        pairs.push_back({s, d});
        src.emplace_back(s.x(), s.y());
        dst.emplace_back(d.x(), d.y());
    }
    HomographyTransform t;
    ASSERT_TRUE(estimateHomography(pairs, t));
    // Method 0 uses all points without rejecting outliers, so both fits see the same data. They
    // need not minimise the same error, so mapped points are compared below and not matrix
    // entries.
    const cv::Mat reference = cv::findHomography(src, dst, 0);
    ASSERT_FALSE(reference.empty());
    // Both fit the noisy points about equally well and map the scene alike.
    for (const Eigen::Vector2d& p : {Eigen::Vector2d(0, 0), Eigen::Vector2d(500, 500), Eigen::Vector2d(1000, 200)}) {
        // OpenCV returns this matrix as doubles, so it has to be read with at<double> before Eigen
        // can use it.
        Eigen::Matrix3d r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r(i, j) = reference.at<double>(i, j);
        EXPECT_LT((apply(t.matrix, p) - apply(r, p)).norm(), 0.5) << p.transpose();
    }
    EXPECT_TRUE((t.matrix * t.inverse).isApprox(Eigen::Matrix3d::Identity(), 1e-9));
}

TEST(HomographyFitTest, DegenerateSetsAreRefused)
{
    // Shared by the three refused calls below. That it still holds its initial identity at the end
    // shows that none of them wrote to it.
    HomographyTransform t;
    const std::vector<HomographyPointPair> coincident(5, {{1, 1}, {2, 2}});
    EXPECT_FALSE(estimateHomography(coincident, t));
    // The sources lie on y = 2x and the targets on x = 3y. However many such pairs there are, they
    // say nothing about points off the line.
    std::vector<HomographyPointPair> collinear;
    for (int i = 0; i < 6; ++i)
        collinear.push_back({{double(i), 2.0 * i}, {3.0 * i, double(i)}});
    EXPECT_FALSE(estimateHomography(collinear, t));
    // Three of four source points on one line.
    EXPECT_FALSE(estimateHomography(
        std::vector<HomographyPointPair>{{{0, 0}, {0, 0}}, {{1, 0}, {1, 0}}, {{2, 0}, {2, 0}}, {{0, 1}, {0, 1}}}, t));
    // The output is left as it was.
    EXPECT_EQ(t.matrix, Eigen::Matrix3d::Identity());
    EXPECT_EQ(t.inverse, Eigen::Matrix3d::Identity());
}

TEST(HomographyFitTest, NormalizeHomography)
{
    Eigen::Matrix3d m;
    m << 2, 4, 6, 8, 10, 12, 14, 16, 2;
    Eigen::Matrix3d half;
    half << 1, 2, 3, 4, 5, 6, 7, 8, 1;
    // All entries are divided by the last one, here 2.
    EXPECT_EQ(normalizeHomography(m), half);
    // Dividing by 1e-6 would raise the entries to millions, so a last entry this small gives the
    // identity instead.
    m(2, 2) = 1e-6;
    EXPECT_EQ(normalizeHomography(m), Eigen::Matrix3d::Identity());
}
