/*
 * Chooses the image pairs that are worth matching. Rules based on capture order, distance, sensor
 * layout, viewing angle, shared marks, overlap or histogram likeness set bits in a symmetric
 * image-by-image matrix through addPair, and collectPairs turns that matrix into the list pairs_.
 * The rules themselves leave pairs_ alone, so an entry point has to collect after its last rule.
 * Order matters, because an orientation removal clears a whole entry and several rules react only
 * to entries that are still zero. First generation clears the matrix, while the rematch and
 * overlap entry points build on the flags already there.
 */
#include "kwarel_calibration_impl/PairGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

#include "kwarel_calibration_impl/CallbackStream.h"
#include "kwarel_calibration_processing/CalibrateProcessingCommon.h"
#include "kwarel_calibration_processing/GroundPlaneOverlap.h"
#include "kwarel_calibration_impl/FeatureMatching.h"
#include "kwarel_calibration_impl/SliceTree.h"
#include "kwarel_calibration_imageprocessing/ThreadBudget.h"
#include "kwarel_calibration_types/Rotation.h"

namespace kwarel::calibration {

namespace {

constexpr double kDegrees60 = 1.0471975511965979;
constexpr double kDegrees30 = 0.5235987755982989;
constexpr double kDegrees20 = 0.34906585039886595;
constexpr double kDegrees15 = 0.26179938779914946;
constexpr double kDegrees90 = 1.5707963267948966;

// A zero vector comes back unchanged. The direction from an image to itself is therefore zero and
// its dot products are 0 instead of NaN, which the cover tests in addPairsConvergingViews rely on
// when their in-between image is one of the pair.
Eigen::Vector3d normalisedIfNonZero(Eigen::Vector3d v) {
  if (v.squaredNorm() > 0.0) v.normalize();
  return v;
}

}  // namespace

// The inputs may have any length, since both are scaled to unit length first. The angle is in
// radians, and the rotation axis is handed back through the last argument.
double angleBetweenVectors(const Eigen::Vector3d& u, const Eigen::Vector3d& v, Eigen::Vector3d& axis) {
  double angle = 0.0;
  rotationBetweenDirections(normalisedIfNonZero(u), normalisedIfNonZero(v), angle, axis);
  return angle;
}

double angleBetweenVectors(const Eigen::Vector3d& u, const Eigen::Vector3d& v) {
  Eigen::Vector3d axis;
  return angleBetweenVectors(u, v, axis);
}

// The heights are keyed by image index. The rules dereference logger without a test, so it must
// not be null.
PairGenerator::PairGenerator(Settings settings, const HeightMap& heights, const CameraImageVector& images,
                             const PointTrackVector& tracks, const PointTrackControlVector& controlTracks,
                             std::function<bool()> cancel, const LoggerCallbacks* logger)
    : settings_(settings), heights_(heights), images_(images), tracks_(tracks), controlTracks_(controlTracks),
      cancel_(std::move(cancel)), logger_(logger) {
  const auto n = static_cast<Eigen::Index>(images.size());
  // The flag matrix holds n * n entries. Dividing the limit by n checks that product without
  // computing it, so the check itself cannot overflow.
  if (n > 0 && n > std::numeric_limits<int64_t>::max() / n) throw std::bad_alloc();
  flags_.setZero(n, n);
  // The set drops duplicates and sorts the ids, so the per-sensor passes run in the same order for
  // the same images. Sensors whose enabled images all lack a geolocation are not listed.
  std::set<uint64_t> sensors;
  for (std::size_t i = 0; i < images.size(); ++i)
    if (images[i].status == Enabled && images[i].hasGeolocation()) sensors.insert(images[i].sensorId());
  sensors_.assign(sensors.begin(), sensors.end());
}

// Marks the pair in both halves of the matrix, so that flag(i, j) and flag(j, i) agree. The result
// is true only if no rule had marked the pair before; callers sum it to count new pairs, and the
// triangle rule spends its budget by it. A second rule still adds its bit to a marked pair but
// gets false.
bool PairGenerator::addPair(std::size_t i, std::size_t j, int32_t bit) {
  auto& a = flags_(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j));
  auto& b = flags_(static_cast<Eigen::Index>(j), static_cast<Eigen::Index>(i));
  const bool fresh = a == 0;
  a |= bit;
  b |= bit;
  return fresh;
}

bool PairGenerator::usable(std::size_t i) const {
  return images_[i].status == Enabled && !images_[i].excludedFromPairing;
}

// A missing entry throws instead of counting as height zero, which would silently distort
// distances. Each image that a distance or direction rule touches therefore needs an entry in the
// map.
double PairGenerator::height(std::size_t i) const {
  const auto found = heights_.find(i);
  if (found == heights_.end()) throw std::out_of_range("invalid unordered_map<K, T> key");
  return found->second;
}

double PairGenerator::distance3d(std::size_t a, std::size_t b) const {
  return geolocationDistance(images_[a], images_[b], height(a), height(b));
}

// The vertical part comes from the height map, as in distance3d, and not from geolocation.z. For a
// equal to b the result is the zero vector.
Eigen::Vector3d PairGenerator::unitDirection(std::size_t a, std::size_t b) const {
  const Eigen::Vector3d& p = images_[a].geolocation;
  const Eigen::Vector3d& q = images_[b].geolocation;
  return normalisedIfNonZero(Eigen::Vector3d(q.x() - p.x(), q.y() - p.y(), height(b) - height(a)));
}

// Takes the third row of the rotation built from the prior angles as the direction of view. It
// does not look at prior.valid; removePairsByOrientation tests that before it asks for an angle.
Eigen::Vector3d PairGenerator::viewingDirection(std::size_t i) const {
  const OpkPrior& prior = images_[i].orientationPrior;
  Rotation rotation;
  rotation.setAnglesTransposed(prior.omegaRadians(), prior.phiRadians(), prior.kappaRadians());
  return normalisedIfNonZero(rotation.matrix().row(2).transpose());
}

double PairGenerator::viewingAngle(std::size_t a, std::size_t b) const {
  return angleBetweenVectors(viewingDirection(a), viewingDirection(b));
}

// Replaces all flags and takes the list over in its given order, without the filters of
// collectPairs. The next entry point that collects rebuilds pairs_ from the flags, so order and
// duplicates of this list last only until then. Indices must lie within the image list.
void PairGenerator::setExistingPairs(const PairList& pairs) {
  flags_.setZero();
  pairs_.clear();
  for (const auto& [a, b] : pairs) {
    addPair(a, b, PairExisting);
    pairs_.emplace_back(a, b);
  }
}

// Lists pairs with the lower index first, in ascending order, each once. Some rules test only the
// image status, and matchAll flags every entry including the diagonal, so the filters here are
// what keep excluded images, self pairs and images of one rig capture out of the result.
PairList PairGenerator::collectPairs(int32_t mask) const {
  PairList out;
  const auto n = static_cast<std::size_t>(flags_.rows());
  for (std::size_t i = 0; i < n; ++i) {
    if (!usable(i)) continue;
    for (std::size_t j = i + 1; j < n; ++j) {
      if (!usable(j) || images_.sameRigCapture(i, j)) continue;
      const int32_t word = flag(i, j);
      // PairExisting serves as a wildcard here: it accepts an entry with any bit set, whichever
      // rule set it. Another mask asks for at least one of its own bits.
      if (mask == PairExisting ? word != 0 : (word & mask) != 0)
        out.emplace_back(static_cast<uint32_t>(i), static_cast<uint32_t>(j));
    }
  }
  return out;
}

void PairGenerator::generatePairs() {
  CallbackStream(logger_->verbose) << "Generating pairs";
  markGeometricPairs();
  pairs_ = collectPairs(PairExisting);
  CallbackStream(logger_->info) << "Pair generator with histogram nrPairs: " << pairs_.size();
}

void PairGenerator::logPairs() const {
  CallbackStream(logger_->debug) << "num pairs: " << pairs_.size();
  for (std::size_t k = 0; k < pairs_.size(); ++k) {
    const auto [a, b] = pairs_[k];
    CallbackStream(logger_->debug) << "pair #" << k << ": <" << a << "," << b << "> <" << images_[a].fileName() << ","
                                   << images_[b].fileName() << ">";
  }
}

// Runs the rules that need no descriptors, starting from an empty matrix, so flags from
// setExistingPairs are lost. The sequence is part of the result: each orientation filter affects
// only pairs marked before it, and the triangle rule supplies the distance scale for the rules
// that follow.
void PairGenerator::markGeometricPairs() {
  // Nothing else runs in this mode, so the orientation filters do not thin out the pairs either.
  if (settings_.matchAll) {
    flags_.setConstant(PairMatchAll);
    return;
  }
  flags_.setZero();
  CallbackStream(logger_->info) << "Match_sequential: " << settings_.maxSequentialImagesCountForTimeMatching
                                << " matching distance: " << settings_.maxDistanceForMatching
                                << " number of pairs to match MTP " << settings_.maxPairsCountForMTPMatching;
  if (settings_.maxSequentialImagesCountForTimeMatching > 0)
    addPairsSequential(settings_.maxSequentialImagesCountForTimeMatching);
  // One enabled image with a geolocation is enough to enter the position-based rules. The loop
  // stops at the first one found.
  bool located = false;
  for (std::size_t i = 0; i < images_.size() && !located; ++i)
    located = images_[i].status == Enabled && images_[i].hasGeolocation();
  if (located) {
    const double c = images_.medianSequentialCameraDistance(heights_);
    CallbackStream(logger_->info) << "Median camera distance " << c;
    double d = 0.0;
    if (settings_.matchWithGPSTriangulation) {
      // With several sensors, each first gets neighbours within its own layout. The pass over all
      // sensors then links them, and only its median goes into d. That median covers just the
      // pairs new in this last pass, because already marked ones are not measured.
      if (sensors_.size() > 1)
        for (const uint64_t sensor : sensors_) addPairsTriangleSensor(sensor, true);
      d = addPairsTriangleSensor(kAllSensors, true);
      CallbackStream(logger_->info) << "Median camera distance triangle " << d;
    }
    double t = settings_.maxDistanceForMatching;
    // A negative setting is a multiple of the typical camera distance: -2 with d = 40 gives a
    // threshold of 80. The triangle median is preferred, and the sequential median c steps in when
    // the triangle rule did not run. Zero switches the distance rule off.
    if (t < 0) t = -t * (d > 0 ? d : c);
    if (t > 0) addPairsGeoDistance(t);
    if (settings_.matchWithOrientation) {
      // The 60 degree filter comes before the converging views rule, which has its own angle
      // limits. Pairs from that rule and from the marks below meet only the wider 90 degree
      // filter.
      removePairsByOrientation(kDegrees60);
      addPairsConvergingViews(c, d);
    }
  }
  addPairsFromMtps(settings_.maxPairsCountForMTPMatching);
  // The test for a positive count also protects the cast, since a negative value would turn into a
  // huge unsigned window.
  if (settings_.maxNeighbourImagesCountForInterSensorMatching > 0)
    addPairsMultiCam(static_cast<uint64_t>(settings_.maxNeighbourImagesCountForInterSensorMatching));
  removePairsByOrientation(kDegrees90);
  // Footprint pairs are added after the last orientation filter, so a large angle between the
  // priors does not remove them.
  if (settings_.useIdealGroundPlaneOverlap)
    addPairsGroundFootprintOverlap(settings_.groundPlaneMaxDistance, settings_.groundPlaneHeight,
                                   settings_.groundPlaneOverlapThreshold);
}

// Marks pairs whose footprints on a flat ground overlap enough. It does not refresh pairs_,
// because during generation the caller collects later. With fewer than two enabled, geolocated
// images it warns and returns 0.
uint64_t PairGenerator::addPairsGroundFootprintOverlap(double maxDistance, double height, double threshold) {
  std::size_t located = 0;
  for (std::size_t i = 0; i < images_.size(); ++i) located += images_[i].status == Enabled && images_[i].hasGeolocation();
  if (located < 2) {
    CallbackStream(logger_->warning)
        << "Can't do ground plane overlap pair generation, not all images have geolocation.";
    return 0;
  }
  CallbackStream(logger_->info) << "Add pairs from ideal ground plane overlap, with threshold " << threshold;
  const double factor = settings_.factorForConversionToMeters;
  uint64_t added = 0;
  // Both lengths are divided by the conversion factor before use, so a distance of 100 with a
  // factor of 0.5 is passed on as 200.
  for (const auto& [i, j] : idealGroundPlaneOverlapPairs(images_, maxDistance / factor, height / factor, threshold))
    if (usable(i) && usable(j)) added += addPair(i, j, PairGroundFootprint);
  return added;
}

// Stand-alone form of the footprint rule, with the caller's threshold in place of the configured
// one. It keeps the flags already set and refreshes pairs_ itself.
uint64_t PairGenerator::addPairsIdealGroundPlaneOverlap(double threshold) {
  const uint64_t added =
      addPairsGroundFootprintOverlap(settings_.groundPlaneMaxDistance, settings_.groundPlaneHeight, threshold);
  pairs_ = collectPairs(PairExisting);
  return added;
}

// Pairs each image with the next ones in list order. The window counts images that take part, not
// index steps.
void PairGenerator::addPairsSequential(int32_t window) {
  CallbackStream(logger_->info) << "Add pairs sequential: " << window << " nr corr";
  const std::size_t n = images_.size();
  // While all rigs are standard, only images without a rig and rig reference images take part. The
  // other cameras of a rig are left out.
  const auto takesPart = [this](std::size_t i) {
    const CameraImage& image = images_[i];
    return image.status == Enabled &&
           (image.rigIndex == -1 || image.rigCameraIndex == -1 || !settings_.allRigsStandard);
  };
  const auto isReference = [this](std::size_t i) {
    return images_[i].rigIndex != -1 && images_[i].rigCameraIndex == -1;
  };
  std::size_t added = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!takesPart(i)) continue;
    std::size_t end = i + static_cast<std::size_t>(window) + 1;
    for (std::size_t k = i + 1; k < std::min(end, n); ++k) {
      if (!takesPart(k)) {
        // A skipped image pushes the end back by one, so it does not use up the window. With a
        // window of 2 and i = 0 the end starts at 3; if image 1 is skipped it becomes 4, and image
        // 0 is paired with 2 and 3. The loop condition reads the new end each time and clamps it
        // to n.
        ++end;
        continue;
      }
      added += addPair(i, k, PairSequential);
      // Two reference images of the same rig also bring in their secondary cameras, camera l of
      // one capture with camera l of the other. Those images may have been left out by takesPart,
      // so this is where they get sequential partners.
      if (settings_.rigPrimaryCameraAdjustableForMatches && settings_.lowTexturePlanar && isReference(i) &&
          isReference(k) && images_[i].rigIndex == images_[k].rigIndex) {
        const auto rig = static_cast<std::size_t>(images_[i].rigIndex);
        const std::size_t cameras = rig < images_.rigs.size() ? images_.rigs[rig].relatives.size() : 0;
        for (std::size_t l = 0; l < cameras; ++l) {
          const uint64_t t = images_.findRigImage(static_cast<int64_t>(i), static_cast<int32_t>(l));
          const uint64_t u = images_.findRigImage(static_cast<int64_t>(k), static_cast<int32_t>(l));
          // An index of n or more means that the capture has no usable image for this camera. This
          // check must come first, as the status tests index the image list.
          if (t >= n || u >= n || images_[t].status != Enabled || images_[u].status != Enabled) continue;
          added += addPair(t, u, PairSequential);
        }
      }
    }
  }
  CallbackStream(logger_->info) << "Add pairs sequential: " << added << " new pairs";
}

void PairGenerator::addPairsGeoDistance(double threshold) {
  // Positions (x, y, height) of the usable geolocated images, swept in order of x: only images
  // within the threshold along x are compared.
  struct Located {
    double x, y, h;
    std::size_t index;
  };
  std::vector<Located> located;
  for (std::size_t i = 0; i < images_.size(); ++i)
    if (usable(i) && images_[i].hasGeolocation())
      located.push_back({images_[i].geolocation.x(), images_[i].geolocation.y(), height(i), i});
  // The sort by x allows the inner loop to stop at the first image more than the threshold away in
  // x. All later ones are at least as far, so no pair within range is missed.
  std::sort(located.begin(), located.end(), [](const Located& a, const Located& b) { return a.x < b.x; });
  const double squared = threshold * threshold;
  std::size_t added = 0;
  for (std::size_t p = 0; p < located.size(); ++p) {
    const Located& a = located[p];
    for (std::size_t q = p + 1; q < located.size() && located[q].x - a.x <= threshold; ++q) {
      const Located& b = located[q];
      const double dx = a.x - b.x, dy = a.y - b.y, dh = a.h - b.h;
      if (dx * dx + dy * dy + dh * dh > squared) continue;
      // The exact distance decides at the border, as the other rules measure it.
      if (std::sqrt(dh * dh + dx * dx + dy * dy) > threshold) continue;
      if (images_.sameRigCapture(a.index, b.index)) continue;
      added += addPair(a.index, b.index, PairGeoDistance);
    }
  }
  CallbackStream(logger_->info) << "Add pairs GEO 3D dist thres: " << threshold << ", " << added << " new pairs";
}

// Marks pairs that look at the same spot or along nearly the same direction, unless an image
// between them by index already covers the view. The scale for nearness is d, or c when d is not
// positive.
void PairGenerator::addPairsConvergingViews(double c, double d) {
  const double limit = d > 0 ? d : c;
  const double factor = settings_.factorForConversionToMeters;
  const std::size_t n = images_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!usable(i)) continue;
    for (std::size_t j = i + 1; j < n; ++j) {
      if (!usable(j)) continue;
      // Sample images by index: m lies halfway between i and j, and m2 halfway between j and the
      // end of the list. For i = 20, j = 60 and n = 100 they are 40 and 80. Both stay below n.
      const std::size_t m = (i + j) / 2;
      const std::size_t m2 = j + (n - j) / 2;
      const double aij = viewingAngle(i, j), aim = viewingAngle(i, m), ajm2 = viewingAngle(j, m2);
      const Eigen::Vector3d di = viewingDirection(i), dj = viewingDirection(j);
      const Eigen::Vector2d pi = images_[i].geolocation.head<2>(), pj = images_[j].geolocation.head<2>();
      bool converging = false;
      // Cross product of the horizontal parts of the two viewing directions. It is near zero when
      // these are parallel and also when a camera looks almost straight down, so such pairs never
      // count as converging, and the division below stays away from zero.
      const double s = di.x() * dj.y() - dj.x() * di.y();
      if (std::abs(s) >= 1e-4) {
        // pi + t di = pj + u dj, solved for t in the horizontal plane.
        const Eigen::Vector2d r = pj - pi;
        const double t = (r.x() * dj.y() - r.y() * dj.x()) / s;
        const Eigen::Vector2d p = pi + t * di.head<2>();
        // The crossing point must lie ahead of both cameras. With pi = (0, 0) looking along (1, 0)
        // and pj = (10, 10) looking along (0, -1), s is -1, t is 10 and p is (10, 0). Both dot
        // products are 10, so the views converge.
        converging = (p - pi).dot(di.head<2>()) > 0 && (p - pj).dot(dj.head<2>()) > 0;
      }
      const double distance = distance3d(i, j);
      const Eigen::Vector3d uij = unitDirection(i, j), uim = unitDirection(i, m), ujm = unitDirection(j, m),
                            ujm2 = unitDirection(j, m2);
      const bool near = distance < 5 * limit;
      const bool level = std::abs(images_[i].geolocation.z() - images_[j].geolocation.z()) < 2.5 * factor;
      // Either the views converge within 60 degrees and the angle is small for the distance, or
      // they differ by at most 15 degrees. In the second case the cameras must be close together
      // or both look roughly along the line joining them, as 0.85 is the cosine of about 32
      // degrees. At distance zero the first case fails, because the quotient is infinite or NaN.
      const bool views =
          (converging && aij <= kDegrees60 && aij / distance <= kDegrees20 / factor) ||
          (aij <= kDegrees15 && (distance < 3 * c || std::min(std::abs(di.dot(uij)), std::abs(dj.dot(uij))) >= 0.85));
      // The middle image makes the pair redundant if it lies within about 22 degrees of the line
      // joining i and j, seen from both ends, and looks within 30 degrees of i. For j = i + 1 the
      // middle is i itself, its direction is zero, and direct neighbours are never dropped here.
      const bool middleCovers =
          std::min(std::abs(ujm.dot(uij)), std::abs(uim.dot(uij))) >= 0.93 && aim <= kDegrees30 && j > 10;
      // The same idea for an image further on, tested only from j and only when j is in the second
      // half of the list with more than ten images to the end.
      const bool laterCovers = std::abs(ujm2.dot(uij)) >= 0.93 && ajm2 <= kDegrees30 && j + 10 < n && j > n / 2;
      if (near && level && views && !middleCovers && !laterCovers) addPair(i, j, PairConvergingViews);
    }
  }
}

// Clears pairs whose viewing directions differ by more than the given angle in radians; an angle
// equal to the limit stays. A pair with an invalid prior on either side is kept, as there is
// nothing to judge it by.
void PairGenerator::removePairsByOrientation(double largestAngle) {
  std::size_t removed = 0;
  const auto n = static_cast<std::size_t>(flags_.rows());
  for (std::size_t i = 0; i < n; ++i) {
    if (!images_[i].orientationPrior.valid) continue;
    for (std::size_t j = i + 1; j < n; ++j) {
      if (flag(i, j) == 0 || !images_[j].orientationPrior.valid) continue;
      const double e = viewingAngle(i, j);
      CallbackStream(logger_->trace) << "Pair " << i << ", " << j << ": angle between rays "
                                      << e / 3.141592653589793 * 180 << "°";
      if (std::abs(e) > largestAngle) {
        CallbackStream(logger_->debug) << "Removing pair " << i << ", " << j << " because angle difference is "
                                       << std::abs(e) << " > " << largestAngle;
        // The whole entry goes to zero, not just one bit. The pair thus also disappears from the
        // sequential list and counts as new if a later rule marks it again.
        flags_(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)) = 0;
        flags_(static_cast<Eigen::Index>(j), static_cast<Eigen::Index>(i)) = 0;
        ++removed;
      } else {
        CallbackStream(logger_->trace) << "Not removing pair " << i << ", " << j << " because angle difference is "
                                        << std::abs(e) << " <= " << largestAngle;
      }
    }
  }
  CallbackStream(logger_->info) << "Remove pairs from orientation: " << removed << " removed (angle threshold "
                                << largestAngle << ")";
}

// Links images through the control tracks they share. Each image picks its best partners on its
// own, so an image may end up with more pairs than the setting when others pick it.
void PairGenerator::addPairsFromMtps(int32_t partners) {
  const std::size_t n = images_.size();
  std::map<std::pair<std::size_t, std::size_t>, int64_t> shared;
  for (const PointTrackControl& track : controlTracks_.points) {
    // Check points do not take part, so they have no influence on the choice of pairs.
    if (track.type == CheckPoint || track.type == MTPCheckPoint) continue;
    const auto& marks = track.observations;
    for (std::size_t q = 0; q < marks.size(); ++q)
      for (std::size_t r = 0; r < marks.size(); ++r) {
        if (q == r) continue;
        const auto a = static_cast<std::size_t>(marks[q].imageIndex);
        const auto b = static_cast<std::size_t>(marks[r].imageIndex);
        // Two marks of one track in the same image would pair that image with itself, and a mark
        // without a valid image would read past the image list.
        if (marks[q].imageIndex < 0 || marks[r].imageIndex < 0 || a >= n || b >= n || a == b) continue;
        if (images_[a].status != Enabled || images_[b].status != Enabled) continue;
        // Both loop orders arrive here, so one track marked once in images 3 and 7 adds 2 to (3,
        // 7) and 2 to (7, 3). Every count is doubled alike, and only their ranking is used.
        ++shared[{a, b}];
        ++shared[{b, a}];
      }
  }
  // Partners by most shared marks, ties to the lower index; none is lost to a tie.
  std::vector<std::vector<std::pair<int64_t, std::size_t>>> byImage(n);
  // Negated counts let a plain ascending sort put the most shared marks first. Counts of 4 with
  // image 9, 4 with image 2 and 6 with image 5 sort as (-6, 5), (-4, 2), (-4, 9).
  for (const auto& [pair, count] : shared) byImage[pair.first].emplace_back(-count, pair.second);
  std::size_t added = 0;
  for (std::size_t k = 0; k < n; ++k) {
    auto& candidates = byImage[k];
    std::sort(candidates.begin(), candidates.end());
    // A negative setting is clamped to zero before the cast, so it selects nobody. A partner that
    // is already marked still takes one of the places, unlike in the triangle rule.
    const std::size_t take = std::min<std::size_t>(candidates.size(), static_cast<std::size_t>(std::max(partners, 0)));
    for (std::size_t c = 0; c < take; ++c) added += addPair(k, candidates[c].second, PairMtp);
  }
  CallbackStream(logger_->info) << "Add pairs from MTPs: " << partners << " best correspondences " << added
                                << " new pairs";
}

// Links different sensors by position within their own image lists, assuming that equal positions
// correspond. Sensors with different image counts are therefore not compared.
void PairGenerator::addPairsMultiCam(uint64_t window) {
  // sensors_ knows only geolocated images, while the groups below use all enabled ones. Without
  // any geolocation the list is empty and the rule still runs.
  if (sensors_.size() == 1) return;
  CallbackStream(logger_->info) << "Add pairs MultiCam " << window;
  std::map<uint64_t, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < images_.size(); ++i)
    if (images_[i].status == Enabled) groups[images_[i].sensorId()].push_back(i);
  for (auto a = groups.begin(); a != groups.end(); ++a)
    for (auto b = std::next(a); b != groups.end(); ++b) {
      const auto& A = a->second;
      const auto& B = b->second;
      if (A.size() != B.size() || A.empty()) continue;
      for (std::size_t p = 0; p < A.size(); ++p)
        for (std::size_t q = 0; q < B.size(); ++q) {
          const std::size_t gap = p > q ? p - q : q - p;
          // Equal positions are left out, and the gap may reach the window in both directions.
          // With a window of 1 and three images per sensor the pairs are A0-B1, A1-B0, A1-B2 and
          // A2-B1.
          if (gap >= 1 && gap <= window) addPair(A[p], B[q], PairMultiCam);
        }
    }
}

// A share of zero or less does not veto the pair; the other share then decides alone. With a
// threshold of 0.3, (0.5, 0) and (0, 0.5) are accepted, while (0.5, 0.1) and (0, 0) are not.
bool overlapAddsPair(float l, float m, double threshold) {
  return (l > threshold && (m > threshold || m <= 0)) || (l <= 0 && m > threshold);
}

// Has the estimator compute the overlaps and marks the pairs that pass overlapAddsPair. The result
// counts only pairs that were unmarked before. pairs_ is not refreshed here, so callers collect
// afterwards.
uint64_t PairGenerator::addPairsSurfaceProjectionOverlap(OverlapEstimator& estimator, double threshold,
                                                         bool rigFilter, bool log) {
  // Tells the estimator which pairs need no work: those already marked and, with the rig filter,
  // those from one sensor or with an image outside a rig. The filter leaves only pairs across the
  // sensors of rigs.
  const auto skip = [this, rigFilter](uint64_t a, uint64_t b) {
    if (flag(a, b) != 0) return true;
    if (!rigFilter) return false;
    return images_[a].sensorId() == images_[b].sensorId() || images_[a].rigIndex == -1 || images_[b].rigIndex == -1;
  };
  estimator.compute(skip, log);
  uint64_t added = 0;
  const std::size_t n = images_.size();
  const auto enabled = [this](std::size_t i) { return images_[i].status == Enabled; };
  for (std::size_t i = 0; i < n; ++i) {
    if (!enabled(i)) continue;
    for (std::size_t j = i + 1; j < n; ++j) {
      if (!enabled(j)) continue;
      // Share of i's area that j covers, and of j's area that i covers.
      const float l = estimator.overlap(j, i), m = estimator.overlap(i, j);
      CallbackStream(logger_->trace) << "Pair " << i << "," << j << " overlap " << l * 100.0f << "% / "
                                      << m * 100.0f << "%";
      if (!overlapAddsPair(l, m, threshold)) continue;
      added += addPair(i, j, PairProjectionOverlap);
      CallbackStream(logger_->debug) << "Add pair " << i << "," << j << " overlap " << l * 100.0f << "% / "
                                     << m * 100.0f << "%";
    }
  }
  CallbackStream(logger_->info) << "Projection: " << added << " new pairs";
  return added;
}

uint64_t PairGenerator::addPairsTrackSurfaceOverlap(double threshold, bool rigFilter, bool log) {
  OverlapEstimator estimator(&images_, &tracks_, cancel_, logger_, 20, 60.0);
  return addPairsSurfaceProjectionOverlap(estimator, threshold, rigFilter, log);
}

// Uses an estimator supplied by the caller, with the rig filter on. addPairsTrackOverlap does the
// same with an estimator built from the tracks.
uint64_t PairGenerator::addPairsProjectionOverlap(OverlapEstimator& estimator) {
  const uint64_t added = addPairsSurfaceProjectionOverlap(estimator, settings_.minOverlapForRematch, true, false);
  pairs_ = collectPairs(PairExisting);
  return added;
}

uint64_t PairGenerator::addPairsTrackOverlap(bool log) {
  const uint64_t added = addPairsTrackSurfaceOverlap(settings_.minOverlapForRematch, true, log);
  pairs_ = collectPairs(PairExisting);
  return added;
}

// Extends the present pairs once cameras are calibrated, without clearing the flags, so pairs_
// ends up with old and new pairs together. The overlap rule comes last because it skips whatever
// the earlier rules have marked, and here it runs without the rig filter.
void PairGenerator::generateRematchPairs() {
  CallbackStream(logger_->verbose) << "Generating pairs";
  if (settings_.matchWithGPSTriangulation) addPairsTriangleSensor(kAllSensors, false);
  addPairsFromMtps(settings_.maxPairsCountForMTPMatching);
  if (settings_.notLowTexturePlanar) addPairsTrackSurfaceOverlap(settings_.minOverlapForRematch, false, true);
  pairs_ = collectPairs(PairExisting);
  CallbackStream(logger_->info) << "Pair generator rematch nrPairs: " << pairs_.size();
}

// Returns true only for a newly marked pair, which is what the caller charges to its budget. Pairs
// that were rejected or already marked cost nothing.
bool PairGenerator::tryAddTrianglePair(std::size_t u, std::size_t v, TriangleContext& context) {
  if (!context.fromGeolocation) {
    // Viewing directions of the calibrated cameras: the camera z axis in the scene, the third row
    // of the world-to-camera matrix, which is the third column of the camera-to-world matrix that
    // the externals keep.
    const Eigen::Vector3d wu = normalisedIfNonZero(images_[u].camera->externals().rotation().matrix().col(2));
    const Eigen::Vector3d wv = normalisedIfNonZero(images_[v].camera->externals().rotation().matrix().col(2));
    // The cosine 0.95 allows about 18 degrees between the two directions. This check applies only
    // to calibrated poses; pairs found from geolocation are left to the orientation filters.
    if (wu.dot(wv) < 0.95) {
      ++context.rejected;
      return false;
    }
  }
  if (!addPair(u, v, PairTriangleSensor)) return false;
  ++context.added;
  // Distances are recorded only in the geolocation pass, so after a pass over calibrated cameras
  // the median stays at its default.
  if (context.fromGeolocation) context.distances.push_back(distance3d(u, v));
  return true;
}

// Looks for neighbours in the horizontal plane with a slice tree and marks a limited number per
// bucket. It returns the median distance of the new pairs, which markGeometricPairs uses as a
// length scale.
double PairGenerator::addPairsTriangleSensor(uint64_t sensor, bool fromGeolocation) {
  const bool all = sensor == kAllSensors;
  std::string label = "(all)";
  if (!all) {
    const int32_t first = images_.firstImageOfSensor(sensor);
    label = first < 0 ? "Undefined" : images_.sensorLabel(static_cast<std::size_t>(first));
  }
  CallbackStream(logger_->info) << "Add pairs triangle sensor : " << label;

  std::vector<std::size_t> imageOf;
  std::vector<Eigen::Vector2d> positions;
  for (std::size_t i = 0; i < images_.size(); ++i) {
    const CameraImage& image = images_[i];
    if (image.status != Enabled || (!all && image.sensorId() != sensor)) continue;
    if (fromGeolocation) {
      // Secondary rig images are left out of the pass over all sensors, but a pass for their own
      // sensor still includes them.
      if (!image.hasGeolocation() || (all && image.isRigSecondary())) continue;
      positions.push_back(image.geolocation.head<2>());
    } else {
      if (!image.calibrated) continue;
      positions.push_back(image.cameraPosition().head<2>());
    }
    // Must stay in step with positions: entry k of both belongs to the same image, and the tree's
    // point numbers are read back through this list.
    imageOf.push_back(i);
  }

  TriangleContext context;
  context.fromGeolocation = fromGeolocation;
  // With fewer than four positions no tree is built, nothing is marked and the default median is
  // returned.
  if (positions.size() >= 4) {
    // Positions relative to the middle of their extent: projected coordinates of millions of
    // metres would leave single precision no room for the spread of a block.
    Eigen::Vector2d low = positions.front(), high = positions.front();
    for (const Eigen::Vector2d& p : positions) {
      low = low.cwiseMin(p);
      high = high.cwiseMax(p);
    }
    const Eigen::Vector2d centre = 0.5 * (low + high);
    SliceTree tree(3);
    for (const Eigen::Vector2d& p : positions)
      tree.addPoint(static_cast<float>(p.x() - centre.x()), static_cast<float>(p.y() - centre.y()));
    tree.build();
    CallbackStream(logger_->info) << "Sorted camera positions using a Slice Tree, nr cameras: " << positions.size();
    const auto limit = static_cast<int32_t>(settings_.sliceTreeCentralBucketMinSize);
    const auto& buckets = tree.buckets();
    for (std::size_t i = 0; i < tree.size(); ++i) {
      const SliceTree::Neighbourhood slots = tree.neighbourhood(tree.x(i), tree.y(i), limit);
      // Three numberings meet here. i and j count in the tree's own order, pointNumber leads to
      // the order of insertion, and imageOf leads from there to the image index.
      const std::size_t u = imageOf[static_cast<std::size_t>(tree.pointNumber(i))];
      for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // The first slot has its own budget and each other slot starts with the side budget. Only
        // new pairs reduce it, so an image whose nearest neighbours are already marked goes on to
        // further ones.
        uint64_t budget = slot == 0 ? settings_.sliceTreeCentralBucketMatches : settings_.sliceTreeSideBucketMatches;
        const auto [start, end] = buckets[static_cast<std::size_t>(slots[slot])];
        for (int32_t j = start; j < end && budget > 0; ++j) {
          if (static_cast<std::size_t>(j) == i) continue;
          const std::size_t v = imageOf[static_cast<std::size_t>(tree.pointNumber(static_cast<std::size_t>(j)))];
          if (!images_.sameRigCapture(u, v) && tryAddTrianglePair(u, v, context)) --budget;
        }
      }
    }
  }

  double median = 100.0;
  std::vector<double>& distances = context.distances;
  // Fewer than five measured pairs give no usable median, and 100 is returned instead. Otherwise
  // the element at size / 2 is taken, so with six distances it is the fourth smallest, not a mean
  // of two.
  if (distances.size() >= 5) {
    const auto middle = distances.begin() + static_cast<std::ptrdiff_t>(distances.size() / 2);
    std::nth_element(distances.begin(), middle, distances.end());
    median = *middle;
  }
  CallbackStream(logger_->info) << "Add pairs triangle sensor: " << label << " medDist " << median << " nrPairs "
                                << distances.size() << " nrRejected: " << context.rejected << "/" << context.added;
  return median;
}

// --- With descriptor histograms --------------------------------------------------------------

PairGeneratorHist::PairGeneratorHist(Settings settings, const HeightMap& heights, FeatureSet* features,
                                     const CameraImageVector& images, const PointTrackVector& tracks,
                                     const PointTrackControlVector& controlTracks, std::function<bool()> cancel,
                                     const LoggerCallbacks* logger)
    : PairGenerator(settings, heights, images, tracks, controlTracks, std::move(cancel), logger), features_(features) {}

// Runs the geometric rules first, as they clear the matrix. Pre-matching is the costly step and
// comes last, so that it only has to try pairs no other rule has marked. The orientation filters
// have run by then and do not touch the pairs added here.
void PairGeneratorHist::generatePairs() {
  CallbackStream(logger_->verbose) << "Generating pairs";
  markGeometricPairs();
  if (settings_.maxImagesCountForSimilarityMatching > 0)
    addPairsImageSimilarity(static_cast<uint64_t>(settings_.maxImagesCountForSimilarityMatching),
                            settings_.standardCalibration || settings_.rigPrimaryCameraAdjustableForMatches);
  // Pre-matching compares the images' descriptors: without a feature set, or with one that failed
  // to load, there is nothing to compare and reading it would dereference an absent set.
  if (settings_.preProcessImagePairs && features_ && features_->valid()) addPairsPreprocessing();
  pairs_ = collectPairs(PairExisting);
  CallbackStream(logger_->info) << "Pair generator nr total pairs: " << pairs_.size();
}

void PairGeneratorHist::addPairsImageSimilarity(uint64_t count, bool rigFlag) {
  // Without a feature set (the pairs phase of a run given none) there is no histogram to compare:
  // the rule does nothing instead of reading through an empty pointer. A feature set with more
  // images than the image list is read only as far as the images go, so no image is read out of
  // bounds.
  if (!features_ || !features_->valid()) return;
  const auto& histograms = features_->histograms();
  const std::size_t n = std::min({features_->descriptors().size(), histograms.size(), images_.size()});
  if (n == 0) return;
  constexpr double kNone = std::numeric_limits<double>::max();
  // The matrix holds histogram distances, so a smaller value means more alike. The largest double
  // marks entries that cannot be chosen: the diagonal, images that do not take part and pairs of
  // one rig capture.
  Eigen::MatrixXd similarity = Eigen::MatrixXd::Constant(static_cast<Eigen::Index>(n), static_cast<Eigen::Index>(n), kNone);
  const auto takesPart = [&](std::size_t i) {
    return rigFlag || images_[i].rigIndex == -1 || images_[i].rigCameraIndex == -1 || !settings_.allRigsStandard;
  };
  for (std::size_t i = 0; i < n; ++i) {
    if (!takesPart(i)) continue;
    for (std::size_t j = i + 1; j < n; ++j) {
      if (!takesPart(j) || images_.sameRigCapture(i, j)) continue;
      const auto d = static_cast<double>(features_->histogramDistance(i, j));
      similarity(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)) = d;
      similarity(static_cast<Eigen::Index>(j), static_cast<Eigen::Index>(i)) = d;
    }
  }
  const std::size_t partners = std::min<std::size_t>(n, count);
  std::size_t added = 0;
  for (std::size_t j = 0; j < n; ++j) {
    for (std::size_t step = 0; step < partners; ++step) {
      Eigen::Index best = 0;
      const double value = similarity.row(static_cast<Eigen::Index>(j)).minCoeff(&best);
      // A row without a candidate left ends there.
      if (static_cast<std::size_t>(best) == j || value == kNone) break;
      added += addPair(j, static_cast<std::size_t>(best), PairSimilarity);
      // Only the entry in row j is used up. The partner can still choose j from its own row, which
      // then adds no new pair but takes one of its places.
      similarity(static_cast<Eigen::Index>(j), best) = kNone;
    }
  }
  CallbackStream(logger_->info) << "Add pairs based on image similarity nrCorr: " << count
                                << " nr new pairs: " << added;
}

// The counterpart of collectPairs(PairExisting): the same filters, but for entries without any
// flag.
PairList PairGenerator::unflaggedCandidatePairs() const {
  PairList out;
  const auto n = static_cast<std::size_t>(flags_.rows());
  out.reserve(n * n / 2);
  for (std::size_t i = 0; i < n; ++i) {
    if (!usable(i)) continue;
    for (std::size_t j = i + 1; j < n; ++j)
      if (usable(j) && !images_.sameRigCapture(i, j) && flag(i, j) == 0)
        out.emplace_back(static_cast<uint32_t>(i), static_cast<uint32_t>(j));
  }
  return out;
}

// Groups keypoints by the whole part of their scale and takes complete groups from the largest
// down until the limit is reached. The result can exceed the limit: with a limit of 3 and scales
// 5.9, 5.1, 4.2, 4.8, 3.0, group 5 gives two, group 4 makes it four, and group 3 is not used.
std::vector<std::size_t> selectLargestScaleKeypoints(const std::vector<Keypoint>& keypoints, std::size_t limit) {
  std::map<int64_t, std::vector<std::size_t>, std::greater<>> groups;
  for (std::size_t i = 0; i < keypoints.size(); ++i) groups[static_cast<int64_t>(keypoints[i].scale)].push_back(i);
  std::vector<std::size_t> out;
  out.reserve(2 * limit);
  for (const auto& [scale, members] : groups) {
    if (out.size() >= limit) break;
    out.insert(out.end(), members.begin(), members.end());
  }
  return out;
}

// Builds a smaller copy and leaves the source as it is. Image indices stay the same, with empty
// entries for images without keypoints, so pair lists remain valid for the reduced set. An image
// within the limit is copied whole.
FeatureSet reduceFeatureSet(const FeatureSet& source, std::size_t limit) {
  FeatureSet out = makeFeatureSet(source.settings(), source.imageCount(), source.detectorType(),
                                  source.extractorType(), source.transformType());
  out.cameraUids() = source.cameraUids();
  // Depths are optional. They are carried over only if the source has an entry for each image;
  // otherwise the depth list of the copy is not filled.
  const bool withDepths = source.depths().size() == source.imageCount();
  if (withDepths) out.depths().resize(source.imageCount());
  for (std::size_t i = 0; i < source.imageCount(); ++i) {
    const auto& keypoints = source.keypoints()[i];
    if (keypoints.empty()) continue;
    const DescMat& descriptors = source.descriptors()[i];
    if (keypoints.size() <= limit) {
      out.keypoints()[i] = keypoints;
      out.descriptors()[i] = descriptors;
      if (withDepths) out.depths()[i] = source.depths()[i];
      continue;
    }
    const auto taken = selectLargestScaleKeypoints(keypoints, limit);
    DescMat& rows = out.descriptors()[i];
    rows.resize(static_cast<int64_t>(taken.size()), descriptors.descriptorType());
    out.keypoints()[i].reserve(taken.size());
    // Keypoint and descriptor row must land at the same position k, since they belong together by
    // index alone.
    for (std::size_t k = 0; k < taken.size(); ++k) {
      out.keypoints()[i].push_back(keypoints[taken[k]]);
      descriptors.copyRow(static_cast<int64_t>(taken[k]), rows, static_cast<int64_t>(k));
      if (withDepths && taken[k] < source.depths()[i].size()) out.depths()[i].push_back(source.depths()[i][taken[k]]);
    }
  }
  return out;
}

// Matches a reduced feature set for all unmarked pairs and keeps those that yield matches. Only
// the CPU limit is taken from the generator's settings; the rest is fixed here for a quick trial
// run.
void PairGeneratorHist::addPairsPreprocessing() {
  const PairList candidates = unflaggedCandidatePairs();
  FeatureSet reduced = reduceFeatureSet(*features_, 1000);
  InitialProcessingSettings settings;
  settings.matchingAlgo = 1;
  settings.writeWorkFiles = false;
  settings.maxCPUs = settings_.maxCPUs;
  settings.doMatchesCrossCheck = true;
  settings.minimalRequiredMatchesCount = 20;
  settings.useGpu = false;
  const auto silent = std::make_unique<LoggerCallbacks>();
  InitialProcessingCallbacks callbacks;
  callbacks.cancel = cancel_;
  const auto [matches, relations] =
      modules::matchFeatures(settings, candidates, {}, images_, reduced, true, silent, callbacks);
  std::size_t added = 0;
  // Result k belongs to candidate k, so the candidate list must not change between the matching
  // call and this loop. An empty match list means that the pair failed the trial and stays
  // unmarked.
  for (std::size_t k = 0; k < candidates.size() && k < matches.matches.size(); ++k)
    if (!matches.matches[k].empty()) added += addPair(candidates[k].first, candidates[k].second, PairPreprocessing);
  CallbackStream(logger_->info) << "Add pairs preprocessing: " << added << " new pairs";
}

PairGenerator::Settings makePairGeneratorSettings(const InitialProcessingSettings& settings) {
  PairGenerator::Settings out;
  out.matchAll = settings.matchAll;
  out.maxSequentialImagesCountForTimeMatching = settings.maxSequentialImagesCountForTimeMatching;
  out.maxDistanceForMatching = settings.maxDistanceForMatching;
  out.maxImagesCountForSimilarityMatching = settings.maxImagesCountForSimilarityMatching;
  out.maxPairsCountForMTPMatching = settings.maxPairsCountForMTPMatching;
  out.maxNeighbourImagesCountForInterSensorMatching = settings.maxNeighbourImagesCountForInterSensorMatching;
  out.matchWithGPSTriangulation = settings.matchWithGPSTriangulation;
  out.matchWithOrientation = settings.matchWithOrientation;
  out.sliceTreeCentralBucketMinSize = settings.sliceTreeCentralBucketMinSize;
  out.sliceTreeCentralBucketMatches = settings.sliceTreeCentralBucketMatches;
  out.sliceTreeSideBucketMatches = settings.sliceTreeSideBucketMatches;
  out.minOverlapForRematch = settings.minOverlapForRematch;
  out.factorForConversionToMeters = settings.factorForConversionToMeters;
  out.preProcessImagePairs = settings.preProcessImagePairs;
  out.allRigsStandard = allRigsStandard(settings.rigOptimization);
  out.rigPrimaryCameraAdjustableForMatches = settings.rigPrimaryCameraAdjustableForMatches;
  // Types below 2 are standard and type 2 is low texture planar. Type 3 is neither, yet it sets
  // notLowTexturePlanar, so the three flags cannot be derived from one another.
  out.standardCalibration = settings.calibType < 2;
  out.lowTexturePlanar = settings.calibType == 2;
  out.notLowTexturePlanar = settings.calibType != 2;
  out.useIdealGroundPlaneOverlap = settings.useIdealGroundPlaneOverlap;
  out.groundPlaneMaxDistance = settings.idealGroundPlaneMaxDistance;
  out.groundPlaneHeight = settings.idealGroundPlaneHeight;
  out.groundPlaneOverlapThreshold = settings.idealGroundPlaneOverlapThreshold;
  out.maxCPUs = settings.maxCPUs;
  out.maxRamMB = settings.maxRamMB;
  out.useGpu = settings.useGpu;
  return out;
}

// Runs a complete pair selection and reports progress around it. It returns the full list and,
// second, the pairs that carry the sequential bit.
SelectedPairs selectImagePairs(const PairGenerator::Settings& settings, FeatureSet* features,
                               const CameraImageVector& images, const HeightMap& heights,
                               const PointTrackControlVector& controlTracks,
                               const std::unique_ptr<LoggerCallbacks>& loggerPointer,
                               const InitialProcessingCallbacks& callbacks) {
  const LoggerCallbacks& logger = *loggerPointer;
  logger.progress(0);
  logger.progressStatus(LoggerCallbacks::ProgressStatus::Started);
  // An empty track list is enough, because tracks are read only by the overlap rule, which
  // generatePairs does not call.
  const PointTrackVector noTracks;
  PairGeneratorHist generator(settings, heights, features, images, noTracks, controlTracks, callbacks.cancel, &logger);
  generator.generatePairs();
  // Cancellation is checked once, after generation. The aborted status goes out before the
  // exception, and a cancelled run returns no partial list. The callback is invoked without a
  // test, so it must be set.
  if (callbacks.cancel()) {
    logger.progressStatus(LoggerCallbacks::ProgressStatus::Aborted);
    throw AbortProcessing();
  }
  logger.progressStatus(LoggerCallbacks::ProgressStatus::Finished);
  logger.progress(100);
  return {generator.pairs(), generator.collectPairs(PairSequential)};
}

}  // namespace kwarel::calibration
