#pragma once

// Kinds of control points and the image marks of intersection tie points.

#include <Eigen/Core>
#include <Eigen/StdVector>

#include <cstdint>
#include <string>
#include <vector>

namespace kwarel {
class RigidTransform;
}

namespace kwarel::calibration {

class CameraImageVector;
struct LoggerCallbacks;

enum GCPType : int32_t {
  GCP3D = 0,
  GCP2D = 1,
  MTP = 3,
  CheckPoint = 4,
  MTPCheckPoint = 5,
};

// Throws std::runtime_error for values without a text (2 included).
std::string toString(GCPType type);

// 1 below 1, at most 100; a NaN stays NaN.
double clampMarkScale(double x);

// One observation of an intersection tie point in one image.
struct alignas(16) ImageMark {
  Eigen::Vector2d pixel = Eigen::Vector2d(-1.0, -1.0);
  Eigen::Vector3d ray = Eigen::Vector3d::Zero();  // all zero: not computed
  double scale = 1.0;
  uint64_t reserved0 = 0;
  int32_t imageIndex = -1;
  int32_t featureId = -1;
  double inlier = 0.0;
  uint64_t reserved1 = 0;
  std::vector<Eigen::Vector2d, Eigen::aligned_allocator<Eigen::Vector2d>> points;
};
static_assert(sizeof(ImageMark) == 112, "image mark record layout");

using ImageMarkVector = std::vector<ImageMark, Eigen::aligned_allocator<ImageMark>>;

// A named 3-D tie point with its marks; addMark keeps at most one per image.
class ImageMarkSet {
 public:
  using iterator = ImageMarkVector::iterator;
  using const_iterator = ImageMarkVector::const_iterator;

  ImageMark& mark(std::size_t i) { return marks[i]; }
  const ImageMark& mark(std::size_t i) const { return marks[i]; }
  bool addMark(const ImageMark& mark);
  bool addMarkSorted(const ImageMark& mark);
  void sortByImage();
  iterator begin() { return marks.begin(); }
  iterator end() { return marks.end(); }
  const_iterator begin() const { return marks.begin(); }
  const_iterator end() const { return marks.end(); }
  iterator erase(iterator first, iterator last) { return marks.erase(first, last); }
  iterator erase(iterator position) { return marks.erase(position); }
  void clear() { marks.clear(); }
  std::size_t size() const { return marks.size(); }

  // Sorts both sets by image; true when every image of other occurs here.
  bool containsImagesOf(ImageMarkSet& other);
  bool sameImages(const ImageMarkSet& other) const;
  bool sameFeatureIds(const ImageMarkSet& other) const;
  bool isValid() const { return valid != 0; }
  void setValid(uint8_t value) { valid = value; }
  // Robust linear triangulation of the marks; defined with the track operations of the
  // calibration processing library, which every caller links.
  bool compute3DPointLinearRobust(const CameraImageVector& cameras, const LoggerCallbacks& logger);

  std::string name;
  Eigen::Vector3d position = Eigen::Vector3d::Zero();
  double score = -1.0;
  int32_t index = -1;
  ImageMarkVector marks;  // at most one per image when added through addMark
  uint8_t reserved = 0;
  uint8_t valid = 0;
};

// An automatic tie point, under the name the track filters give it.
using IntersectionTrack = ImageMarkSet;
class IntersectionTrackVector : public std::vector<IntersectionTrack> {
 public:
  using std::vector<IntersectionTrack>::vector;
  // Every tie point's position p becomes transform.apply(p); its marks are untouched.
  void applyRigidTransform(const RigidTransform& transform);
  // The consistency rule of PointTrackVector::computeConsistentTracks over the tie points
  // (defined with the track filters of the calibration steps, TrackFilters.h).
  void computeConsistentTracks(const CameraImageVector& cameras, double maxError, const LoggerCallbacks& logger);
};

}  // namespace kwarel::calibration
