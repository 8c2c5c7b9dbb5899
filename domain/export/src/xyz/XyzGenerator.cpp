/*
 * Exports a surface model as a text file of points with a companion ".wkt" file, and estimates the
 * size of that output beforehand. On construction a pool thread reads the fraction of valid pixels
 * of each surface model in the project, and the estimates use these fractions. An export goes from
 * the overwrite question to a workflow of three steps: value range, points, coordinate system. The
 * steps read their settings from the member current, while the mutex guards the scanned fractions.
 */
#include "export/xyz/XyzGenerator.h"

#include "core/ApplicationPaths.h"
#include "core/FileExtensionHelper.h"
#include "core/NotificationService.h"
#include "export/utils/ExportHelpers.h"
#include "export/utils/ExportWorkflowHelpers.h"
#include "export/xyz/XyzPoints.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/project/ProjectService.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QtConcurrent>

#include <utility>

namespace {

// Must be called on the GUI thread. The paths become the keys of validFractions, so estimateOutput
// finds a fraction only if its caller builds the layer path in the same way. Without a project or
// a layer model the list is empty.
QStringList surfaceModelPaths()
{
    QStringList paths;
    const auto project = ProjectService::instance()->currentProject();
    if (!project)
        return paths;
    LayersListModel* model = project->layersModel();
    for (int row = 0; model && row < model->layerCount(); ++row)
        if (auto* image = qobject_cast<ImageLayer*>(model->itemAt(row));
            image && image->imageLayerType() == application::ImageLayerType::DSM)
            paths << ApplicationPaths::projectsDataPath() + image->fileName();
    return paths;
}

} // namespace

XYZGenerator::XYZGenerator() : workflows(std::make_shared<WorkflowsManager>())
{
    scanWatcher = new QFutureWatcher<void>(this);
    // The watcher is in the middle of its own signal here, so it is deleted later rather than at
    // once. The cleared pointer tells waitForScan and the destructor that there is nothing left to
    // wait for.
    connect(scanWatcher, &QFutureWatcher<void>::finished, this, [this] {
        emit ready();
        scanWatcher->deleteLater();
        scanWatcher = nullptr;
    });
    // The layer model belongs to the GUI thread (reading it from the pool would race with its
    // changes), so the surface models' paths are taken here and their files read on the pool.
    const QStringList paths = surfaceModelPaths();
    QThreadPool* pool = qtgenerics::services::BackgroundService::instance()->threadPool.data();
    scanWatcher->setFuture(QtConcurrent::run(pool, [this, paths] { scanValidFractions(paths); }));
}

XYZGenerator::~XYZGenerator()
{
    // Set before the wait, so that the scan stops ahead of its next file instead of reading all
    // the rest. The wait itself is needed because the scan uses this object's members.
    stopping = true;
    if (scanWatcher)
        scanWatcher->waitForFinished();
    // Destroying the manager cancels a running export and waits for its steps.
    workflows.reset();
}

void XYZGenerator::scanValidFractions(const QStringList& paths)
{
    // The lock is held for the whole scan, not per file, so an estimate asked for meanwhile waits
    // until all the files are read. A file that yields no fraction gets no entry.
    QMutexLocker lock(&mutex);
    for (const QString& path : paths) {
        if (stopping)
            return;
        if (const auto fraction = exportXyz::validFraction(path))
            validFractions.insert(path, *fraction);
    }
}

void XYZGenerator::waitForScan()
{
    if (scanWatcher)
        scanWatcher->waitForFinished();
}

bool XYZGenerator::isRunning() const { return workflows && workflows->hasRunningWorkflow(); }

QString XYZGenerator::pointsFilePath(const Settings& settings)
{
    // The ending is part of the base name and the INVALID extension adds no other, so a base name
    // "Field/1" gives "Field_1.xyz.txt" in the output folder.
    return exportHelpers::buildExportFilePath(settings.outputFolder, settings.fileBaseName + QStringLiteral(".xyz.txt"),
                                              FileExtensionHelper::Extension::INVALID);
}

QString XYZGenerator::crsFilePath(const Settings& settings)
{
    return exportHelpers::buildExportFilePath(settings.outputFolder, settings.fileBaseName + QStringLiteral(".wkt"),
                                              FileExtensionHelper::Extension::INVALID);
}

void XYZGenerator::run(Settings&& settings)
{
    if (isRunning())
        return;
    // The settings are kept in a member because the answer to the question may come after this
    // call, and the steps read them later still. The check above keeps them from changing under a
    // running export.
    current = std::move(settings);
    // Only the points file is asked about; an existing ".wkt" file is replaced.
    exportWorkflow::runAfterOverwriteConfirmed({pointsFilePath(current)}, this, [this] { startGeneration(); });
}

void XYZGenerator::startGeneration()
{
    // Two overwrite questions asked before either was answered would otherwise start two exports
    // writing the same files.
    if (isRunning())
        return;
    auto workflow = workflows->createWorkflow(exportWorkflow::exportWorkflowSettings(), this, [this](const WorkflowReport& report) {
        onWorkflowFinished(report);
    });
    auto first = workflow->addTask({0.1f, true, true}, [this](WorkflowTask& task) { return computeValueRange(task); });
    auto second = first->then({0.89f, true, true}, [this](WorkflowTask& task) { return writePoints(task); });
    second->then({0.01f, true, true}, [this](WorkflowTask& task) { return writeCrsFile(task); });
    workflow->start();
}

bool XYZGenerator::computeValueRange(WorkflowTask& task)
{
    const auto range = exportXyz::valueRange(current.layerPath, task.progressCallback());
    if (!range)
        return false; // cancelled while scanning: there is no range to hand on
    // The next step fetches this result through previousTask(), so the two steps must stay
    // adjacent and agree on the type, a pair of doubles.
    task.setResult(*range);
    return true;
}

bool XYZGenerator::writePoints(WorkflowTask& task)
{
    const auto* range = task.previousTask() ? task.previousTask()->resultPointer<std::pair<double, double>>() : nullptr;
    if (!range)
        return false;
    return exportXyz::writeXyzPoints(current.layerPath, pointsFilePath(current), current.projected, current.gsd, *range,
                                     task.progressCallback());
}

bool XYZGenerator::writeCrsFile(WorkflowTask&)
{
    // Takes the same projected flag as the points file, so both are written for the same choice of
    // coordinates.
    return exportXyz::writeCrsFile(current.layerPath, crsFilePath(current), current.projected);
}

void XYZGenerator::onWorkflowFinished(const WorkflowReport& report)
{
    const bool success = report.result() == application::Result::SUCCESS;
    // Cancellation counts as not successful too: the points file is removed and finished(false) is
    // emitted.
    if (!success) {
        CORV_LOG(corv::log::Error) << "XYZGenerator: generation failed.";
        QFile::remove(pointsFilePath(current));
    }
    emit finished(success);
}

XYZGenerator::OutputEstimate XYZGenerator::estimateOutput(const QString& layerPath, double gsd)
{
    // A cell size of zero defines no grid, so the estimate is left at its defaults.
    if (gsd == 0.0)
        return {};
    const exportXyz::GridCells grid = exportXyz::gridCells(layerPath, gsd);
    double fraction = 1.0;
    {
        // Waits for a running scan.
        QMutexLocker lock(&mutex);
        // A layer with no scanned fraction is taken as fully valid, 1.0.
        fraction = validFractions.value(layerPath, 1.0);
    }
    const exportXyz::OutputEstimate estimate = exportXyz::estimateFromCells(grid, fraction);
    return {estimate.points, estimate.bytes};
}
