// The rig alignment of the bundle-adjustment state: the independent alignment when the dataset's
// rigs ask for it (or the configuration forces it), the standard one otherwise.
#include "pipeline/Pipeline.h"

#include "geometryio/ShapeFileWrapper.h"
#include "pipeline/GraphBuilder.h"
#include "pipeline/GraphBuilderImpl.h"
#include "pipeline/IndependentRigAlignment.h"
#include "pipeline/RigAlignment.h"
#include "utils/Log.h"

#include <mutex>
#include <unordered_map>

namespace corv::pipeline {

// Returns false only when the standard alignment did not succeed for all rigs; the independent one
// counts as done once it returns.
bool Pipeline::alignRigsOfRun(const ProgressCallback& progress)
{
    auto& model = graphBuilder_->model();
    RigRelativesModes modes;
    {
        // The settings are read under the builder mutex, and this block ends the lock before the
        // long alignment starts.
        auto& engine = graphBuilder_->engine();
        std::lock_guard lock(engine.builderMutex());
        std::unordered_map<std::uint64_t, int> stored;
        for (const auto& [camera, relatives] : engine.captureStatisticsRecord().rigRelativeSettings)
            stored.emplace(camera, relatives.optimization);
        modes = rigRelativesModes(stored);
    }
    // The independent alignment replaces the standard one entirely, so the rig report and the
    // debug files below are not written on that path.
    if (useIndependentRigAlignment(configuration_, model.rigs(), model.geolocatedCameras, model.graph, modes)) {
        alignRigsIndependently(configuration_, model.rigs(), model.groundPlane, model.mesh, model.geolocatedCameras,
                               model.graph, progress, maxThreads_);
        return true;
    }
    // When the option is off, the empty path passed on keeps rigError.m from being written.
    const bool debugRig = configuration_.get<bool>("pipeline", "debug_rig", false);
    const bool aligned = alignRigs(model.graph, model.mesh, model.groundPlane, model.geolocatedCameras,
                                   processReport_.bundleReport, model.rigs(), processReport_.rigRelativesOptimization,
                                   progress, debugRig ? debugPath("rigError.m") : std::string(), maxThreads_);
    if (!aligned) CORV_LOG(corv::log::Notice) << "Could not compute rig relatives";
    // Written even after a failed alignment, from the model as it stands by then.
    if (debugRig) geometryio::writeGeoJson(debugPath("rigAlignment.geo.json"), rigAlignmentGeometry(*this));
    return aligned;
}

} // namespace corv::pipeline
