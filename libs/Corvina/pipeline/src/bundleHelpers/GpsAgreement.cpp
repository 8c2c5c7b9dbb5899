/*
 * Measures how far a block of cameras lies from its GPS positions, decides whether the photos show
 * the GPS to be worse than it claims, and words the result. gpsAgainstBlock compares the GPS with
 * the camera centres, and judgeGpsByPhotos logs that finding and passes it on only when the GPS
 * errs well beyond its claim. takeGpsAccuracyFromPhotos then writes the finding into the graph,
 * pairing it with the node positions as they stand at the call. compareWithGps leaves the graph
 * unchanged and fills a GpsAgreement with errors, tolerances, tilts and ground scales, which
 * describe turns into text.
 */
#include "pipeline/GpsAgreement.h"

#include "kwarel_calibration_processing/Georeference.h"
#include "utils/Log.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <vector>

namespace corv::pipeline {

namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

// Angle between the camera's viewing axis, its local +Z, and straight down: a view of (0, 0, -1)
// gives acos(1) = 0 degrees, a horizontal one 90.
double tiltDegrees(const Eigen::Quaterniond& rotation)
{
    const Eigen::Vector3d view = rotation * Eigen::Vector3d::UnitZ();
    // Rounding can push the cosine just past 1, where acos returns NaN; the clamp prevents that.
    return std::acos(std::clamp(-view.z() / std::max(view.norm(), 1e-12), -1.0, 1.0)) * kDegrees;
}

// Takes its own copy because nth_element reorders the values. An even count gives the upper of the
// two middle values: {1, 2, 3, 4} gives 3.
double median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The affine map taking the GPS positions onto the image centres on the ground (least squares): its
// singular values, and the margin within which they may differ from 1: the minimum, or three
// standard errors of the fit along the GPS positions' narrowest direction.
void fitGroundShape(const std::vector<Eigen::Vector2d>& gps, const std::vector<Eigen::Vector2d>& ground, GpsAgreement& a)
{
    const auto n = static_cast<Eigen::Index>(gps.size());
    // With fewer than six pairs the scale fields stay as the caller had them, and describe leaves
    // out the scales unless largestScale is above 0.
    if (n < 6) return;
    Eigen::Vector2d gpsMean = Eigen::Vector2d::Zero(), groundMean = Eigen::Vector2d::Zero();
    for (Eigen::Index k = 0; k < n; ++k) {
        gpsMean += gps[static_cast<std::size_t>(k)];
        groundMean += ground[static_cast<std::size_t>(k)];
    }
    gpsMean /= static_cast<double>(n);
    groundMean /= static_cast<double>(n);
    Eigen::Matrix2Xd from(2, n), to(2, n);
    for (Eigen::Index k = 0; k < n; ++k) {
        from.col(k) = gps[static_cast<std::size_t>(k)] - gpsMean;
        to.col(k) = ground[static_cast<std::size_t>(k)] - groundMean;
    }
    const Eigen::Matrix2d spread = from * from.transpose();
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix2d> axes(spread);
    // Positions nearly on one line say nothing about the map across it, and the inverse below
    // would blow up. With a largest eigenvalue of 10000 the smallest must exceed 0.01. The negated
    // form also turns away NaN.
    if (!(axes.eigenvalues().minCoeff() > 1e-6 * std::max(1.0, axes.eigenvalues().maxCoeff()))) return;
    const Eigen::Matrix2d map = (to * from.transpose()) * spread.inverse();
    // Error variance per coordinate: 2n coordinates less the six fitted numbers, four of the map
    // and two of the mean shift, so 12 - 6 = 6 for six pairs.
    const double residual = (to - map * from).squaredNorm() / std::max(1.0, 2.0 * static_cast<double>(n - 3));
    const Eigen::JacobiSVD<Eigen::Matrix2d> svd(map);
    // Eigen sorts singular values from largest to smallest, so index 0 is the largest scale.
    a.largestScale = svd.singularValues()(0);
    a.smallestScale = svd.singularValues()(1);
    // A residual of 0.25 and a smallest eigenvalue of 10000 give 3 * 0.5 / 100 = 0.015, used only
    // if it exceeds kMinScaleMargin.
    a.scaleMargin = std::max(kMinScaleMargin, 3.0 * std::sqrt(residual / axes.eigenvalues().minCoeff()));
}

} // namespace

std::optional<GpsFromPhotos> gpsAgainstBlock(const graph::ImageGraph& graph)
{
    namespace calibpkg = kwarel::calibration;
    std::vector<Eigen::Vector3d> gps, centres, accuracies;
    for (const auto& node : graph.nodes()) {
        // A node takes part only if both horizontal accuracies are above zero; the three lists are
        // filled together, so one index means one camera.
        if (!node.enabled || !(node.gpsAccuracy.head<2>().minCoeff() > 0.0)) continue;
        gps.push_back(node.priorPosition);
        centres.push_back(node.position);
        accuracies.push_back(node.gpsAccuracy);
    }
    const std::optional<calibpkg::GeotagsAgainstPhotos> found = calibpkg::compareGeotagsWithCentres(gps, centres, accuracies);
    if (!found) return std::nullopt;
    GpsFromPhotos out;
    out.cameras = found->images;
    // Root mean square over the two horizontal axes: 3 m and 4 m give sqrt(12.5) = 3.5 m. The
    // claimed value is formed the same way, which makes the two comparable.
    out.horizontalRms = std::sqrt(0.5 * found->accuracy.head<2>().squaredNorm());
    out.claimedRms = std::sqrt(0.5 * found->claimed.head<2>().squaredNorm());
    out.verticalRms = found->accuracy.z();
    out.shape = found->shape;
    out.scale = found->scale;
    out.turn = found->turn;
    out.offset = found->offset;
    out.heightShift = found->heightShift;
    return out;
}

// An empty result means either that no comparison was possible or that the GPS is about as good as
// it claims; the log tells them apart, since only the second case writes a line.
std::optional<GpsFromPhotos> judgeGpsByPhotos(const graph::ImageGraph& graph)
{
    const std::optional<GpsFromPhotos> found = gpsAgainstBlock(graph);
    if (!found) return std::nullopt;
    const GpsFromPhotos& out = *found;
    const Eigen::JacobiSVD<Eigen::Matrix2d> svd(out.shape);
    const bool worse = out.horizontalRms > kwarel::calibration::kGeotagsWorseThanClaimed * out.claimedRms;
    CORV_LOG(worse ? corv::log::Warning : corv::log::Notice)
        << "GPS against the block of " << out.cameras << " cameras adjusted on its photos: RMS " << out.horizontalRms
        << " m horizontally per axis and " << out.verticalRms << " m vertically beyond a similarity of scale "
        << out.scale << " (" << out.claimedRms << " m claimed), its shape against the photos' " << svd.singularValues()(0) << " by "
        << svd.singularValues()(1)
        << (worse ? "; the GPS is worse than it claims and takes the accuracy the photos show" : "");
    if (!worse) return std::nullopt;
    return found;
}

// Leaves priorWeightScale at its default; takeGpsAccuracyFromPhotos sets it on top.
bundle::LocationPriorJudgement similarityOntoGps(const GpsFromPhotos& found)
{
    bundle::LocationPriorJudgement similarity;
    similarity.scale = found.scale;
    similarity.turn = found.turn;
    similarity.offset = found.offset;
    similarity.heightShift = found.heightShift;
    return similarity;
}

bundle::LocationPriorJudgement takeGpsAccuracyFromPhotos(graph::ImageGraph& graph, const GpsFromPhotos& found)
{
    // cwiseMax only ever raises an accuracy: (2, 2, 3) with a finding of (5, 5, 2) becomes (5, 5,
    // 3). Disabled nodes are raised too, while nodes without a horizontal accuracy stay as they
    // are.
    const Eigen::Vector3d accuracy(found.horizontalRms, found.horizontalRms, found.verticalRms);
    for (auto& node : graph.nodes())
        if (node.gpsAccuracy.head<2>().minCoeff() > 0.0) node.gpsAccuracy = node.gpsAccuracy.cwiseMax(accuracy);
    // The GPS heights the photos place far off (a receiver lagging behind the climb after take-off)
    // take the heights the photos give them.
    std::vector<graph::NodePayload*> judged;
    std::vector<Eigen::Vector3d> gps, centres;
    for (auto& node : graph.nodes())
        if (node.enabled && node.gpsAccuracy.head<2>().minCoeff() > 0.0) {
            // The pointers lead back to the nodes to change, so no node may be added or removed
            // before the loop over judged ends. Its order matches gps, centres and heights.
            judged.push_back(&node);
            gps.push_back(node.priorPosition);
            centres.push_back(node.position);
        }
    kwarel::calibration::GeotagsAgainstPhotos similarity;
    similarity.scale = found.scale;
    similarity.heightShift = found.heightShift;
    const auto heights = kwarel::calibration::heightsThePhotosGive(gps, centres, similarity);
    std::size_t moved = 0;
    for (std::size_t k = 0; k < judged.size(); ++k)
        if (heights[k]) {
            judged[k]->priorPosition.z() = *heights[k];
            ++moved;
        }
    if (moved > 0)
        CORV_LOG(corv::log::Notice) << moved << " GPS heights lie beyond the heights' spread from where the photos place "
                                    << "their cameras and take the photos' ones";
    bundle::LocationPriorJudgement judgement = similarityOntoGps(found);
    // A claim of 2 m against 5 m found gives a weight of 0.4. The weight never exceeds 1, and a
    // found error of zero leaves it at 1.
    judgement.priorWeightScale = found.horizontalRms > 0.0 ? std::min(1.0, found.claimedRms / found.horizontalRms) : 1.0;
    return judgement;
}

// The ground is the plane of points p with groundNormal.dot(p) == groundDistance; a zero normal
// means no plane and skips the ground figures. The normal need not have unit length, since its
// length cancels in t.
GpsAgreement compareWithGps(const graph::ImageGraph& graph, const Eigen::Vector3d& groundNormal, double groundDistance,
                            const std::optional<GpsFromPhotos>& fromPhotos)
{
    GpsAgreement a;
    a.fromPhotos = fromPhotos;
    double sumH = 0.0, sumV = 0.0, sumGround = 0.0;
    std::uint64_t grounded = 0;
    std::vector<double> accuracies, priorTilts, tilts;
    std::vector<Eigen::Vector2d> gpsOfGrounded, groundCentres;
    Eigen::Vector3d viewSum = Eigen::Vector3d::Zero();
    a.nodes = graph.nodeCount();
    for (const auto& node : graph.nodes()) {
        if (!node.enabled) continue;
        ++a.cameras;
        const Eigen::Vector3d d = node.position - node.priorPosition;
        const double h = d.head<2>().norm();
        sumH += h * h;
        sumV += d.z() * d.z();
        a.maxHorizontal = std::max(a.maxHorizontal, h);
        if (node.gpsAccuracy.head<2>().norm() > 0.0) accuracies.push_back(node.gpsAccuracy.head<2>().norm());
        priorTilts.push_back(tiltDegrees(node.priorRotation));
        const Eigen::Vector3d view = node.rotation * Eigen::Vector3d::UnitZ();
        const double towards = groundNormal.dot(view);
        if (groundNormal.norm() > 0.0 && std::abs(towards) > 1e-9) {
            // Distance along the view to the plane: a camera at height 100 looking straight down
            // on z = 0 gives (0 - 100) / -1 = 100. A negative t would put the ground behind the
            // camera.
            const double t = (groundDistance - groundNormal.dot(node.position)) / towards;
            if (t > 0.0) {
                const Eigen::Vector3d ground = node.position + t * view;
                sumGround += (ground - node.priorPosition).head<2>().squaredNorm();
                ++grounded;
                gpsOfGrounded.push_back(node.priorPosition.head<2>());
                groundCentres.push_back(ground.head<2>());
            }
        }
        tilts.push_back(tiltDegrees(node.rotation));
        viewSum += view.normalized();
    }
    // Returns before the divisions by the camera count; only the node count and fromPhotos are
    // filled in then.
    if (a.cameras == 0) return a;
    const auto n = static_cast<double>(a.cameras);
    a.rmsHorizontal = std::sqrt(sumH / n);
    a.rmsVertical = std::sqrt(sumV / n);
    // The accuracies are horizontal RMS errors; the photos' finding is one per axis.
    const double accuracy =
        std::max(median(accuracies), fromPhotos ? std::sqrt(2.0) * fromPhotos->horizontalRms : 0.0);
    // A finding of 5 m per axis is 7.1 m horizontally, giving tolerances of 14.1 m for the block
    // and 28.3 m for one camera, unless the minimums are larger.
    a.tolerance = std::max(kMinGpsTolerance, 2.0 * accuracy);
    a.maxTolerance = std::max(kMinCameraTolerance, 4.0 * accuracy);
    // Judged by the prior rotations, so a block that the adjustment tilted wrongly still counts as
    // a nadir flight and has its tilt measured.
    a.nadirFlight = median(priorTilts) < 10.0;
    a.medianTiltDegrees = median(tilts);
    if (grounded > 0) a.rmsGroundCentre = std::sqrt(sumGround / static_cast<double>(grounded));
    if (a.nadirFlight) {
        for (const double tilt : tilts) {
            a.maxTiltDegrees = std::max(a.maxTiltDegrees, tilt);
            if (tilt > kMaxNadirTilt) ++a.tiltedCameras;
        }
        // Opposite tilts cancel in the summed axis: two cameras leaning 10 degrees opposite ways
        // give 0, two leaning the same way give 10. This shows a tilt of the whole block.
        if (viewSum.norm() > 0.0)
            a.blockTiltDegrees = std::acos(std::clamp(-viewSum.z() / viewSum.norm(), -1.0, 1.0)) * kDegrees;
        // Against a GPS of another shape than the photos, where the photos place the cameras.
        if (fromPhotos)
            for (auto& gps : gpsOfGrounded) gps = fromPhotos->shape * gps;
        // The shape is applied without the finding's offset because the fit takes the mean off
        // both sides.
        fitGroundShape(gpsOfGrounded, groundCentres, a);
    }
    return a;
}

namespace {

// What the photos found of a GPS worse than it claims, and how far that lets the map lie from it.
void describeGpsFromPhotos(std::ostringstream& out, const GpsAgreement& a)
{
    // Needs a.fromPhotos to be set; describe checks this before both calls.
    const GpsFromPhotos& found = *a.fromPhotos;
    const Eigen::JacobiSVD<Eigen::Matrix2d> svd(found.shape);
    out << std::fixed << std::setprecision(1) << "The GPS is worse than it claims: the photos alone place its positions "
        << found.horizontalRms << " m RMS off per axis beyond a common offset, rotation and scale (" << found.claimedRms
        << " m claimed), their block at scale " << std::setprecision(3) << svd.singularValues()(0) << " and "
        << svd.singularValues()(1) << std::setprecision(1)
        << " of the GPS track; the map keeps the photos' shape and the GPS only places, turns and scales it, so it lies "
        << a.rmsHorizontal << " m RMS and up to " << a.maxHorizontal << " m from the GPS positions of its photos";
}

} // namespace

std::string describe(const GpsAgreement& a)
{
    std::ostringstream out;
    // A GPS the photos found worse than it claims is the reason a map that agrees with it is told.
    const bool gpsIsTheReason = a.fromPhotos && a.agrees();
    if (gpsIsTheReason) {
        describeGpsFromPhotos(out, a);
        out << ". ";
    }
    out << std::fixed << std::setprecision(1) << "Camera positions " << (a.agrees() ? "agree" : "disagree")
        << " with GPS" << (gpsIsTheReason ? " as far as it errs" : "") << ": " << a.cameras << " of " << a.nodes << " cameras placed, horizontal RMS " << a.rmsHorizontal << " m (max "
        << a.maxHorizontal << " m, tolerance " << a.tolerance << " m, " << a.maxTolerance << " m for one camera), vertical RMS "
        << a.rmsVertical << " m";
    if (a.rmsGroundCentre > 0.0) out << ", image centres on the ground RMS " << a.rmsGroundCentre << " m";
    if (a.nadirFlight)
        out << ", " << a.tiltedCameras << " cameras tilted more than " << kMaxNadirTilt << " degrees from nadir (median "
            << a.medianTiltDegrees << ", max " << a.maxTiltDegrees << "), their mean axis " << a.blockTiltDegrees
            << " degrees from the vertical (at most " << kMaxBlockTilt << ")";
    if (a.largestScale > 0.0)
        out << std::setprecision(3) << ", image centres at scale " << a.largestScale << " and " << a.smallestScale
            << " of " << (a.fromPhotos ? "where the photos place the cameras" : "the GPS positions") << " (1 within "
            << a.scaleMargin << ")";
    if (a.fromPhotos && !gpsIsTheReason) {
        out << ". ";
        // The scales may have left the stream at three decimals; this call sets its own precision.
        describeGpsFromPhotos(out, a);
    }
    return out.str();
}

} // namespace corv::pipeline
