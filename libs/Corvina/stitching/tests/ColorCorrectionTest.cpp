/*
 * Checks the solving half of colour balancing: from grid points with mean values and per-image
 * observations to gain coefficients per image and band. Several tests plant known gains, derive
 * the observed values from them and expect the solver to find the gains again, or to fall back to
 * a simpler model when rows run short. Row building, least squares, inlier scoring and the
 * coefficient bound are also called on their own, with numpy as the reference for least squares.
 * The last test regroups solved coefficients by camera.
 */
#include "stitching/colorCorrection.h"

#include "LogCapture.h"
#include "TestCameras.h"
#include "testing/Command.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <random>
#include <stdexcept>

using namespace corv;
using namespace corv::colorbalance;

namespace {

using Gain = Eigen::Matrix<double, 6, 1>;

// Evaluates the terms 1, u, v, u², v², uv in this order, the one the solver's six coefficients are
// compared in; the linear model is the first three terms.
double gainAt(const Gain& c, double u, double v)
{
    return c(0) + c(1) * u + c(2) * v + c(3) * u * u + c(4) * v * v + c(5) * u * v;
}

// Grid points with means between 50 and 200, each seen by every image at its own (u, v); an image's
// value there is mean / its planted gain, so that the gain brings it back to the mean. Every
// `outlierEvery`-th observation of image 0 reads ten times too bright
// (far beyond the fit's threshold of half the mean target).
struct PlantedSamples {
    std::vector<Gain> gains;
    TileSamples samples;
    std::vector<std::unique_ptr<geocamera::GeolocatedCamera>> owned;
    CameraMap cameras;

    PlantedSamples(std::size_t points, std::size_t bands, int outlierEvery = 0)
    {
        gains = {(Gain() << 1.1, 0.05, -0.04, 0.02, 0.03, -0.01).finished(),
                 (Gain() << 0.9, -0.03, 0.02, 0.0, 0.01, 0.02).finished(),
                 (Gain() << 1.0, 0.0, 0.0, 0.0, 0.0, 0.0).finished()};
        std::mt19937 random(7);
        // Within ±0.6 the planted gains stay above 0.86, so the division that makes the band
        // values never comes near zero.
        std::uniform_real_distribution<double> mean(50, 200), coordinate(-0.6, 0.6);
        for (std::size_t g = 0; g < points; ++g) {
            SamplePoint point;
            std::vector<double> means(bands);
            for (std::size_t k = 0; k < bands; ++k) {
                means[k] = mean(random);
                // The mean is the fit's target; the weight of 1 matters too, since a point with a
                // weight near zero yields no rows.
                point.bandStatistics.push_back({means[k], 0.0, 0.0, 0.0, 1.0});
            }
            for (std::size_t i = 0; i < gains.size(); ++i) {
                Observation o;
                o.u = coordinate(random);
                o.v = coordinate(random);
                o.cameraId = static_cast<std::int32_t>(i);
                const bool outlier = i == 0 && outlierEvery > 0 && g % static_cast<std::size_t>(outlierEvery) == 0;
                for (std::size_t k = 0; k < bands; ++k)
                    o.bandValues.push_back(
                        static_cast<float>(means[k] / gainAt(gains[i], o.u, o.v) * (outlier ? 10.0 : 1.0)));
                point.observations.push_back(o);
            }
            samples.points.emplace(GridPosition{static_cast<std::int64_t>(g), 0}, std::move(point));
        }
        for (std::size_t i = 0; i < gains.size(); ++i) {
            owned.push_back(nadirCamera(0, 0, 100));
            cameras.emplace(i, owned.back().get());
        }
    }
};

// Assumes six coefficients per image and a block number equal to the image number, which holds for
// the solver's results here but not where `imageIndices` reorders the blocks.
Gain block(const BandColorCorrection& correction, std::size_t image)
{
    return correction.coefficients.segment<6>(static_cast<Eigen::Index>(image * 6));
}

} // namespace

// Each observation gives one equation, gain(u, v) × value = mean, so images do not depend on one
// another and 60 points leave each image 60 equations for six unknowns.
TEST(ColorCorrectionSolve, RecoversPlantedGainsOfEveryImageAndBand)
{
    PlantedSamples planted(60, 2);
    ColorBalanceParameters parameters;
    parameters.robust = false;
    LogCapture log;
    const auto corrections = solveColorBalance(planted.samples, planted.cameras, 2, parameters, 2, {});
    ASSERT_EQ(corrections.size(), 2u);
    EXPECT_NE(log.text().find("Points used to calibrate absolute color correction: 60"), std::string::npos);
    EXPECT_NE(log.text().find("Exposure correction setting ignored"), std::string::npos);
    for (const auto& correction : corrections) {
        EXPECT_EQ(correction.coefficientsPerImage, 6u);
        EXPECT_EQ(correction.imageIndices, (std::vector<std::int32_t>{0, 1, 2}));
        EXPECT_EQ(correction.exposureFactors, (std::vector<double>{1, 1, 1}));
        // float band values: agreement to their precision
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_LT((block(correction, i) - planted.gains[i]).cwiseAbs().maxCoeff(), 1e-5) << i;
    }
    // the same coefficients whatever the thread count
    const auto single = solveColorBalance(planted.samples, planted.cameras, 2, parameters, 1, {});
    EXPECT_EQ(single[1].coefficients, corrections[1].coefficients);
}

TEST(ColorCorrectionSolve, RobustSelectionIgnoresMovingObjects)
{
    PlantedSamples planted(60, 2, 5); // 12 of image 0's 60 observations are far off
    ColorBalanceParameters parameters;
    const auto robust = solveColorBalance(planted.samples, planted.cameras, 2, parameters, 4, {});
    ASSERT_EQ(robust.size(), 2u);
    for (const auto& correction : robust)
        EXPECT_LT((block(correction, 0) - planted.gains[0]).cwiseAbs().maxCoeff(), 1e-5);
    parameters.robust = false;
    const auto plain = solveColorBalance(planted.samples, planted.cameras, 2, parameters, 4, {});
    EXPECT_GT((block(plain[0], 0) - planted.gains[0]).cwiseAbs().maxCoeff(), 0.05);
    // a robust run repeats itself exactly
    parameters.robust = true;
    // The earlier run used four threads and this one uses one, so whatever sampling the selection
    // does must not depend on scheduling.
    const auto again = solveColorBalance(planted.samples, planted.cameras, 2, parameters, 1, {});
    EXPECT_EQ(again[0].coefficients, robust[0].coefficients);
}

TEST(ColorCorrectionSolve, FallsBackToLinearThenToIdentity)
{
    PlantedSamples planted(5, 1); // five rows per image: no quadratic fit, and too few for the robust one
    // image 2 keeps only two observations
    std::size_t seen = 0;
    // Image 2's observation was added last, so `pop_back` removes it; the first two points keep
    // theirs. Two rows are fewer than the three unknowns of the linear model, hence the identity
    // gain for image 2.
    for (auto& [position, point] : planted.samples.points)
        if (seen++ >= 2)
            point.observations.pop_back();
    LogCapture log;
    const auto corrections = solveColorBalance(planted.samples, planted.cameras, 1, {}, 1, {});
    ASSERT_EQ(corrections.size(), 1u);
    const std::string text = log.text();
    EXPECT_NE(text.find("Too few measurements for image 0"), std::string::npos);
    EXPECT_NE(text.find("Quadratic model failed for image 1, solving for linear model"), std::string::npos);
    EXPECT_NE(text.find("Color balance failed for image 2"), std::string::npos);
    // linear fits store three coefficients; the squares and the cross term stay 0
    const Gain one = block(corrections[0], 1);
    EXPECT_EQ(one.tail<3>(), Eigen::Vector3d::Zero());
    EXPECT_TRUE(std::isfinite(one(0)));
    EXPECT_EQ(block(corrections[0], 2), (Gain() << 1, 0, 0, 0, 0, 0).finished());
}

TEST(ColorCorrectionSolve, NonFiniteCoefficientsFailTheBound)
{
    // a NaN anywhere among finite coefficients is refused like an out-of-bound one, as is an
    // infinite one; a solution is accepted only with every band solved within the bound
    for (Eigen::Index n = 1; n <= 6; ++n)
        for (Eigen::Index k = 0; k < n; ++k)
            for (double bad : {double(NAN), double(INFINITY), -double(INFINITY), 10.5}) {
                // The first band is fine, so the refusal has to come from the second. Each length
                // and position is tried because comparisons with NaN are false, and a maximum
                // taken over the coefficients can lose one depending on where it stands.
                Eigen::VectorXd band = Eigen::VectorXd::Constant(n, 0.5);
                band(k) = bad;
                EXPECT_FALSE(coefficientsAccepted({Eigen::VectorXd::Constant(n, 1.0), band}, 10.0))
                    << n << " " << k << " " << bad;
            }
    // The bound is inclusive and applies to magnitudes: −10 passes for 10. Bands may differ in
    // length.
    EXPECT_TRUE(coefficientsAccepted({Eigen::VectorXd::Constant(6, -10.0), Eigen::VectorXd::Constant(3, 0.5)}, 10.0));
    // A set without bands is refused, and so is one in which a band's vector is empty, meaning it
    // has no solution.
    EXPECT_FALSE(coefficientsAccepted({}, 10.0));
    EXPECT_FALSE(coefficientsAccepted({Eigen::VectorXd::Constant(3, 0.5), Eigen::VectorXd()}, 10.0));
}

TEST(ColorCorrectionSolve, RowsComeFromUsableObservationsOfWeightedPoints)
{
    PlantedSamples planted(4, 2);
    auto it = planted.samples.points.begin();
    it->second.observations[0].bandValues[1] = NAN; // image 0 loses that row in band 1 only
    ++it;
    it->second.bandStatistics[0].totalWeight = 1e-13; // no rows in band 0 from this point
    ++it;
    // The magnitude of the weight is compared, not its sign: 1e-13 is dropped, −1e-12 counts.
    it->second.bandStatistics[0].totalWeight = -1e-12; // still counts
    ++it;
    it->second.observations[1].bandValues.resize(1); // image 1 has no band 1 value here
    // Band 0 loses the second point for the three images: 4 − 1 = 3. Band 1 loses the first point
    // for image 0 and the fourth for image 1, while image 2 keeps four.
    const auto band0 = countBandObservations(planted.samples, 0);
    const auto band1 = countBandObservations(planted.samples, 1);
    EXPECT_EQ(band0, (std::map<std::int32_t, std::size_t>{{0, 3}, {1, 3}, {2, 3}}));
    EXPECT_EQ(band1, (std::map<std::int32_t, std::size_t>{{0, 3}, {1, 3}, {2, 4}}));
    const auto rows = buildBandMeasurements(planted.samples, 0, 6, {1, 1, 1}, 3, true);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].A.rows(), 3);
    // Each row is the model's terms multiplied by the observed value p, so column 0 is p itself
    // and dividing by it recovers u and v.
    const double p = rows[0].A(0, 0);
    EXPECT_NEAR(rows[0].A(0, 5) / p, rows[0].A(0, 1) * rows[0].A(0, 2) / (p * p), 1e-12); // u·v·p
    // a camera id the run does not have
    planted.samples.points.begin()->second.observations[0].cameraId = 3;
    EXPECT_THROW(buildBandMeasurements(planted.samples, 0, 6, {1, 1, 1}, 3, true), std::out_of_range);
}

TEST(ColorCorrectionSolve, RequestsErrorsAndCancellation)
{
    PlantedSamples planted(3, 1);
    ColorBalanceParameters parameters;
    parameters.enable = false;
    {
        LogCapture log;
        EXPECT_THROW(solveColorBalance(planted.samples, planted.cameras, 1, parameters, 1, {}), std::logic_error);
        EXPECT_EQ(log.text().find("Points used"), std::string::npos);
    }
    parameters.enable = true;
    EXPECT_NO_THROW(solveColorBalance(planted.samples, planted.cameras, 1, parameters, 1, {})); // 3 points, 3 images
    // At least as many points as images are needed: three points for three images pass, two do
    // not.
    planted.samples.points.erase(planted.samples.points.begin());
    EXPECT_THROW(solveColorBalance(planted.samples, planted.cameras, 1, parameters, 1, {}), std::runtime_error);

    PlantedSamples many(40, 1);
    std::vector<float> reported;
    // The third report returns false. A cancelled solve yields an empty list instead of partial
    // corrections, so callers have to treat empty as no result.
    const auto cancelled = solveColorBalance(many.samples, many.cameras, 1, parameters, 1, [&](float f) {
        reported.push_back(f);
        return reported.size() < 3;
    });
    EXPECT_TRUE(cancelled.empty());
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_FLOAT_EQ(reported[1], 1.0f / 3.0f);

    // camera keys with a gap: the tables span every key up to the largest
    CameraMap sparse = {{0, many.cameras.at(0)}, {1, many.cameras.at(1)}, {4, many.cameras.at(2)}};
    // Observations still carry ids 0, 1 and 2. Id 2 has no camera now but fits in the tables of
    // five, so it is accepted; key 4 has no observations and gets the identity gain.
    const auto wide = solveColorBalance(many.samples, sparse, 1, parameters, 1, {});
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_EQ(wide[0].exposureFactors.size(), 5u);
    EXPECT_EQ(wide[0].imageIndices.size(), 5u);
    EXPECT_EQ(block(wide[0], 4), (Gain() << 1, 0, 0, 0, 0, 0).finished()); // no observations
}

TEST(GainModels, FitsScoresAndInlierRule)
{
    LinearGainModel model;
    std::array<GainMeasurement<3>, 3> sample = {{{{1, 0, 0}, 2}, {{0, 1, 0}, 3}, {{0, 0, 1}, 4}}};
    model.fitMinimal(sample);
    EXPECT_TRUE(model.coefficients.isApprox(Eigen::Vector3d(2, 3, 4)));
    std::vector<GainMeasurement<3>> list = {{{1, 1, 0}, 5}, {{1, 0, 0}, 2.5}, {{0, 0, 1}, NAN}};
    std::vector<bool> flags(3);
    // Predictions are 5 and 2 against targets 5 and 2.5, so the residuals are 0 and 0.5.
    const auto score = model.score(list, 0.5, flags);
    EXPECT_EQ(score.inliers, 2u); // a residual equal to the threshold counts, NaN never
    EXPECT_NEAR(score.error, 0.5, 1e-12);
    EXPECT_EQ(flags, (std::vector<bool>{true, true, false}));
    // An empty flag vector means that flags are not wanted; `score` must not grow it.
    std::vector<bool> none;
    model.score(list, 0.5, none);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(model.inlierIndices(list, 0.1), std::vector<std::uint64_t>{0});
    // a singular sample gives a finite minimum-norm model
    sample = {{{{1, 1, 0}, 2}, {{1, 1, 0}, 2}, {{2, 2, 0}, 4}}};
    model.fitMinimal(sample);
    EXPECT_TRUE(model.coefficients.allFinite());
    EXPECT_NEAR(model.coefficients(0), 1.0, 1e-12);
}

class ColorCorrectionAgainstNumpy : public tillora::testing::TempDirTest {};

TEST_F(ColorCorrectionAgainstNumpy, LeastSquaresGainsMatchLstsq)
{
    if (!tillora::testing::runCommandChecked("/usr/bin/python3 -c 'import numpy'"))
        GTEST_SKIP() << "no numpy for /usr/bin/python3";
    PlantedSamples planted(60, 1, 5); // image 0's outliers make an over-determined fit with residuals
    // Taking the element by value matters: a reference into the returned temporary would dangle
    // after this statement.
    const auto rows = buildBandMeasurements(planted.samples, 0, 6, {1, 1, 1}, 3, true)[0];
    const auto path = (tempDir / "rows.txt").string();
    {
        std::ofstream out(path);
        out.precision(17);
        for (Eigen::Index r = 0; r < rows.A.rows(); ++r) {
            for (Eigen::Index c = 0; c < 6; ++c)
                out << rows.A(r, c) << ' ';
            out << rows.b(r) << '\n';
        }
    }
    // Six columns are the quadratic model and the leading three the linear one, so one file serves
    // both; the target is column 6.
    for (const int columns : {6, 3}) {
        const auto output = tillora::testing::runCommandChecked(
            "/usr/bin/python3 -c \"import numpy as np; d = np.loadtxt('" + path + "'); x = np.linalg.lstsq(d[:, :" +
            std::to_string(columns) + "], d[:, 6], rcond=None)[0]; print(' '.join('%.17g' % v for v in x))\"");
        ASSERT_TRUE(output);
        std::istringstream values(*output);
        const auto ours = solveLeastSquares({rows}, columns == 6 ? 1 : 0);
        ASSERT_EQ(ours.size(), 1u);
        ASSERT_EQ(ours[0].size(), columns);
        for (int j = 0; j < columns; ++j) {
            double expected = 0.0;
            values >> expected;
            EXPECT_NEAR(ours[0](j), expected, 1e-9 * std::max(1.0, std::abs(expected))) << columns << " " << j;
        }
    }
}

TEST(ColorCorrectionSolve, PerCameraCoefficientTablesForTheGpu)
{
    BandColorCorrection red, green;
    red.coefficientsPerImage = green.coefficientsPerImage = 6;
    red.coefficients = Eigen::VectorXd::LinSpaced(12, 1, 12);
    green.coefficients = Eigen::VectorXd::LinSpaced(12, 101, 112);
    // The position is the camera key and the value its gain block, −1 for none: key 0 uses block 1
    // and key 2 uses block 0.
    red.imageIndices = green.imageIndices = {1, -1, 0};
    red.exposureFactors = green.exposureFactors = {1.0, 1.0, 2.0};
    const auto cameras = perCameraCoefficients({red, green});
    ASSERT_EQ(cameras.size(), 2u); // key 1 has no gain block
    EXPECT_EQ(cameras[0].cameraId, 0u);
    // Rows of the table are coefficients, columns are bands. Block 1 starts at entry 6, hence 7
    // for red, and ends at entry 11, hence 112 for green.
    EXPECT_EQ(cameras[0].coefficients(0, 0), 7); // block 1 of red
    EXPECT_EQ(cameras[0].coefficients(5, 1), 112);
    EXPECT_EQ(cameras[1].cameraId, 2u);
    EXPECT_EQ(cameras[1].coefficients(0, 1), 101);
    // Exposure factors are looked up by key, not by block: key 2 has 2.0 in both bands, while
    // entry 0 holds 1.0.
    EXPECT_EQ(cameras[1].exposureFactors, (std::vector<double>{2.0, 2.0}));
    EXPECT_TRUE(perCameraCoefficients({}).empty());
}
