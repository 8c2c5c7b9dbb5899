// The run's patch buffers: each record names its arrays in a fixed order, creation reserves every
// array for one batch of the settings, and the byte count adds up the capacities of the records and
// the score computer's own.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "FakeDevice.h"
#include "kwarel_densify/ClusterProcessing.h"

using namespace kwarel;
using namespace kwarel::densify;

namespace {

template <typename FieldList>
std::vector<std::string> namesOf(const FieldList& fields) {
  std::vector<std::string> names;
  std::apply([&](const auto&... field) { (names.emplace_back(field.first), ...); }, fields);
  return names;
}

template <typename FieldList>
std::vector<std::size_t> capacitiesOf(const FieldList& fields) {
  std::vector<std::size_t> capacities;
  std::apply([&](const auto&... field) { (capacities.push_back(field.second->capacity()), ...); }, fields);
  return capacities;
}

// A batch of P = 5 patches, R = 5 x max(4, 6) = 30 projection slots and, with central
// differences, Q = 6 R = 180 quads, on three threads.
Parameters smallBatch() {
  Parameters p;
  p.exp.maxProcessingPatchCount = 5;
  p.init.maxProjectionsCount = 4;
  p.init.cameraSelectionBatchSize = 6;
  p.opt.diffMethod = DiffMethod::CentralDifference;
  return p;
}

}  // namespace

// Every record with a field list gives its arrays' names in its table's order, and creation gives
// each array the entries of one batch.
TEST(PatchBuffers, RecordsNameTheirArraysInOrderAndCreationReservesOneBatch) {
  const Parameters p = smallBatch();
  const std::size_t P = 5, R = 30, Q = 180;
  ASSERT_EQ(projectionSlotCount(p), R);
  ASSERT_EQ(quadCount(p), Q);
  const PatchBuffers<patchscores::CpuScoreComputer> buffers(3, p);

  struct Record {
    const char* name;
    std::vector<std::string> names, actualNames;
    std::vector<std::size_t> entries, capacities;
  };
  const Record records[] = {
      {"NewPatchBuffer",
       {"newMetrics", "newScores", "newCosts", "newOutcomes", "newPatchIds", "newCamSize", "newLevelIds", "newCamIds",
        "newCamIndex", "newRefLevelIds", "newRefCamIds", "newRefLevelIdHints", "newRefCamIdHints",
        "newCandidateRefCamIds", "newCandidateRefCamIndex", "newNormals", "newCenters", "projs", "booleans"},
       namesOf(buffers.newPatches.fieldList()),
       // Centres and normals hold three floats each.
       {P, R, P, P, P, P, R, R, P + 1, P, P, P, P, R, P + 1, 3 * P, 3 * P, P, P},
       capacitiesOf(buffers.newPatches.fieldList())},
      {"CameraSelectionBuffer",
       {"refRays", "patchIds", "scores", "camSizes", "levelIds", "camIds", "camIndex", "isPatchCameraSelectionValid",
        "patchParams", "dyp", "floats", "ints"},
       namesOf(buffers.cameraSelection.fieldList()),
       {3 * R, P, R, P, R, R, P + 1, P, P, 3 * P, R, P},
       capacitiesOf(buffers.cameraSelection.fieldList())},
      {"ProjectionBuffer",
       {"quads", "dispersions", "scores", "isProjValid", "projLevelIds", "projCamIds", "projIndex"},
       namesOf(buffers.projections.fieldList()),
       {8 * Q, Q, Q, Q, Q, Q, P + 1},
       capacitiesOf(buffers.projections.fieldList())},
      {"PatchStateBuffer",
       {"sigmas", "status", "depthYawPitch", "patchParams"},
       namesOf(buffers.patchStates.fieldList()),
       {3 * P, P, 3 * P, P},
       capacitiesOf(buffers.patchStates.fieldList())},
      {"JacobianBuffer",
       {"quadScoreJac", "quadProjJac", "quadJacMask", "quadScoreMask"},
       namesOf(buffers.jacobians.fieldList()),
       {8 * Q, 24 * Q, P, P},
       capacitiesOf(buffers.jacobians.fieldList())},
  };
  for (const Record& r : records) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.actualNames, r.names);
    EXPECT_EQ(r.capacities, r.entries);
  }
  // No batch is in them yet.
  EXPECT_TRUE(buffers.newPatches.positions.empty());
  EXPECT_TRUE(buffers.projections.quads.empty());
  EXPECT_TRUE(buffers.markGrids.empty());
  // One seed scratch per thread, its single bucket keyed from the fewest projections with room for
  // twice the thread's share P / T = 1.
  ASSERT_EQ(buffers.newPatches.threadBuckets().size(), 3u);
  for (const ThreadSeedBuckets& t : buffers.newPatches.threadBuckets()) {
    EXPECT_EQ(t.minViewCount(), p.init.minProjectionsCount);
    ASSERT_EQ(t.bucketCount(), 1u);
    EXPECT_EQ(t.positions[0].capacity(), 2u);
  }
  // The optimiser's states and Jacobian store, and the CPU score computer's reference textures.
  EXPECT_EQ(buffers.optimizer.states.capacity(), P);
  EXPECT_EQ(buffers.optimizer.jacobianStore.capacity(), 3 * R);
  ASSERT_NE(buffers.scorer, nullptr);
  const auto n = static_cast<std::size_t>(p.score.gridSize);
  EXPECT_GE(buffers.scorer->textures.capacity(), P * n * n);
}

// The byte count: the grids' cells, every record's capacities (a small list beyond its inline room
// adds its heap storage), the thread buckets and the score computer's host bytes; its device bytes
// apart. Filling arrays within their room changes nothing.
TEST(PatchBuffers, MemoryUsageAddsTheRecordsAndTheScoreComputer) {
  PatchBuffers<patchscores::CpuScoreComputer> buffers(2, smallBatch());
  buffers.markGrids.push_back(MarkGrid::make(4, 80, 48));  // 20 columns x 12 rows
  uint64_t seeds = 0;
  for (const ThreadSeedBuckets& t : buffers.newPatches.threadBuckets()) seeds += t.memoryUsage();
  const uint64_t records = fieldListBytes(buffers.newPatches.fieldList()) + seeds +
                           fieldListBytes(buffers.cameraSelection.fieldList()) +
                           fieldListBytes(buffers.projections.fieldList()) +
                           fieldListBytes(buffers.patchStates.fieldList()) +
                           fieldListBytes(buffers.jacobians.fieldList()) + buffers.optimizer.memoryUsage();
  const auto scorer = patchscores::memoryUsage(*buffers.scorer);
  const patchscores::MemoryFootprint used = buffers.memoryUsage();
  EXPECT_EQ(used.first, 240 + records + scorer.first);
  EXPECT_EQ(buffers.cameraSelection.memoryUsage(), fieldListBytes(buffers.cameraSelection.fieldList()));
  EXPECT_EQ(buffers.projections.memoryUsage(), fieldListBytes(buffers.projections.fieldList()));
  EXPECT_EQ(buffers.jacobians.memoryUsage(), fieldListBytes(buffers.jacobians.fieldList()));
  EXPECT_EQ(used.second, 0u);

  buffers.newPatches.positions.resize(15);
  buffers.projections.quads.resize(8 * 180);
  EXPECT_EQ(buffers.memoryUsage(), used);
  // A cell list of the new patches that moved to the heap adds its storage.
  buffers.newPatches.patchCells.resize(1);
  buffers.newPatches.patchCells[0].reserve(16);
  EXPECT_EQ(buffers.memoryUsage().first,
            used.first + buffers.newPatches.patchCells[0].capacity() * sizeof(ProjectionEntry));

  // The phases see the same arrays under their own names.
  ExpansionState<patchscores::ReferenceTextures> state(2, smallBatch());
  EXPECT_EQ(&state.candidates, &state.newPatches);
  EXPECT_EQ(&state.evaluationWorkspace.selection, &state.cameraSelection);
  EXPECT_EQ(&state.patchFrames, &state.patchStates);
  // The candidate evaluation's own arrays are reserved for the batch and count in the state's bytes.
  EXPECT_GE(state.evaluationWorkspace.viewDispersions.capacity(), 30u);
  EXPECT_GE(state.evaluationWorkspace.searchCameras.capacity(), 5u);
  EXPECT_GT(state.evaluationWorkspace.memoryUsage(), 0u);
  EXPECT_EQ(state.memoryUsage().first,
            state.PatchBuffers::memoryUsage().first + state.evaluationWorkspace.memoryUsage());
}

// The GPU kind: its score computer on the device, with the settings' switch threshold, and the
// device bytes as the score computer counts them.
TEST(PatchBuffers, TheGpuKindHoldsTheDeviceScoreComputer) {
  patchscores::testing::FakeDevice device;
  const PatchBuffers<patchscores::GpuScoreComputer> buffers(2, smallBatch(), device);
  ASSERT_NE(buffers.scorer, nullptr);
  EXPECT_EQ(buffers.scorer->switchThreshold, smallBatch().exp.switchToCPUThreshold);
  const auto scorer = patchscores::memoryUsage(*buffers.scorer);
  EXPECT_EQ(buffers.memoryUsage().second, scorer.second);
  EXPECT_EQ(buffers.projections.quads.capacity(), 8u * 180u);
}

// The run's score back ends make their patch buffers so, for the run's settings and threads.
TEST(PatchBuffers, TheRunsBackEndsMakeThemForOneBatch) {
  Parameters p = smallBatch();
  p.exp.switchToCPUThreshold = 77;
  const CpuScoreBackend cpu(3, p);
  EXPECT_EQ(cpu.buffers.newPatches.threadBuckets().size(), 3u);
  EXPECT_EQ(cpu.buffers.jacobians.quadProjJac.capacity(), 24u * 180u);
  ASSERT_NE(cpu.buffers.scorer, nullptr);
  patchscores::testing::FakeDevice device;
  const GpuScoreBackend gpu(2, p, device);
  ASSERT_NE(gpu.buffers.scorer, nullptr);
  EXPECT_EQ(gpu.buffers.scorer->switchThreshold, 77);
  EXPECT_EQ(gpu.buffers.newPatches.threadBuckets().size(), 2u);
  EXPECT_EQ(gpu.buffers.cameraSelection.refRays.capacity(), 3u * 30u);
}

// An unknown derivative method stops creation with the method's value.
TEST(PatchBuffers, AnUnknownDerivativeMethodStopsCreation) {
  Parameters p = smallBatch();
  p.opt.diffMethod = static_cast<DiffMethod>(7);
  try {
    PatchBuffers<patchscores::CpuScoreComputer> buffers(2, p);
    FAIL() << "created";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Unknown DiffMethod enumeration value (7)");
  }
}
