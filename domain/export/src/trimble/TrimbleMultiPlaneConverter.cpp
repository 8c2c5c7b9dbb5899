#include "export/trimble/TrimbleMultiPlaneConverter.h"

#include "core/VectorFiles.h"
#include "export/utils/ExportHelpers.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "localization/LocalizationService.h"
#include "utils/Log.h"

#include <QCoreApplication>

#include <cmath>
#include <utility>

namespace application::exports {

TrimbleMultiPlaneConverter::TrimbleMultiPlaneConverter(QString benchmarkFile, QString boundaryFile, QString dsmFile,
                                                       QString outputFile, float benchmarkElevation)
    : benchmark(std::move(benchmarkFile)), boundary(std::move(boundaryFile)), dsm(std::move(dsmFile)),
      output(std::move(outputFile)), elevation(benchmarkElevation)
{
}

TrimbleMultiPlaneConverter::~TrimbleMultiPlaneConverter()
{
    // The workflow's destructor cancels its steps and waits for them.
    conversion.reset();
}

bool TrimbleMultiPlaneConverter::isRunning() const { return conversion && conversion->isRunning(); }

void TrimbleMultiPlaneConverter::generate()
{
    if (isRunning())
        return;
    conversion = std::make_unique<Workflow>(exportHelpers::exportWorkflowSettings(
        QCoreApplication::translate("application::exports::TrimbleMultiPlaneConverter", "Start trimble converter…")));
    connect(conversion.get(), &Workflow::uiProcessFinished, this, &TrimbleMultiPlaneConverter::onWorkflowFinished);
    auto first = conversion->addTask({0.05f, true, true}, [this](WorkflowTask& task) { return readInputs(task); });
    first->then({0.95f, true, true}, [this](WorkflowTask& task) { return writeFile(task); });
    conversion->start();
}

bool TrimbleMultiPlaneConverter::readInputs(WorkflowTask&)
{
    core::geometry::GeometryGroup points;
    const ResultWrapper read = fileService::readShapefile(benchmark, points, false);
    if ((read != application::Result::SUCCESS && read != application::Result::INCOMPLETE) || points.empty())
        return false;
    core::geometry::GeometryGroup fields;
    if (fileService::readShapefile(boundary, fields, true) != application::Result::SUCCESS) {
        CORV_LOG(corv::log::Warning) << "TrimbleMultiPlaneConverter: could not parse boundary file!";
        return false;
    }
    input.benchmark = points.front().point;
    input.boundary = std::move(fields);
    input.dsmPath = dsm;
    input.outputPath = output;
    input.imperial = LocalizationService::measurementSystem() == application::MeasurementSystem::IMPERIAL;
    if (!std::isnan(elevation) && std::abs(elevation - kElevationFromDsm) > 1.1754944e-38f)
        CORV_LOG(corv::log::Warning) << "TrimbleMultiPlaneConverter: a given benchmark height is not used; "
                                        "the surface model's height is written";
    return true;
}

bool TrimbleMultiPlaneConverter::writeFile(WorkflowTask& task)
{
    const exportTrimble::Outcome outcome = exportTrimble::writeTrimbleMultiPlane(input, task.progressCallback());
    if (outcome == exportTrimble::Outcome::INVALID_BOUNDARY)
        emit invalidBoundaryDetected();
    return outcome == exportTrimble::Outcome::SUCCESS;
}

void TrimbleMultiPlaneConverter::onWorkflowFinished()
{
    CORV_LOG(corv::log::Info) << "TrimbleMultiPlaneConverter: generation finished.";
    emit generationFinished(conversion && conversion->report().result() == application::Result::SUCCESS);
}

} // namespace application::exports
