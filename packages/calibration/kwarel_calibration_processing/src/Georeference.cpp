/*
 * Finds the similarity that carries a reconstructed block into world coordinates, and judges how
 * far its geotags can be believed. The first half fits transforms from control points, geotags, or
 * scale and orientation constraints, and hands them back without moving the block. The second half
 * compares geotags with camera centres. takeGeotagAccuracyFromBlock loosens geotags that prove
 * worse than claimed and sets geotagsJudgedWorse on the cameras; carryBlockOntoJudgedGeotags acts
 * only when that flag is set, then levels the block and moves cameras, tracks and tie points
 * together.
 */
#include "kwarel_calibration_processing/Georeference.h"

#include <cmath>
#include <map>
#include <sstream>

#include "kwarel_calibration_optimization/OptimiseRigidTransform3D.h"
#include "kwarel_calibration_optimization/OptimiseRigidTransformScaleOrient.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/SceneTransform.h"

#include <Eigen/Dense>
#include <Eigen/Geometry>

#include <algorithm>

namespace kwarel::calibration {

namespace {

template <class... Parts>
void info(const LoggerCallbacks& logger, const Parts&... parts) {
  std::ostringstream line;
  (line << ... << parts);
  logger.log(20, line.str());
}

// The last control point with the number.
const PointTrackControl* controlByNumber(const PointTrackControlVector& controls, uint64_t number) {
  // The loop runs to the end on purpose, so a later duplicate replaces an earlier one; null means
  // no control has the number.
  const PointTrackControl* found = nullptr;
  for (const PointTrackControl& c : controls.points)
    if (c.number == number) found = &c;
  return found;
}

// Composes a pure translation on the left so that `from` lands on `to`.
void anchor(RigidTransform& transform, const Eigen::Vector3d& from, const Eigen::Vector3d& to) {
  // Rotation and scale stay as they are. If `from` currently lands at x = 2 and `to` is at x = 5,
  // the translation grows by 3.
  transform.translation += to - transform.apply(from);
}

}  // namespace

// The result maps sources onto targets; the three vectors run parallel, one entry per point.
RigidTransform estimateGeoRigidTransform(const std::vector<Eigen::Vector3d>& targets,
                                         const std::vector<Eigen::Vector3d>& sources,
                                         const std::vector<Eigen::Vector3d>& tolerances, std::mt19937& generator) {
  OptimiseRigidTransform3D optimiser(targets, sources, tolerances, &generator);
  optimiser.trimFraction = 0.5;
  optimiser.ransacSampleSize = 3;
  optimiser.computeInitialTransform();
  optimiser.optimise();
  optimiser.logState(false);
  RigidTransform result = optimiser.resultTransform();
  constexpr double kEpsilon = 2.220446049250313e-16;
  // A scale of practically zero would collapse the block into a point, so it is replaced by 1 with
  // no rotation. Callers can therefore divide by a result that came out as zero.
  if (result.scale > -kEpsilon && result.scale < kEpsilon) {
    result.scale = 1.0;
    result.rotation.setIdentity();
  }
  return result;
}

// Needs at least three usable geotags; with fewer it returns false and leaves transform untouched.
bool CameraImageVector::calculateGeoRigidTransform(std::mt19937& generator, RigidTransform& transform,
                                                   const LoggerCallbacks& logger) const {
  const CameraImageVector& cameras = *this;
  std::vector<std::size_t> usable;
  for (std::size_t i = 0; i < cameras.size(); ++i)
    if (cameras[i].isUsableGeotag()) usable.push_back(i);
  info(logger, "Calculate GeoRigidTransform with ", usable.size(), " images");
  if (usable.size() < 3) return false;
  std::vector<Eigen::Vector3d> targets, sources, tolerances;
  for (const std::size_t i : usable) {
    targets.push_back(cameras[i].geolocation);
    sources.push_back(cameras[i].camera->externals().position());
    tolerances.push_back(cameras[i].geolocationAccuracy);
  }
  info(logger, "Estimate rigid transform with ", sources.size(), " from ", usable.size(), " images");
  transform = estimateGeoRigidTransform(targets, sources, tolerances, generator);
  // The lever arm is in world units while the camera positions are in block units, so a first fit
  // is needed to learn the scale. With scale 2, an arm of 0.1 becomes 0.05 in the block. The
  // sources are then shifted by it and fitted again.
  if (cameras.bias.hasLeverArm()) {
    const Eigen::Vector3d offset = cameras.bias.leverArm / transform.scale;
    for (std::size_t k = 0; k < usable.size(); ++k)
      // The pose's rotation maps camera axes to the world (the transpose of world-to-camera).
      sources[k] += cameras[usable[k]].camera->externals().rotation().matrix() * offset;
    info(logger, "Re-estimate rigid transform for leverarm");
    transform = estimateGeoRigidTransform(targets, sources, tolerances, generator);
  }
  return true;
}

// Gets rotation and scale from known distances and directions between pairs of control points. It
// returns false, with both outputs untouched, when no constraint has both its points among the
// controls.
bool computeScaleOrientationTransform(const PointTrackControlVector& controls, const ScaleConstraintVector& scales,
                                      const OrientationConstraintVector& orientations, RigidTransform& transform,
                                      std::vector<double>& orientationWeights, const LoggerCallbacks& logger) {
  std::vector<double> targetDistances, currentDistances;
  for (const types::ScaleConstraint& s : scales) {
    const PointTrackControl* a = controlByNumber(controls, s.firstPoint);
    const PointTrackControl* b = controlByNumber(controls, s.secondPoint);
    if (!a || !b) continue;
    currentDistances.push_back((b->position - a->position).norm());
    targetDistances.push_back(s.distance);
  }
  std::vector<Eigen::Vector3d> targetDirections, currentDirections;
  // Remembers which constraint each direction came from, because skipped constraints shift the
  // numbering. If the middle one of three is skipped, positions is {0, 2}, and the second weight
  // goes back to constraint 2.
  std::vector<std::size_t> positions;
  for (std::size_t k = 0; k < orientations.size(); ++k) {
    const types::OrientationConstraint& o = orientations[k];
    const PointTrackControl* a = controlByNumber(controls, o.firstPoint);
    const PointTrackControl* b = controlByNumber(controls, o.secondPoint);
    if (!a || !b) continue;
    Eigen::Vector3d direction = b->position - a->position;
    // Coinciding points keep a zero direction, as dividing by their distance would give NaN.
    if (direction.norm() > 0) direction /= direction.norm();
    currentDirections.push_back(direction);
    targetDirections.push_back(o.axisVector());
    positions.push_back(k);
  }
  if (targetDistances.empty() && targetDirections.empty()) {
    info(logger, "Not enough scale/ori present to transform");
    return false;
  }
  OptimiseRigidTransformScaleOrient optimiser(targetDistances, currentDistances, targetDirections, currentDirections);
  optimiser.estimateInitialTransform();
  optimiser.logState(true);
  optimiser.optimize();
  optimiser.logState(true);
  transform = optimiser.transform;
  // Each orientation constraint gets an entry; the ones left out of the fit keep weight 0.
  orientationWeights.assign(orientations.size(), 0.0);
  for (std::size_t k = 0; k < positions.size() && k < optimiser.directionWeights.size(); ++k)
    orientationWeights[positions[k]] = optimiser.directionWeights[k];
  info(logger, "apply scale/ori present to transform");
  return true;
}

// Tries the sources in a fixed order: three or more control points, then three geotags, then two
// control points, then scale and orientation constraints or a lone control point. With three
// geotags it returns false and leaves transform alone. orientationWeights is filled only when the
// constraints are used and is empty otherwise.
bool computeGeoreferenceTransform(const CameraImageVector& cameras, const PointTrackControlVector& controls,
                                  const ScaleConstraintVector& scales, const OrientationConstraintVector& orientations,
                                  std::mt19937& generator, RigidTransform& transform,
                                  std::vector<double>& orientationWeights, const LoggerCallbacks& logger) {
  orientationWeights.clear();
  std::vector<Eigen::Vector3d> sources, targets;
  const PointTrackControl* single = nullptr;
  for (const PointTrackControl& c : controls.points) {
    if (!c.active || c.type != GCP3D) continue;
    int visible = 0;
    for (const PointTrackObservation& o : c.observations) {
      // Two views are enough to accept a point, so counting stops there; this is why the message
      // says "at least" for 2.
      if (visible >= 2) break;
      if (o.imageIndex >= 0 && static_cast<std::size_t>(o.imageIndex) < cameras.size() &&
          cameras[o.imageIndex].isCalibratedAndEnabled())
        ++visible;
    }
    info(logger, "CP <", c.label, "> ", c.observations.size(), " total clicks ", visible >= 2 ? "at least " : "",
         visible, " visible clicks ", " reproj err ", c.error);
    if (visible < 2) continue;
    sources.push_back(c.position);
    targets.push_back(c.referencePosition);
    // Points into controls and is used only when n is 1, where the last accepted point is also the
    // only one.
    single = &c;
    std::ostringstream column;
    column << c.position;
    info(logger, "p3 ", column.str(), " -> xyz ", c.referencePosition.x(), " ", c.referencePosition.y(), " ",
         c.referencePosition.z());
  }
  const std::size_t n = sources.size();
  const auto fit = [&] {
    // Unit tolerances make all control points count alike on each axis.
    OptimiseRigidTransform3D optimiser(targets, sources,
                                       std::vector<Eigen::Vector3d>(n, Eigen::Vector3d::Ones()), &generator);
    optimiser.trimFraction = 0.25;
    optimiser.ransacSampleSize = 3;
    optimiser.computeInitialTransform();
    optimiser.logState(true);
    info(logger, "Georeferenced with ", n, " point(s)");
    // One or two points cannot fix a rotation in space, so with fewer than three the initial
    // transform is kept as the result.
    if (n >= 3) {
      optimiser.optimise();
      optimiser.logState(true);
      info(logger, "Georeferenced with non-linear optimization");
    }
    transform = optimiser.resultTransform();
    std::ostringstream printed;
    printed << transform;
    info(logger, "Rigid transform: ", printed.str());
    return true;
  };
  if (n >= 3) {
    info(logger, "Georeferenced with GCPs");
    return fit();
  }
  int geotags = 0;
  // Counting stops at three, so geotags holds 0 to 3 and the test for equality below is enough.
  for (std::size_t i = 0; i < cameras.size() && geotags < 3; ++i)
    if (cameras[i].isUsableGeotag()) ++geotags;
  if (geotags == 3) {
    info(logger, "Georeferenced with geotags");
    info(logger, "Not enough GCPs present to transform (", n, ").");
    return false;
  }
  // Two control points take precedence over scale and orientation constraints.
  if (n == 2) return fit();
  const int kinds = controls.usableConstraintKinds(scales, orientations);
  if (kinds == 0) {
    // Without constraints a single control point still goes through the fit; below this line n is
    // 0, which is why the message prints a literal 0.
    if (n == 1) return fit();
    info(logger, "Not enough GCPs present to transform (", 0, ").");
    return false;
  }
  if ((geotags == 1 || n == 1) && kinds == 2) info(logger, "georeferenced with scale/orient");
  info(logger, "Not enough GCPs present to transform (", n, ").");
  if (!computeScaleOrientationTransform(controls, scales, orientations, transform, orientationWeights, logger))
    return false;
  // The constraints speak only of distances and directions, so the position has to come from
  // elsewhere: from the single control point if there is one, else from a geotag.
  if (n == 1) {
    anchor(transform, single->position, single->referencePosition);
    info(logger, "Georeferenced with scale/orient");
    return true;
  }
  // The first usable geotag alone sets the position and a second one is ignored. With none, the
  // transform stays as the constraints gave it.
  if (geotags > 0) {
    for (std::size_t i = 0; i < cameras.size(); ++i)
      if (cameras[i].isUsableGeotag()) {
        anchor(transform, cameras[i].camera->externals().position(), cameras[i].geolocation);
        break;
      }
    info(logger, "Georeferenced with scale/orient");
  }
  return true;
}

namespace {

// Takes a copy because nth_element reorders its input. For an even count this is the upper of the
// two middle values: {1, 2, 3, 4} gives 3. An empty input gives 0.
double medianOf(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Root mean square of the x and y values, so one number stands for both axes: 3 and 4 give
// sqrt(12.5), about 3.54.
double horizontalOf(const Eigen::Vector3d& perAxis) { return std::sqrt(0.5 * perAxis.head<2>().squaredNorm()); }

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

}  // namespace

// Entry k of all three vectors must belong to the same image. Returns nothing when the sizes
// differ, when there are too few geotags, or when they lie too nearly on one line.
std::optional<GeotagsAgainstPhotos> compareGeotagsWithCentres(const std::vector<Eigen::Vector3d>& geotags,
                                                              const std::vector<Eigen::Vector3d>& centres,
                                                              const std::vector<Eigen::Vector3d>& accuracies) {
  if (centres.size() != geotags.size() || accuracies.size() != geotags.size()) return std::nullopt;
  std::vector<double> claimed[3];
  for (const Eigen::Vector3d& accuracy : accuracies)
    for (int k = 0; k < 3; ++k) claimed[k].push_back(accuracy[k]);
  const auto n = static_cast<Eigen::Index>(geotags.size());
  if (geotags.size() < kMinGeotagsToJudge) return std::nullopt;
  // Horizontally a similarity of the plane (a turn about the vertical, a scale, a shift), the
  // heights at the same scale with their own shift: a free tilt would let a flat block lean to
  // mimic geotags stretched one way.
  Eigen::Matrix2Xd from(2, n), to(2, n);
  for (Eigen::Index k = 0; k < n; ++k) {
    from.col(k) = centres[static_cast<std::size_t>(k)].head<2>();
    to.col(k) = geotags[static_cast<std::size_t>(k)].head<2>();
  }
  const Eigen::Vector2d geotagMean = to.rowwise().mean();
  Eigen::Matrix2d spread = Eigen::Matrix2d::Zero();
  for (Eigen::Index k = 0; k < n; ++k) spread += (to.col(k) - geotagMean) * (to.col(k) - geotagMean).transpose();
  const Eigen::SelfAdjointEigenSolver<Eigen::Matrix2d> axes(spread);
  // The smaller eigenvalue is the geotags' spread across their main direction. For geotags along a
  // single line it is near zero, and the inverse of spread taken further down would be
  // meaningless. With a larger eigenvalue of 10000 the smaller must exceed 0.01; the floor of 1
  // also catches geotags that all coincide.
  if (!(axes.eigenvalues().minCoeff() > 1e-6 * std::max(1.0, axes.eigenvalues().maxCoeff()))) return std::nullopt;
  const Eigen::Matrix3d similarity = Eigen::umeyama(from, to, true);
  if (!similarity.allFinite()) return std::nullopt;
  const Eigen::Matrix2d turn = similarity.topLeftCorner<2, 2>();
  // The matrix is a rotation times the scale, so in the plane its determinant is the scale
  // squared: 4 means scale 2.
  const double scale = std::sqrt(std::abs(turn.determinant()));
  const Eigen::Matrix2Xd carried = (turn * from).colwise() + similarity.topRightCorner<2, 1>();
  // The mean difference between geotag heights and scaled centre heights is the least-squares
  // shift once the scale is fixed.
  double shift = 0.0;
  for (Eigen::Index k = 0; k < n; ++k)
    shift += (geotags[static_cast<std::size_t>(k)].z() - scale * centres[static_cast<std::size_t>(k)].z()) /
             static_cast<double>(n);
  Eigen::Vector3d squares = Eigen::Vector3d::Zero();
  Eigen::Matrix2d cross = Eigen::Matrix2d::Zero();
  const Eigen::Vector2d blockMean = carried.rowwise().mean();
  for (Eigen::Index k = 0; k < n; ++k) {
    const Eigen::Vector3d& geotag = geotags[static_cast<std::size_t>(k)];
    squares.head<2>() += (carried.col(k) - geotag.head<2>()).cwiseAbs2();
    squares.z() += std::pow(scale * centres[static_cast<std::size_t>(k)].z() + shift - geotag.z(), 2);
    cross += (carried.col(k) - blockMean) * (to.col(k) - geotagMean).transpose();
  }
  GeotagsAgainstPhotos found;
  found.images = geotags.size();
  // Four parameters fitted to the horizontal coordinates, one to the heights.
  const double count = static_cast<double>(n);
  // 2n coordinates less 4 parameters leave 2n - 4 degrees of freedom, shared by two axes. For 10
  // images each axis' sum of squares is divided by 8 instead of 10, and the heights' sum below by
  // 9.
  found.accuracy.head<2>() = (squares.head<2>() * (2.0 / (2.0 * count - 4.0))).cwiseSqrt();
  found.accuracy.z() = std::sqrt(squares.z() / (count - 1.0));
  for (int k = 0; k < 3; ++k) found.claimed[k] = medianOf(claimed[k]);
  // The linear map that best takes the geotags' offsets from their mean to those of the carried
  // block. It is the identity when both have the same shape; a stretch of one against the other
  // shows in its singular values.
  found.shape = cross * spread.inverse();
  found.scale = scale;
  // Dividing out the scale leaves the pure rotation; a zero scale leaves the field at its initial
  // value.
  if (scale > 0.0) found.turn = turn / scale;
  found.offset = similarity.topRightCorner<2, 1>();
  found.heightShift = shift;
  return found;
}

// An entry is set only for a geotag whose height is an outlier; an absent entry means the height
// should stay.
std::vector<std::optional<double>> heightsThePhotosGive(const std::vector<Eigen::Vector3d>& geotags,
                                                        const std::vector<Eigen::Vector3d>& centres,
                                                        const GeotagsAgainstPhotos& found) {
  std::vector<std::optional<double>> heights(geotags.size());
  if (centres.size() != geotags.size() || geotags.size() < kMinGeotagsToJudge) return heights;
  std::vector<double> residuals;
  for (std::size_t i = 0; i < geotags.size(); ++i)
    residuals.push_back(found.scale * centres[i].z() + found.heightShift - geotags[i].z());
  // The fitted shift is a mean, so a few bad heights drag it along; the median of the residuals
  // takes that error out again.
  const double centre = medianOf(residuals);
  std::vector<double> spread;
  for (const double residual : residuals) spread.push_back(std::abs(residual - centre));
  // The factor 1.4826 turns a median absolute deviation into a standard deviation for normally
  // distributed errors, so this is three sigmas. The floor keeps tiny deviations from counting as
  // outliers when nearly all heights agree.
  const double limit = std::max(kMinHeightOutlier, 3.0 * 1.4826 * medianOf(spread));
  // The new height is the photos' one, corrected by the median. With residuals -5, -5, -5 and 15
  // the median is -5; a geotag at 100 with residual 15 lies 20 off and, if that exceeds the limit,
  // becomes 100 + 15 + 5 = 120.
  for (std::size_t i = 0; i < geotags.size(); ++i)
    if (std::abs(residuals[i] - centre) > limit) heights[i] = geotags[i].z() + residuals[i] - centre;
  return heights;
}

// An empty inBlock stands for all images; images past the end of a shorter one count as outside
// the block.
std::optional<GeotagsAgainstPhotos> compareGeotagsWithBlock(const CameraImageVector& cameras,
                                                            const std::vector<bool>& inBlock) {
  std::vector<Eigen::Vector3d> geotags, centres, accuracies;
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    const CameraImage& image = cameras[i];
    if ((!inBlock.empty() && (i >= inBlock.size() || !inBlock[i])) || image.isRigSecondary() ||
        !image.isUsableGeotag())
      continue;
    geotags.push_back(image.geolocation);
    centres.push_back(image.camera->externals().position());
    accuracies.push_back(image.geolocationAccuracy);
  }
  return compareGeotagsWithCentres(geotags, centres, accuracies);
}

// Returns true only if it changed the geotags. The comparison has to come first, since it reads
// the claimed accuracies that are overwritten afterwards.
bool takeGeotagAccuracyFromBlock(CameraImageVector& cameras, const std::vector<bool>& inBlock,
                                 const LoggerCallbacks& logger) {
  const std::optional<GeotagsAgainstPhotos> found = compareGeotagsWithBlock(cameras, inBlock);
  if (!found) return false;
  const double horizontal = horizontalOf(found->accuracy), claimed = horizontalOf(found->claimed);
  const Eigen::JacobiSVD<Eigen::Matrix2d> svd(found->shape);
  std::ostringstream line;
  line << "Geotags against the block of " << found->images << " images adjusted on its tie points: RMS "
       << horizontal << " m horizontally per axis and " << found->accuracy.z() << " m vertically beyond a similarity ("
       << claimed << " and " << found->claimed.z() << " m claimed), their shape against the photos' "
       << svd.singularValues()(0) << " by " << svd.singularValues()(1);
  // Only the horizontal error decides; heights that are worse than claimed do not trigger the
  // change on their own.
  if (!(horizontal > kGeotagsWorseThanClaimed * claimed)) {
    logger.log(20, line.str());
    return false;
  }
  // Weighed this loosely the geotags no longer hold the block's scale (a caliterra run grew 36 %):
  // the block is carried onto them by a similarity once it is adjusted.
  const Eigen::Vector3d accuracy =
      kJudgedGeotagsLoosening * Eigen::Vector3d(horizontal, horizontal, found->accuracy.z());
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    CameraImage& image = cameras[i];
    if ((!inBlock.empty() && (i >= inBlock.size() || !inBlock[i])) || !image.hasGeolocation()) continue;
    // The larger value wins on each axis, so a geotag that already claims less accuracy than the
    // block shows is not tightened. This covers rig secondaries too, although they took no part in
    // the comparison.
    image.geolocationAccuracy = image.geolocationAccuracy.cwiseMax(accuracy);
  }
  // The heights the photos place far off their geotags take what the photos give them.
  std::vector<std::size_t> judged;
  std::vector<Eigen::Vector3d> geotags, centres;
  // The same images are picked as in compareGeotagsWithBlock, because the fitted scale and shift
  // describe that set. judged leads from an entry k back to its camera.
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    const CameraImage& image = cameras[i];
    if ((!inBlock.empty() && (i >= inBlock.size() || !inBlock[i])) || image.isRigSecondary() ||
        !image.isUsableGeotag())
      continue;
    judged.push_back(i);
    geotags.push_back(image.geolocation);
    centres.push_back(image.camera->externals().position());
  }
  const std::vector<std::optional<double>> heights = heightsThePhotosGive(geotags, centres, *found);
  std::size_t moved = 0;
  for (std::size_t k = 0; k < judged.size(); ++k)
    if (heights[k]) {
      cameras[judged[k]].geolocation.z() = *heights[k];
      ++moved;
    }
  if (moved > 0) line << "; " << moved << " geotag heights lie beyond the heights' spread and take the photos' ones";
  // carryBlockOntoJudgedGeotags does nothing unless this is set.
  cameras.geotagsJudgedWorse = true;
  line << "; the geotags are worse than they claim and take the accuracy the photos show";
  logger.log(30, line.str());
  return true;
}

// Fits a plane to the well-observed track points and returns its unit normal, pointing up. Returns
// nothing if too few points are there, or are left after outliers are dropped.
std::optional<Eigen::Vector3d> groundNormalOfTracks(const PointTrackVector& tracks) {
  std::vector<const Eigen::Vector3d*> points;
  for (const PointTrack& track : tracks)
    if (track.observations.size() >= kGroundPointViews && track.position.allFinite()) points.push_back(&track.position);
  if (points.size() < kMinGroundPoints) return std::nullopt;
  Eigen::Vector3d centre = Eigen::Vector3d::Zero();
  for (const Eigen::Vector3d* point : points) centre += *point;
  // The centre stays the same in all passes. Working with offsets from it keeps the normal
  // equations well conditioned when the coordinates are large.
  centre /= static_cast<double>(points.size());
  // Heights z = c + a x + b y about the centre; the points farther off than three robust sigmas
  // (trees, roofs, wrong matches) are left out of the next fit.
  std::vector<bool> kept(points.size(), true);
  Eigen::Vector3d plane = Eigen::Vector3d::Zero();
  for (int pass = 0; pass < 5; ++pass) {
    Eigen::Matrix3d normal = Eigen::Matrix3d::Zero();
    Eigen::Vector3d right = Eigen::Vector3d::Zero();
    std::size_t count = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
      if (!kept[k]) continue;
      const Eigen::Vector3d d = *points[k] - centre;
      const Eigen::Vector3d row(1.0, d.x(), d.y());
      normal += row * row.transpose();
      right += row * d.z();
      ++count;
    }
    if (count < kMinGroundPoints) return std::nullopt;
    const Eigen::LDLT<Eigen::Matrix3d> solver(normal);
    if (solver.info() != Eigen::Success) return std::nullopt;
    plane = solver.solve(right);
    if (!plane.allFinite()) return std::nullopt;
    std::vector<double> residuals(points.size());
    std::vector<double> keptResiduals;
    for (std::size_t k = 0; k < points.size(); ++k) {
      const Eigen::Vector3d d = *points[k] - centre;
      residuals[k] = std::abs(d.z() - plane(0) - plane(1) * d.x() - plane(2) * d.y());
      if (kept[k]) keptResiduals.push_back(residuals[k]);
    }
    // The spread comes from the kept points only, but all points are tested against it, so one
    // that was dropped can return once the plane has improved.
    const double limit = 3.0 * 1.4826 * medianOf(keptResiduals);
    // A zero limit means at least half of the kept points lie exactly on the plane; the fit
    // stands, and a further pass would drop every point with any residual.
    if (!(limit > 0.0)) break;
    for (std::size_t k = 0; k < points.size(); ++k) kept[k] = residuals[k] <= limit;
  }
  // The plane z = c + a x + b y has the normal (-a, -b, 1), whose z is positive whatever the
  // slope. A slope of 0.1 along x gives about (-0.0995, 0, 0.995).
  return Eigen::Vector3d(-plane(1), -plane(2), 1.0).normalized();
}

// Turns the block so that its estimated up direction becomes vertical and returns the angle in
// degrees. When it returns nothing, cameras, tracks and tie points are unchanged.
std::optional<double> levelBlockByItsPhotos(CameraImageVector& cameras, PointTrackVector& tracks,
                                            IntersectionTrackVector& tiePoints) {
  Eigen::Vector3d view = Eigen::Vector3d::Zero(), centre = Eigen::Vector3d::Zero();
  std::size_t count = 0;
  for (const CameraImage& image : cameras.images) {
    if (!image.isCalibratedAndEnabled() || !image.camera) continue;
    // Adds up the viewing axes in world coordinates. For a block that looks down their sum points
    // down, so its negative serves as an estimate of up.
    view += image.camera->externals().rotation().matrix() * Eigen::Vector3d::UnitZ();
    centre += image.camera->externals().position();
    ++count;
  }
  // Viewing axes that cancel out have no mean direction to normalise.
  if (count == 0 || !(view.norm() > 0.0)) return std::nullopt;
  const Eigen::Vector3d axisUp = -view.normalized();
  const std::optional<Eigen::Vector3d> groundUp = groundNormalOfTracks(tracks);
  // The z of a unit vector is the cosine of its lean from the vertical, so a z below this limit
  // means too great a lean.
  const double limit = std::cos(kLevelledBlockMaxLean * kRadiansPerDegree);
  // Only a block that looks down, onto ground that lies about level, is levelled.
  if (!groundUp || axisUp.z() < limit || groundUp->z() < limit) return std::nullopt;
  // Each witness weighed by how far it may stray from the vertical.
  const Eigen::Vector3d up =
      (*groundUp / (kGroundLevelSpread * kGroundLevelSpread) + axisUp / (kMeanAxisSpread * kMeanAxisSpread))
          .normalized();
  centre /= static_cast<double>(count);
  // The shortest rotation from up to vertical turns about a horizontal axis, so levelling adds no
  // deliberate change of heading.
  const Eigen::Matrix3d turn = Eigen::Quaterniond::FromTwoVectors(up, Eigen::Vector3d::UnitZ()).toRotationMatrix();
  // This translation turns the block about the mean camera centre: the centre c maps to R c + c -
  // R c = c, so the block stays where it is.
  const RigidTransform transform(turn, centre - turn * centre, 1.0);
  for (CameraImage& image : cameras.images) image.applyRigidTransform(transform);
  tracks.applyRigidTransform(transform);
  tiePoints.applyRigidTransform(transform);
  // Rounding can push z slightly above 1, for which acos would return NaN.
  return std::acos(std::clamp(up.z(), -1.0, 1.0)) / kRadiansPerDegree;
}

// Applies only without control points.
bool carryBlockOntoJudgedGeotags(CameraImageVector& cameras, PointTrackVector& tracks,
                                 const PointTrackControlVector& controls, IntersectionTrackVector& tiePoints,
                                 const LoggerCallbacks& logger) {
  if (!cameras.geotagsJudgedWorse || controls.size() > 0) return false;
  // Tests that a comparison is possible before anything is moved; the empty list takes in all
  // images.
  if (!compareGeotagsWithBlock(cameras, {})) return false;
  // The block's bundles started from its geotags, and with nothing else to hold their frame the
  // geotags' errors set its tilt: the photos level it first.
  const std::optional<double> levelled = levelBlockByItsPhotos(cameras, tracks, tiePoints);
  // Levelling moved the camera centres, so the similarity has to be computed anew from their
  // present positions.
  const std::optional<GeotagsAgainstPhotos> found = compareGeotagsWithBlock(cameras, {});
  if (!found || !(found->scale > 0.0)) return false;
  Eigen::Matrix3d turn = Eigen::Matrix3d::Identity();
  // The turn in the plane becomes a rotation about the vertical, so the levelled heights are not
  // tilted again.
  turn.topLeftCorner<2, 2>() = found->turn;
  // Heights get the same scale and their own shift, just as compareGeotagsWithCentres fitted them.
  // One transform goes to cameras, tracks and tie points, which would otherwise no longer fit
  // together.
  const RigidTransform transform(turn, Eigen::Vector3d(found->offset.x(), found->offset.y(), found->heightShift),
                                 found->scale);
  for (CameraImage& image : cameras.images) image.applyRigidTransform(transform);
  tracks.applyRigidTransform(transform);
  tiePoints.applyRigidTransform(transform);
  std::ostringstream line;
  line << "The block carried onto its geotags by a similarity of scale " << found->scale << " (their RMS "
       << horizontalOf(found->accuracy) << " m per axis beyond it)";
  if (levelled) line << ", levelled first by its photos (turned " << *levelled << " degrees)";
  logger.log(20, line.str());
  return true;
}

}  // namespace kwarel::calibration
