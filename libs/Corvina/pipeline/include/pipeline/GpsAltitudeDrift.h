#pragma once

#include <Eigen/Core>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace corv::pipeline {

// The GPS altitude of a consumer camera or an older drone is a measurement that drifts during a
// flight (tens of metres over minutes) while the horizontal track stays good. Fitted before the
// heights reach the graph, the ground plane and the bundle, a drift that the track does not explain
// is taken out: with the barometric height above take-off where every photo has it, else as a
// linear trend over capture time (or over the order of the photos along the flight path) beside a
// plane over the horizontal position; along a direction the flight crossed in time order the plane's
// slope cannot be told from the drift and goes with it.
struct AltitudeSample {
    Eigen::Vector2d position = Eigen::Vector2d::Zero();  // projected, metres
    double height = 0.0;                                 // GPS altitude, metres
    std::optional<double> seconds;                       // capture time
    std::optional<double> aboveTakeOff;                  // barometric height above the take-off point
    double verticalAccuracy = 0.0;                       // metres; 0 when the photo does not say
    // The sample whose fix the GPS gave again for this photo (a receiver that had no new one yet):
    // the position and time say nothing of this photo; the fits leave it out and, against a trend
    // over time, it takes the corrected height of that sample (its barometer still counts).
    std::optional<std::size_t> repeatsFixOf;
};

struct AltitudeDrift {
    enum class Model { None, AboveTakeOff, TimeTrend };
    Model model = Model::None;
    // The corrected heights, one per sample, in order; the samples' own heights without a model.
    std::vector<double> heights;
    // How far the GPS altitude moved from the first to the last photo, beyond what the model keeps
    // (metres), and the spread of the fit's residuals.
    double drift = 0.0;
    double residualRms = 0.0;
};

// Smallest drift over a flight that is taken out (metres): less lies within a GPS's own accuracy.
inline constexpr double kMinAltitudeDrift = 5.0;

AltitudeDrift fitAltitudeDrift(const std::vector<AltitudeSample>& samples);

// Marks each sample whose position and height repeat exactly those of the sample taken just before
// it (in capture time, which comes from the same stale fix when the camera takes it from the GPS;
// in order without times): a receiver that had no new fix yet hands the last one again. A run of
// repeats points at the first sample of the fix. Returns how many were marked.
std::size_t markRepeatedFixes(std::vector<AltitudeSample>& samples);

// Where a photo of a repeated fix was is not known beyond lying between the fix it repeats and the
// next new one: it is placed midway, at the middle of their (corrected) heights, and may lie half
// their distance from there. One entry per sample; nothing for a sample of its own fix, or for a
// repeat after which no new fix came.
struct RepeatedFixPlace {
    Eigen::Vector2d position = Eigen::Vector2d::Zero();
    double height = 0.0;
    double reach = 0.0;  // metres, horizontally
};
std::vector<std::optional<RepeatedFixPlace>> placeRepeatedFixes(const std::vector<AltitudeSample>& samples,
                                                               const std::vector<double>& heights);

// One line for the log: what was found and what was done.
std::string describe(const AltitudeDrift& drift);

} // namespace corv::pipeline
