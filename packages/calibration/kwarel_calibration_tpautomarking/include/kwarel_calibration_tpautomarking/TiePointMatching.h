#pragma once

#include "kwarel_calibration_tpautomarking/TaskProgress.h"
#include "kwarel_calibration_tpautomarking/VisibleScene.h"

namespace kwarel::tpautomarking {

// The scored observations of one tie point in further cameras, its own observations at 1.0.
// Never throws: failures come back as the error alternative.
sys::Expected<ScoredObservations, EarlyExitState> findTiePointMatchesImpl(
    Settings settings, const TiePointObservations& observations, const Cameras& cameras,
    const ImageProvider& provider, const JunctionMap& junctions, const JunctionMarkMap& marks,
    const VisibleScenes& visibleScenes, const ExecutionContext& context, TaskProgress& node, uint64_t threadCount);

}  // namespace kwarel::tpautomarking
