/*
 * Runs a survey export as five workflow steps that share one MultiPlaneFile. The first step
 * creates it from the paths and units, the next two give it the benchmark and the boundary read
 * from shapefiles, and the last two compute the value range and write the grid. Each step builds
 * on what the earlier ones left in that object, so their order is fixed. The output file is
 * replaced only at the end of the last step, and the finish handler drops the object before it
 * reports the outcome.
 */
#include "export/trimble/TrimbleMultiPlaneConverter.h"

#include "core/VectorFiles.h"
#include "export/utils/ExportHelpers.h"
#include "export/utils/ExportWorkflowHelpers.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "localization/LocalizationService.h"
#include "utils/Log.h"

#include <QCoreApplication>

#include <cmath>
#include <utility>

namespace application::exports {

TrimbleMultiPlaneConverter::TrimbleMultiPlaneConverter(QString benchmarkFile, QString boundaryFile, QString dsmFile,
                                                       QString outputFile, float benchmarkElevation)
    : benchmarkFile(std::move(benchmarkFile)), boundaryFile(std::move(boundaryFile)), dsmFile(std::move(dsmFile)),
      outputFile(std::move(outputFile)), benchmarkElevation(benchmarkElevation)
{
}

// The steps hold a bare this and use file, so they must have ended before any member is destroyed.
TrimbleMultiPlaneConverter::~TrimbleMultiPlaneConverter()
{
    // The workflow's destructor cancels its steps and waits for them.
    workflow.reset();
}

void TrimbleMultiPlaneConverter::generate()
{
    if (workflow && workflow->isRunning())
        return;
    // Each run gets a new workflow, which destroys the finished one of the run before; the
    // connection below is therefore made once per run.
    workflow = std::make_unique<Workflow>(exportWorkflow::exportWorkflowSettings(
        QCoreApplication::translate("application::exports::TrimbleMultiPlaneConverter", "Start trimble converter…")));
    connect(workflow.get(), &Workflow::uiProcessFinished, this, &TrimbleMultiPlaneConverter::onWorkflowFinished);
    // A failing step stops the workflow; every step can be cancelled.
    const auto step = [](float weight) { return WorkflowTaskOptions{weight, true, true}; };
    // The weights are shares of the progress and add up to 1: 0 + 0.1 + 0.2 + 0.1 + 0.6.
    workflow->addTask(step(0.0f), [this](WorkflowTask& task) { return openInputs(task); })
        ->then(step(0.1f), [this](WorkflowTask& task) { return writeMasterBenchmark(task); })
        ->then(step(0.2f), [this](WorkflowTask& task) { return writeBoundary(task); })
        ->then(step(0.1f), [this](WorkflowTask& task) { return computeValueRange(task); })
        ->then(step(0.6f), [this](WorkflowTask& task) { return writeGrid(task); });
    workflow->start();
}

bool TrimbleMultiPlaneConverter::openInputs(WorkflowTask&)
{
    exportTrimble::Input input;
    input.dsmPath = dsmFile;
    input.outputPath = outputFile;
    input.imperial = LocalizationService::measurementSystem() == application::MeasurementSystem::IMPERIAL;
    // The height stays unset when it equals kElevationFromDsm within a tiny margin, and the
    // benchmark step then reads it from the surface model. A NaN makes the comparison false, so it
    // is tested on its own and counts as a given height.
    if (std::isnan(benchmarkElevation) || std::abs(benchmarkElevation - kElevationFromDsm) > 1.1754944e-38f)
        input.benchmarkHeight = benchmarkElevation;
    file = std::make_unique<exportTrimble::MultiPlaneFile>(std::move(input));
    return file->openInputs();
}

bool TrimbleMultiPlaneConverter::writeMasterBenchmark(WorkflowTask&)
{
    corv::geometry::GeometryGroup<> points;
    const ResultWrapper read = fileService::readShapefile(benchmarkFile, points, false);
    if (read != application::Result::SUCCESS || points.empty())
        return false;
    // The first point of the file is the benchmark; further points are ignored. It must be set
    // before the boundary and grid steps, whose offsets start from it.
    file->setBenchmark(points.front().point);
    return file->writeMasterBenchmark();
}

bool TrimbleMultiPlaneConverter::writeBoundary(WorkflowTask&)
{
    corv::geometry::GeometryGroup<> fields;
    if (fileService::readShapefile(boundaryFile, fields, true) != application::Result::SUCCESS) {
        CORV_LOG(corv::log::Warning) << "TrimbleMultiPlaneConverter: could not parse boundary file!";
        return false;
    }
    file->setBoundary(std::move(fields));
    if (file->writeBoundary())
        return true;
    // A vertex off the surface model gets its own signal, besides the failure of the step.
    if (file->invalidBoundary())
        emit invalidBoundaryDetected();
    return false;
}

bool TrimbleMultiPlaneConverter::computeValueRange(WorkflowTask& task)
{
    // The range stays in the file object for the grid step, which writes no line for a pixel
    // outside it or for a NaN.
    file->computeValueRange(task.progressCallback());
    return true;
}

bool TrimbleMultiPlaneConverter::writeGrid(WorkflowTask& task)
{
    const auto progress = task.progressCallback();
    return file->writeGridAndCommit([&progress](float done) { progress(done); });
}

void TrimbleMultiPlaneConverter::onWorkflowFinished()
{
    CORV_LOG(corv::log::Info) << "TrimbleMultiPlaneConverter: generation finished.";
    // The file of a run stopped before its grid was done is dropped here, uncommitted: the
    // previous output stays as it was instead of a partly written survey.
    file.reset();
    const application::Result result = workflow ? workflow->report().result() : application::Result::FAILED;
    // A cancelled run is reported as true, like a successful one; a missing workflow counts as
    // FAILED.
    emit generationFinished(result == application::Result::SUCCESS || result == application::Result::CANCELLED);
}

} // namespace application::exports
