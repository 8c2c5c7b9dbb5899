/*
 * Estimates how much of what one image sees is also seen by each other image. For each usable
 * reference image, compute() has buildReferenceSurface() make a coarse triangle mesh from the
 * tracks, then coverage() measures which share of an image that mesh fills. An overlap is the
 * other image's share divided by the reference's own. Results go into a square matrix with one run
 * of entries per reference. Cameras, tracks and logger are held as plain pointers and must outlive
 * the estimator.
 */
#include "kwarel_calibration_processing/OverlapEstimator.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/Triangulation2d.h"

namespace kwarel::calibration {

namespace {

bool usable(const CameraImage& image) { return image.status == Enabled && image.calibrated; }

// A zero vector comes back unchanged, so a degenerate triangle yields a facing of 0 instead of
// NaN.
Eigen::Vector3d unitOrSame(const Eigen::Vector3d& v) { return v.squaredNorm() > 0 ? v.normalized() : v; }

// Normal of the triangle and direction from the camera to its centroid, both normalised.
double facing(const std::vector<Eigen::Vector3d>& p, const std::array<int32_t, 3>& t, const Eigen::Vector3d& centre) {
  // The sign follows the order of the corners: -1 means the normal points straight back at the
  // camera, +1 straight away from it.
  const Eigen::Vector3d n = unitOrSame((p[t[1]] - p[t[0]]).cross(p[t[2]] - p[t[0]]));
  const Eigen::Vector3d v = unitOrSame((p[t[0]] + p[t[1]] + p[t[2]]) / 3.0 - centre);
  return n.dot(v);
}

// "name (id": the caller closes the parenthesis with the rest of its line.
std::string imageName(const CameraImage& image) {
  return image.fileName() + " (" + std::to_string(image.camera->imageId());
}

}  // namespace

// Matrix entries start at -1, which means not computed. The angle limit is kept as a cosine to
// compare directly with facing(): 60 degrees becomes 0.5.
OverlapEstimator::OverlapEstimator(const CameraImageVector* cameras, const PointTrackVector* tracks,
                                   std::function<bool()> cancel, const LoggerCallbacks* logger, int32_t gridSize,
                                   double maxAngleDegrees)
    : cameras_(cameras), tracks_(tracks), matrix_(cameras->size() * cameras->size(), -1.0f),
      gridSize_(gridSize), cosineThreshold_(std::cos(maxAngleDegrees / 180.0 * M_PI)), cancel_(std::move(cancel)),
      logger_(logger) {}

std::size_t OverlapEstimator::imageCount() const { return cameras_->size(); }

void OverlapEstimator::buildReferenceSurface(std::size_t a, const std::vector<std::size_t>& trackIndices,
                                             std::vector<Eigen::Vector3d>& points, Triangles& triangles) const {
  points.clear();
  triangles.clear();
  const CalibCamera& camera = *(*cameras_)[a].camera;
  const double w = camera.internals().width(), h = camera.internals().height();
  const auto g = static_cast<std::size_t>(std::max(gridSize_, 1));
  std::vector<Eigen::Vector3d> sums(g * g, Eigen::Vector3d::Zero());
  std::vector<int> counts(g * g, 0);
  for (const std::size_t t : trackIndices) {
    const PointTrack& track = (*tracks_)[t];
    if (track.observations.size() <= 2) continue;
    Eigen::Vector2d pixel;
    // A point that does not project has no cell: it is left out.
    if (!projectToImage(camera.internals(), camera.externals(), track.position, pixel, false)) continue;
    // With 10 cells over a width of 4000, x = 1234 falls in column 3. The clamp puts x = 4000,
    // which would give 10, into column 9, and keeps a projection outside the image from indexing
    // beyond the sums.
    const auto column = std::clamp<int64_t>(static_cast<int64_t>(pixel.x() * static_cast<double>(g) / w), 0,
                                            static_cast<int64_t>(g) - 1);
    const auto row = std::clamp<int64_t>(static_cast<int64_t>(pixel.y() * static_cast<double>(g) / h), 0,
                                         static_cast<int64_t>(g) - 1);
    sums[static_cast<std::size_t>(column) + g * static_cast<std::size_t>(row)] += track.position;
    ++counts[static_cast<std::size_t>(column) + g * static_cast<std::size_t>(row)];
  }
  std::vector<Eigen::Vector2d> pixels;
  for (std::size_t cell = 0; cell < sums.size(); ++cell) {
    if (counts[cell] == 0) continue;
    const Eigen::Vector3d mean = sums[cell] / counts[cell];
    Eigen::Vector2d pixel;
    if (!projectToImage(camera.internals(), camera.externals(), mean, pixel, false)) continue;
    // Both lists grow together, so a corner index from the triangulation of pixels also names the
    // 3D point.
    points.push_back(mean);
    pixels.push_back(pixel);
  }
  // No triangles means a coverage of 0, by which compute() recognises an invalid reference.
  if (points.size() < 3) return;
  Triangulation2d delaunay = kwarel::calibration::create();
  insertPoints(delaunay, pixels);
  const Eigen::Vector3d centre = camera.externals().position();
  for (auto triangle : kwarel::calibration::triangles(delaunay)) {
    double m = facing(points, triangle, centre);
    // Swapping two corners reverses the normal, so kept triangles all face the reference camera.
    // With a 60 degree limit, one seen at 40 degrees has m = -0.77 and stays; one at 70 degrees
    // has -0.34 and is dropped.
    if (m > 0) {
      std::swap(triangle[1], triangle[2]);
      m = -m;
    }
    if (m <= -cosineThreshold_) triangles.push_back(triangle);
  }
}

// Returns the summed pixel area of the triangles this image sees, as a fraction of its own area: 2
// million pixels in a 4000 by 2000 image give 0.25.
float OverlapEstimator::coverage(std::size_t i, const std::vector<Eigen::Vector3d>& points,
                                 const Triangles& triangles) const {
  const CalibCamera& camera = *(*cameras_)[i].camera;
  std::vector<Eigen::Vector2d> pixels(points.size());
  std::vector<char> visible(points.size(), 0);
  bool any = false;
  for (std::size_t k = 0; k < points.size(); ++k) {
    visible[k] = projectIfVisible(camera, points[k], pixels[k]) ? 1 : 0;
    any = any || visible[k];
  }
  if (!any) return 0.0f;
  const Eigen::Vector3d centre = camera.externals().position();
  double area = 0.0;
  for (const auto& t : triangles) {
    // A triangle with a corner out of view is left out whole, not clipped at the image border.
    if (!visible[t[0]] || !visible[t[1]] || !visible[t[2]]) continue;
    // The corner order was fixed for the reference camera, so a triangle this image sees from
    // behind has a positive value and is dropped here as well.
    if (facing(points, t, centre) > -cosineThreshold_) continue;
    const Eigen::Vector2d e1 = pixels[t[1]] - pixels[t[0]], e2 = pixels[t[2]] - pixels[t[0]];
    area += 0.5 * std::abs(e1.x() * e2.y() - e1.y() * e2.x());
  }
  return static_cast<float>(area / (camera.internals().width() * static_cast<double>(camera.internals().height())));
}

void OverlapEstimator::compute(const std::function<bool(uint64_t, uint64_t)>& skip, bool announce) {
  const std::size_t count = imageCount();
  std::vector<std::vector<std::size_t>> perImage(count);
  for (std::size_t t = 0; t < tracks_->size(); ++t) {
    const PointTrack& track = (*tracks_)[t];
    if (track.observations.size() <= 2) continue;
    // An observation naming no image of the block has no list to join (its index would write
    // beyond the lists).
    for (const PointTrackObservation& o : track.observations)
      if (o.imageIndex >= 0 && static_cast<std::size_t>(o.imageIndex) < count)
        perImage[static_cast<std::size_t>(o.imageIndex)].push_back(t);
  }
  if (announce) logger_->log(15, "Generating pairs");
  const auto n = static_cast<int64_t>(count);
#pragma omp parallel for schedule(dynamic, 1)
  // Each iteration writes only the matrix entries of its own reference c, so the threads share no
  // entry. Dynamic scheduling evens out references of very different cost.
  for (int64_t cc = 0; cc < n; ++cc) {
    const auto c = static_cast<std::size_t>(cc);
    bool cancelled = false;
#pragma omp critical(overlap_estimator_cancel)
    {
      logger_->log(10, "Processing camera " + std::to_string(c));
      // An OpenMP loop cannot be left with break, so after a cancellation the remaining iterations
      // just skip their work. The critical section lets one thread at a time call the callback.
      cancelled = cancel_ && cancel_();
    }
    const CameraImage& reference = (*cameras_)[c];
    if (cancelled || !usable(reference)) continue;
    std::vector<Eigen::Vector3d> points;
    Triangles triangles;
    buildReferenceSurface(c, perImage[c], points, triangles);
    const float e = coverage(c, points, triangles);
    matrix_[c + count * c] = e;
    std::ostringstream line;
    line << "Ref for cam " << imageName(reference) << (e <= 0 ? "), is invalid: " : ") : ") << e;
    logger_->log(10, line.str());
    // Also keeps the division by e below from dividing by zero; the pairs of this reference stay
    // at -1.
    if (e <= 0) continue;
    for (std::size_t i = 0; i < count; ++i) {
      if (i == c || !usable((*cameras_)[i]) || (skip && skip(c, i)) || cameras_->sameRigCapture(c, i)) continue;
      std::ostringstream pair;
      pair << "pair : <" << imageName(reference) << "), " << imageName((*cameras_)[i]);
      // A repeated compute() keeps earlier ratios and fills in only pairs still at -1, such as
      // those skip held back before.
      if (matrix_[i + count * c] != -1.0f) {
        logger_->log(10, pair.str() + ")> already computed");
        continue;
      }
      // With e = 0.8 and a coverage of 0.4 the ratio is 0.5. It can exceed 1, and the pair taken
      // the other way round has its own value from its own mesh.
      const float r = coverage(i, points, triangles) / e;
      matrix_[i + count * c] = r;
      pair << ")> overlap ratio " << r;
      logger_->log(10, pair.str());
    }
  }
}

}  // namespace kwarel::calibration
