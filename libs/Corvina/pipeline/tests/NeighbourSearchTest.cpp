/*
 * Checks the choice of neighbouring nodes from planar positions and the homography fitted between
 * two photos' features, first on made data whose answer is known, then on real photos with OpenCV
 * as the reference. Point pairs from one fixed homography feed the minimal fit, the PROSAC run and
 * the pair relation, so that each result can be held against that matrix. The real-photo test
 * takes the whole path, from luminance image through features and ratio-tested matches to inliers.
 * Random generators have fixed seeds, which keeps the inlier counts repeatable enough for narrow
 * tolerances.
 */
#include "flatearth/GroundPlane.h"
#include "pipeline/NeighbourSearch.h"

#include "ioimage/Library.h"
#include "ioimage/converters/Conversions.h"
#include "testing/SharedData.h"

#include <Eigen/Geometry>
#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

using namespace corv;
using namespace corv::pipeline;

namespace {

bool contains(const std::vector<std::uint64_t>& list, std::uint64_t v)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Pairs through a known homography, the first `outliers` of every ten replaced by random points.
std::vector<fitting::PointPair> syntheticPairs(const Eigen::Matrix3d& h, std::size_t n, std::size_t outliers,
                                               double noise, unsigned seed)
{
    // The outliers stand at the head of every ten, so with 5 of them the list opens with five
    // random pairs. PROSAC trusts the order of the list and therefore starts on bad pairs it has
    // to grow past. With n = 600 and outliers = 2, i % 10 is 0 or 1 for 120 pairs and the other
    // 480 follow the homography.
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> u(0.0, 1000.0);
    std::normal_distribution<double> e(0.0, noise);
    std::vector<fitting::PointPair> pairs;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = u(g), y = u(g);
        const Eigen::Vector3d p = h * Eigen::Vector3d(x, y, 1);
        if (i % 10 < outliers)
            pairs.push_back({x, y, u(g), u(g)});
        else
            pairs.push_back({x, y, p.x() / p.z() + e(g), p.y() / p.z() + e(g)});
    }
    return pairs;
}

Eigen::Matrix3d knownHomography()
{
    // The last row makes a true perspective, but a mild one: over the 1000 x 1000 square of the
    // synthetic points the divisor stays between 0.98 and 1.01, so no point comes near infinity.
    // The last element is 1, which fixes the scale for direct comparison of matrices.
    Eigen::Matrix3d h;
    h << 0.98, 0.05, 120.0, -0.04, 1.01, -35.0, 1e-5, -2e-5, 1.0;
    return h;
}

} // namespace

TEST(Neighbours, GridNodesGetNearDistinctDirectionsAndThreadsAgree)
{
    // Row r, column c becomes index r * 12 + c. Columns are 10 apart and rows 14, so a step of 1
    // in the index is a neighbour along x and a step of 12 one along y.
    std::vector<PlanarNode> nodes;
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c)
            nodes.push_back({c * 10.0, r * 14.0, 1});
    const auto single = computeNeighbours(nodes, 1);
    // The comparison covers the order within the lists too, so the number of threads may change
    // neither the choice nor the sequence.
    const auto several = computeNeighbours(nodes, 4);
    EXPECT_EQ(single, several);
    // An inner node: its four axis neighbours come first, nothing farther than the cut.
    const std::uint64_t inner = 5 * 12 + 5;
    const auto& list = single[inner];
    ASSERT_GE(list.size(), 4u);
    for (const std::uint64_t n : {inner - 1, inner + 1, inner - 12, inner + 12})
        EXPECT_TRUE(contains(list, n)) << n;
    EXPECT_FALSE(contains(list, inner));
    for (const auto n : list)
        EXPECT_LT(std::hypot(nodes[n].x - nodes[inner].x, nodes[n].y - nodes[inner].y), 40.0);
}

TEST(Neighbours, EdgeCases)
{
    // Alone in its group: nothing, whatever the other group holds.
    EXPECT_TRUE(computeNeighbours({{0, 0, 1}, {1, 0, 2}, {2, 0, 2}}, 1)[0].empty());
    // Two nodes at one position: the cut becomes 0 and the far node is left out.
    const auto same = computeNeighbours({{0, 0, 1}, {0, 0, 1}, {5, 0, 1}}, 1);
    EXPECT_EQ(same[0], (std::vector<std::uint64_t>{1}));
    // Candidates within 15 degrees of an accepted direction are skipped, nearer or not.
    const auto fan = computeNeighbours({{0, 0, 1}, {10, 0, 1}, {10, 2, 1}, {0, 15, 1}}, 1);
    // Seen from node 0, node 1 lies at 0 degrees and node 2 at atan(2 / 10) = 11.3 degrees, inside
    // the 15, so node 2 is dropped although its distance of 10.2 is less than the 15 of node 3,
    // which lies at 90 degrees.
    EXPECT_EQ(fan[0], (std::vector<std::uint64_t>{1, 3}));
    // A node of another group much closer than the nearest own neighbour: it and its own
    // neighbours are appended.
    const auto cross = computeNeighbours({{0, 0, 1}, {100, 0, 1}, {1, 0, 2}, {30, 0, 2}}, 2);
    // Node 2 is 1 away against 100 for node 1, the nearest of node 0's own group. The order
    // matters: the own neighbour first, then the close foreign node, then node 3, which is in only
    // because it neighbours node 2.
    ASSERT_EQ(cross[0].size(), 3u);
    EXPECT_EQ(cross[0][0], 1u);
    EXPECT_EQ(cross[0][1], 2u);
    EXPECT_EQ(cross[0][2], 3u);
}

TEST(PairHomography, MinimalFitIsExactAndDegenerateSamplesAreRefused)
{
    const Eigen::Matrix3d h = knownHomography();
    const auto pairs = syntheticPairs(h, 4, 0, 0.0, 3);
    pipeline::HomographyModel model;
    // Four pairs give eight equations for the eight free values of a homography, so without noise
    // the matrix comes back to rounding error. It is compared unscaled and must have the same last
    // element as h.
    model.minimalFit({pairs[0], pairs[1], pairs[2], pairs[3]});
    EXPECT_TRUE(model.transform.matrix.isApprox(h, 1e-8));
    for (const auto& p : pairs)
        EXPECT_LT(symmetricTransferError(model.transform, p), 1e-12);
    // The last argument of isValidSample is the index of the candidate, the list before it the
    // indices already drawn. In the first image points 0, 1 and 2 lie on y = x, point 3 repeats
    // point 0, and point 4 at (3, 9) is off the line.
    const std::vector<fitting::PointPair> line = {{0, 0, 5, 5}, {1, 1, 9, 2}, {2, 2, 1, 7}, {0, 0, 3, 3}, {3, 9, 8, 8}};
    EXPECT_TRUE(model.isValidSample(line, {}, 0));
    EXPECT_TRUE(model.isValidSample(line, {0}, 1));
    EXPECT_FALSE(model.isValidSample(line, {0, 1}, 2)); // collinear in the first image
    EXPECT_FALSE(model.isValidSample(line, {0}, 3));    // coincident in the first image
    EXPECT_TRUE(model.isValidSample(line, {0, 1}, 4));
}

// PROSAC with local optimisation beside OpenCV's USAC PROSAC on the same quality-ordered pairs.
TEST(PairHomography, ProsacAgreesWithOpenCv)
{
    const Eigen::Matrix3d h = knownHomography();
    for (const std::size_t outliers : {std::size_t{2}, std::size_t{5}}) {
        const auto pairs = syntheticPairs(h, 600, outliers, 0.5, 5);
        std::mt19937 generator(0);
        pipeline::HomographyModel model;
        std::vector<std::uint64_t> inliers;
        // The threshold 3.0, the confidence 0.995 and the limit of 1500 are repeated in the OpenCV
        // call below. They must be changed together, or the two inlier counts no longer measure
        // the same thing.
        ASSERT_TRUE(fitting::Ransac<pipeline::HomographyModel>::run(generator, model, pairs, 3.0, inliers,
                                                                    fitting::RefinementMode::LocalOptimization,
                                                                    true, 0.995, 20, 1500));
        std::vector<cv::Point2f> a, b;
        for (const auto& p : pairs)
            a.emplace_back(float(p.x1), float(p.y1)), b.emplace_back(float(p.x2), float(p.y2));
        cv::Mat mask;
        const cv::Mat reference = cv::findHomography(a, b, cv::USAC_PROSAC, 3.0, mask, 1500, 0.995);
        ASSERT_FALSE(reference.empty());
        const auto theirs = static_cast<std::size_t>(cv::countNonZero(mask));
        EXPECT_NEAR(double(inliers.size()), double(theirs), 0.03 * double(theirs)) << outliers;
        // The count is also held to the number of good pairs made, 480 or 300, so agreement with
        // OpenCV on a wrong model would not pass.
        EXPECT_NEAR(double(inliers.size()), 600.0 * (10 - outliers) / 10, 15.0) << outliers;
        // Inliers alone do not show how well the model is pinned down, so two points near opposite
        // corners are mapped by both matrices. Dividing by the third coordinate makes the check
        // independent of the matrices' scale.
        for (const auto& [x, y] : {std::pair{100.0, 100.0}, {900.0, 800.0}}) {
            const Eigen::Vector3d ours = model.transform.matrix * Eigen::Vector3d(x, y, 1);
            const Eigen::Vector3d truth = h * Eigen::Vector3d(x, y, 1);
            EXPECT_LT((ours.hnormalized() - truth.hnormalized()).norm(), 1.0);
        }
    }
}

TEST(PairRelation, MatchCountsAndFailedFits)
{
    const Eigen::Matrix3d h = knownHomography();
    const auto pairs = syntheticPairs(h, 40, 0, 0.0, 9);
    std::vector<features::BinaryFeature> fa, fb;
    std::vector<features::BinaryFeatureMatch> matches;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        features::BinaryFeature f;
        f.x = float(pairs[i].x1), f.y = float(pairs[i].y1);
        fa.push_back(f);
        f.x = float(pairs[i].x2), f.y = float(pairs[i].y2);
        fb.push_back(f);
        matches.push_back({std::int64_t(i), std::int64_t(i), 0.01 * double(i)});
    }
    // Both nodes point to the feature vectors, which must be complete and outlive them. The values
    // 1000, 500 and 400 are given again to calibratedHomography below and have to stay equal to
    // those there.
    RelationNode a{&fa, nullptr, 1000.0f, 500.0f, 400.0f};
    RelationNode b{&fb, nullptr, 1000.0f, 500.0f, 400.0f};
    // One relation serves all the calls, so a later success must replace what an earlier one left:
    // the identity after ten matches gives way to the real homography after forty.
    PairRelation relation;
    const std::vector<features::BinaryFeatureMatch> nine(matches.begin(), matches.begin() + 9);
    EXPECT_FALSE(estimatePairRelation(nine, a, b, relation));
    EXPECT_TRUE(relation.matches.empty());
    // Ten exact matches: a relation, but fewer than 20 inliers give the identity and no inliers.
    const std::vector<features::BinaryFeatureMatch> ten(matches.begin(), matches.begin() + 10);
    ASSERT_TRUE(estimatePairRelation(ten, a, b, relation));
    EXPECT_TRUE(relation.homography.isApprox(Eigen::Matrix3d::Identity()));
    EXPECT_TRUE(relation.inlierMatches.empty());
    EXPECT_EQ(relation.matches.size(), 10u);
    // All forty: the homography in normalised camera coordinates.
    ASSERT_TRUE(estimatePairRelation(matches, a, b, relation));
    EXPECT_EQ(relation.inlierMatches.size(), 40u);
    const Eigen::Matrix3d expected = flatearth::calibratedHomography(h, 1000, 1000, {500, 400}, {500, 400});
    // A homography is defined only up to a factor, so both sides are brought to a last element of
    // 1. The features hold their coordinates as floats, hence a looser tolerance than for the
    // minimal fit.
    EXPECT_TRUE((relation.homography / relation.homography(2, 2)).isApprox(expected / expected(2, 2), 1e-6));
}

namespace {

std::vector<features::BinaryFeature> photoFeatures(const std::filesystem::path& file, float& hint)
{
    const auto gray = kwarel::ioimage::converters::readLuminance8(file.string());
    std::vector<features::BinaryFeature> out;
    // The hint is passed both as a starting value and as the place for a result, so whatever the
    // extraction leaves there is what the caller's next photo starts from.
    features::extractFeatures(corv::image::Image<std::uint8_t>(gray), {}, hint, out, hint,
                              features::FeatureExtractionParameters{});
    return out;
}

cv::Mat descriptors(const std::vector<features::BinaryFeature>& features)
{
    // One row of 48 bytes per feature, in the order of the list, so a row number is a feature
    // index. OpenCV's Hamming norm needs unsigned bytes.
    cv::Mat m(static_cast<int>(features.size()), 48, CV_8U);
    for (int i = 0; i < m.rows; ++i)
        std::memcpy(m.ptr(i), features[static_cast<std::size_t>(i)].descriptor.data(), 48);
    return m;
}

} // namespace

// Real photos within a flight line and across two lines: the descriptor matches equal OpenCV's
// brute-force Hamming k = 2 with the 0.75 ratio, and the PROSAC inliers come close to OpenCV's
// USAC PROSAC on the same ordered matches.
TEST(PairRelation, RealPhotosBesideOpenCv)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "brighton_beach");
    kwarel::ioimage::initialize();
    // Declared outside the loop, so the hint carries over from photo to photo and the order of
    // extraction is part of the test.
    float hint = 0.001f;
    struct Pair {
        const char* a;
        const char* b;
        bool overlap;
    };
    for (const Pair p : {Pair{"DJI_0025.JPG", "DJI_0026.JPG", true}, Pair{"DJI_0025.JPG", "DJI_0034.JPG", true},
                         Pair{"DJI_0025.JPG", "DJI_0029.JPG", false}}) {
        const auto fa = photoFeatures(dir / p.a, hint);
        const auto fb = photoFeatures(dir / p.b, hint);
        const auto matches = features::matchBinaryFeatures(fa, fb, 0.75);

        std::vector<std::vector<cv::DMatch>> knn;
        cv::BFMatcher(cv::NORM_HAMMING).knnMatch(descriptors(fa), descriptors(fb), knn, 2);
        std::size_t theirMatches = 0;
        // A row can hold fewer than two neighbours when the second photo has too few features, and
        // then there is no ratio to test. Equality counts: distances of 30 and 40 pass, as 0.75 x
        // 40 = 30.
        for (const auto& k : knn)
            theirMatches += k.size() == 2 && k[0].distance <= 0.75f * k[1].distance;
        EXPECT_NEAR(double(matches.size()), double(theirMatches), 0.01 * double(theirMatches) + 2) << p.a << p.b;

        RelationNode a{&fa, nullptr, 2300.0f, 2000.0f, 1125.0f};
        RelationNode b{&fb, nullptr, 2300.0f, 2000.0f, 1125.0f};
        PairRelation relation;
        ASSERT_TRUE(estimatePairRelation(matches, a, b, relation)) << p.a << p.b;
        std::vector<cv::Point2f> pa, pb;
        for (const auto& m : matches) {
            pa.emplace_back(fa[std::size_t(m.first)].x, fa[std::size_t(m.first)].y);
            pb.emplace_back(fb[std::size_t(m.second)].x, fb[std::size_t(m.second)].y);
        }
        const double threshold = 3.0 * fa.front().scale; // the features' own uncertainty
        cv::Mat mask;
        cv::findHomography(pa, pb, cv::USAC_PROSAC, threshold, mask, 1500, 0.995);
        // OpenCV can leave the mask empty when it finds no model. That counts as no inliers, which
        // fails an overlapping pair and does no harm to the other.
        const double theirs = mask.empty() ? 0.0 : cv::countNonZero(mask);
        const double ours = double(relation.inlierMatches.size());
        std::printf("%s-%s: %zu matches, %.0f inliers, OpenCV %.0f\n", p.a, p.b, matches.size(), ours, theirs);
        if (p.overlap) {
            EXPECT_GT(ours, 100.0) << p.a << p.b;
            EXPECT_NEAR(ours, theirs, 0.1 * theirs) << p.a << p.b;
        } else {
            // Chance matches can still agree on some homography, so a few inliers are allowed here
            // and OpenCV's count is not compared.
            EXPECT_LT(ours, 40.0) << p.a << p.b;
        }
    }
}
