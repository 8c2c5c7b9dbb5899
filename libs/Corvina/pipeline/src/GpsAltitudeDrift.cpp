#include "pipeline/GpsAltitudeDrift.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numeric>
#include <sstream>

namespace corv::pipeline {

namespace {

// Photos further apart in time belong to different flights (another take-off, another drift).
constexpr double kFlightGapSeconds = 600.0;
// A pause between two photos long enough to land and take off again.
constexpr double kTakeOffPause = 60.0;
// A trend is fitted over at least this many photos of one flight.
constexpr std::size_t kMinSamples = 6;
// The part of the time (or order) that the horizontal position does not explain, as a share of its
// variance, below which a trend over time cannot be told from a slope of the ground.
constexpr double kMinIndependentTime = 0.02;
// The trend must stand this many standard errors clear of zero.
constexpr double kMinSignificance = 6.0;
// Floor of the residual spread: GPS altitudes are given to decimetres at best.
constexpr double kMinResidualSigma = 0.5;
// The share of the track's spread along a direction that the capture time does not explain, below
// which a slope of the GPS heights along it cannot be told from the drift: the flight crossed the
// site that way in time order (a loop, the strips of a lawn-mower flight one after the other).
constexpr double kMinIndependentTrack = 0.5;

double median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Indices of the samples flight by flight: split where consecutive capture times lie more than
// the gap apart; without a time on every sample, one flight in the samples' order.
std::vector<std::vector<std::size_t>> flights(const std::vector<AltitudeSample>& samples, bool timed)
{
    std::vector<std::size_t> order(samples.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (!timed) return {order};
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return *samples[a].seconds < *samples[b].seconds; });
    std::vector<std::vector<std::size_t>> result(1);
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k > 0 && *samples[order[k]].seconds - *samples[order[k - 1]].seconds > kFlightGapSeconds)
            result.emplace_back();
        result.back().push_back(order[k]);
    }
    return result;
}

double tolerance(const std::vector<AltitudeSample>& samples)
{
    std::vector<double> accuracies;
    for (const auto& sample : samples)
        if (sample.verticalAccuracy > 0.0 && std::isfinite(sample.verticalAccuracy))
            accuracies.push_back(sample.verticalAccuracy);
    return std::max(kMinAltitudeDrift, 2.0 * median(accuracies));
}

// The barometric heights keep the shape of the flight; the GPS gives their level, flight by flight
// (the median difference). Returns false when the GPS agrees with them within the tolerance.
bool fitAboveTakeOff(const std::vector<AltitudeSample>& samples, const std::vector<std::vector<std::size_t>>& groups,
                     double limit, AltitudeDrift& result)
{
    // A pause in the photos across which their difference jumps is a new take-off (another battery,
    // another place), not a drift: the flight is split there.
    std::vector<std::vector<std::size_t>> parts;
    for (const auto& flight : groups)
        for (std::size_t k = 0; k < flight.size(); ++k) {
            const auto& sample = samples[flight[k]];
            const auto& before = samples[flight[k == 0 ? 0 : k - 1]];
            const bool paused = sample.seconds && before.seconds && *sample.seconds - *before.seconds > kTakeOffPause;
            const double jump = (sample.height - *sample.aboveTakeOff) - (before.height - *before.aboveTakeOff);
            if (k == 0 || (paused && std::abs(jump) > limit)) parts.emplace_back();
            parts.back().push_back(flight[k]);
        }
    double squares = 0.0, widest = 0.0;
    std::vector<double> heights(samples.size());
    for (const auto& flight : parts) {
        std::vector<double> offsets;
        for (const std::size_t i : flight)
            if (!samples[i].repeatsFixOf) offsets.push_back(samples[i].height - *samples[i].aboveTakeOff);
        if (offsets.empty())
            for (const std::size_t i : flight) offsets.push_back(samples[i].height - *samples[i].aboveTakeOff);
        const double level = median(offsets);
        const auto [low, high] = std::minmax_element(offsets.begin(), offsets.end());
        widest = std::max(widest, *high - *low);
        for (const std::size_t i : flight) {
            heights[i] = *samples[i].aboveTakeOff + level;
            squares += (samples[i].height - heights[i]) * (samples[i].height - heights[i]);
        }
        // The drift from the first photo of the flight to its last.
        const double along = offsets.back() - offsets.front();
        if (std::abs(along) > std::abs(result.drift)) result.drift = along;
    }
    if (!(widest > limit)) {
        result.drift = 0.0;
        return false;
    }
    result.model = AltitudeDrift::Model::AboveTakeOff;
    result.heights = std::move(heights);
    result.residualRms = std::sqrt(squares / static_cast<double>(samples.size()));
    return true;
}

// Least squares of h over the design's columns, robustly: three rounds, residuals beyond three
// sigmas left out (weight 0). False when fewer than the minimum of samples stay.
// Samples of weight 0 in `usable` stay out from the start.
bool robustFit(const Eigen::MatrixXd& design, const Eigen::VectorXd& h, const Eigen::VectorXd& usable,
               Eigen::VectorXd& weight, Eigen::VectorXd& coefficients)
{
    const Eigen::Index n = design.rows();
    weight = usable;
    for (int round = 0; round < 3; ++round) {
        const Eigen::MatrixXd weighted = weight.asDiagonal() * design;
        coefficients = weighted.colPivHouseholderQr().solve(weight.asDiagonal() * h);
        const Eigen::VectorXd residual = h - design * coefficients;
        std::vector<double> magnitudes;
        for (Eigen::Index k = 0; k < n; ++k)
            if (usable(k) > 0.0) magnitudes.push_back(std::abs(residual(k)));
        const double sigma = std::max(1.4826 * median(magnitudes), 0.1);
        for (Eigen::Index k = 0; k < n; ++k)
            weight(k) = usable(k) > 0.0 && std::abs(residual(k)) <= 3.0 * sigma ? 1.0 : 0.0;
        if (weight.sum() < static_cast<double>(kMinSamples)) return false;
    }
    return true;
}

// The part of the column that the others explain not, over the kept samples: the information the
// column's coefficient is fitted from.
Eigen::VectorXd independentPart(const Eigen::MatrixXd& others, const Eigen::VectorXd& column, const Eigen::VectorXd& weight)
{
    const Eigen::MatrixXd kept = weight.asDiagonal() * others;
    const Eigen::VectorXd keptColumn = weight.asDiagonal() * column;
    return keptColumn - kept * kept.colPivHouseholderQr().solve(keptColumn);
}

// Whether the coefficient of the design's last column stands the significance clear of zero, with
// the residuals of the fit.
bool significant(const Eigen::MatrixXd& design, const Eigen::VectorXd& h, const Eigen::VectorXd& weight,
                 const Eigen::VectorXd& coefficients)
{
    const Eigen::Index last = design.cols() - 1;
    const Eigen::VectorXd independent = independentPart(design.leftCols(last), design.col(last), weight);
    const Eigen::VectorXd residual = weight.asDiagonal() * (h - design * coefficients);
    const double rms =
        std::sqrt(residual.squaredNorm() / std::max(1.0, weight.sum() - static_cast<double>(design.cols())));
    const double standardError = std::max(rms, kMinResidualSigma) / std::max(independent.norm(), 1e-12);
    return std::abs(coefficients(last)) > kMinSignificance * standardError;
}

// How far the trend departs from the straight line through its values at the flight's ends.
double bowOf(const Eigen::VectorXd& s, const Eigen::VectorXd& trend)
{
    const Eigen::Index n = s.size();
    if (n < 2 || s(n - 1) == s(0)) return 0.0;
    double departure = 0.0;
    for (Eigen::Index k = 0; k < n; ++k) {
        const double along = (s(k) - s(0)) / (s(n - 1) - s(0));
        departure = std::max(departure, std::abs(trend(k) - (trend(0) + along * (trend(n - 1) - trend(0)))));
    }
    return departure;
}

// The slope to take out of the heights left after the trend (`level`), sample by sample: where
// the flight crossed the site in time order, a slope of the GPS heights along its way is the drift
// (and the trend's misfit) showing along the track, so the flight is taken as level that way; across
// it, and wherever the position is independent enough of the time (along the strips of a grid flown
// back and forth), a slope stays only where the heights show it clear of their spread: a flight at
// one height, as a plane or a kite flies, is not tilted by what the trend leaves.
// The design's columns: 1, the position about its centre (two), then the time columns.
Eigen::VectorXd slopeToLevel(const Eigen::MatrixXd& design, const Eigen::VectorXd& level, const Eigen::VectorXd& weight)
{
    const Eigen::Index n = design.rows();
    Eigen::VectorXd drift = Eigen::VectorXd::Zero(n);
    const Eigen::MatrixXd track = design.middleCols(1, 2);
    Eigen::MatrixXd time(n, design.cols() - 2);
    time << design.col(0), design.rightCols(design.cols() - 3);
    const double kept = weight.sum();
    const Eigen::Vector2d mean = (weight.asDiagonal() * track).colwise().sum().transpose() / kept;
    const Eigen::MatrixXd about = weight.asDiagonal() * (track.rowwise() - mean.transpose());
    Eigen::MatrixXd independent(n, 2);
    for (Eigen::Index c = 0; c < 2; ++c) independent.col(c) = independentPart(time, track.col(c), weight);
    const Eigen::Matrix2d spread = about.transpose() * about;
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix2d> extent(spread);
    if (!(extent.eigenvalues().minCoeff() > 1e-6 * std::max(1.0, extent.eigenvalues().maxCoeff()))) return drift;
    // The direction whose share of spread independent of the time is least, and the one across it.
    const Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::Matrix2d> shares(independent.transpose() * independent, spread);
    const Eigen::Vector2d along = shares.eigenvectors().col(0).normalized();
    const Eigen::Vector2d across(-along.y(), along.x());
    Eigen::MatrixXd plane(n, 3);
    plane << Eigen::VectorXd::Ones(n), (track.rowwise() - mean.transpose()) * along,
        (track.rowwise() - mean.transpose()) * across;
    const Eigen::MatrixXd weighted = weight.asDiagonal() * plane;
    const Eigen::Vector3d slope = weighted.colPivHouseholderQr().solve(weight.asDiagonal() * level);
    const Eigen::VectorXd residual = weight.asDiagonal() * (level - plane * slope);
    const double sigma = std::max(kMinResidualSigma, std::sqrt(residual.squaredNorm() / std::max(1.0, kept - 3.0)));
    const Eigen::Matrix3d covariance = (weighted.transpose() * weighted).inverse();
    for (Eigen::Index d = 1; d <= 2; ++d) {
        const bool alongTime = shares.eigenvalues()(d - 1) < kMinIndependentTrack;
        const bool shown = std::abs(slope(d)) > kMinSignificance * sigma * std::sqrt(covariance(d, d));
        if (alongTime || !shown) drift += slope(d) * plane.col(d);
    }
    return drift;
}

// height = a + c·x + d·y + b·s (+ e·s²) over one flight, s the capture time or the order along the
// path, robustly. The trend b·s is taken out when it is significant and the flight moved more than
// the tolerance along it; a GPS whose drift slows or speeds up during the flight leaves a bow that
// the square term takes out too, when it is significant and bends the trend by more than the
// tolerance. With the trend goes the slope the heights cannot show (`slopeToLevel`). Samples whose
// position is not known (a repeated fix) are fitted not, their heights are corrected the same.
// Returns whether a trend was taken out.
bool fitTimeTrend(const std::vector<AltitudeSample>& samples, const std::vector<std::size_t>& flight, bool timed,
                  double limit, AltitudeDrift& result, double& squares)
{
    const auto n = static_cast<Eigen::Index>(flight.size());
    if (flight.size() < kMinSamples) return false;
    Eigen::VectorXd s(n), h(n), usable(n);
    Eigen::MatrixXd position(n, 3);
    for (Eigen::Index k = 0; k < n; ++k) {
        const auto& sample = samples[flight[static_cast<std::size_t>(k)]];
        s(k) = timed ? *sample.seconds : static_cast<double>(k);
        h(k) = sample.height;
        usable(k) = sample.repeatsFixOf ? 0.0 : 1.0;
        position.row(k) << 1.0, sample.position.x(), sample.position.y();
    }
    const double sMean = s.mean();
    s.array() -= sMean;
    const Eigen::Vector2d centre = position.rightCols<2>().colwise().mean();
    position.col(1).array() -= centre.x();
    position.col(2).array() -= centre.y();
    if (!(s.squaredNorm() > 0.0)) return false;

    Eigen::MatrixXd design(n, 4);
    design << position, s;
    Eigen::VectorXd weight;
    Eigen::VectorXd coefficients;
    if (!robustFit(design, h, usable, weight, coefficients)) return false;
    // The part of s that the (kept) positions do not explain carries the trend's information.
    const Eigen::VectorXd independent = independentPart(position, s, weight);
    const Eigen::VectorXd keptS = weight.asDiagonal() * s;
    const double keptMean = keptS.sum() / weight.sum();
    const double keptSpread = (keptS.array() - keptMean * weight.array()).matrix().squaredNorm();
    if (!(independent.squaredNorm() > kMinIndependentTime * keptSpread)) return false;
    Eigen::VectorXd trend = coefficients(3) * s;
    const bool straight = significant(design, h, weight, coefficients) && std::abs(trend(n - 1) - trend(0)) > limit;

    // The bow: its square term fitted beside the straight trend; a bow the straight fit leaves in its
    // residuals can hide the trend itself.
    Eigen::VectorXd square = s.array().square().matrix();
    square.array() -= square.mean();
    Eigen::MatrixXd bowed(n, 5);
    bowed << design, square;
    Eigen::VectorXd bowedWeight;
    Eigen::VectorXd bowedCoefficients;
    bool bent = false;
    if (robustFit(bowed, h, usable, bowedWeight, bowedCoefficients) &&
        significant(bowed, h, bowedWeight, bowedCoefficients)) {
        const Eigen::VectorXd curve = bowedCoefficients(3) * s + bowedCoefficients(4) * square;
        if (bowOf(s, curve) > limit) {
            bent = true;
            trend = curve;
            weight = bowedWeight;
            design = bowed;
            coefficients = bowedCoefficients;
        }
    }
    if (!straight && !bent) return false;
    const Eigen::VectorXd residual = weight.asDiagonal() * (h - design * coefficients);
    const Eigen::VectorXd slope = slopeToLevel(design, h - trend, weight);
    for (Eigen::Index k = 0; k < n; ++k) {
        const std::size_t i = flight[static_cast<std::size_t>(k)];
        result.heights[i] = samples[i].height - trend(k) - slope(k);
    }
    squares += residual.squaredNorm();
    const double along = trend.maxCoeff() - trend.minCoeff();
    const double signedDrift = trend(n - 1) >= trend(0) ? along : -along;
    if (std::abs(signedDrift) > std::abs(result.drift)) result.drift = signedDrift;
    return true;
}

// Whether every sample carries its capture time.
bool everyOneTimed(const std::vector<AltitudeSample>& samples)
{
    return std::all_of(samples.begin(), samples.end(), [](const AltitudeSample& sample) {
        return sample.seconds && std::isfinite(*sample.seconds);
    });
}

// The samples in the order they were taken: by capture time where every one has it, else as given.
std::vector<std::size_t> captureOrder(const std::vector<AltitudeSample>& samples)
{
    const bool timed = everyOneTimed(samples);
    std::vector<std::size_t> order(samples.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (timed)
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return *samples[a].seconds < *samples[b].seconds; });
    return order;
}

// A repeated fix takes the trend-corrected height of the sample whose fix it repeats: its own time
// came with the stale fix.
void takeHeightsOfRepeatedFixes(const std::vector<AltitudeSample>& samples, AltitudeDrift& result)
{
    if (result.model == AltitudeDrift::Model::None) return;
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (samples[i].repeatsFixOf && *samples[i].repeatsFixOf < samples.size())
            result.heights[i] = result.heights[*samples[i].repeatsFixOf];
}

} // namespace

AltitudeDrift fitAltitudeDrift(const std::vector<AltitudeSample>& samples)
{
    AltitudeDrift result;
    for (const auto& sample : samples) result.heights.push_back(sample.height);
    if (samples.size() < kMinSamples) return result;
    const bool timed = everyOneTimed(samples);
    const auto groups = flights(samples, timed);
    const double limit = tolerance(samples);
    const bool barometric = std::all_of(samples.begin(), samples.end(), [](const AltitudeSample& sample) {
        return sample.aboveTakeOff && std::isfinite(*sample.aboveTakeOff);
    });
    if (barometric) {
        fitAboveTakeOff(samples, groups, limit, result);
        return result;
    }
    double squares = 0.0;
    std::size_t fitted = 0;
    for (const auto& flight : groups)
        if (fitTimeTrend(samples, flight, timed, limit, result, squares)) fitted += flight.size();
    if (fitted > 0) {
        result.model = AltitudeDrift::Model::TimeTrend;
        result.residualRms = std::sqrt(squares / static_cast<double>(fitted));
    }
    takeHeightsOfRepeatedFixes(samples, result);
    return result;
}

std::size_t markRepeatedFixes(std::vector<AltitudeSample>& samples)
{
    const std::vector<std::size_t> order = captureOrder(samples);
    std::size_t marked = 0;
    for (std::size_t k = 1; k < order.size(); ++k) {
        const auto& before = samples[order[k - 1]];
        auto& sample = samples[order[k]];
        if (sample.position == before.position && sample.height == before.height) {
            sample.repeatsFixOf = before.repeatsFixOf.value_or(order[k - 1]);
            ++marked;
        }
    }
    return marked;
}

std::vector<std::optional<RepeatedFixPlace>> placeRepeatedFixes(const std::vector<AltitudeSample>& samples,
                                                               const std::vector<double>& heights)
{
    std::vector<std::optional<RepeatedFixPlace>> places(samples.size());
    const std::vector<std::size_t> order = captureOrder(samples);
    for (std::size_t k = 0; k < order.size(); ++k) {
        const auto& sample = samples[order[k]];
        if (!sample.repeatsFixOf || *sample.repeatsFixOf >= samples.size()) continue;
        std::size_t next = k + 1;
        while (next < order.size() && samples[order[next]].repeatsFixOf) ++next;
        if (next == order.size()) continue;
        const std::size_t from = *sample.repeatsFixOf, to = order[next];
        RepeatedFixPlace place;
        place.position = 0.5 * (samples[from].position + samples[to].position);
        place.height = 0.5 * (heights[from] + heights[to]);
        place.reach = 0.5 * (samples[to].position - samples[from].position).norm();
        places[order[k]] = place;
    }
    return places;
}

std::string describe(const AltitudeDrift& drift)
{
    std::ostringstream out;
    out << std::fixed << std::setprecision(1);
    switch (drift.model) {
    case AltitudeDrift::Model::None: out << "GPS altitudes show no drift over the flight"; break;
    case AltitudeDrift::Model::AboveTakeOff:
        out << "GPS altitudes drift " << drift.drift << " m over the flight against the height above take-off; "
            << "the heights above take-off are used (RMS " << drift.residualRms << " m from GPS)";
        break;
    case AltitudeDrift::Model::TimeTrend:
        out << "GPS altitudes drift " << drift.drift << " m over the flight that the horizontal track does not show; "
            << "the trend is taken out (residual RMS " << drift.residualRms << " m)";
        break;
    }
    return out.str();
}

} // namespace corv::pipeline
