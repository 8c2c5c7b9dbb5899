/*
 * Checks the RANSAC search on straight-line data with deliberate outliers, and the iteration bound
 * and index drawing on their own. Two line models feed the same loop under different member names:
 * one does the arithmetic, the other wraps it and adds a test for degenerate draws. Random engines
 * start from fixed seeds, so inliers, coefficients and even generator states can be compared
 * exactly between runs. Where a return value does not tell why a run ended, captured log text
 * does.
 */
#include "fitting/ransac.h"

#include "utils/Log.h"

#include <Eigen/SVD>
#include <gtest/gtest.h>

#include <set>
#include <sstream>

using namespace corv::fitting;

namespace {

// y = a + b x through points (x, y); the residual is |a + b x - y|.
struct LineModel {
    static constexpr std::size_t sampleSize = 2;
    using Measurement = Eigen::Vector2d;
    Eigen::Vector2d coefficients = Eigen::Vector2d::Zero();

    // Being a template, this accepts the vector the loop passes, so traits::fit picks it ahead of
    // fitLeastSquares. Minimal samples still arrive through fitMinimal, as the model has no
    // minimalFit.
    template <class List>
    void fit(const List& points)
    {
        // One row (1, x) per point and y on the right-hand side. Two points with different x give
        // the line through both, more points the least-squares line. Two points of equal x leave
        // the matrix rank-deficient, and the SVD then yields the solution of least norm instead of
        // failing.
        Eigen::MatrixXd a(static_cast<Eigen::Index>(points.size()), 2);
        Eigen::VectorXd b(a.rows());
        for (Eigen::Index i = 0; i < a.rows(); ++i) {
            a.row(i) << 1.0, points[static_cast<std::size_t>(i)].x();
            b(i) = points[static_cast<std::size_t>(i)].y();
        }
        coefficients = a.jacobiSvd(Eigen::ComputeThinU | Eigen::ComputeThinV).solve(b);
    }
    void fitMinimal(const std::array<Measurement, 2>& points) { fit(points); }
    void fitLeastSquares(const std::vector<Measurement>& points) { fit(points); }
    double residual(const Measurement& p) const { return std::abs(coefficients(0) + coefficients(1) * p.x() - p.y()); }
    Score score(const std::vector<Measurement>& points, double threshold, std::vector<bool>& flags) const
    {
        // The error starts at 0, not at Score's default maximum. A hypothesis without inliers thus
        // scores (0, 0.0) and still beats the initial best score of the loop.
        Score s{0, 0.0};
        double sum = 0.0;
        for (std::size_t j = 0; j < points.size(); ++j) {
            const double e = residual(points[j]);
            // Written this way round so that a NaN residual compares false and counts as an
            // outlier.
            const bool inlier = threshold >= e;
            if (inlier) {
                ++s.inliers;
                sum += e * e;
            }
            // The loop passes an empty vector when it needs no flags, as in plain RANSAC, so
            // writing without this size check would run out of bounds.
            if (flags.size() >= points.size())
                flags[j] = inlier;
        }
        s.error = std::sqrt(sum);
        return s;
    }
    // Uses the same comparison as score, so the list length equals the inlier count there. Walking
    // the points in order makes the indices ascending.
    std::vector<std::uint64_t> inlierIndices(const std::vector<Measurement>& points, double threshold) const
    {
        std::vector<std::uint64_t> out;
        for (std::size_t j = 0; j < points.size(); ++j)
            if (threshold >= residual(points[j]))
                out.push_back(j);
        return out;
    }
};

// 70 points on y = 2 + 0.5 x (slightly noisy) and 30 far off it, mixed.
std::vector<Eigen::Vector2d> noisyLine(std::set<std::uint64_t>& truth)
{
    std::mt19937 random(11);
    // The noise stays well inside the threshold of 0.2 used by the tests and the offsets start at
    // 5, so the true line separates the two groups cleanly.
    std::uniform_real_distribution<double> noise(-0.05, 0.05), far(5.0, 50.0);
    std::vector<Eigen::Vector2d> points;
    for (int j = 0; j < 100; ++j) {
        const double x = j * 0.37;
        // Of every ten indices, 0 to 6 lie on the line and 7 to 9 are off it. PROSAC reads the
        // order as a ranking, so its first pool, indices 0 and 1, holds inliers only.
        if (j % 10 < 7) {
            truth.insert(static_cast<std::uint64_t>(j));
            points.emplace_back(x, 2.0 + 0.5 * x + noise(random));
        } else {
            points.emplace_back(x, 2.0 + 0.5 * x + far(random));
        }
    }
    return points;
}

// Captures the log at Debug level while the object lives. The previous level is read in the
// initialiser list, before the constructor body changes it.
class LogText {
public:
    LogText() : previous_(corv::utils::logLevel())
    {
        corv::utils::setLogLevel(corv::log::Debug);
        corv::utils::setLogConsoleStream(&stream_);
    }
    ~LogText()
    {
        // The logger must let go of the stream here: stream_ is destroyed right after this body,
        // and later messages would write to a dead object.
        corv::utils::setLogConsoleStream(nullptr);
        corv::utils::setLogLevel(previous_);
    }
    std::string text() const { return stream_.str(); }

private:
    int previous_;
    std::ostringstream stream_;
};

} // namespace

TEST(Ransac, IterationBoundsByInlierShare)
{
    struct Row {
        double share;
        std::uint64_t three, six;
    };
    // Example for share 0.5 and confidence 0.995: ln 0.005 = -5.3 is rounded to -5. Three
    // measurements give -5 / ln(1 - 0.125) = 37, raised to the minimum of 100; six give -5 / ln(1
    // - 0.015625) = 317. At share 1.0 the miss probability is zero and the minimum is returned
    // before any logarithm is taken.
    const Row rows[] = {{1.0, 100, 100},  {0.9, 100, 100},   {0.5, 100, 317},   {0.4, 100, 1218},
                        {0.35, 114, 1500}, {0.3, 182, 1500}, {0.2, 622, 1500},  {0.15, 1478, 1500},
                        {0.14, 1500, 1500}, {0.05, 1500, 1500}};
    for (const auto& row : rows) {
        // Rounded, because a product that lands just below a whole number would lose one inlier in
        // a plain cast.
        const auto inliers = static_cast<std::uint64_t>(std::llround(row.share * 1000));
        EXPECT_EQ(requiredIterations<3>(inliers, 1000, 0.995, 100, 1500), row.three) << row.share;
        EXPECT_EQ(requiredIterations<6>(inliers, 1000, 0.995, 100, 1500), row.six) << row.share;
    }
    // confidence 1: the logarithm of the machine epsilon, -36.04, is taken as -36
    EXPECT_EQ(requiredIterations<3>(500, 1000, 1.0, 100, 1500), static_cast<std::uint64_t>(-36.0 / std::log(0.875)));
}

TEST(Ransac, SamplesAreDistinctIndicesOfThePool)
{
    std::mt19937 generator(0);
    for (int round = 0; round < 200; ++round) {
        const auto sample = drawSample(generator, 6, 10, -1, 100);
        ASSERT_EQ(sample.size(), 6u);
        EXPECT_EQ(std::set<std::uint64_t>(sample.begin(), sample.end()).size(), 6u);
        for (const auto i : sample)
            EXPECT_LT(i, 10u);
        // Forces the last index of the pool, as PROSAC does with its newest member; it must come
        // first and not be drawn again.
        const auto forced = drawSample(generator, 3, 4, 3, 100);
        ASSERT_EQ(forced.size(), 3u);
        EXPECT_EQ(forced[0], 3u);
        EXPECT_EQ(std::set<std::uint64_t>(forced.begin(), forced.end()).size(), 3u);
    }
    EXPECT_EQ(drawSample(generator, 3, 0, -1, 3).size(), 3u); // the whole list
    LogText log;
    // Four free indices cannot fill six places, so the draw gives up before taking any and the
    // result is empty, not partial.
    EXPECT_EQ(drawSample(generator, 6, 4, -1, 100).size(), 0u);
    EXPECT_NE(log.text().find("Could not find enough valid samples [6] out of 4"), std::string::npos);
}

TEST(Ransac, FindsTheInliersOfANoisyLineTheSameWayEveryTime)
{
    std::set<std::uint64_t> truth;
    const auto points = noisyLine(truth);
    for (const bool prosac : {false, true}) {
        for (const int mode : {0, 1}) {
            std::mt19937 generator(0);
            LineModel model;
            std::vector<std::uint64_t> inliers;
            ASSERT_TRUE(ransac(generator, model, points, 0.2, inliers, mode, prosac, 0.995, 100, 1500));
            EXPECT_EQ(std::set<std::uint64_t>(inliers.begin(), inliers.end()), truth) << prosac << mode;
            EXPECT_TRUE(std::is_sorted(inliers.begin(), inliers.end()));
            EXPECT_NEAR(model.coefficients(0), 2.0, 0.05);
            EXPECT_NEAR(model.coefficients(1), 0.5, 0.01);
            // A fresh generator with the same seed and a fresh model must repeat the run exactly,
            // hence equality of the coefficients and not a tolerance.
            std::mt19937 again(0);
            LineModel second;
            std::vector<std::uint64_t> repeated;
            ASSERT_TRUE(ransac(again, second, points, 0.2, repeated, mode, prosac, 0.995, 100, 1500));
            EXPECT_EQ(repeated, inliers);
            EXPECT_EQ(second.coefficients, model.coefficients);
        }
    }
}

TEST(Ransac, ExactDataConvergesAtTheMinimumAndFailuresLeaveTheInliers)
{
    std::vector<Eigen::Vector2d> points;
    for (int j = 0; j < 20; ++j)
        points.emplace_back(j, 1.0 + 3.0 * j);
    std::mt19937 generator(0);
    LineModel model;
    std::vector<std::uint64_t> inliers;
    {
        LogText log;
        // With all 20 points as inliers the bound drops to the minimum of 100. The counter starts
        // at 1 and is raised before the comparison, so the loop stops at 100 after 99 hypotheses.
        ASSERT_TRUE(ransac(generator, model, points, 1e-6, inliers, 1, false, 0.995, 100, 1500));
        EXPECT_NE(log.text().find("Ransac converged in 100 iterations and got 20 inliers out of 20 samples"),
                  std::string::npos);
    }
    EXPECT_EQ(inliers.size(), 20u);
    const std::vector<std::uint64_t> kept = {7};
    inliers = kept;
    // One point is fewer than a sample of two, so the run returns before drawing and the list
    // keeps its old content.
    EXPECT_FALSE(ransac(generator, model, {Eigen::Vector2d(1, 1)}, 1.0, inliers, 1, false, 0.995, 100, 1500));
    EXPECT_EQ(inliers, kept);
    LogText log;
    EXPECT_FALSE(ransac(generator, model, points, 1.0, inliers, 1, false, 0.995, 100, 1));
    // Has to precede the scattered run below, whose message "Ransac reached maxIter 150" contains
    // this text too and lands in the same log.
    EXPECT_NE(log.text().find("Ransac reached maxIter 1"), std::string::npos);
    // random points: no line reaches the share the bound needs
    std::vector<Eigen::Vector2d> scattered;
    std::mt19937 random(3);
    std::uniform_real_distribution<double> any(0.0, 1000.0);
    for (int j = 0; j < 200; ++j)
        scattered.emplace_back(any(random), any(random));
    // The bound falls below 150 only from 37 inliers of 200 on: a share of 0.185 gives -5 / ln(1 -
    // 0.034) = 143, while 36 inliers still give the maximum.
    EXPECT_FALSE(ransac(generator, model, scattered, 0.01, inliers, 1, false, 0.995, 100, 150));
    EXPECT_EQ(inliers, kept);
    EXPECT_NE(log.text().find("Ransac reached maxIter 150"), std::string::npos);
}

namespace {

// The same line under the graph builder's member names, refusing samples of two equal x.
struct NamedLineModel {
    static constexpr std::size_t kSampleSize = 2;
    using Sample = Eigen::Vector2d;
    LineModel line;
    void minimalFit(const std::array<Sample, 2>& points) { line.fitMinimal(points); }
    void fit(const std::vector<Sample>& points) { line.fitLeastSquares(points); }
    Score score(const std::vector<Sample>& points, double threshold, std::vector<bool>& flags) const
    {
        return line.score(points, threshold, flags);
    }
    std::vector<std::uint64_t> inlierIndices(const std::vector<Sample>& points, double threshold) const
    {
        return line.inlierIndices(points, threshold);
    }
    // A vertical pair has no line of the form y = a + b x. The first candidate always passes,
    // since nothing is accepted yet to compare it with.
    bool isValidSample(const std::vector<Sample>& points, const std::vector<std::uint64_t>& accepted,
                       std::uint64_t candidate) const
    {
        for (const auto a : accepted)
            if (points[a].x() == points[candidate].x())
                return false;
        return true;
    }
};

std::vector<Eigen::Vector2d> noisyLine(std::size_t n, unsigned seed)
{
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> u(-10.0, 10.0);
    std::vector<Eigen::Vector2d> points;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = u(g);
        // Every third point gets a random y; the others stay within 0.01 * 10 = 0.1 of the line,
        // inside the threshold of 0.2. Each point takes two draws, x first, so a seed fixes the
        // whole list.
        points.emplace_back(x, i % 3 == 0 ? u(g) : 2.0 + 0.5 * x + 0.01 * u(g));
    }
    return points;
}

} // namespace

// Both spellings of a model run the one loop: with every sample valid they draw and fit alike.
TEST(Ransac, BothModelSpellingsShareTheLoop)
{
    const auto points = noisyLine(300, 4);
    for (const bool prosac : {false, true}) {
        std::mt19937 g1(0), g2(0);
        LineModel plain;
        NamedLineModel named;
        std::vector<std::uint64_t> in1, in2;
        ASSERT_TRUE(ransac(g1, plain, points, 0.2, in1, 1, prosac, 0.995, 20, 1500));
        ASSERT_TRUE(Ransac<NamedLineModel>::run(g2, named, points, 0.2, in2, RefinementMode::LocalOptimization,
                                                prosac, 0.995, 20, 1500));
        EXPECT_EQ(in1, in2);
        EXPECT_EQ(plain.coefficients, named.line.coefficients);
        EXPECT_NEAR(named.line.coefficients(1), 0.5, 0.01);
        // Equal next outputs show that both runs also consumed the same amount of randomness; one
        // extra refusal or inner sample would shift one generator against the other.
        EXPECT_EQ(g1(), g2());
    }
}

TEST(Ransac, DrawStopsAfterTheHundredAndFirstRefusal)
{
    std::mt19937 g(0);
    std::size_t offered = 0;
    const auto refuseAll = [&](const std::vector<std::uint64_t>&, std::uint64_t) {
        ++offered;
        return false;
    };
    EXPECT_TRUE(drawSample(g, 4, 0, -1, 1000, refuseAll).empty());
    // The draw stops once more than 100 refusals have piled up, which first holds at the 101st.
    EXPECT_EQ(offered, 101u);
    // A refused index is never offered again within the draw.
    std::set<std::uint64_t> seen;
    const auto refuseOdd = [&](const std::vector<std::uint64_t>&, std::uint64_t i) {
        EXPECT_TRUE(seen.insert(i).second);
        return i % 2 == 0;
    };
    // The pool 0 to 11 holds six even indices and five are needed. Even after all six odd ones are
    // refused enough remain, so the draw cannot stop short, whatever the order.
    const auto sample = drawSample(g, 5, 12, -1, 1000, refuseOdd);
    ASSERT_EQ(sample.size(), 5u);
    for (const auto i : sample)
        EXPECT_EQ(i % 2, 0u);
    // All of x equal: every second candidate is refused and the run fails.
    std::vector<Eigen::Vector2d> vertical(50, Eigen::Vector2d(1.0, 0.0));
    for (std::size_t i = 0; i < vertical.size(); ++i)
        vertical[i].y() = double(i);
    NamedLineModel model;
    std::vector<std::uint64_t> inliers;
    // The first index is accepted and the 49 others are refused, which empties the pool with one
    // of two places filled. Without PROSAC a short sample ends the run at once.
    EXPECT_FALSE(Ransac<NamedLineModel>::run(g, model, vertical, 0.1, inliers, RefinementMode::LocalOptimization,
                                             false, 0.995, 20, 1500));
}

// Optimisation 0 refits the final inliers; any value other than 0 and 1 keeps the best minimal
// hypothesis, which passes exactly through the two points it was drawn from.
TEST(Ransac, AnUnknownOptimisationModeNeitherRefitsNorOptimisesLocally)
{
    std::set<std::uint64_t> truth;
    const auto points = noisyLine(truth);
    // Counts points the line meets up to rounding; 1e-9 is far below the noise of 0.05, so a point
    // is rarely hit by chance.
    const auto exactPoints = [&points](const LineModel& model) {
        int exact = 0;
        for (const auto& p : points)
            exact += model.residual(p) < 1e-9 ? 1 : 0;
        return exact;
    };
    // Neither mode optimises inside the loop, so equal seeds give both runs the same hypotheses
    // and only the final refit can tell them apart.
    std::mt19937 g0(0), g2(0);
    LineModel refitted, minimal;
    std::vector<std::uint64_t> in0, in2;
    ASSERT_TRUE(ransac(g0, refitted, points, 0.2, in0, 0, false, 0.995, 100, 1500));
    // The 2 passes through RefinementMode and back to int unchanged, as an enum class has int as
    // its underlying type, and so matches neither branch.
    ASSERT_TRUE(ransac(g2, minimal, points, 0.2, in2, 2, false, 0.995, 100, 1500));
    // The refit is adopted only when it scores better; had it been turned down, the two points of
    // the minimal sample would still be met exactly.
    EXPECT_LT(exactPoints(refitted), 2);
    EXPECT_GE(exactPoints(minimal), 2);
    EXPECT_EQ(in2, minimal.inlierIndices(points, 0.2));
}
