/*
 * Checks a 2D nearest-point index against an exact search and against small point sets worked out
 * by hand. Points go in with a payload, and leaves are split either during insertion or by one
 * finishing call that the tests make before searching. A searcher made on the filled index returns
 * pairs of squared distance and payload, nearest first. A probe exposes the node list so that the
 * tests can see whether a leaf was split and where.
 */
#include "pipeline/PointIndex.h"

#include <gtest/gtest.h>
#include <opencv2/flann.hpp>

#include <random>

using namespace corv::pipeline;

namespace corv::pipeline {
struct PointIndexProbe {
    template <std::size_t B>
    static const std::vector<typename PointIndex<B>::Node>& nodes(const PointIndex<B>& index)
    {
        return index.nodes_;
    }
};
} // namespace corv::pipeline

namespace {

struct Cloud {
    std::vector<double> x, y;
};

// A given seed repeats the same cloud, with coordinates from -100 to 100. A step of 5 leaves 41
// values per axis, so 1681 positions for 3000 points, which forces duplicates.
Cloud randomCloud(std::size_t n, unsigned seed, double gridStep = 0.0)
{
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> u(-100.0, 100.0);
    Cloud c;
    for (std::size_t i = 0; i < n; ++i) {
        double x = u(g), y = u(g);
        if (gridStep > 0) // many shared coordinates
            x = std::round(x / gridStep) * gridStep, y = std::round(y / gridStep) * gridStep;
        c.x.push_back(x);
        c.y.push_back(y);
    }
    return c;
}

// The payload is the point's position in the cloud, which lets results be compared with FLANN's
// row numbers. In deferred mode the splits are left to finishSplits after the last insertion.
template <std::size_t B> void fill(PointIndex<B>& index, const Cloud& c, bool deferred)
{
    for (std::size_t i = 0; i < c.x.size(); ++i)
        index.insert(c.x[i], c.y[i], i, !deferred);
    if (deferred)
        index.finishSplits();
}

} // namespace

// The k nearest points of an exact linear search by OpenCV's FLANN, for both bucket sizes and both
// ways of splitting; distances equal, payloads equal up to ties.
TEST(PointIndex, MatchesFlannLinearSearch)
{
    for (const double gridStep : {0.0, 5.0}) {
        const auto cloud = randomCloud(3000, 7, gridStep);
        cv::Mat data(static_cast<int>(cloud.x.size()), 2, CV_32F);
        for (int i = 0; i < data.rows; ++i) {
            data.at<float>(i, 0) = static_cast<float>(cloud.x[i]);
            data.at<float>(i, 1) = static_cast<float>(cloud.y[i]);
        }
        cv::flann::Index linear(data, cv::flann::LinearIndexParams());
        PointIndex<8> small;
        PointIndex<128> large;
        fill(small, cloud, false);
        fill(large, cloud, true);
        PointIndex<8>::Searcher smallSearch(small);
        PointIndex<128>::Searcher largeSearch(large);
        const auto queries = randomCloud(200, 11);
        for (std::size_t q = 0; q < queries.x.size(); ++q) {
            const double qx = std::round(queries.x[q]), qy = std::round(queries.y[q]);
            cv::Mat query = (cv::Mat_<float>(1, 2) << float(qx), float(qy));
            cv::Mat indices, dists;
            linear.knnSearch(query, indices, dists, 36, cv::flann::SearchParams());
            const auto& a = smallSearch.query({qx, qy}, PointIndex<8>::kNoBound, 36);
            const auto& b = largeSearch.query({qx, qy}, PointIndex<128>::kNoBound, 36);
            ASSERT_EQ(a.size(), 36u);
            ASSERT_EQ(b.size(), 36u);
            for (std::size_t j = 0; j < 36; ++j) {
                const auto flannIndex = static_cast<std::size_t>(indices.at<int>(0, static_cast<int>(j)));
                // FLANN ranks float copies of the points, so the distance is worked out again from
                // the double coordinates of the point it chose.
                const double dx = cloud.x[flannIndex] - qx, dy = cloud.y[flannIndex] - qy;
                EXPECT_NEAR(a[j].first, dx * dx + dy * dy, 1e-3) << q << " " << j;
                EXPECT_EQ(a[j].first, b[j].first);
                // A payload is compared just where the neighbouring results differ in distance.
                // The last result is left out, since a tie with the 37th point would not show.
                const bool unique = j + 1 < 36 && a[j].first < a[j + 1].first && (j == 0 || a[j - 1].first < a[j].first);
                if (unique) {
                    EXPECT_EQ(a[j].second, b[j].second);
                }
            }
        }
    }
}

TEST(PointIndex, BoundIsStrictAndKBeyondTheCount)
{
    PointIndex<8> index;
    for (int i = 0; i < 20; ++i)
        index.insert(i, 0, static_cast<std::uint64_t>(i), true);
    PointIndex<8>::Searcher s(index);
    // Squared distance 4 to the points 3 and 7: excluded by the bound 4, kept by 4.0001.
    EXPECT_EQ(s.query({5, 0}, 4.0, 100).size(), 3u);
    EXPECT_EQ(s.query({5, 0}, 4.0001, 100).size(), 5u);
    EXPECT_EQ(s.query({5, 0}, PointIndex<8>::kNoBound, 100).size(), 20u);
    EXPECT_TRUE(s.query({5, 0}, PointIndex<8>::kNoBound, 0).empty());
    // Squared distances are 0.16 to point 5, 0.36 to 6 and 1.96 to 4, so 5 comes first.
    const auto& nearest = s.query({5.4, 0}, PointIndex<8>::kNoBound, 2);
    ASSERT_EQ(nearest.size(), 2u);
    EXPECT_EQ(nearest[0].second, 5u);
    EXPECT_EQ(nearest[1].second, 6u);
    // A point as far as the heap's largest entry does not replace it.
    EXPECT_EQ(s.query({5.5, 0}, PointIndex<8>::kNoBound, 1).front().second, 5u);
}

TEST(PointIndex, UnsplittableLeavesKeepTheirPoints)
{
    // More than B points at one position: the leaf is never split.
    PointIndex<8> same;
    // Even payloads ask for a split at once and odd ones leave it to finishSplits; neither way
    // divides points that coincide.
    for (int i = 0; i < 40; ++i)
        same.insert(1.0, 2.0, static_cast<std::uint64_t>(i), i % 2 == 0);
    same.finishSplits();
    EXPECT_EQ(PointIndexProbe::nodes(same).size(), 1u);
    EXPECT_EQ(PointIndexProbe::nodes(same).front().points.size(), 40u);
    // Eight points at x = 0 and one at x = 1: the median split leaves the left side empty.
    PointIndex<8> skewed;
    // Seven points at 0 and one at 1 reach the eight that trigger a split. The sorted values at
    // positions 4 and 5 are both 0, so the split would be 0 with nothing below it, and the leaf
    // stays whole.
    for (int i = 0; i < 7; ++i)
        skewed.insert(0.0, 0.0, static_cast<std::uint64_t>(i), true);
    skewed.insert(1.0, 0.0, 7, true);
    EXPECT_EQ(PointIndexProbe::nodes(skewed).size(), 1u);
    PointIndex<8>::Searcher s(skewed);
    EXPECT_EQ(s.query({1.0, 0.0}, 0.5, 10).size(), 1u);
}

TEST(PointIndex, SplitTakesTheValuesAboveTheMiddle)
{
    PointIndex<8> index;
    for (int i = 0; i < 8; ++i)
        index.insert(i, 0, static_cast<std::uint64_t>(i), true);
    ASSERT_EQ(PointIndexProbe::nodes(index).size(), 3u);
    EXPECT_EQ(PointIndexProbe::nodes(index)[0].axis, 0);
    EXPECT_DOUBLE_EQ(PointIndexProbe::nodes(index)[0].split, 4.5); // (v4 + v5) / 2
    // Node 1 holds 0 to 4, below 4.5, and node 2 holds 5 to 7.
    EXPECT_EQ(PointIndexProbe::nodes(index)[1].count, 5u);
    EXPECT_EQ(PointIndexProbe::nodes(index)[2].count, 3u);
}
