/*
 * Parks finished point batches in a stream and later rebuilds them as flat arrays, with helpers
 * for phase timing and a progress curve alongside. writeBatch stores the arrays of one batch and
 * returns a reader for each, collectBatch files those readers, and readBackPoints replays them
 * batch by batch. The reader lists stay parallel, so index b means the same batch in each, and
 * points come back in the order their batches were collected.
 */
#include "kwarel_densify/PointStore.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

namespace kwarel::densify {

namespace {

// The hash depends on element order, so a camera set has to be sorted before lookup; {2, 5} and
// {5, 2} would otherwise count as two sets.
struct CameraSetHash {
  std::size_t operator()(const std::vector<uint16_t>& v) const noexcept {
    std::size_t h = v.size();
    for (uint16_t c : v) h ^= c + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
  }
};

template <typename T>
void append(std::vector<T>& to, const std::vector<T>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

BatchResult writeBatch(PointBatch batch) {
  std::iostream& out = *batch.store;
  detail::PointsReadBackFunctors readers;
  readers.positions = detail::writeBlock(out, batch.positions);
  readers.normals = detail::writeBlock(out, batch.normals);
  readers.cameraListOffsets = detail::writeBlock(out, batch.cameraListOffsets);
  readers.cameraLists = detail::writeBlock(out, batch.cameraLists);
  readers.levels = detail::writeBlock(out, batch.levels);
  readers.meanScores = detail::writeBlock(out, batch.meanScores);
  readers.qualities = detail::writeBlock(out, batch.qualities);
  return {readers, std::move(batch.store)};
}

StoreStream collectBatch(ReaderLists& lists, PendingBatch& pending) {
  if (!pending.valid()) throw std::logic_error("Unexpected error: invalid point provider callback future");
  auto [readers, store] = pending.get();
  lists.positions.push_back(readers.positions);
  lists.normals.push_back(readers.normals);
  lists.cameraListOffsets.push_back(readers.cameraListOffsets);
  lists.cameraLists.push_back(readers.cameraLists);
  lists.levels.push_back(readers.levels);
  lists.meanScores.push_back(readers.meanScores);
  lists.qualities.push_back(readers.qualities);
  // A structured binding is not moved implicitly on return, so the stream needs the explicit
  // std::move.
  return std::move(store);
}

// The output vectors are refilled from empty, while groups is replaced only at the very end; if a
// check throws midway, the vectors hold partial data and groups its old content.
void PointProvider::readBackPoints(std::istream& store, std::vector<detail::Float3>& positions,
                                   std::vector<detail::Float3>& normals, std::vector<uint16_t>& referenceCameras,
                                   std::vector<uint8_t>& levels, std::vector<uint64_t>& cameraGroupIds,
                                   CameraGroups& groups, std::vector<float>& meanScores,
                                   std::vector<float>& qualities) const {
  positions.clear(), normals.clear(), referenceCameras.clear(), levels.clear(), cameraGroupIds.clear();
  meanScores.clear(), qualities.clear();
  positions.reserve(total_), normals.reserve(total_), referenceCameras.reserve(total_), levels.reserve(total_);
  cameraGroupIds.reserve(total_), meanScores.reserve(total_), qualities.reserve(total_);
  std::unordered_map<std::vector<uint16_t>, uint64_t, CameraSetHash> ids;
  ids.max_load_factor(1.0f);
  // Pointers to the map's keys stay valid through rehashing, because unordered_map never moves its
  // nodes.
  std::vector<const std::vector<uint16_t>*> byId;
  std::vector<detail::Float3> points;
  std::vector<int32_t> offs;
  std::vector<uint16_t> list;
  std::vector<uint8_t> bytes;
  std::vector<float> values;
  for (std::size_t b = 0; b < lists_.positions.size(); ++b) {
    lists_.positions[b](store, points);
    append(positions, points);
    const std::size_t k = points.size();
    lists_.normals[b](store, points);
    append(normals, points);
    lists_.cameraListOffsets[b](store, offs);
    lists_.cameraLists[b](store, list);
    if (offs.size() != k + 1) {
      throw std::logic_error("unexpected: densified point camera indices size mismatch point count");
    }
    for (std::size_t j = 0; j < k; ++j) {
      // An empty list or decreasing offsets cannot come from a write; reading them would leave
      // the block.
      if (offs[j] < 0 || offs[j + 1] <= offs[j] || static_cast<std::size_t>(offs[j + 1]) > list.size()) {
        throw std::logic_error("unexpected: corrupted densified point camera indices");
      }
      // The reference camera is the first entry of the stored list, so it is read from list and
      // not from the sorted key. A stored {7, 2, 5} gives reference 7 and key {2, 5, 7}.
      referenceCameras.push_back(list[offs[j]]);
      std::vector<uint16_t> key(list.begin() + offs[j], list.begin() + offs[j + 1]);
      std::sort(key.begin(), key.end());
      // A new set gets the map size before insertion as its id: 0, 1, 2 in order of first sight,
      // which is also its index in byId.
      auto [it, inserted] = ids.try_emplace(std::move(key), ids.size());
      if (inserted) byId.push_back(&it->first);
      cameraGroupIds.push_back(it->second);
    }
    lists_.levels[b](store, bytes);
    append(levels, bytes);
    lists_.meanScores[b](store, values);
    append(meanScores, values);
    lists_.qualities[b](store, values);
    append(qualities, values);
  }
  CameraGroups result;
  // Group g spans offsets[g] to offsets[g + 1]; sets of 3 and 2 cameras give 0, 3, 5.
  result.offsets.assign(1, 0);
  for (const auto* set : byId) {
    result.offsets.push_back(result.offsets.back() + set->size());
    result.cameras.insert(result.cameras.end(), set->begin(), set->end());
  }
  groups = std::move(result);
}

void startPhase(PhaseTimers& timers, const std::string& name) {
  timers.starts[name] = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
}

// Durations add up over repeated start and stop pairs of the same name; a name that was never
// started throws from at().
void stopPhase(PhaseTimers& timers, const std::string& name) {
  const int64_t now =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
  const int64_t start = timers.starts.at(name);
  timers.durations[name] += static_cast<double>(now - start) / 1e9;
}

std::string timingSummary(const PhaseTimers& timers) {
  std::size_t width = 0;
  for (const auto& [name, seconds] : timers.durations) width = std::max(width, name.size());
  std::ostringstream out;
  for (const auto& [name, seconds] : timers.durations) {
    out << std::setw(static_cast<int>(width)) << name << ": ";
    out << std::setw(0) << seconds * 1000.0 << "ms\n";
  }
  return out.str();
}

// Rises quadratically from x at q = qmax to 1 at q = 0; qmax must not be 0. With x = 0.2, q = 5
// and qmax = 10, r is 0.5 and the result 0.25 * 0.8 + 0.2 = 0.4.
double expansionProgress(double x, double q, double qmax) {
  const double r = 1.0 - q / qmax;
  return r * r * (1.0 - x) + x;
}

}  // namespace kwarel::densify
