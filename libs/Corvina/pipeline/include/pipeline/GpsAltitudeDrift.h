#pragma once

#include <Eigen/Core>

#include <optional>
#include <string>
#include <vector>

namespace corv::pipeline {

// The GPS altitude of a consumer camera or an older drone is a measurement that drifts during a
// flight (tens of metres over minutes) while the horizontal track stays good. Fitted before the
// heights reach the graph, the ground plane and the bundle, a drift that the track does not explain
// is taken out: with the barometric height above take-off where every photo has it, else as a
// linear trend over capture time (or over the order of the photos along the flight path) beside a
// plane over the horizontal position.
struct AltitudeSample {
    Eigen::Vector2d position = Eigen::Vector2d::Zero();  // projected, metres
    double height = 0.0;                                 // GPS altitude, metres
    std::optional<double> seconds;                       // capture time
    std::optional<double> aboveTakeOff;                  // barometric height above the take-off point
    double verticalAccuracy = 0.0;                       // metres; 0 when the photo does not say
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

// One line for the log: what was found and what was done.
std::string describe(const AltitudeDrift& drift);

} // namespace corv::pipeline
