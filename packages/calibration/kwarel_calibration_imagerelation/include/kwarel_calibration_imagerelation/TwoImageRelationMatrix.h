#pragma once

// The two-view relations of all image pairs of one calibration. Relations are shared: the store,
// its copies and every handle see the same objects. A sparse index keyed by (smaller, larger)
// image index holds each relation's position plus one.

#include <Eigen/SparseCore>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kwarel_calibration_imagerelation/TwoImageRelation.h"

namespace kwarel::calibration {

using ImagePair = std::pair<std::uint32_t, std::uint32_t>;

class TwoImageRelationMatrix {
 public:
  static constexpr std::uint64_t kNone = ~std::uint64_t{0};

  TwoImageRelationMatrix() = default;
  TwoImageRelationMatrix(const TwoImageRelationMatrix& other);
  TwoImageRelationMatrix& operator=(const TwoImageRelationMatrix& other);
  TwoImageRelationMatrix& operator=(TwoImageRelationMatrix&& other) noexcept;
  virtual ~TwoImageRelationMatrix() = default;

  // Appends the relation and indexes its pair, or with `replace` takes the position of the
  // relation already indexed for the pair. Returns the position.
  std::uint64_t addRelation(const std::shared_ptr<TwoImageRelationBase>& relation, bool replace);
  // Makes room for the pair at the position, keeping the store aligned with an outside pair list.
  void insertPair(std::uint64_t position, ImagePair pair);
  // Stores the relation at an existing position and indexes its pair there (thread-safe).
  void setRelation(std::uint64_t position, const std::shared_ptr<TwoImageRelationBase>& relation);

  std::uint64_t relationIndex(std::uint64_t a, std::uint64_t b) const;
  // The track extension's name for it.
  std::uint64_t findRelation(std::uint64_t a, std::uint64_t b) const { return relationIndex(a, b); }
  bool hasValidRelation(std::uint64_t a, std::uint64_t b) const;
  // Empty for kNone or an empty slot; reversed when seen from the relation's second image.
  TwoImageRelationRef relationRef(std::uint64_t position, std::uint64_t viewingImage) const;

  void enableAll();
  std::size_t emptySlotCount() const;
  // The feature matching step's name for it: the slots that hold no relation.
  std::size_t missingRelationCount() const { return emptySlotCount(); }
  std::size_t validRelationCount() const;
  std::vector<std::uint64_t> positionsNotOfKind(std::int32_t kind) const;
  void clear();
  void rebuildIndex(std::uint64_t imageCount);
  // Keeps the requested pairs first, in request order (empty slots where there is no relation),
  // then the other valid relations between retained images; renumbers images to `names`.
  virtual void restrictToPairs(const std::vector<ImagePair>& pairs, const std::vector<std::string>& names);

  std::vector<std::shared_ptr<TwoImageRelationBase>> relations;
  // By the two image indices of a pair, the pair's slot in `relations`.
  Eigen::SparseMatrix<std::int32_t> index;
  std::vector<std::string> imageNames;

 protected:
  // Guards the stores' thread-safe changes, the derived stores' too.
  mutable std::mutex mutex_;

 private:
  void indexPair(std::uint64_t a, std::uint64_t b, std::uint64_t position);
};

// Writes the "image_relations.kwb" work file through a temporary file renamed into place; the
// error, when there is one, names the path and the cause, and the previous file stays as it was.
std::optional<std::runtime_error> writeImageRelations(const TwoImageRelationMatrix& store, const std::string& path);

}  // namespace kwarel::calibration
