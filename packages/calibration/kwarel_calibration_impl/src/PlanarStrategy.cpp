/*
 * Calibrates cameras block by block from plane-based relations between image pairs. prepare
 * refuses unsuitable input; run then repeats calibrateSeq until the calibrated count reaches the
 * enabled count, the pairs run out or 100 attempts are spent. An attempt chooses a starting pair
 * and one common plane normal, chains further cameras on through their relations, triangulates the
 * tracks, bundles the block and joins it to the earlier ones. blockBits, distanceFromPlane,
 * medianNormal_ and initialPair_ describe only the current block. A rejected block loses its
 * calibrated flags, and its starting pair is recorded so that another is tried.
 */
#include "kwarel_calibration_impl/PlanarStrategy.h"

#include "kwarel_calibration_impl/GuidedMatching.h"
#include "kwarel_calibration_impl/CallbackStream.h"

#include <omp.h>

#include <Eigen/Geometry>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <mutex>
#include <sstream>

#include "kwarel_calibration_impl/TrackExtension.h"
#include "kwarel_calibration_impl/TrackFilters.h"
#include "kwarel_calibration_impl/TrackTriangulation.h"
#include "kwarel_calibration_ioutils/Timing.h"
#include "kwarel_calibration_processing/Georeference.h"
#include "kwarel_calibration_processing/PlanarSupport.h"
#include "kwarel_calibration_processing/RelationGraph.h"
#include "kwarel_calibration_processing/SceneOperations.h"
#include "kwarel_calibration_processing/TrackConditioning.h"
#include "kwarel_calibration_processing/TrackOperations.h"
#include "kwarel_calibration_types/Rotation.h"

namespace kwarel::calibration {

namespace {

constexpr double kDegrees = 180.0 / M_PI;

// The rotation turning direction u onto v, with its axis and angle.
Eigen::Matrix3d rotationOnto(const Eigen::Vector3d& u, const Eigen::Vector3d& v, Eigen::Vector3d& axis, double& angle) {
  rotationBetweenDirections(u, v, angle, axis);
  return Eigen::AngleAxisd(angle, axis).toRotationMatrix();
}

// The pose of camera image i from its world-to-camera matrix and centre.
void setPose(CameraImage& image, const Eigen::Matrix3d& worldToCamera, const Eigen::Vector3d& centre) {
  // The externals store the camera-to-world rotation, hence the transpose here and the matching
  // one in worldToCamera. The two must change together.
  CameraExternals& externals = image.camera->externals();
  externals.setRotation(Rotation(Eigen::Matrix3d(worldToCamera.transpose())), true);
  externals.setPosition(centre, true);
}

Eigen::Matrix3d worldToCamera(const CameraImage& image) {
  return image.camera->externals().rotation().matrix().transpose();
}

// delta = 1 + n . (Q^T t): b's distance from the plane over a's, for the relation a -> b.
double planeDistanceRatio(const TwoImageRelationRef& ref) {
  // The translation is rotated into a's frame first, because the plane normal is given there. With
  // normal (0, 0, -1) and a rotated translation of (0, 0, 0.2) the ratio is 0.8, so a distance of
  // 50 at a becomes 40 at b.
  return 1.0 + ref.planeNormal().dot(ref.rotationSecondToFirst().matrix() * ref.translation());
}

std::string angleText(double radians) { return logLine(radians * kDegrees, "°"); }

}  // namespace

// Returns the input vector with the smallest sum of absolute coordinate differences to all the
// others, so the result is one of the inputs and a few outliers hardly move it. For x values 0, 1
// and 10 the sums are 11, 10 and 19 and the 1 is taken, where the mean would be 3.67. A tie goes
// to the earlier vector, and an empty input gives zero. The cost grows with the square of the
// count.
Eigen::Vector3d l1Medoid(const std::vector<Eigen::Vector3d>& vectors) {
  if (vectors.empty()) return Eigen::Vector3d::Zero();
  const auto n = static_cast<int64_t>(vectors.size());
  std::vector<double> sums(vectors.size(), 0.0);
#pragma omp parallel for schedule(static)
  // Each iteration writes only its own slot of sums, so the loop needs no lock and its result does
  // not depend on the number of threads.
  for (int64_t i = 0; i < n; ++i) {
    double sum = 0.0;
    for (const Eigen::Vector3d& other : vectors) sum += (vectors[static_cast<std::size_t>(i)] - other).cwiseAbs().sum();
    sums[static_cast<std::size_t>(i)] = sum;
  }
  return vectors[static_cast<std::size_t>(std::min_element(sums.begin(), sums.end()) - sums.begin())];
}

// Stores the smaller index first, so (7, 3) and (3, 7) give the same entry and a lookup need not
// try both orders. Repeated pairs are not filtered out.
void addFailedPair(CalibrateProcessingHomography::FailedPairs& failedPairs, std::size_t a, std::size_t b) {
  failedPairs.emplace_back(static_cast<uint32_t>(std::min(a, b)), static_cast<uint32_t>(std::max(a, b)));
}

// common_ is given the addresses of the cameras, tracks, controls, sensor models and logger, so
// these must outlive this object, and the cameras and tracks are changed in place. relations_ is
// the strategy's own store, which the attempts edit by switching edges off and on.
CalibrateProcessingHomography::CalibrateProcessingHomography(
    const SensorModels& cameraModels, const GeoCorrectionMap& geoCorrections, const Settings& settings,
    Resources resources, CameraImageVector& cameras, PointTrackControlVector& controls, PointTrackStructVector& tracks,
    const FeatureSet& features, MatchSet& matches, const TwoImageRelationMatrix& relations,
    std::function<bool()> cancel, const LoggerCallbacks& logger)
    : common_(resources, &cameraModels, &geoCorrections, &controls, settings.optimizerType, &cameras, &tracks, std::move(cancel),
              &logger),
      settings_(settings), relations_(relations), features_(features), matches_(matches) {
  logger.log(20, "******* CalibrateProcessingAlternative ********");
}

bool CalibrateProcessingHomography::rigsStandard() const { return allRigsStandard(settings_.rigOptimization); }

// True when neither poses nor lens parameters may change. An empty internals map counts as all
// None, because all_of is true for an empty range. calibrateSeq then keeps the cameras where the
// relations and geotags put them.
bool CalibrateProcessingHomography::bundlesSkipped() const {
  return settings_.externalsOptimType == OptimExtType::None &&
         std::all_of(settings_.internalsOptimType.begin(), settings_.internalsOptimType.end(),
                     [](const auto& entry) { return entry.second == OptimIntType::None; });
}

// Must succeed before run, which works on the tracks made ready here. The refusals log an error
// and come before the track work, but the old cluster files are removed even if the input is
// refused afterwards.
bool CalibrateProcessingHomography::prepare() {
  const LoggerCallbacks& logger = log();
  const CameraImageVector& cameras = *common_.cameras;
  std::size_t removed = 0;
  for (const std::string& path : settings_.clusterFiles) {
    // With an error code the removal does not throw. A file that does not exist is not counted as
    // removed, so it also leads to the warning below.
    std::error_code error;
    removed += std::filesystem::remove(std::filesystem::u8path(path), error) ? 1 : 0;
  }
  if (removed < settings_.clusterFiles.size()) logger.log(30, "Not all cluster files could be removed.");
  // An empty image set counts as no geolocation (0 %) instead of 0 / 0, so it is refused with the
  // geolocation message rather than run with nothing to calibrate.
  const double share = cameras.size() == 0 ? 0.0
                                           : static_cast<double>(cameras.countGeolocated()) /
                                                 static_cast<double>(cameras.size());
  // The geotags give this strategy its scale, heading and positions. Of 100 images, 74 with
  // geolocation are refused and 75 are enough.
  if (share < 0.75) {
    char percent[64];
    std::snprintf(percent, sizeof percent, "%f", share * 100.0);
    logger.log(40, std::string("Only ") + percent + "% of the images have geolocation.");
    return false;
  }
  if (settings_.matchingAlgo != static_cast<int32_t>(MatchingAlgorithm::GeometricallyVerified)) {
    logger.log(40, "The alternative processing requires geometrically verified matching.");
    return false;
  }
  // The list may hold null slots for pairs without a relation, so its size says nothing; at least
  // one slot has to be filled.
  if (std::none_of(relations_.relations.begin(), relations_.relations.end(),
                   [](const auto& relation) { return relation != nullptr; })) {
    logger.log(40, "Could not start calibration: No relations.");
    return false;
  }
  common_.prepareTracks();
  common_.filterTracksByGrid(100);
  // A cancel during the preparation gives false too, so false alone does not mean that the input
  // was refused.
  return !cancelled();
}

// The value is cut to a whole percent, so 33.9 is reported as 33.
void CalibrateProcessingHomography::reportProgress(double value) const {
  if (log().progress) log().progress(static_cast<int>(value));
}

std::vector<uint64_t> CalibrateProcessingHomography::blockImages(const std::vector<bool>& bits) {
  std::vector<uint64_t> images;
  for (std::size_t i = 0; i < bits.size(); ++i)
    if (bits[i]) images.push_back(i);
  return images;
}

// Lists every sensor explicitly as None, for the bundles that must leave the lens parameters
// alone.
std::map<uint64_t, OptimIntType> CalibrateProcessingHomography::noInternals() const {
  std::map<uint64_t, OptimIntType> none;
  for (const auto& [id, model] : common_.cameras->internalsById()) none[id] = OptimIntType::None;
  return none;
}

// ---------------------------------------------------------------------------------------------
// Camera placement.

std::size_t CalibrateProcessingHomography::calibrateReferenceCamera(std::size_t a, std::size_t b) {
  CameraImageVector& cameras = *common_.cameras;
  const LoggerCallbacks& logger = log();
  const Eigen::Vector3d& medianNormal = medianNormal_;
  Eigen::Vector3d axis;
  double angle = 0.0;
  // First of two rotations from a's camera frame to the world: it turns the common plane normal to
  // point straight down. The heading is still open after it, and the geotags settle that next.
  const Eigen::Matrix3d k = rotationOnto(medianNormal, Eigen::Vector3d(0, 0, -1), axis, angle);
  logger.log(10, logLine("Transformation of normal to z-axis: det ", k.determinant(), " axis ", axis, " angle ",
                      angleText(angle), "\nTransformed normal vector: ", k * medianNormal));
  const TwoImageRelationRef ref = relations_.edge(a, b).relation;
  const Eigen::Vector3d v = k * ref.secondCentreInFirst();
  const Eigen::Vector3d g = cameras[b].geolocation - cameras[a].geolocation;
  // Turns the levelled baseline of the starting pair onto the baseline between the two geotags.
  // This is the shortest rotation between the two directions, so a height difference between them
  // tilts the frame as well as turning it.
  const Eigen::Matrix3d gps = rotationOnto(v, g, axis, angle);
  logger.log(20, logLine("Translation vector: ", v, "\nGPS vector: ", g));
  logger.log(10, logLine("GPS ref: ", cameras[a].geolocation, " GPS second: ", cameras[b].geolocation,
                      "\nTransformation to GPS system: det ", gps.determinant(), " axis ", axis, " angle ",
                      angleText(angle)));
  // Levelling comes first and the geotag rotation second, so w takes a's camera frame to the
  // world; setPose wants the opposite direction and gets the transpose.
  const Eigen::Matrix3d w = gps * k;
  // Sets the scale of the block: a geotag baseline of 20 against a relation baseline of 0.4 puts
  // the camera 50 from the plane. The distances of cameras added through relations can be derived
  // from this one.
  distanceFromPlane[a] = g.norm() / ref.secondCentreInFirst().norm();
  logger.log(20, logLine("Reference camera (", a, ") distance from plane: ", distanceFromPlane[a]));
  setPose(cameras[a], w.transpose(), cameras[a].geolocation);
  blockBits[a] = true;
  std::ostringstream camera;
  camera << *cameras[a].camera;
  logger.log(20, camera.str());
  // Counts the camera itself and the rig secondaries placed with it, so the caller can add the
  // result straight to its number of placed cameras.
  return 1 + calibrateRigSecondaries(a, cameras, rigsStandard(), blockBits, logger);
}

// Needs calibrateReferenceCamera to have run for a, because it reads a's pose and its distance
// from the plane. The relation supplies b's rotation and distance, while b's position is its own
// geotag.
std::size_t CalibrateProcessingHomography::calibrateSecondCamera(std::size_t a, std::size_t b) {
  CameraImageVector& cameras = *common_.cameras;
  const LoggerCallbacks& logger = log();
  const TwoImageRelationRef ref = relations_.edge(a, b).relation;
  setPose(cameras[b], ref.rotationFirstToSecond().matrix() * worldToCamera(cameras[a]), cameras[b].geolocation);
  blockBits[b] = true;
  std::ostringstream camera;
  camera << *cameras[b].camera;
  logger.log(10, logLine("Camera ", b, ":\n", camera.str()));
  distanceFromPlane[b] = planeDistanceRatio(ref) * distanceFromPlane[a];
  logger.log(10, logLine("Distance from plane: ", distanceFromPlane[b], "\nTransformation: rot [°] ",
                      ref.rotationSecondToFirst().anglesInDegrees().transpose(), " trans ", ref.translation()));
  return 1 + calibrateRigSecondaries(b, cameras, rigsStandard(), blockBits, logger);
}

// Looks through all pairs of a camera in the block and one outside it for the usable relation with
// the most matches. Returns {0, 0, 0} if there is none, so the caller must look at the match count
// before it uses the indices.
std::array<std::size_t, 3> CalibrateProcessingHomography::findNextCameraPair() {
  const CameraImageVector& cameras = *common_.cameras;
  const bool standard = rigsStandard();
  std::array<std::size_t, 3> best{0, 0, 0};
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    // With standard rigs the secondaries are placed together with their primary by
    // calibrateRigSecondaries, so they are neither a start nor a target here.
    if (!blockBits[i] || cameras[i].status != Enabled || (standard && cameras[i].isRigSecondary())) continue;
    for (std::size_t j = 0; j < cameras.size(); ++j) {
      // Cameras calibrated in an earlier block are passed over as well, so a block never places a
      // camera for the second time.
      if (blockBits[j] || cameras[j].status != Enabled || cameras[j].calibrated ||
          (standard && cameras[j].isRigSecondary()))
        continue;
      const TwoImageRelationRef ref = relations_.edge(i, j).relation;
      if (!ref.isUsable()) continue;
      const std::size_t m = ref.relation->matchCount;
      // The >= lets the pair found last win a tie. The search order therefore decides between
      // equal counts, and changing it can change the resulting block.
      if (m >= best[2]) best = {i, j, m};
    }
  }
  return best;
}

// Returns 0 when a camera was placed, 1 when the best edge was refused and 2 when no edge is left
// with more than 10 matches. added grows by the camera and by its rig secondaries, so one call can
// raise it by more than one.
int32_t CalibrateProcessingHomography::addNextCamera(std::size_t& added) {
  CameraImageVector& cameras = *common_.cameras;
  const LoggerCallbacks& logger = log();
  const auto [i, j, m] = findNextCameraPair();
  if (m <= 10) {
    logger.log(20, "Cannot add more cameras");
    return 2;
  }
  logger.log(20, logLine("Try ", cameras[i].fileName(), " (camera ", i, ") -> ", cameras[j].fileName(), " (camera ", j,
                      "), ", m, " matches"));
  if (placeCameraFromRelation(i, j)) {
    blockBits[j] = true;
    ++added;
    logger.log(20, logLine("Added camera ", j, ", ", added, " of ", cameras.size(), " cameras in set"));
    added += calibrateRigSecondaries(j, cameras, rigsStandard(), blockBits, logger);
    return 0;
  }
  // Switches the refused edge off so that the next search passes over it; otherwise the same pair
  // would come up again and the loop would make no headway. The next attempt enables all edges
  // again.
  relations_.edge(i, j).relation.setEnabled(false);
  logger.log(20, logLine("Ignore edge ", i, " - ", j));
  return 1;
}

// Takes a point on the plane z = 1 through the full lens model of the camera. The pixel starts at
// zero, so a bearing for which nothing is written gives (0, 0) and not an undefined value.
Eigen::Vector2d CalibrateProcessingHomography::normalisedToPixel(const CalibCamera& camera,
                                                                 const Eigen::Vector2d& point) {
  Eigen::Vector2d pixel = Eigen::Vector2d::Zero();
  camera.bearingToPixel(Eigen::Vector3d(point.x(), point.y(), 1.0).normalized(), pixel);
  return pixel;
}

// Maps the border pixels of b through the homography into a's normalised plane, takes their extent
// there and projects its two corners into a's pixels. The upper bounds are exclusive: corners
// (10.7, 20.2) and (110.3, 90.9) give {10, 20, 111, 91}.
std::array<int64_t, 4> CalibrateProcessingHomography::footprintRect(int32_t width, int32_t height,
                                                                   const Eigen::Matrix3d& homography,
                                                                   const CalibCamera& cameraB,
                                                                   const CalibCamera& cameraA) {
  // The extent starts inside out, with the largest value as minimum, so that the first mapped ray
  // sets all four bounds.
  double minX = std::numeric_limits<double>::max(), minY = minX;
  double maxX = -std::numeric_limits<double>::max(), maxY = maxX;
  const auto visit = [&](int32_t column, int32_t row) {
    Eigen::Vector3d ray;
    // A border pixel the lens model gives no ray for would put an unset vector into the extent.
    if (!cameraB.pixelToRay(Eigen::Vector2d(column, row), ray)) return;
    const Eigen::Vector3d mapped = homography * (ray / ray.z());
    const double x = mapped.x() / mapped.z(), y = mapped.y() / mapped.z();
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  };
  for (const int32_t row : {0, height - 1})
    for (int32_t column = 0; column < width; ++column) visit(column, row);
  for (const int32_t column : {0, width - 1})
    for (int32_t row = 0; row < height; ++row) visit(column, row);
  const Eigen::Vector2d p = normalisedToPixel(cameraA, {minX, minY});
  const Eigen::Vector2d q = normalisedToPixel(cameraA, {maxX, maxY});
  const auto p0 = static_cast<int64_t>(p.x()), q0 = static_cast<int64_t>(p.y());
  const auto p1 = static_cast<int64_t>(q.x()), q1 = static_cast<int64_t>(q.y());
  // The corners were ordered in the normalised plane, and the lens projection need not keep that
  // order, so it is restored here in pixels.
  return {std::min(p0, p1 + 1), std::min(q0, q1 + 1), std::max(p0, p1 + 1), std::max(q0, q1 + 1)};
}

// Tests the relation against the geotags and the image footprint before it writes anything, so on
// false the pose of b and its distance are unchanged and b can still be tried through another
// edge.
bool CalibrateProcessingHomography::placeCameraFromRelation(std::size_t a, std::size_t b) {
  CameraImageVector& cameras = *common_.cameras;
  const LoggerCallbacks& logger = log();
  const TwoImageRelationRef ref = relations_.edge(a, b).relation;
  const Eigen::Matrix3d ra = worldToCamera(cameras[a]);
  const Eigen::Matrix3d rb = ref.rotationFirstToSecond().matrix() * ra;
  const Eigen::Vector3d w = ra.transpose() * ref.secondCentreInFirst();
  logger.log(10, logLine("Transformation in world coordinates:\ntrans ", w, "\nnormal vector ",
                         ra.transpose() * ref.planeNormal()));
  bool directionOk = true;
  Eigen::Vector3d g = Eigen::Vector3d::Zero();
  const bool bothTagged = cameras[a].hasGeolocation() && cameras[b].hasGeolocation();
  if (bothTagged) {
    g = cameras[b].geolocation - cameras[a].geolocation;
    // Drops the height difference, so the geotag baseline is horizontal both for the direction
    // test and for the length used further down.
    g.z() = 0.0;
    logger.log(10, logLine("GPS translation vector: ", g));
    // Two equal geotags leave a zero vector, which must not be normalised. The projection is then
    // 0 and the edge is refused.
    const Eigen::Vector3d gHat = g.squaredNorm() > 0 ? Eigen::Vector3d(g.normalized()) : g;
    const Eigen::Vector3d wHat = w.squaredNorm() > 0 ? Eigen::Vector3d(w.normalized()) : w;
    const double projection = gHat.dot(wHat);
    logger.log(20, logLine("Normalised GPS ", gHat, " trans ", wHat, " projection ", projection));
    // 0.75 is the cosine of about 41 degrees, the largest angle allowed between the two
    // directions. The refusal is only noted here, so that the footprint below is still logged. If
    // either image lacks a geotag this test does not take place.
    if (projection < 0.75) {
      logger.log(10, "Projection of GPS on translation vector < 0.75");
      directionOk = false;
    }
  }
  const AbstractCamera& internalsB = cameras[b].camera->internals();
  const int32_t width = internalsB.width(), height = internalsB.height();
  const auto rect = footprintRect(width, height, ref.homographySecondToFirst(), *cameras[b].camera, *cameras[a].camera);
  logger.log(10, logLine("rect in from coordinates: RECT{POINT(", rect[0], ", ", rect[1], "), POINT(", rect[2], ", ",
                      rect[3], ")}"));
  const int64_t dx = rect[2] - rect[0], dy = rect[3] - rect[1];
  // The footprint of b may be between a fifth and five times its own image size on each axis. For
  // a 5000 by 4000 image dx must lie in 1000 to 25000 and dy in 800 to 20000; anything else points
  // to a degenerate homography.
  if (dx > 5 * int64_t{width} || dy > 5 * int64_t{height} || dx < width / 5 || dy < height / 5 || !directionOk)
    return false;
  Eigen::Vector3d centre;
  if (cameras[b].hasGeolocation()) {
    centre = cameras[b].geolocation;
    // Without a geotag on a there is no geolocation difference: |g| would be 0, and so would b's
    // distance from the plane and the scale of every camera placed from b. The distance is then
    // carried from a as for an untagged b.
    distanceFromPlane[b] =
        bothTagged ? g.norm() / ref.secondCentreInFirst().norm() : planeDistanceRatio(ref) * distanceFromPlane[a];
  } else {
    distanceFromPlane[b] = planeDistanceRatio(ref) * distanceFromPlane[a];
    // Starts from a's estimated position and not from its geotag, so that several untagged cameras
    // can be chained one after another.
    centre = cameras[a].cameraPosition() + distanceFromPlane[b] * w;
  }
  setPose(cameras[b], rb, centre);
  std::ostringstream camera;
  camera << *cameras[b].camera;
  logger.log(10, logLine("Camera ", b, ":\n", camera.str(), "\nDistance from plane: ", distanceFromPlane[b]));
  return true;
}

// ---------------------------------------------------------------------------------------------
// Bundles and oblique cameras.

bool CalibrateProcessingHomography::bundle(const std::vector<uint64_t>& images,
                                           const std::map<uint64_t, OptimIntType>& internals, OptimExtType externals,
                                           int32_t leverArm, int32_t rotationBias, double dampingTolerance,
                                           double inlierPrior, int32_t rigMode, double gpsWeight,
                                           PointTrackVector& tracks, PointTrackStructVector* initialTracks) {
  // All bundles of this strategy go through here. Callers choose what may move, the weights and
  // the track set; the cameras and control points are always those of common_. The parameters 0.4
  // and 0.0 are the same for every call.
  ICalibrationBundle::AdjustmentControl control;
  control.internalsOptimization = internals;
  control.externalsOptimization = static_cast<int32_t>(externals);
  control.biasMode = leverArm;
  control.biasCentreMode = rotationBias;
  const ICalibrationBundle::AdjustmentParameters parameters =
      adjustmentParameters(dampingTolerance, inlierPrior, 0.4, 0.0);
  ICalibrationBundle::BundleImages selection{images, true};
  // Falls as the block grows and stays within 30 to 60: 10 images give 4000 / 11 = 363 and so 60,
  // 99 images give 40, and 200 images give 19 and so 30.
  const auto subdivision =
      static_cast<int32_t>(std::clamp<int64_t>(4000 / (static_cast<int64_t>(images.size()) + 1), 30, 60));
  // A copy for the lambda, which then does not depend on this object. An empty stop function
  // counts as not cancelled.
  const std::function<bool()> stop = common_.stop;
  return common_.runBundle(control, parameters, selection, rigMode, settings_.rigOptimization,
                           {gpsWeight, 0.0, 0.0}, subdivision,
                           {common_.cameras, &tracks, common_.controlPoints, initialTracks},
                           [stop](uint64_t) { return stop && stop(); });
}

// Judges the images of a block if bits has one entry per camera; with any other size, such as the
// empty list calibrateSeq passes, it judges all calibrated cameras. If no camera is counted the
// result is 0 / 0, a NaN, for which the callers' > tests are false.
double CalibrateProcessingHomography::obliqueFraction(const std::vector<bool>& bits) const {
  const CameraImageVector& cameras = *common_.cameras;
  const bool byBits = bits.size() == cameras.size();
  std::size_t counted = 0, oblique = 0;
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    if (byBits ? !bits[i] : !cameras[i].calibrated) continue;
    ++counted;
    if (isOverlyInclined(*cameras[i].camera)) {
      log().log(10, "Overly inclined camera " + cameras[i].fileName());
      ++oblique;
    }
  }
  return static_cast<double>(oblique) / static_cast<double>(counted);
}

// Takes overly inclined cameras out of the block by clearing both their bit and their calibrated
// flag; the two must stay in step, because the bundles choose images by the bits and other steps
// by the flag.
void CalibrateProcessingHomography::uncalibrateObliqueCameras(std::vector<bool>& bits) {
  CameraImageVector& cameras = *common_.cameras;
  const auto uncalibrate = [&](std::size_t k) {
    // A rig reference index read from the records may lie past the bits (a rig whose reference
    // image was dropped): such an image is in no block and stays as it is.
    if (k >= bits.size() || !bits[k]) return;
    bits[k] = false;
    cameras[k].calibrated = false;
    log().log(20, "Uncalibrate oblique camera " + cameras[k].fileName());
  };
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    if (!bits[i] || !cameras[i].calibrated || cameras[i].status != Enabled || !isOverlyInclined(*cameras[i].camera))
      continue;
    if (cameras[i].rigIndex == -1) {
      uncalibrate(i);
      continue;
    }
    const int64_t reference = cameras[i].rigReferenceImage;
    // A rig member without a reference image (-1) names no station to take out.
    if (reference < 0) continue;
    // One inclined member takes its whole rig station out, reference and secondaries, since their
    // poses depend on each other. The loop skips those members later because their bits are
    // already cleared.
    uncalibrate(static_cast<std::size_t>(reference));
    for (const std::size_t k : cameras.rigSecondaryIndices(reference)) uncalibrate(k);
  }
}

// Adjusts the freshly placed block in two stages with the lens parameters held and a GPS weight of
// 0. Only the orientations move first, then positions and orientations together, so that the rough
// chained rotations settle before the positions are freed. Expects the calibrated flags of the
// block to be set already.
CalibrateProcessingHomography::BundleStatus CalibrateProcessingHomography::initialBundleOfNewBlock(
    std::vector<bool>& blockBits, PointTrackVector& blockTracks) {
  CameraImageVector& cameras = *common_.cameras;
  const LoggerCallbacks& logger = log();
  if (!bundle(blockImages(blockBits), noInternals(), OptimExtType::Orientation, 0, 0, 1e-6, 7.0, 1, 0.0, blockTracks)) {
    // A failed first stage is only logged; the second stage still runs and the tests after it
    // decide about the block.
    logger.log(40, "Error in bundle adjustment");
  } else {
    removeTracksByWeight(blockTracks, logger, 0.5);
    removeTracksBySize(blockTracks, 1, logger);
    logTrackReprojectionStatistics(cameras, blockTracks, "After first: ", logger.info);
  }
  if (cancelled()) return BundleStatus::Stop;
  if (!bundle(blockImages(blockBits), noInternals(), OptimExtType::PositionAndOrientation, 0, 0, 1e-6, 7.0, 1, 0.0,
              blockTracks)) {
    logger.log(40, "Error in bundle adjustment");
    return cancelled() ? BundleStatus::Stop : BundleStatus::Success;
  }
  removeTracksByWeight(blockTracks, logger, 0.5);
  // Single projections are removed before the filter by size, because their removal shortens
  // tracks.
  removeProjectionsByError(cameras, blockTracks, logger);
  removeTracksBySize(blockTracks, 1, logger);
  removeTracksVarianceBaseline(cameras, blockTracks, logger, 1.0, nullptr);
  logTrackReprojectionStatistics(cameras, blockTracks, "After second: ", logger.info);
  const double x = obliqueFraction(blockBits);
  // Up to 5 % inclined cameras are tolerated here and taken out one by one further down; more
  // reject the block. Of 100 cameras, 5 are taken out and 6 mean rejection.
  if (x > 0.05) {
    logger.log(20, logLine("Rotation optimisation resulted in ", x * 100.0, "% oblique cameras"));
    return BundleStatus::RejectBlock;
  }
  if (blockTracks.size() < settings_.minimalRequiredMatchesCount) {
    logger.log(20, "Not enough tracks");
    return BundleStatus::RejectBlock;
  }
  if (x > 0) uncalibrateObliqueCameras(blockBits);
  return cancelled() ? BundleStatus::Stop : BundleStatus::Success;
}

void CalibrateProcessingHomography::logRigRelatives(const std::vector<CameraRig>& rigs,
                                                    const std::function<void(const std::string&)>& sink) {
  for (const CameraRig& rig : rigs) {
    sink("Rig " + rig.name + ":");
    for (const RigRelative& relative : rig.relatives) {
      const Eigen::Vector3d degrees = relative.rotation.anglesInDegrees();
      sink(logLine("Secondary ", relative.sensorId, " rot [deg] ", degrees.x(), " ", degrees.y(), " ", degrees.z()));
    }
  }
}

// Brings the rig secondaries into the block. Where their relatives are to be optimised,
// triangulateBlockTracks left their observations out, so the re-matching has to supply them before
// the relatives can be estimated. Where the relatives are known, the re-matching uses them as they
// are. Without rigs neither branch does any matching.
void CalibrateProcessingHomography::addTracksForRigsAndOptimiseRigRelatives(const std::vector<bool>& blockBits,
                                                                           PointTrackVector& blockTracks) {
  const LoggerCallbacks& logger = log();
  const auto debugSink = [&logger](const std::string& line) { logger.log(10, line); };
  // The same range of 2 to 5 decides in triangulateBlockTracks which secondaries are left out of
  // the block tracks. Both tests must agree, or a secondary would be left out and not brought
  // back.
  const bool optimised = std::any_of(settings_.rigOptimization.begin(), settings_.rigOptimization.end(), [](const auto& e) {
    const auto v = static_cast<int32_t>(e.second);
    return v >= 2 && v <= 5;
  });
  CameraImageVector& cameras = *common_.cameras;
  // The re-matching restricts a copy: restricting the strategy's own store would move its
  // relations to new slots while their per-edge normals and decompositions stay in the old
  // ones, so every later block would read another pair's edge.
  TwoImageRelationMatrix relations = relations_;
  const ReMatchProcessing::Resources resources{common_.resources.maxCPUs, common_.resources.useGpu};
  if (optimised) {
    ReMatchProcessing::rematchRig(resources, settings_.pairGeneratorSettings, settings_.matchProcessingGeomSettings,
                                  ReMatchProcessing::GeometryEstimate::Estimate,
                                  ReMatchProcessing::SkipRigRematch::Never, features_,
                                  static_cast<MatchingAlgorithm>(settings_.matchingAlgo), blockTracks, cameras,
                                  matches_, &relations, common_.stop, logger);
    logger.log(10, "Optimising rig cameras");
    logRigRelatives(cameras.rigs, debugSink);
    // Externals and internals are both held, so the placed cameras stay put while the rig
    // relatives are estimated from the new matches.
    bundle(blockImages(blockBits), noInternals(), OptimExtType::None, 0, 0, 1e-6, 0.05, 2, 0.0, blockTracks);
    removeTracksByWeight(blockTracks, logger, 0.5);
    blockTracks.removeRigTracks(*common_.cameras, logger);
    removeTracksBySize(blockTracks, 1, logger);
  } else if (!cameras.rigs.empty()) {
    ReMatchProcessing::rematchRig(resources, settings_.pairGeneratorSettings, settings_.matchProcessingGeomSettings,
                                  ReMatchProcessing::GeometryEstimate::Known,
                                  ReMatchProcessing::SkipRigRematch::WithoutNewPairs, features_,
                                  static_cast<MatchingAlgorithm>(settings_.matchingAlgo), blockTracks, cameras,
                                  matches_, &relations, common_.stop, logger);
  }
  logger.log(10, "Optimisation done");
  logRigRelatives(cameras.rigs, debugSink);
}

// Second round for the block, now with the lens parameters as set by the caller and a GPS weight
// of 1000. Positions and orientations are free whatever the externals setting says; only
// fullBundle follows that setting.
CalibrateProcessingHomography::BundleStatus CalibrateProcessingHomography::fullBundleOfNewBlock(
    const std::vector<bool>& blockBits, PointTrackVector& blockTracks) {
  CameraImageVector& cameras = *common_.cameras;
  const LoggerCallbacks& logger = log();
  bundle(blockImages(blockBits), settings_.internalsOptimType, OptimExtType::PositionAndOrientation, 0, 1, 1e-10, 0.05, 2,
         1000.0, blockTracks);
  // Stricter than the first round: the inclined cameras were taken out there, so a single one now
  // means that this bundle bent the block, and the block is rejected.
  if (obliqueFraction(blockBits) > 0) {
    logger.log(20, "Oblique cameras");
    return BundleStatus::RejectBlock;
  }
  if (blockTracks.size() < settings_.minimalRequiredMatchesCount) {
    logger.log(20, "Not enough tracks");
    return BundleStatus::RejectBlock;
  }
  // Kept from before the filters. If they leave fewer than 11 tracks, the unfiltered set is put
  // back, so a small block goes on with poorer tracks and is not lost.
  PointTrackVector kept = blockTracks;
  removeTracksByWeight(blockTracks, logger, 0.5);
  removeProjectionsByError(cameras, blockTracks, logger);
  if (!cameras.rigs.empty()) blockTracks.removeRigTracks(cameras, logger);
  removeTracksBySize(blockTracks, 1, logger);
  if (blockTracks.size() < 11) {
    logger.log(20, "Reject removing too many tracks");
    blockTracks = std::move(kept);
  } else {
    logTrackReprojectionStatistics(cameras, blockTracks, "After removing measurments weight", logger.info);
  }
  return BundleStatus::Success;
}

// Adjusts all calibrated cameras together, those of earlier blocks included, on the tracks
// collected so far. The new block's tracks must already be in calibratedTracks, or its cameras
// would enter without observations of their own.
void CalibrateProcessingHomography::fullBundle(PointTrackStructVector& restTracks) {
  CameraImageVector& cameras = *common_.cameras;
  const LoggerCallbacks& logger = log();
  std::vector<uint64_t> calibrated;
  for (const std::size_t i : cameras.calibratedIndices()) calibrated.push_back(i);
  // The rest tracks stay candidates for the next blocks: their rays follow the adjusted internals.
  bundle(calibrated, settings_.internalsOptimType, settings_.externalsOptimType, 0, 1, 1e-10, 0.05, 2, 1000.0,
         common_.calibratedTracks, &restTracks);
  removeTracksByWeight(common_.calibratedTracks, logger, 0.5);
  removeProjectionsByError(cameras, common_.calibratedTracks, logger);
  removeTracksVarianceBaseline(cameras, common_.calibratedTracks, logger, 1.0, nullptr);
  if (!cameras.rigs.empty()) common_.calibratedTracks.removeRigTracks(cameras, logger);
  removeTracksBySize(common_.calibratedTracks, 1, logger);
}

// ---------------------------------------------------------------------------------------------
// Block tracks.

void CalibrateProcessingHomography::triangulateBlockTracks(const std::vector<bool>& bits,
                                                           PointTrackVector& blockTracks,
                                                           PointTrackStructVector& restTracks) {
  const CameraImageVector& cameras = *common_.cameras;
  const PointTrackStructVector& initial = *common_.initialTracks;
  const LoggerCallbacks& logger = log();
  // Both outputs are cleared first, because run hands in the same restTracks for every attempt and
  // it may still hold tracks of an earlier one.
  blockTracks.clear();
  restTracks.clear();
  blockTracks.reserve(initial.size());
  logger.log(10, logLine("after reserve; initTracks size ", initial.size()));
  const uint64_t threads = std::max<uint64_t>(common_.resources.maxCPUs, 1);
  omp_set_num_threads(static_cast<int>(threads));
  // Gives each thread about 100 chunks, but none smaller than 32 tracks: 1,000,000 tracks on 8
  // threads make chunks of 1250. Tracks differ in cost, so small dynamic chunks even out the load.
  const auto chunk = static_cast<int>(std::max<uint64_t>(initial.size() / (threads * 100), 32));
  const auto n = static_cast<int64_t>(initial.size());
  std::mutex mutex;
  std::atomic<uint64_t> processed{0};
  const std::function<bool()> stop = common_.stop;
  // Secondaries of rigs whose relatives are optimised take part in neither part. A secondary
  // whose sensor the map lacks counts as not optimised and joins the block track.
  const auto optimisedRig = [&](const CameraImage& image) {
    const auto found = settings_.rigOptimization.find(image.sensorId());
    if (found == settings_.rigOptimization.end()) return false;
    const auto v = static_cast<int32_t>(found->second);
    return v >= 2 && v <= 5;
  };
#pragma omp parallel
  {
    const std::vector<bool> inBlock = bits;
    bool stopped = false;
#pragma omp for schedule(dynamic, chunk)
    for (int64_t i = 0; i < n; ++i) {
      // An OpenMP loop cannot be left with break, so a thread that has seen the cancel runs
      // through its remaining iterations without doing any work.
      if (stopped) continue;
      const PointTrackStruct& track = initial[static_cast<std::size_t>(i)];
      PointTrack block;
      PointTrackStruct rest;
      for (const PointTrackObservationBase& o : track.observations) {
        // An observation naming no image of the block's image list is left out of both parts:
        // reading its block bit and its image would be out of bounds.
        if (o.imageIndex < 0 || static_cast<std::size_t>(o.imageIndex) >= cameras.size()) continue;
        const auto d = static_cast<std::size_t>(o.imageIndex);
        // Splits one track in two. If it is seen in images 1, 2, 5 and 6 and the block holds 1 and
        // 2, these make the block track and 5 and 6 stay as a rest track for later blocks. Seen in
        // 1, 2 and 5 only, it leaves no rest track, since one observation is too few. The rest
        // part keeps the first observation of each image.
        if (!inBlock[d]) {
          if (!rest.hasObservationInImage(o.imageIndex)) rest.observations.push_back(o);
        } else if (!cameras[d].isRigSecondary() || !optimisedRig(cameras[d])) {
          block.addObservation(o);
        }
      }
      // A track joins the block only if it has two observations, passes both the linear and the
      // second computation and ends at a finite point. Failing that it is dropped without
      // affecting its rest part.
      if (block.observations.size() >= 2 && block.compute3DPointLinear(cameras, logger)) {
        updateTrackError(cameras, block);
        if (!block.position.allFinite() && logger.debug)
          logger.log(10, logLine("Non-finite p3 after 3DPointLin: ", block));
        if (computeTrackPoint(block, cameras, 0.01, logger)) {
          if (!block.position.allFinite()) {
            if (logger.debug) logger.log(10, logLine("Non-finite p3: ", block));
          } else {
            updateTrackError(cameras, block);
            // The id is the index in the initial tracks, which the sort after the loop needs to
            // restore their order.
            block.id = static_cast<int32_t>(i);
            std::lock_guard lock(mutex);
            blockTracks.push_back(block);
          }
        }
      }
      if (rest.observations.size() >= 2) {
        // The rest track is built from nothing, so it has to take the filter and weight of its
        // source explicitly.
        rest.filter = track.filter;
        rest.weight = track.weight;
        std::lock_guard lock(mutex);
        restTracks.push_back(std::move(rest));
      }
      // The counter is shared by all threads, so the cancel function is asked once per 1000 tracks
      // overall and not once per 1000 in each thread.
      if (++processed % 1000 == 0 && stop && stop()) stopped = true;
    }
  }
  logger.log(10, "Sorting tracks to ensure reproducibility");
  // The threads append in whatever order they finish, and the bundles that follow could give
  // slightly different results for another order.
  std::sort(blockTracks.begin(), blockTracks.end(), PointTrack::lessById);
  std::size_t projections = 0;
  for (const PointTrack& track : blockTracks) projections += track.observations.size();
  logger.log(20, logLine("Calibrated tracks ", blockTracks.size(), " projections ", projections, " rest tracks ",
                      restTracks.size()));
}

// ---------------------------------------------------------------------------------------------
// The run.

void CalibrateProcessingHomography::discardBlock(FailedPairs& failedPairs) {
  log().log(20, "Discarding block");
  CameraImageVector& cameras = *common_.cameras;
  // Only the flags need clearing: a block is discarded before its tracks are appended to
  // calibratedTracks. The starting pair goes on the failed list, or the next attempt would build
  // the same block again.
  for (std::size_t i = 0; i < blockBits.size(); ++i)
    if (blockBits[i]) cameras[i].calibrated = false;
  addFailedPair(failedPairs, initialPair_.first, initialPair_.second);
}

// Makes one attempt at a new block. Added means the block was joined to the calibrated ones, Retry
// that another starting pair should be tried, NoMoreMatches that no pair has enough matches, and
// Stop that the user cancelled. On Added, restTracks holds what later blocks can still use.
CalibrateProcessingHomography::BlockStatus CalibrateProcessingHomography::calibrateSeq(
    PointTrackStructVector& restTracks, FailedPairs& failedPairs, uint32_t attempt) {
  CameraImageVector& cameras = *common_.cameras;
  const LoggerCallbacks& logger = log();
  logger.log(20, std::string(31, '*'));
  logger.log(20, "*********calibrateSeq**********");
  logger.log(20, std::string(31, '*'));
  const std::size_t total = cameras.size(), calibratedBefore = cameras.countCalibrated();
  logger.log(20, logLine(total, " cameras, ", cameras.countEnabledPrimary(), " enabled primary, ",
                      cameras.countEnabledRigSecondaries(), " enabled secondary, ", calibratedBefore,
                      " already calibrated"));
  logger.log(15, "Preparing calibration");
  const double p0 = static_cast<double>(calibratedBefore) * 100.0 / static_cast<double>(total);
  // Brings back the edges that addNextCamera switched off in an earlier attempt; from another
  // starting pair they may well fit.
  relations_.enableAll();
  const bool standard = rigsStandard();
  const RelationGraphBuild build = selectInitialPairByRelations(failedPairs, cameras, standard, relations_, logger);
  const auto [a, b] = build.initialPair;
  initialPair_ = build.initialPair;
  if (cancelled()) return Stop;
  if (build.bestInlierCount < settings_.minimalRequiredMatchesCount) {
    logger.log(20, logLine("Not enough matches (", build.bestInlierCount, ")"));
    return NoMoreMatches;
  }
  logger.log(20, logLine("Reference camera: ", cameras[a].fileName(), " (", a, ") \ninit frame: -> ",
                      cameras[b].fileName(), " (", b, ") nrMatches: ", build.bestInlierCount));
  if (cancelled()) return Stop;
  const NormalPropagation links = populateLinks(build.graph, build.solutionTotal, a, cameras, relations_, logger);
  const std::size_t multi = links.multiSolutionLinks.size();
  logger.log(20, logLine(links.populated, " populated links for primary cameras, ", multi, " multi-solutions (",
                      static_cast<double>(multi) / static_cast<double>(links.populated) * 100.0, "%)"));
  // Taken before the ambiguous links are resolved, because it is the yardstick for them. As a
  // medoid it is one of the actual normals, so wrong candidates among them pull it less than they
  // would pull a mean.
  const Eigen::Vector3d median = l1Medoid(links.normals);
  if (logger.trace) {
    std::ostringstream normals;
    normals << "Normal vectors: ";
    writeLogList(normals, links.normals);
    logger.trace(normals.str());
  }
  logger.log(20, logLine("Median normal vector: ", median));
  // Where a relation allows several plane normals, the one nearest to the median is kept, on the
  // assumption that all images look at roughly the same plane.
  for (const MultiSolutionLink& link : links.multiSolutionLinks) {
    logger.log(10, logLine("Link ", cameras[link.source].fileName(), " (", link.source, ") -> ",
                        cameras[link.target].fileName(), " (", link.target, "): "));
    keepSolutionNearestNormal(link.normals, median, link, logger);
  }
  filterEdgesByNormal(build.graph, median, 0.5, cameras, relations_, logger);
  // The filter may have removed the starting pair itself. It is recorded as failed because the
  // same choice would otherwise be made again.
  if (!relations_.hasValidRelation(a, b)) {
    logger.log(20, "Filtered initial pair. Retrying.");
    addFailedPair(failedPairs, a, b);
    return Retry;
  }

  if (cancelled()) return Stop;
  logger.log(15, "Calibrate");
  // Clears what the previous attempt left. This and the median must be set before the reference
  // camera is placed, which reads the normal and fills both vectors.
  blockBits.assign(total, false);
  distanceFromPlane.assign(total, 0.0);
  const auto [primaries, remaining] = countRemainingCameras(cameras);
  medianNormal_ = median;
  std::size_t placed = calibrateReferenceCamera(a, b);
  placed += calibrateSecondCamera(a, b);
  std::size_t tries = 0, failures = 0;
  bool failed = false;
  while (placed < remaining) {
    if (cancelled()) break;
    const int32_t r = addNextCamera(placed);
    if (r == 2) break;
    ++tries;
    if (r == 1) ++failures;
    logger.log(10, logLine("Remaining primary cameras ", primaries, " tried ", tries, " failed ", failures));
    // Gives up early when more edges were tried than there are primary cameras and over half of
    // them failed: with 20 primaries, at the earliest after 21 tries with 11 failures. From
    // attempt 10 on the test is off and the block grows as far as it can.
    if (tries > primaries && failures > tries / 2 && attempt < 10) {
      logger.log(20, "Too many rejections.");
      failed = true;
      break;
    }
  }
  if (cancelled()) return Stop;
  const double oblique = obliqueFraction(blockBits);
  // Before any bundle up to 10 % inclined cameras are accepted, because the chained rotations are
  // still rough; the limits tighten after the bundles.
  if (oblique > 0.1) {
    logger.log(20, logLine("Too many oblique cameras (", oblique * 100.0, "%)"));
    failed = true;
  } else if (oblique > 0) {
    logger.log(20, logLine(oblique * 100.0, "% oblique cameras"));
  }
  const std::size_t independent = countIndependentCameras(cameras, settings_.rigOptimization, blockBits);
  // Calibrated images counted before the block may include disabled ones; the min keeps the
  // unsigned difference from wrapping round to a huge count that would make any share pass.
  const double share = static_cast<double>(placed) /
                       static_cast<double>(cameras.countEnabled() - std::min(cameras.countEnabled(), calibratedBefore));
  // The block must hold 5 independent cameras, or all enabled primaries if there are fewer, and a
  // fair share of the cameras still open. With 200 enabled and none calibrated, the first two
  // attempts refuse 20 placed cameras (0.1) and accept 21; later ones refuse 10 and accept 11.
  if (failed || independent < std::min<std::size_t>(5, cameras.countEnabledPrimary()) ||
      share <= (attempt < 2 ? 0.1 : 0.05)) {
    logger.log(20, "Initial pair was unsuccessful, re-trying.");
    addFailedPair(failedPairs, a, b);
    return Retry;
  }
  logger.log(20, logLine(placed, " of ", remaining, " remaining cameras in set"));
  // This block's share of the progress bar, which starts at p0. With 50 of 200 cameras done and
  // 100 placed now, p0 is 25 and z is 0.5, so the first bundle ends at 35 and the block at 75.
  const double z = static_cast<double>(placed) / static_cast<double>(total);
  // The flags are set only once the block has passed the tests above. From here on a rejection has
  // to clear them again.
  for (std::size_t i = 0; i < total; ++i)
    if (blockBits[i]) cameras[i].calibrated = true;

  logger.log(20, "Obtain valid tracks and triangulate");
  PointTrackVector blockTracks;
  triangulateBlockTracks(blockBits, blockTracks, restTracks);
  logger.log(15, "Filtering");
  filterTracksByError(blockTracks, logger);
  if (cancelled()) return Stop;
  reportProgress(p0 + 5 * z);
  cameras.gpsOutlierProbability = 0.0;
  cameras.setGpsCauchyLossScale(settings_.cauchyLossScaleForGPS);
  cameras.imuOutlierProbability = 0.0;
  cameras.setImuCauchyLossScale(2.5);
  logger.log(10, logLine("GPS outlier probability: ", cameras.gpsOutlierProbability, ", CL scale: ",
                      cameras.gpsCauchyLossScale().value_or(-1.0)));
  logger.log(10, logLine("IMU outlier probability: ", cameras.imuOutlierProbability, ", CL scale: ",
                      cameras.imuCauchyLossScale().value_or(-1.0)));

  // When nothing may be adjusted, the block keeps its placed poses and its filtered tracks are
  // appended unchanged.
  const bool skipped = bundlesSkipped();
  if (!skipped) {
    BundleStatus s = initialBundleOfNewBlock(blockBits, blockTracks);
    reportProgress(p0 + 20 * z);
    if (s == BundleStatus::RejectBlock) {
      discardBlock(failedPairs);
      return Retry;
    }
    if (s == BundleStatus::Stop) return Stop;
    // The block now stands on its tie points alone: where its geotags err beyond their claim, the
    // bundles with them that follow must not bend it to their shape.
    takeGeotagAccuracyFromBlock(cameras, blockBits, logger);
    addTracksForRigsAndOptimiseRigRelatives(blockBits, blockTracks);
    reportProgress(p0 + 40 * z);
    s = fullBundleOfNewBlock(blockBits, blockTracks);
    if (s == BundleStatus::RejectBlock) {
      discardBlock(failedPairs);
      return Retry;
    }
    if (s == BundleStatus::Stop) return Stop;
  }
  if (cancelled()) return Stop;
  reportProgress(p0 + 60 * z);
  // Has to come before fullBundle, which works on the common tracks and not on those of the block.
  common_.calibratedTracks.insert(common_.calibratedTracks.end(), blockTracks.begin(), blockTracks.end());
  if (!skipped) {
    fullBundle(restTracks);
    reportProgress(p0 + 80 * z);
    if (common_.calibratedTracks.size() < 10) {
      logger.log(30, "No tracks, try again");
      addFailedPair(failedPairs, a, b);
      for (std::size_t i = 0; i < total; ++i)
        if (blockBits[i]) cameras[i].calibrated = false;
      return Retry;
    }
    logTrackReprojectionStatistics(cameras, common_.calibratedTracks, "After removing measurments weight", logger.info);
    // The empty list makes the test cover all calibrated cameras and not just this block. The
    // finding is only logged; it rejects nothing.
    if (obliqueFraction({}) > 0) logger.log(20, "Global optimisation produced oblique cameras");
  }
  if (cancelled()) return Stop;
  reportProgress(p0 + 95 * z);
  filterCameraTracks(cameras, common_.calibratedTracks, 20, standard, logger);
  if (!cameras.rigs.empty()) common_.calibratedTracks.removeRigTracks(cameras, logger);
  removeTracksBySize(common_.calibratedTracks, 1, logger);
  if (cancelled()) return Stop;
  reportProgress(p0 + 100 * z);
  return Added;
}

// Returns false only after a cancel. True does not mean that every camera is calibrated, since the
// loop also ends when no matches are left or the attempts are used up.
bool CalibrateProcessingHomography::run() {
  CameraImageVector& cameras = *common_.cameras;
  const LoggerCallbacks& logger = log();
  const int64_t start = currentTicks();
  const std::size_t enabled = cameras.countEnabled();
  FailedPairs failedPairs;
  PointTrackStructVector restTracks;
  bool fitTried = false;
  for (uint32_t attempt = 0; attempt < 100; ++attempt) {
    if (cancelled()) break;
    const BlockStatus s = calibrateSeq(restTracks, failedPairs, attempt);
    if (s == Stop) break;
    bool finished = false;
    if (enabled == cameras.countCalibrated()) {
      finished = true;
    } else if (s == NoMoreMatches) {
      // Running out of pairs ends the loop unless the one fit of further relations succeeds.
      // fitTried limits it to one per run, so a second shortage is final.
      finished = true;
      if (!fitTried) {
        fitTried = true;
        HomographyFit fit(common_.initialTracks, &cameras, settings_.inliersThreshold,
                          settings_.minimalDistanceBetweenImages, settings_.minimalRequiredMatchesCount, &logger,
                          relations_);
        fit.setCancelCallback(common_.stop);
        // The fit's own progress stays off the bar, which follows the block attempts.
        if (fit.runStep("Calculating more image relations", common_.resources.maxCPUs, [](int) {})) {
          // The fit's relations with their plane-normal records replace the store.
          static_cast<TwoImageRelationMatrix&>(relations_) = fit.store();
          // The assignment through the cast covers only the matrix part, so the records per edge
          // are taken over separately; the two have to describe the same edges.
          relations_.edgeInfo = fit.store().edgeInfo;
          logger.log(15, "Saving image relations");
          if (const auto error = writeImageRelations(relations_, settings_.imageRelationPath))
            logger.log(40, error->what());
          finished = false;
        }
      }
    } else if (s == Added) {
      // After a block was added, the next one starts from the observations that the block did not
      // use. After Retry the initial tracks stay as they are, so the new attempt has the full set
      // again.
      common_.initialTracks->swap(restTracks);
    }
    // Indexed by the status value, so the texts must keep the order of the enum. Stop leaves the
    // loop before this point.
    static const char* const kStatus[] = {"Added cameras", "Could not add any camera", "No more matches", ""};
    logger.log(10, logLine("status ", kStatus[s], " trycount: ", attempt + 1, " remaining initial tracks: ",
                        common_.initialTracks->size()));
    if (finished) break;
  }
  if (cancelled()) return false;
  // Requires at least four enabled calibrated cameras before the block is marked as georeferenced.
  if (cameras.countCalibratedEnabled() > 3) cameras.georeferenceStatus = 1;
  // With rigs the block step hands matches_ to the rig re-matching, so the match file is written
  // again to agree with what the run ended with.
  if (!cameras.rigs.empty()) writeMatchSet(settings_.matchesPath, matches_);
  const int64_t end = currentTicks();
  logger.log(20, logLine("RESULT for time Calibrate processing ", formatDuration(start, end, true), " / ",
                      elapsedMinutes(start, end), " min."));
  return true;
}

}  // namespace kwarel::calibration
