/*
 * Names control point types, limits mark scales and manages the image marks of a point. Marks
 * added through addMark have distinct image indices, which the set comparisons build on. Some
 * comparisons sort first while others go by position, so the order of marks matters between calls.
 */
#include "kwarel_calibration_types/ControlPointTypes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kwarel::calibration {

std::string toString(GCPType type) {
  switch (static_cast<int32_t>(type)) {
    case GCP3D: return "3DGCP";
    case GCP2D: return "2DGCP";
    case MTP: return "MTP";
    case CheckPoint: return "checkPoint";
    case MTPCheckPoint: return "MTPCheckPoint";
    default: throw std::runtime_error("Cannot convert from invalid GCPType to string");
  }
}

// Limits to 1 to 100: 0.2 gives 1 and 250 gives 100. Not-a-number comes back unchanged.
double clampMarkScale(double x) {
  if (std::isnan(x)) return x;
  if (x < 1.0) return 1.0;
  return std::min(x, 100.0);
}

bool ImageMarkSet::addMark(const ImageMark& mark) {
  for (const ImageMark& existing : marks)
    if (existing.imageIndex == mark.imageIndex) return false;
  marks.push_back(mark);
  return true;
}

bool ImageMarkSet::addMarkSorted(const ImageMark& mark) {
  if (!addMark(mark)) return false;
  sortByImage();
  return true;
}

void ImageMarkSet::sortByImage() {
  std::sort(marks.begin(), marks.end(),
            [](const ImageMark& a, const ImageMark& b) { return a.imageIndex < b.imageIndex; });
}

// Sorts both sets, so the argument is changed too, then walks them in step and counts shared
// images. {1, 3, 5} contains {5, 3}: two are shared, equal to the size of the other set. An empty
// other set is always contained.
bool ImageMarkSet::containsImagesOf(ImageMarkSet& other) {
  sortByImage();
  other.sortByImage();
  if (other.size() > size()) return false;
  std::size_t i = 0, j = 0, common = 0;
  while (i < marks.size() && j < other.marks.size()) {
    const int32_t a = marks[i].imageIndex;
    const int32_t b = other.marks[j].imageIndex;
    if (a < b) {
      ++i;
    } else if (b < a) {
      ++j;
    } else {
      ++common;
      ++i;
      ++j;
    }
  }
  return common == other.size();
}

// Compares position by position, so sort both sets first if order should not matter.
bool ImageMarkSet::sameImages(const ImageMarkSet& other) const {
  if (size() != other.size()) return false;
  for (std::size_t i = 0; i < size(); ++i)
    if (marks[i].imageIndex != other.marks[i].imageIndex) return false;
  return true;
}

bool ImageMarkSet::sameFeatureIds(const ImageMarkSet& other) const {
  if (size() != other.size()) return false;
  for (std::size_t i = 0; i < size(); ++i)
    if (marks[i].featureId != other.marks[i].featureId) return false;
  return true;
}

}  // namespace kwarel::calibration
