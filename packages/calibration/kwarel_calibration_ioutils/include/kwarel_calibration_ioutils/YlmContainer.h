#pragma once

// Container files of the YLM exchange format for keypoints, descriptors and matches: a type
// name, a version, a table of views (one per image or image pair) declaring their attributes,
// then one data section holding every attribute's values. The layout of the data section is
// recomputed from the views; it is never stored.

#include <boost/outcome/result.hpp>
#include <boost/outcome/policy/throw_bad_result_access.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kwarel::ylm {

enum class IoError : int {
  OpenFailed = 0,     // the file cannot be opened
  // A failed write must not be reported as written.
  WriteFailed = 2,    // writing, flushing or publishing the file failed
  TypeMismatch = 4,   // the type name is not the expected kind's
  // The recomputed per-view data size disagrees with the bytes loaded; also a file that ends
  // inside its header or data, or whose counts do not fit it (it is never read past its end).
  SizeMismatch = 5,
};

const char* toString(IoError error);

template <class T>
using Result = boost::outcome_v2::result<T, IoError, boost::outcome_v2::policy::throw_bad_result_access<IoError, void>>;

inline constexpr char kFeatureTypeName[] = "YLM features";
inline constexpr char kMatchTypeName[] = "YLM matches";

// Attribute ids stored by the feature and matching code.
inline constexpr char kPointAttribute[] = "YLM-Point";
inline constexpr char kDepthAttribute[] = "YLM-Depth";
inline constexpr char kHistogramAttribute[] = "KWAREL-Histogram";
inline constexpr char kDescriptor0Attribute[] = "KWAREL-Descriptor-0";
inline constexpr char kDescriptor1Attribute[] = "KWAREL-Descriptor-1";
inline constexpr char kTargetFeaturesAttribute[] = "YLM-TargetFeatures";
inline constexpr char kSelectionTypeAttribute[] = "YLM-SelectionType";
inline constexpr char kImageScaleAttribute[] = "YLM-ImageScale";
inline constexpr char kImageScaleTypeAttribute[] = "YLM-ImageScaleType";
inline constexpr char kFeatureIndicesAttribute[] = "YLM-FeatureIndices";
inline constexpr char kScoreAttribute[] = "YLM-Score";

struct AttributeDescriptor {
  std::string id;  // at most 255 bytes
  uint16_t elementSize = 0;
};

struct AttributeBlock {
  std::string id;
  uint64_t offset = 0;
  uint64_t size = 0;
  uint64_t viewCount = 0;  // views declaring the id as a per-view attribute
};

struct View {
  // The image's 64-bit identifier (features), or the two images' identifiers, first image
  // first (matches). A feature view uses key[0] only.
  std::array<uint64_t, 2> key{};
  uint32_t itemCount = 0;
  std::vector<AttributeDescriptor> attributes;      // one value per view
  std::vector<AttributeDescriptor> itemAttributes;  // one value per item
  std::set<std::string> attributeIdSet;
  std::set<std::string> itemAttributeIdSet;
  // Per item attribute id: the items of the earlier views that declare the same id.
  std::map<std::string, uint64_t> itemsBefore;
};
// The feature writers' name for one view of a container.
using ViewRecord = View;

class ViewContainer {
 public:
  ViewContainer() = default;
  ViewContainer(std::string typeName, uint16_t major, uint16_t minor);
  ViewContainer(ViewContainer&&) noexcept = default;
  ViewContainer& operator=(ViewContainer&&) noexcept = default;
  ViewContainer(const ViewContainer&) = default;
  ViewContainer& operator=(const ViewContainer&) = default;

  // 8 for a features container, 16 for a matches container.
  std::size_t keyBytes() const;

  // Rebuilds the id sets and blocks from the views: each view's attributes (factor 1) before
  // its item attributes (factor itemCount); blocks are found by id alone and laid end to end.
  // Raises std::overflow_error when a size or offset does not fit in 64 bits.
  void recomputeLayout();
  const AttributeBlock* block(const std::string& id) const;

  std::string typeName;
  uint16_t versionMajor = 1;
  uint16_t versionMinor = 0;
  std::vector<View> views;
  uint64_t loadedBytes = 0;
  uint64_t dataOffset = 0;
  std::vector<uint8_t> data;
  std::set<std::string> attributeIds;
  std::set<std::string> itemAttributeIds;
  std::vector<AttributeBlock> blocks;
  std::map<std::string, std::size_t> blockIndex;  // id -> position in blocks
};

// Overflow-checked size arithmetic: false when the exact result does not fit.
inline bool addChecked(uint64_t a, uint64_t b, uint64_t& out) { return !__builtin_add_overflow(a, b, &out); }
inline bool mulChecked(uint64_t a, uint64_t b, uint64_t& out) { return !__builtin_mul_overflow(a, b, &out); }
// True when [position, position + count * elementSize) lies inside [0, limit).
inline bool spanFits(uint64_t position, uint64_t count, uint64_t elementSize, uint64_t limit) {
  uint64_t bytes = 0;
  uint64_t end = 0;
  return mulChecked(count, elementSize, bytes) && addChecked(position, bytes, end) && end <= limit;
}

using FeatureContainer = ViewContainer;
using MatchContainer = ViewContainer;

ViewContainer createFeatureContainer(uint16_t major = 1, uint16_t minor = 0);
ViewContainer createMatchContainer(uint16_t major = 1, uint16_t minor = 0);

Result<ViewContainer> readFeatureContainer(const std::string& path);
Result<ViewContainer> readMatchContainer(const std::string& path);
// Written to a temporary name and renamed into place. More than 65535 attributes in a list or
// an id of 256 bytes or more raise std::runtime_error (the target is not touched).
Result<void> writeFeatureContainer(const ViewContainer& container, const std::string& path);
Result<void> writeMatchContainer(const ViewContainer& container, const std::string& path);

// The two reading steps: header with the per-view data, then the rest of the data section.
Result<ViewContainer> readContainerHeader(const std::string& path, const std::string& expectedTypeName);
Result<void> loadContainerData(const std::string& path, ViewContainer& container);
Result<void> writeContainer(const ViewContainer& container, const std::string& path);

}  // namespace kwarel::ylm
