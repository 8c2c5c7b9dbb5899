/*
 * Runs the export of the selected image layers, from the user's options to the written files and
 * the closing notification. startExport stores the options as members and passes control through a
 * chain of checks: destination folder, disk space, then overwriting. Either of the last two may
 * wait for an answer from the user before the chain goes on. exportLayers then fixes the file
 * paths and starts a workflow whose first task adds one task for each file to write. Those tasks
 * read the members set before the start and leave the writing to the functions in exportLayers. An
 * analytics event accompanies the run: it is opened first, updated by the checks and tasks, and
 * closed in onExportFinished.
 */
#include "export/layers/ExportLayersBackend.h"

#include "core/ApplicationPaths.h"
#include "core/DisplayTexts.h"
#include "core/FileService.h"
#include "core/LowDiskSpaceChecker.h"
#include "core/NotificationService.h"
#include "export/utils/ExportHelpers.h"
#include "src/utils/SafeFileComponent.h"
#include "export/utils/ExportWorkflowHelpers.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/ProjectService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <exception>

using application::exports::LayerExportType;
using application::exports::OverviewsType;
using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

namespace {

// Decides both how exportLayers splits the progress and which layers get a legend task in
// exportImageLegends. Both must use the same test, or weight would be reserved for legends that
// are not written.
bool hasLegend(application::ImageLayerType type)
{
    return type == application::ImageLayerType::DSM || type == application::ImageLayerType::INDEX;
}

} // namespace

ExportLayersBackend::ExportLayersBackend(QObject* parent) : QObject(parent) {}

ExportLayersBackend::~ExportLayersBackend()
{
    // The pool tasks read this backend's members: deleting it while they run (its project closed
    // under a running export) would free them under those threads, so the run is cancelled and
    // waited for first.
    if (workflow && workflow->isRunning()) {
        workflow->cancel();
        // Events are still handled while waiting, in passes of at most 20 ms, so a finish signal
        // may reach onExportFinished here. That works because members are destroyed only after the
        // destructor body ends.
        while (workflow->isRunning())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

void ExportLayersBackend::startExport(const QList<QObject*>& selected, const ExportLayersOptions& options)
{
    // The casts check nothing, so the options must hold values that exist in these enums.
    exportType = static_cast<LayerExportType>(options.exportType);
    overviewsType = static_cast<OverviewsType>(options.overviewsType);
    scaleType = static_cast<application::exports::ImageScale>(options.scaleType);
    destination = options.destination;
    neededBytes = options.neededBytes;
    exportLegends = options.exportLegends;
    dataFileSuffix = options.dataFileSuffix;
    showUserSetIndicator = options.showUserSetIndicator;
    // The layers belong to others and may be deleted while a question is open or the export runs.
    // A QPointer then turns null, which the later steps test for, where a raw pointer would
    // dangle.
    layers.clear();
    for (QObject* layer : selected)
        layers << QPointer<QObject>(layer);
    CORV_LOG(corv::log::Notice) << "Export: Starting export of type "
                                << application::exports::keyOf(application::ExportType::LAYERS).toStdString();
    // Must follow the assignments above, because the event records the export type, overviews and
    // scale, and must precede the checks, because the storage check sets a flag on this event.
    startAnalyticsEvent();
    if (prepareDestination())
        startExportAfterStorageCheck();
}

// Turns the folder chosen by the user into the prepared export folder of the current project. On
// success the member destination is replaced, so every later step works with the prepared folder
// and no longer with the chosen one. Without a current project the folder stays empty, which takes
// the same failure path as a folder that could not be prepared: log entry, notification and false,
// which ends the export.
bool ExportLayersBackend::prepareDestination()
{
    const auto project = ProjectService::instance()->currentProject();
    const QString chosen = destination.toLocalFile();
    const QString projectName = project ? project->name() : QString();
    const QString folder = project ? exportHelpers::prepareExportFolder(chosen, projectName) : QString();
    if (folder.isEmpty()) {
        CORV_LOG(corv::log::Error) << "Failed to create export destination path "
                                   << (chosen + QLatin1Char('/') + projectName).toStdString();
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::EXPORT_FAILED);
        return false;
    }
    destination = QUrl::fromLocalFile(folder);
    return true;
}

void ExportLayersBackend::startExportAfterStorageCheck()
{
    // Checks the prepared folder, so prepareDestination has to have succeeded before. With enough
    // space the chain goes on at once; otherwise this method only publishes a question and
    // returns, and the export continues from the YES callback.
    const DiskSpaceCheckResult check = LowDiskSpaceChecker::check(destination.toLocalFile(), neededBytes);
    if (check.enough) {
        startExportAfterOverwriteCheck();
        return;
    }
    NotificationData question = NotificationService::composeNotification(
        notification::Type::WARNING, notification::Code::LOW_DISK_SPACE_FOR_LAYER_EXPORT, 0);
    const QString needed = helpers::formatDataSize(neededBytes, 1);
    // A negative number of available bytes is shown as 0 rather than as a negative size.
    const QString available = helpers::formatDataSize(std::max<qint64>(check.bytesAvailable, 0), 1);
    // The text names either the available space alone or the needed and the available space.
    question.message = question.message.contains(QStringLiteral("%2")) ? question.message.arg(needed, available)
                                                                       : question.message.arg(available);
    // The question can be answered after this object is gone, for example once its project is
    // closed. The guarded pointer makes a late YES do nothing instead of calling into freed
    // memory.
    QPointer<ExportLayersBackend> guard(this);
    question.optionCallbacks[notification::YES] = [guard] {
        if (guard)
            guard->startExportAfterOverwriteCheck();
    };
    // Cancelling needs no clean-up here, as no workflow has been created and no layer file written
    // at this point.
    question.optionCallbacks[notification::CANCEL] = [] {};
    NotificationService::publish(question);
    // Replaces the false that startAnalyticsEvent stored, whatever the user then answers.
    MixpanelEventsHelper::setEventFlag(MixpanelEventType::ITEMS_EXPORTED,
                                       MixpanelProperty::LOW_DISK_SPACE_WARNED_LAYER_EXPORT);
}

void ExportLayersBackend::startExportAfterOverwriteCheck()
{
    // Existing files are overwritten by the writers; nothing is deleted beforehand.
    exportWorkflow::runAfterOverwriteConfirmed(outputFilePaths(), this, [this] { exportLayers(); });
}

QStringList ExportLayersBackend::fileBaseNames() const
{
    // Layers of the same name would write the same files at the same time: later ones get
    // " (2)", " (3)", ... (compared as the file system may, ignoring case).
    QStringList names;
    // Holds the names in the form they are compared in: made fit for the file system, then lower
    // case. Two display names that differ only in characters replaced by safeFileComponent
    // therefore also count as equal.
    QSet<QString> used;
    for (const QPointer<QObject>& layer : layers) {
        // A deleted layer gets an empty display name but still takes its place in the list.
        // exportLayers looks names up by the layer's index, so skipping an entry would shift the
        // names of all layers after it.
        const auto* named = qobject_cast<AbstractLayer*>(layer.data());
        const QString displayName = named ? named->displayName() : QString();
        QString name = displayName;
        // For layers "Field", "field" and "Field", with safeFileComponent leaving these names as
        // they are, the first keeps its name and the second becomes "field (2)". The third finds
        // "field" and "field (2)" taken and becomes "Field (3)". The number is always added to the
        // display name, never to an already numbered one.
        for (int n = 2; used.contains(exportHelpers::safeFileComponent(name).toLower()); ++n)
            name = displayName + QStringLiteral(" (%1)").arg(n);
        used.insert(exportHelpers::safeFileComponent(name).toLower());
        names << name;
    }
    return names;
}

QStringList ExportLayersBackend::outputFilePaths() const
{
    return exportLayers::outputFilePaths(destination.toLocalFile(), fileBaseNames(), dataFileSuffix);
}

// Plans and starts the run once all questions are answered. The order matters: paths first, since
// the tasks look them up, then the finish connection, then the first task, and the start last.
void ExportLayersBackend::exportLayers()
{
    // Computed once before any task runs, so that the tasks only read this map. The names come
    // from the same method that supplied the paths for the overwrite question.
    layerPaths.clear();
    const QString folder = destination.toLocalFile();
    const QStringList names = fileBaseNames();
    for (qsizetype entry = 0; entry < layers.size(); ++entry)
        if (const auto* image = qobject_cast<ImageLayer*>(layers.at(entry).data()))
            layerPaths.insert(image, exportLayers::layerFilePaths(folder, names.value(entry), dataFileSuffix));
    weights.clear();
    workflow = std::make_unique<Workflow>(exportWorkflow::exportWorkflowSettings());
    connect(workflow.get(), &Workflow::uiProcessFinished, this, &ExportLayersBackend::onExportFinished);
    // This first task has no weight of its own; it adds the export tasks to the workflow that is
    // already running and so determines their share of the progress.
    workflow->addTask({0.0f, false, true}, [this](WorkflowTask&) {
        const auto entries = static_cast<int>(layers.size());
        // An empty selection succeeds without further tasks, and the division for the share below
        // never sees a zero.
        if (entries == 0)
            return true;
        int legendLayers = 0;
        if (exportLegends)
            for (const QPointer<QObject>& entry : layers)
                if (const ImageLayer* image = exportHelpers::toImageLayer(entry.data());
                    image && hasLegend(image->imageLayerType()))
                    ++legendLayers;
        // Each layer gets an equal share, of which 5 % goes to its legend if legends are written.
        // With 4 layers that all have a legend, the share is 0.25: 0.2375 for the images and
        // 0.0125 for the legend of each, which adds up to 1.
        const float share = 1.0f / static_cast<float>(entries);
        if (legendLayers == 0) {
            exportLayerImages(share);
        } else {
            exportLayerImages(0.95f * share);
            exportImageLegends(0.05f * share);
        }
        return true;
    });
    workflow->start();
}

void ExportLayersBackend::exportLayerImages(float weight)
{
    // With both versions requested, the data file takes a tenth of the layer's weight and the RGB
    // version the rest; a single version takes it all. Two layers without legends have a share of
    // 0.5 each, split into 0.05 and 0.45.
    const float dataWeight = exportType == LayerExportType::BOTH ? 0.1f * weight : weight;
    const float rgbWeight = exportType == LayerExportType::BOTH ? 0.9f * weight : weight;
    QStringList types;
    for (const QPointer<QObject>& entry : layers) {
        ImageLayer* image = exportHelpers::toImageLayer(entry.data());
        if (!image)
            continue;
        const QString key = application::exports::keyOf(image->imageLayerType());
        if (!types.contains(key))
            types << key;
        // The task captures a guarded pointer by value and resolves it only when it runs. If the
        // layer was deleted in between, the export method receives null and the task fails.
        const QPointer<ImageLayer> layer(image);
        if (exportType != LayerExportType::RGB) {
            weights.push_back(dataWeight);
            workflow->addTask({dataWeight, false, true},
                                    [this, layer](WorkflowTask& task) { return exportRawFile(task, layer.data()); });
        }
        if (exportType != LayerExportType::DATA) {
            weights.push_back(rgbWeight);
            workflow->addTask({rgbWeight, false, true},
                                    [this, layer](WorkflowTask& task) { return exportRgbVersion(task, layer.data()); });
        }
    }
    // Overwrites the general image type set at the start of the event with the types really
    // exported, each listed once in the order of first appearance.
    MixpanelEventsHelper::setEventProperty(MixpanelEventType::ITEMS_EXPORTED, MixpanelProperty::EXPORTED_LAYER_TYPES,
                                           types);
}

void ExportLayersBackend::exportImageLegends(float weight)
{
    if (!exportLegends)
        return;
    for (const QPointer<QObject>& entry : layers) {
        auto* image = qobject_cast<ImageLayer*>(entry.data());
        if (!image || !hasLegend(image->imageLayerType()))
            continue;
        const QPointer<ImageLayer> layer(image);
        weights.push_back(weight);
        workflow->addTask({weight, false, true},
                                [this, layer](WorkflowTask& task) { return exportImageLegend(task, layer.data()); });
    }
}

bool ExportLayersBackend::exportRawFile(WorkflowTask& task, ImageLayer* layer)
{
    if (!layer)
        return false;
    const QString source = ApplicationPaths::projectsDataPath() + layer->fileName();
    const QString target = layerPaths.value(layer).data;
    const bool ok = exportLayers::exportRawFile(source, target, task.progressCallback(), scaleType, overviewsType);
    // A cancelled copy still reports its target path, even though the task may return false. An
    // ordinary failure reports no path.
    if (ok || task.isCanceled())
        task.setResult(target);
    // Add mode sums the sizes over all tasks, starting from the 0 set in startAnalyticsEvent. A
    // source of 200 MB here and an RGB file of 50 MB from exportRgbVersion give 250 MB.
    if (ok)
        MixpanelEventsHelper::setEventProperty(MixpanelEventType::ITEMS_EXPORTED,
                                               MixpanelProperty::NEEDED_DISK_SPACE_LAYER_EXPORT,
                                               QFileInfo(source).size(), MixpanelEventsHelper::PropertyUpdateMode::Add);
    return ok;
}

// Collects how the layer is displayed into an RgbRendering and has exportLayerRgb write it. An
// orthomosaic takes its composite and value range, other layers their colour map; a layer with
// neither is rendered with the defaults of RgbRendering.
bool ExportLayersBackend::exportRgbVersion(WorkflowTask& task, ImageLayer* layer)
{
    if (!layer)
        return false;
    const QString source = ApplicationPaths::projectsDataPath() + layer->fileName();
    const QString target = layerPaths.value(layer).rgb;
    const auto project = ProjectService::instance()->currentProject();
    // Stays null without a project or image manager. The code below then keeps the default value
    // range for an orthomosaic, or passes an empty histogram to the colour map.
    const std::shared_ptr<GeoTiffImage> tiff =
        project && project->imageManager() ? project->imageManager()->geoTiffImage(layer->id()) : nullptr;
    exportLayers::RgbRendering rendering;
    if (layer->imageLayerType() == application::ImageLayerType::ORTHOMOSAIC) {
        rendering.composite = layer->falseColorComposite();
        if (tiff) {
            // The image's stored value range, as the map stretches it.
            rendering.minimum = tiff->displayMinValue();
            rendering.maximum = tiff->displayMaxValue();
        }
    } else if (layer->colorMapData()) {
        rendering = exportLayers::colorMapRendering(*layer->colorMapData(),
                                                    tiff ? tiff->histogram() : corv::image::Histogram<std::uint64_t>{});
    }
    const bool ok = exportLayers::exportLayerRgb(source, target, rendering, task.progressCallback(), scaleType,
                                                 overviewsType);
    if (ok || task.isCanceled())
        task.setResult(target);
    if (ok)
        MixpanelEventsHelper::setEventProperty(MixpanelEventType::ITEMS_EXPORTED,
                                               MixpanelProperty::NEEDED_DISK_SPACE_LAYER_EXPORT,
                                               QFileInfo(target).size(), MixpanelEventsHelper::PropertyUpdateMode::Add);
    return ok;
}

bool ExportLayersBackend::exportImageLegend(WorkflowTask& task, ImageLayer* layer)
{
    if (!layer)
        return false;
    const QImage legend =
        exportLayers::renderLegend(layer->histogramLegendData(), layer->colorMapData(),
                                   layer->imageLayerType() == application::ImageLayerType::INDEX, showUserSetIndicator);
    // Drawing the legend takes no progress callback, so cancellation is checked only once it is
    // done and before anything is written. A null image means that the legend had no height.
    if (task.isCanceled() || legend.isNull())
        return false;
    const QString path = layerPaths.value(layer).legend;
    if (!legend.save(path))
        return false;
    // Unlike in the image tasks, the path is reported only after the file was saved, so a
    // cancelled legend leaves no result.
    task.setResult(path);
    return true;
}

void ExportLayersBackend::onExportFinished()
{
    if (!workflow)
        return;
    const WorkflowReport report = workflow->report();
    const application::Result result = report.result();
    // Replaces the "SUCCESS" the event started with by the real result of the workflow, which is
    // why it must come before finishEvent.
    MixpanelEventsHelper::setEventProperty(MixpanelEventType::ITEMS_EXPORTED, MixpanelProperty::EXPORT_RESULT,
                                           application::exports::keyOf(result));
    MixpanelEventsHelper::finishEvent(MixpanelEventType::ITEMS_EXPORTED);
    exportWorkflow::finishExportWorkflow(report, [this] {
        CORV_LOG(corv::log::Notice) << "Export layers finished successfully";
        exportWorkflow::showExportedFiles(destination.toLocalFile());
    });
}

// Opens the event with a value for each property, so that later steps only need to change what
// differs: the storage check the warning flag, the tasks the size and layer types, and
// onExportFinished the result.
void ExportLayersBackend::startAnalyticsEvent()
{
    MixpanelEventsHelper::startEvent(
        MixpanelEventType::ITEMS_EXPORTED,
        {{MixpanelProperty::EXPORT_TYPE, application::exports::keyOf(application::ExportType::LAYERS)},
         {MixpanelProperty::EXPORTED_LAYER_TYPES, application::exports::keyOf(application::LayerType::IMAGE)},
         {MixpanelProperty::EXPORTED_DATA_TYPES, application::exports::keyOf(exportType)},
         {MixpanelProperty::EXPORTED_OVERVIEWS, application::exports::keyOf(overviewsType)},
         {MixpanelProperty::IMAGE_SCALE, QString::number(application::exports::scaleDivisor(scaleType))},
         {MixpanelProperty::EXPORT_RESULT, QStringLiteral("SUCCESS")},
         {MixpanelProperty::LOW_DISK_SPACE_WARNED_LAYER_EXPORT, false},
         {MixpanelProperty::NEEDED_DISK_SPACE_LAYER_EXPORT, 0}});
}
