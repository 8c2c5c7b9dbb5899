#pragma once

// The temporary store of a run's points: every iteration's points are appended to a byte stream
// as seven raw blocks by an asynchronous task, and read back after the run with camera groups.
#include <array>
#include <chrono>
#include <cstdint>
#include <future>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kwarel_densify/Errors.h"

namespace kwarel::densify {

using StoreStream = std::unique_ptr<std::iostream>;

namespace detail {

// Where one block lies in the stream.
template <typename T>
struct BlockReader {
  int64_t offset = 0;
  uint64_t count = 0;

  void operator()(std::istream& in, std::vector<T>& out) const {
    out.resize(count);
    in.seekg(offset, std::ios::beg);
    if (in.fail()) throw BlockIOError("read: file stream invalid, no data read");
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count * sizeof(T)));
    if (in.fail()) throw BlockIOError("read: file stream invalid after read");
  }
};

template <typename T>
BlockReader<T> writeBlock(std::ostream& out, const std::vector<T>& values) {
  if (out.fail()) throw BlockIOError("write: file stream invalid, no write performed");
  const int64_t offset = static_cast<int64_t>(out.tellp());
  out.write(reinterpret_cast<const char*>(values.data()), static_cast<std::streamsize>(values.size() * sizeof(T)));
  if (out.fail()) throw BlockIOError("write: file stream invalid after write");
  return {offset, values.size()};
}

using Float3 = std::array<float, 3>;

struct PointsReadBackFunctors {
  BlockReader<Float3> positions;
  BlockReader<Float3> normals;
  BlockReader<int32_t> cameraListOffsets;
  BlockReader<uint16_t> cameraLists;
  BlockReader<uint8_t> levels;
  BlockReader<float> meanScores;
  BlockReader<float> qualities;
};

}  // namespace detail

// One iteration's points and the store they go to.
struct PointBatch {
  StoreStream store;
  std::vector<detail::Float3> positions;
  std::vector<detail::Float3> normals;
  std::vector<int32_t> cameraListOffsets;
  std::vector<uint16_t> cameraLists;
  std::vector<uint8_t> levels;
  std::vector<float> meanScores;
  std::vector<float> qualities;
};

// The write task's value: the batch's readers and the store handed back.
using BatchResult = std::tuple<detail::PointsReadBackFunctors, StoreStream>;
using PendingBatch = std::future<BatchResult>;

BatchResult writeBatch(PointBatch batch);

// The readers of every collected batch, block by block, in write order.
struct ReaderLists {
  std::vector<detail::BlockReader<detail::Float3>> positions;
  std::vector<detail::BlockReader<detail::Float3>> normals;
  std::vector<detail::BlockReader<int32_t>> cameraListOffsets;
  std::vector<detail::BlockReader<uint16_t>> cameraLists;
  std::vector<detail::BlockReader<uint8_t>> levels;
  std::vector<detail::BlockReader<float>> meanScores;
  std::vector<detail::BlockReader<float>> qualities;
};

// Waits for the pending write, keeps its readers and hands the store back.
StoreStream collectBatch(ReaderLists& lists, PendingBatch& pending);

// The distinct camera sets of the read points: group g is cameras[offsets[g] .. offsets[g + 1]).
struct CameraGroups {
  std::vector<uint64_t> offsets;
  std::vector<uint16_t> cameras;
};

// Reads every batch back in write order.
class PointProvider {
 public:
  PointProvider() = default;
  PointProvider(ReaderLists lists, uint64_t total) : lists_(std::move(lists)), total_(total) {}
  void readBackPoints(std::istream& store, std::vector<detail::Float3>& positions, std::vector<detail::Float3>& normals,
                      std::vector<uint16_t>& referenceCameras, std::vector<uint8_t>& levels,
                      std::vector<uint64_t>& cameraGroupIds, CameraGroups& groups, std::vector<float>& meanScores,
                      std::vector<float>& qualities) const;
  // The provider is a callable: calling it reads the points back.
  void operator()(std::istream& store, std::vector<detail::Float3>& positions, std::vector<detail::Float3>& normals,
                  std::vector<uint16_t>& referenceCameras, std::vector<uint8_t>& levels,
                  std::vector<uint64_t>& cameraGroupIds, CameraGroups& groups, std::vector<float>& meanScores,
                  std::vector<float>& qualities) const {
    readBackPoints(store, positions, normals, referenceCameras, levels, cameraGroupIds, groups, meanScores, qualities);
  }

 private:
  ReaderLists lists_;
  uint64_t total_ = 0;
};

// Accumulated wall time per phase of a run.
struct PhaseTimers {
  std::map<std::string, int64_t> starts;
  std::map<std::string, double> durations;
};
void startPhase(PhaseTimers& timers, const std::string& name);
void stopPhase(PhaseTimers& timers, const std::string& name);
std::string timingSummary(const PhaseTimers& timers);
double expansionProgress(double filledFraction, double queueSize, double maxQueueSize);

}  // namespace kwarel::densify
