/*
 * Stores relations between image pairs in a list of slots, finds them by pair through a sparse
 * index and writes the whole store to a binary file. The index uses the upper triangle, smaller
 * image number first, and holds the slot position plus one, so an absent entry, read as 0, means
 * no relation. Code that shifts slots or renumbers images has to rebuild it. Slots may be empty,
 * so the pointer is tested before use. insertPair(), setRelation() and restrictToPairs() lock
 * mutex_, which is not recursive, so they must not call one another.
 */
#include "kwarel_calibration_imagerelation/TwoImageRelationMatrix.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "kwarel_calibration_ioutils/BinStreamer.h"
#include "kwarel_calibration_types/FailureMessages.h"

namespace kwarel::calibration {

// Written out because a std::mutex cannot be copied; each store keeps its own. The pointers are
// copied, not the relations, so a change to a relation shows in both stores.
TwoImageRelationMatrix::TwoImageRelationMatrix(const TwoImageRelationMatrix& other)
    : relations(other.relations), index(other.index), imageNames(other.imageNames) {}

TwoImageRelationMatrix& TwoImageRelationMatrix::operator=(const TwoImageRelationMatrix& other) {
  if (this != &other) {
    relations = other.relations;
    imageNames = other.imageNames;
    index = other.index;
  }
  return *this;
}

TwoImageRelationMatrix& TwoImageRelationMatrix::operator=(TwoImageRelationMatrix&& other) noexcept {
  relations = std::move(other.relations);
  imageNames = std::move(other.imageNames);
  index = std::move(other.index);
  return *this;
}

void TwoImageRelationMatrix::indexPair(std::uint64_t a, std::uint64_t b, std::uint64_t position) {
  const auto row = static_cast<Eigen::Index>(std::min(a, b));
  const auto column = static_cast<Eigen::Index>(std::max(a, b));
  // A pair beyond the index grows it rather than writing out of bounds.
  if (column >= index.cols()) index.conservativeResize(column + 1, column + 1);
  // Pair (7, 2) at position 4 is stored as 5 in row 2, column 7. An earlier entry for the pair is
  // overwritten.
  index.coeffRef(row, column) = static_cast<std::int32_t>(position + 1);
}

std::uint64_t TwoImageRelationMatrix::relationIndex(std::uint64_t a, std::uint64_t b) const {
  const auto row = static_cast<Eigen::Index>(std::min(a, b));
  const auto column = static_cast<Eigen::Index>(std::max(a, b));
  // column is the larger number and the index is square, so this check covers the row as well.
  if (index.rows() == 0 || column >= index.cols()) return kNone;
  const std::int32_t value = index.coeff(row, column);
  return value == 0 ? kNone : static_cast<std::uint64_t>(value - 1);
}

bool TwoImageRelationMatrix::hasValidRelation(std::uint64_t a, std::uint64_t b) const {
  const std::uint64_t p = relationIndex(a, b);
  // An index entry can lead to a slot that insertPair() has reserved but that holds no relation
  // yet.
  return p != kNone && p < relations.size() && relations[p] && relations[p]->isValid();
}

TwoImageRelationRef TwoImageRelationMatrix::relationRef(std::uint64_t position, std::uint64_t viewingImage) const {
  if (position == kNone || position >= relations.size() || !relations[position]) return {};
  // Any image other than firstImage is taken for the second one, so the caller must pass an image
  // of this pair.
  return TwoImageRelationRef(relations[position], viewingImage != relations[position]->firstImage);
}

std::uint64_t TwoImageRelationMatrix::addRelation(const std::shared_ptr<TwoImageRelationBase>& relation,
                                                  bool replace) {
  if (replace) {
    const std::uint64_t existing = relationIndex(relation->firstImage, relation->secondImage);
    if (existing != kNone) {
      relations[existing] = relation;
      return existing;
    }
  }
  relations.push_back(relation);
  const std::uint64_t position = relations.size() - 1;
  // Without replace a pair can occur twice in the list; the index then leads to the newest one.
  indexPair(relation->firstImage, relation->secondImage, position);
  return position;
}

void TwoImageRelationMatrix::insertPair(std::uint64_t position, ImagePair pair) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (position >= relations.size()) {
    // Any gap is filled with empty slots. The pair is indexed at once, although its relation
    // arrives later through setRelation().
    relations.resize(position + 1);
    indexPair(pair.first, pair.second, position);
    return;
  }
  const std::uint64_t at = relationIndex(pair.first, pair.second);
  if (at == position) return;
  const auto first = relations.begin() + static_cast<std::ptrdiff_t>(position);
  // The pair already sits further back: its slot moves to position and those in between shift by
  // one. With position 1 and at 3, A B C D becomes A D B C.
  if (at != kNone && at > position && at < relations.size())
    std::rotate(first, relations.begin() + static_cast<std::ptrdiff_t>(at), relations.begin() + static_cast<std::ptrdiff_t>(at) + 1);
  else
    relations.insert(first, nullptr);
  // Slots from position on may have moved, so their index entries are stale. Empty slots are
  // passed over; such a pair can be looked up once setRelation() fills its slot.
  rebuildIndex(imageNames.size());
}

void TwoImageRelationMatrix::setRelation(std::uint64_t position,
                                         const std::shared_ptr<TwoImageRelationBase>& relation) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // at() throws std::out_of_range for a position that has not been reserved.
  relations.at(position) = relation;
  indexPair(relation->firstImage, relation->secondImage, position);
}

void TwoImageRelationMatrix::enableAll() {
  for (const auto& relation : relations)
    if (relation) relation->enabled = true;
}

std::size_t TwoImageRelationMatrix::emptySlotCount() const {
  return static_cast<std::size_t>(std::count(relations.begin(), relations.end(), nullptr));
}

std::size_t TwoImageRelationMatrix::validRelationCount() const {
  return static_cast<std::size_t>(
      std::count_if(relations.begin(), relations.end(), [](const auto& r) { return r && r->isValid(); }));
}

std::vector<std::uint64_t> TwoImageRelationMatrix::positionsNotOfKind(std::int32_t kind) const {
  std::vector<std::uint64_t> positions;
  for (std::uint64_t i = 0; i < relations.size(); ++i)
    if (!relations[i] || relations[i]->kind() != kind) positions.push_back(i);
  return positions;
}

void TwoImageRelationMatrix::clear() {
  relations.clear();
  index = Eigen::SparseMatrix<std::int32_t>();
  imageNames.clear();
}

void TwoImageRelationMatrix::rebuildIndex(std::uint64_t imageCount) {
  index = Eigen::SparseMatrix<std::int32_t>(static_cast<Eigen::Index>(imageCount),
                                             static_cast<Eigen::Index>(imageCount));
  for (std::uint64_t i = 0; i < relations.size(); ++i)
    if (relations[i]) indexPair(relations[i]->firstImage, relations[i]->secondImage, i);
}

// Rebuilds the list for a new set of names: slot i belongs to pairs[i], and other valid relations
// whose images are still named follow behind. Images are matched by name because their numbers can
// differ between the two lists. Relation objects are renumbered in place, so other holders of the
// pointers see the new numbers.
void TwoImageRelationMatrix::restrictToPairs(const std::vector<ImagePair>& pairs,
                                             const std::vector<std::string>& names) {
  std::vector<std::shared_ptr<TwoImageRelationBase>> slots(pairs.size());
  std::vector<bool> reversed(pairs.size(), false);
  std::vector<bool> taken(relations.size(), false);
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto indexIn = [](const std::vector<std::string>& list, const std::string& name) -> std::uint64_t {
    const auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? kNone : static_cast<std::uint64_t>(it - list.begin());
  };
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const auto [a, b] = pairs[i];
    // A requested pair outside the new name list would read past it: its slot stays empty.
    if (a >= names.size() || b >= names.size()) continue;
    const std::uint64_t p = indexIn(imageNames, names[a]);
    const std::uint64_t q = indexIn(imageNames, names[b]);
    if (p == kNone || q == kNone) continue;
    for (std::size_t s = 0; s < relations.size(); ++s) {
      const auto& relation = relations[s];
      if (!relation) continue;
      if (relation->firstImage == p && relation->secondImage == q) {
        reversed[i] = false;
      } else if (relation->firstImage == q && relation->secondImage == p) {
        // The relation keeps its direction. Take old names {A, B, C} with relation 0 → 2, new
        // names {C, A} and pair (0, 1): it is found reversed and becomes 1 → 0, still A → C.
        reversed[i] = true;
      } else {
        continue;
      }
      slots[i] = relation;
      taken[s] = true;
      break;
    }
  }
  // Renumbering waits until all pairs have been looked up, since the search above compares old
  // image numbers.
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (!slots[i]) continue;
    slots[i]->firstImage = reversed[i] ? pairs[i].second : pairs[i].first;
    slots[i]->secondImage = reversed[i] ? pairs[i].first : pairs[i].second;
  }
  const std::size_t requested = slots.size();
  for (std::size_t s = 0; s < relations.size(); ++s) {
    const auto& relation = relations[s];
    if (taken[s] || !relation || !relation->isValid()) continue;
    // One object may sit in several slots, while taken marks just the slot where it was found. It
    // already has new numbers, and mapping those through the old names would give wrong images.
    if (std::find(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(requested), relation) !=
        slots.begin() + static_cast<std::ptrdiff_t>(requested))
      continue;
    // A relation whose images have no name cannot be renumbered (the names would be read past
    // their end): it is dropped like one between images that left the list.
    if (relation->firstImage >= imageNames.size() || relation->secondImage >= imageNames.size()) continue;
    const std::uint64_t a = indexIn(names, imageNames[relation->firstImage]);
    const std::uint64_t b = indexIn(names, imageNames[relation->secondImage]);
    if (a == kNone || b == kNone) continue;
    relation->firstImage = a;
    relation->secondImage = b;
    slots.push_back(relation);
  }
  relations = std::move(slots);
  imageNames = names;
  rebuildIndex(imageNames.size());
}

namespace {

// The order and widths of these writes are the file format, so a reader must follow them exactly.
// Each solution takes 6 doubles, or 9 for kind 1, which adds the normal.
void writeRecord(BinWriter& writer, const TwoImageRelationBase& relation) {
  writer.writeInt32(relation.status);
  writer.writeInt32(static_cast<std::int32_t>(static_cast<std::uint32_t>(relation.firstImage)));
  writer.writeInt32(static_cast<std::int32_t>(static_cast<std::uint32_t>(relation.secondImage)));
  writer.writeInt32(relation.kind());
  writer.writeDoubles(relation.matrix().data(), 9);  // column by column
  writer.writeUInt64(relation.matchCount);
  writer.writeUInt64(relation.inliers.size());
  if (!relation.inliers.empty()) writer.write(relation.inliers.data(), 8 * relation.inliers.size());
  if (relation.hasImplicitOutliers()) {
    // The zero loses nothing: with matchCount 100 and 80 inliers, the other 20 can be derived as
    // in outlierIndices().
    writer.writeUInt64(0);
  } else {
    writer.writeUInt64(relation.outliers.size());
    if (!relation.outliers.empty()) writer.write(relation.outliers.data(), 8 * relation.outliers.size());
  }
  const std::size_t solutions = relation.solutionCount();
  writer.writeInt32(static_cast<std::int32_t>(solutions));
  for (std::size_t k = 0; k < solutions; ++k) {
    const Eigen::Vector3d angles = relation.rotation(k).angles();
    const Eigen::Vector3d translation = relation.translation(k);
    writer.writeDoubles(angles.data(), 3);
    writer.writeDoubles(translation.data(), 3);
    if (relation.kind() == 1) {
      const Eigen::Vector3d normal = relation.planeNormal(k);
      writer.writeDoubles(normal.data(), 3);
    }
  }
}

}  // namespace

std::optional<std::runtime_error> writeImageRelations(const TwoImageRelationMatrix& store, const std::string& path) {
  BinWriter writer;
  if (!writer.open(path)) return std::runtime_error("Unable to write " + path + ": " + std::strerror(errno));
  try {
    writer.writeInt32(1);
    writer.writeInt32(static_cast<std::int32_t>(store.imageNames.size()));
    for (const std::string& name : store.imageNames) writer.writeString(name);
    writer.writeUInt64(store.relations.size());
    for (const auto& relation : store.relations) {
      // An empty slot is written as a lone 0 where a record has its status, which keeps later
      // relations at their positions.
      if (relation)
        writeRecord(writer, *relation);
      else
        writer.writeInt32(0);
    }
  } catch (const std::exception& error) {
    // Saved first, because abandon() may change errno.
    const int code = errno;
    writer.abandon();
    return std::runtime_error(failure::writeRelations(path, error.what(), std::strerror(code)));
  }
  // The writer buffers its bytes and only flushes, syncs and moves the file into place when it
  // closes, so a full disk or an I/O error usually shows here, and then no file is left at path.
  // Answering "written" there would leave the calibration log saying the relations were saved
  // when nothing was: a failed close is reported like a failed write.
  if (!writer.close())
    return std::runtime_error(failure::writeRelations(path, "Cannot close file", std::strerror(errno)));
  return std::nullopt;
}

}  // namespace kwarel::calibration
