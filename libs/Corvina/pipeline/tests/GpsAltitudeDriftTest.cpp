#include "pipeline/GpsAltitudeDrift.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace corv::pipeline;

namespace {

using Model = AltitudeDrift::Model;

// A lawn-mower flight: `strips` strips of `perStrip` photos 10 m apart, 25 m between strips, one
// photo every 7 s, the strips flown back and forth; `height` gives the GPS altitude of a photo from
// its position and time.
std::vector<AltitudeSample> gridFlight(int strips, int perStrip, double start,
                                       const std::function<double(double x, double y, double t)>& height)
{
    std::vector<AltitudeSample> samples;
    int k = 0;
    for (int strip = 0; strip < strips; ++strip)
        for (int j = 0; j < perStrip; ++j, ++k) {
            AltitudeSample sample;
            const int along = strip % 2 == 0 ? j : perStrip - 1 - j;
            sample.position = Eigen::Vector2d(10.0 * along, 25.0 * strip);
            sample.seconds = start + 7.0 * k;
            sample.height = height(sample.position.x(), sample.position.y(), 7.0 * k);
            samples.push_back(sample);
        }
    return samples;
}

// Repeatable GPS noise of about a metre.
double noise(int i) { return std::sin(12.9898 * i + 4.1414) * 1.2; }

double largestChange(const std::vector<AltitudeSample>& samples, const AltitudeDrift& drift)
{
    double largest = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(drift.heights[i] - samples[i].height));
    return largest;
}

} // namespace

// The cases where the GPS altitudes are kept as they are: no drift, too few photos, a trend that the
// track explains as well (a slope of the ground followed by the flight, a single strip), and a
// barometric height that agrees with them.
TEST(GpsAltitudeDrift, KeepsAltitudesThatTheTrackOrTheBarometerExplains)
{
    struct Case {
        std::string name;
        std::vector<AltitudeSample> samples;
    };
    std::vector<Case> cases;
    int i = 0;
    cases.push_back({"level flight with metre noise", gridFlight(4, 10, 0.0, [&](double, double, double) {
                         return 300.0 + noise(i++);
                     })});
    cases.push_back({"a drift below the GPS's accuracy", gridFlight(4, 10, 0.0, [&](double, double, double t) {
                         return 300.0 + 4.0 * t / 273.0 + 0.1 * noise(i++);
                     })});
    cases.push_back({"terrain followed on a slope", gridFlight(4, 10, 0.0, [&](double x, double y, double) {
                         return 300.0 + 0.2 * x - 0.3 * y + noise(i++);
                     })});
    cases.push_back({"one strip up a hill", gridFlight(1, 30, 0.0, [&](double x, double, double) {
                         return 300.0 + 0.4 * x + noise(i++);
                     })});
    cases.push_back({"five photos", gridFlight(1, 5, 0.0, [&](double, double, double t) { return 300.0 + t; })});
    auto agreeing = gridFlight(4, 10, 0.0, [&](double, double, double) { return 300.0 + 0.3 * noise(i++); });
    for (auto& sample : agreeing) sample.aboveTakeOff = sample.height - 250.0 + 0.2 * noise(i++);
    cases.push_back({"barometer agrees with the GPS", agreeing});
    // Two batteries flown from take-off points 12 m apart in height, three minutes between them.
    auto batteries = agreeing;
    for (std::size_t k = 20; k < batteries.size(); ++k) {
        *batteries[k].seconds += 180.0;
        *batteries[k].aboveTakeOff -= 12.0;
    }
    cases.push_back({"a second take-off from higher ground", batteries});
    for (const auto& c : cases) {
        const AltitudeDrift drift = fitAltitudeDrift(c.samples);
        EXPECT_EQ(drift.model, Model::None) << c.name << ": " << describe(drift);
        EXPECT_EQ(largestChange(c.samples, drift), 0.0) << c.name;
        EXPECT_EQ(drift.heights.size(), c.samples.size()) << c.name;
    }
}

// A level flight whose GPS altitude climbs 110 m over the flight: the trend is taken out around the
// flight's mean height, whether the photos have capture times or only their order along the path,
// and a GPS outlier does not bend it.
TEST(GpsAltitudeDrift, TakesOutATrendOverTimeThatTheTrackDoesNotShow)
{
    for (const bool timed : {true, false}) {
        int i = 0;
        auto samples = gridFlight(4, 10, 1000.0, [&](double, double, double t) {
            return 300.0 + 110.0 * t / 273.0 + noise(i++);
        });
        samples[17].height += 40.0;
        if (!timed)
            for (auto& sample : samples) sample.seconds.reset();
        const AltitudeDrift drift = fitAltitudeDrift(samples);
        ASSERT_EQ(drift.model, Model::TimeTrend) << timed;
        EXPECT_NEAR(drift.drift, 110.0, 5.0) << timed;
        EXPECT_LT(drift.residualRms, 1.5) << timed;
        EXPECT_NE(describe(drift).find("drift 1"), std::string::npos) << describe(drift);
        double lowest = 1e9, highest = -1e9;
        for (std::size_t k = 0; k < samples.size(); ++k) {
            if (k == 17) continue;
            lowest = std::min(lowest, drift.heights[k]);
            highest = std::max(highest, drift.heights[k]);
        }
        EXPECT_LT(highest - lowest, 6.0) << timed;
        EXPECT_NEAR((lowest + highest) / 2.0, 355.0, 3.0) << timed;
    }
}

// A drift that slows down during the flight (a consumer camera's GPS climbing 80 m in the first
// half, 27 m in the second) is taken out as a bow, not left as ±7 m about a straight trend.
TEST(GpsAltitudeDrift, TakesOutADriftThatSlowsDown)
{
    int i = 0;
    const double duration = 7.0 * 39.0;
    auto samples = gridFlight(4, 10, 0.0, [&](double x, double, double t) {
        const double u = t / duration;
        return 300.0 + 110.0 * u * (2.0 - u) + 0.05 * x + noise(i++);
    });
    const AltitudeDrift drift = fitAltitudeDrift(samples);
    ASSERT_EQ(drift.model, Model::TimeTrend);
    EXPECT_NEAR(drift.drift, 110.0, 5.0);
    EXPECT_LT(drift.residualRms, 1.5);
    // The slope of the track (0.05 m per metre along x) stays.
    for (std::size_t k = 0; k < samples.size(); ++k)
        EXPECT_NEAR(drift.heights[k] - 0.05 * samples[k].position.x(), drift.heights[0] - 0.05 * samples[0].position.x(),
                    4.0)
            << k;
}

// Two flights an hour apart (another take-off, another drift) are fitted one by one.
TEST(GpsAltitudeDrift, FitsEachFlightOfTheFolderOnItsOwn)
{
    int i = 0;
    auto samples = gridFlight(4, 10, 0.0, [&](double, double, double t) { return 300.0 + 0.3 * t + noise(i++); });
    const auto second =
        gridFlight(3, 10, 3600.0, [&](double, double, double t) { return 280.0 - 0.2 * t + noise(i++); });
    samples.insert(samples.end(), second.begin(), second.end());
    const AltitudeDrift drift = fitAltitudeDrift(samples);
    ASSERT_EQ(drift.model, Model::TimeTrend);
    EXPECT_NEAR(drift.drift, 0.3 * 273.0, 3.0);
    for (std::size_t k = 1; k < 40; ++k) EXPECT_NEAR(drift.heights[k], drift.heights[0], 5.0) << k;
    for (std::size_t k = 41; k < samples.size(); ++k) EXPECT_NEAR(drift.heights[k], drift.heights[40], 5.0) << k;
    EXPECT_GT(std::abs(drift.heights[0] - drift.heights[40]), 30.0);
}

// Where every photo has a barometric height above take-off and the GPS drifts away from it, the
// heights follow the barometer at the GPS's median level.
TEST(GpsAltitudeDrift, UsesTheHeightAboveTakeOffWhereTheGpsDriftsFromIt)
{
    int i = 0;
    auto samples = gridFlight(4, 10, 0.0, [&](double, double, double t) { return 300.0 + 110.0 * t / 273.0; });
    for (std::size_t k = 0; k < samples.size(); ++k) {
        samples[k].aboveTakeOff = 40.0 + 0.1 * noise(i++);
        samples[k].seconds.reset();
    }
    samples[0].verticalAccuracy = 3.0;
    const AltitudeDrift drift = fitAltitudeDrift(samples);
    ASSERT_EQ(drift.model, Model::AboveTakeOff);
    EXPECT_NEAR(drift.drift, 110.0, 3.0);
    const double level = drift.heights[0] - *samples[0].aboveTakeOff;
    EXPECT_NEAR(level, 300.0 + 55.0 - 40.0, 3.0);
    for (std::size_t k = 0; k < samples.size(); ++k)
        EXPECT_DOUBLE_EQ(drift.heights[k], *samples[k].aboveTakeOff + level) << k;
    EXPECT_NE(describe(drift).find("height above take-off"), std::string::npos);
}

namespace {

// A level flight that crosses the site from east to west in loops, one photo
// every 2 s, its GPS altitude climbing 1 m/s for the first 100 s and then holding: the drift is not
// the square the fit takes out, and along the way east to west it shows as a slope.
std::vector<AltitudeSample> crossingFlight()
{
    std::vector<AltitudeSample> samples;
    for (int k = 0; k < 80; ++k) {
        const double t = 2.0 * k;
        AltitudeSample sample;
        const double turn = 2.0 * 3.14159265358979 * t / 45.0;
        sample.position = Eigen::Vector2d(40.0 - 0.5 * t + 20.0 * std::cos(turn), 40.0 * std::sin(turn));
        sample.seconds = 5000.0 + t;
        sample.height = 300.0 + std::min(t, 100.0) + 0.3 * noise(k);
        samples.push_back(sample);
    }
    return samples;
}

// The slope (metres per metre) of a least-squares plane over the corrected heights.
double slopeOf(const std::vector<AltitudeSample>& samples, const std::vector<double>& heights)
{
    Eigen::MatrixXd design(static_cast<Eigen::Index>(samples.size()), 3);
    Eigen::VectorXd h(design.rows());
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const auto row = static_cast<Eigen::Index>(k);
        design.row(row) << 1.0, samples[k].position.x(), samples[k].position.y();
        h(row) = heights[k];
    }
    const Eigen::Vector3d plane = design.colPivHouseholderQr().solve(h);
    return plane.tail<2>().norm();
}

} // namespace

// A level flight that crossed the site in time order stays level: the drift's slope along the way
// goes with the drift instead of tilting the heights (and the map on them) by several degrees.
TEST(GpsAltitudeDrift, KeepsAFlightThatCrossedTheSiteInTimeOrderLevel)
{
    const auto samples = crossingFlight();
    const AltitudeDrift drift = fitAltitudeDrift(samples);
    ASSERT_EQ(drift.model, Model::TimeTrend) << describe(drift);
    EXPECT_NEAR(drift.drift, 100.0, 15.0);
    EXPECT_LT(slopeOf(samples, drift.heights), 0.01) << "tilted " << std::atan(slopeOf(samples, drift.heights)) * 57.3
                                                     << " degrees";
}

// Photos whose GPS handed the fix of the photo before again (same position, height and, where the
// camera clock comes from the GPS, time) are marked, runs of them pointing at the fix's first photo;
// the fit leaves them out and gives them that photo's corrected height. The same position at another
// height is a new fix.
TEST(GpsAltitudeDrift, TreatsARepeatedFixAsUnknownForTheFit)
{
    auto samples = crossingFlight();
    for (const std::size_t k : {21, 22, 23}) {
        samples[k].position = samples[20].position;
        samples[k].height = samples[20].height;
        samples[k].seconds = samples[20].seconds;
    }
    samples[41].position = samples[40].position;
    samples[41].height = samples[40].height + 1.0;
    auto unmarked = samples;
    EXPECT_EQ(markRepeatedFixes(samples), 3u);
    for (std::size_t k = 0; k < samples.size(); ++k) {
        if (k >= 21 && k <= 23)
            EXPECT_EQ(samples[k].repeatsFixOf, std::optional<std::size_t>(20)) << k;
        else
            EXPECT_FALSE(samples[k].repeatsFixOf.has_value()) << k;
    }
    const AltitudeDrift drift = fitAltitudeDrift(samples);
    ASSERT_EQ(drift.model, Model::TimeTrend);
    for (const std::size_t k : {21, 22, 23}) EXPECT_DOUBLE_EQ(drift.heights[k], drift.heights[20]) << k;
    EXPECT_LT(slopeOf(samples, drift.heights), 0.01);

    // Where they were is not known beyond lying between the fix and the next one.
    const auto places = placeRepeatedFixes(samples, drift.heights);
    ASSERT_EQ(places.size(), samples.size());
    for (std::size_t k = 0; k < samples.size(); ++k) {
        if (k < 21 || k > 23) {
            EXPECT_FALSE(places[k].has_value()) << k;
            continue;
        }
        ASSERT_TRUE(places[k].has_value()) << k;
        EXPECT_TRUE(places[k]->position.isApprox(0.5 * (samples[20].position + samples[24].position))) << k;
        EXPECT_DOUBLE_EQ(places[k]->height, 0.5 * (drift.heights[20] + drift.heights[24])) << k;
        EXPECT_DOUBLE_EQ(places[k]->reach, 0.5 * (samples[24].position - samples[20].position).norm()) << k;
    }
    // A repeat at the end of the flight has no next fix to lie before.
    auto last = samples;
    last.back().position = last[last.size() - 2].position;
    last.back().height = last[last.size() - 2].height;
    EXPECT_EQ(markRepeatedFixes(last), 4u);
    EXPECT_FALSE(placeRepeatedFixes(last, fitAltitudeDrift(last).heights).back().has_value());

    // Without capture times the order of the photos counts.
    for (auto& sample : unmarked) sample.seconds.reset();
    EXPECT_EQ(markRepeatedFixes(unmarked), 3u);
}
