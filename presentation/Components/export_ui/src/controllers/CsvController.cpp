#include "CsvController.h"

#include "core/FileService.h"
#include "core/NotificationService.h"
#include "export/ExportEnums.h"
#include "export/csv/CsvStatistics.h"
#include "export/pdf/PdfFormatting.h"
#include "export/utils/ExportHelpers.h"
#include "export/utils/ExportWorkflowHelpers.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/HistogramLegendData.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/AsyncStatistics.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/ProjectService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "utils/Log.h"

#include <QDir>

#include <QQmlEngine>

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

namespace exportUI::controllers {

namespace {

// The layer's record, its "Min" and "Max" those of every pixel as the layer's statistics read
// them. The legend's histogram spans only the blocks it sampled, so its range can lie inside the
// layer's: written as the layer's minimum and maximum those would be wrong numbers (a minimum above
// the true one). The legend's range stands in only while the layer's statistics are unknown.
exportHelpers::LayerStatisticsRecord layerRecord(ImageLayer* layer)
{
    exportHelpers::LayerStatisticsRecord record = exportHelpers::layerStatisticsRecord(layer);
    const AbstractAsyncStatistics* whole = layer ? layer->layerAsyncStatistics() : nullptr;
    if (whole && whole->result().min && whole->result().max) {
        record.legendRangeMinimum = whole->result().min;
        record.legendRangeMaximum = whole->result().max;
    }
    return record;
}

// The annotation's record for the layer's kind; nothing for lines, which the files leave out.
std::optional<exportHelpers::AnnotationStatisticsRecord> annotationRecord(const ImageLayer& layer, AnnotationItem* item,
                                                                          bool dsm)
{
    if (exportHelpers::annotationTypeText(item) == QStringLiteral("Line"))
        return std::nullopt;
    return dsm ? exportHelpers::dsmAnnotationStatisticsRecord(&layer, item)
               : exportHelpers::indexAnnotationStatisticsRecord(&layer, item);
}

} // namespace

CsvController::CsvController(QObject* parent) : QObject(parent) {}

CsvController::~CsvController() = default; // the workflow's destructor stops and waits for its task

void CsvController::classBegin()
{
    setLayerSelector(qobject_cast<commonUI::utils::LayerSelector*>(qmlExtendedObject(this)));
}

void CsvController::setLayerSelector(commonUI::utils::LayerSelector* value)
{
    layerSelector = value;
    if (!layerSelector)
        return;
    layerSelector->setLayerFilter([](const AbstractLayer* layer) {
        const auto* image = qobject_cast<const ImageLayer*>(layer);
        return image && image->layerType() == application::LayerType::IMAGE &&
               (image->imageLayerType() == application::ImageLayerType::DSM ||
                image->imageLayerType() == application::ImageLayerType::INDEX);
    });
    layerSelector->connectToProject();
}

void CsvController::doExport(const QUrl& destinationPath, const QString& decimalSeparator)
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project || !layerSelector)
        return;
    const QString folder = exportHelpers::prepareExportFolder(destinationPath.toLocalFile(), project->name());
    if (folder.isEmpty()) {
        CORV_LOG(corv::log::Error) << "CSV: Failed to export into destination path "
                                   << destinationPath.toLocalFile().toStdString();
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::EXPORT_FAILED);
        return;
    }
    CORV_LOG(corv::log::Debug) << "Selected csv decimal point separator: [" << decimalSeparator.toStdString() << "]";
    QList<QPointer<ImageLayer>> layers;
    for (AbstractLayer* layer : layerSelector->checkedLayers(false))
        if (auto* image = exportHelpers::toImageLayer(layer)) {
            layers << image;
            // Requested here, on the thread the statistics objects live on: requested from the
            // export's worker they were written from two threads at once; the task only waits.
            image->requestStatistics();
            if (image->hasLayerItems())
                image->requestAnnotationStatistics();
        }
    exportCsv::CsvNumberFormat format;
    format.decimalSeparator = decimalSeparator;

    exportFolder = folder;
    writtenFiles = std::make_shared<QStringList>();
    filesStatus = std::make_shared<std::atomic<application::Result>>(application::Result::FAILED);
    workflow = std::make_unique<Workflow>(exportWorkflow::exportWorkflowSettings());
    connect(workflow.get(), &Workflow::uiProcessFinished, this, &CsvController::onExportFinished);
    workflow->addTask({1.0f, true, true}, [layers, format, folder, written = writtenFiles,
                                                 outcome = filesStatus](WorkflowTask& task) {
        auto status = application::Result::SUCCESS;
        QStringList layerTypes;
        int annotationTotal = 0;
        const auto progress = task.progressCallback();
        const float share = layers.isEmpty() ? 1.0f : 1.0f / static_cast<float>(layers.size());
        float done = 0.0f;
        for (const QPointer<ImageLayer>& layer : layers) {
            if (task.isCanceled()) {
                status = application::Result::CANCELLED;
                break;
            }
            auto* model = layer ? qobject_cast<AnnotationModel*>(layer->annotationModel()) : nullptr;
            if (!layer || !layer->hasLayerItems() || !model) {
                progress(done += share / 2);
                continue;
            }
            const bool dsm = layer->imageLayerType() == application::ImageLayerType::DSM;
            // A step per row (lines too, which the file leaves out), so the layer's half is full
            // once every row is done; a cancel stops the rows, and each row waits only for its own
            // annotation's statistics.
            const int count = model->rowCount();
            const float step = count > 0 ? share / 2 / static_cast<float>(count) : 0.0f;
            QStringList lines{exportCsv::annotationStatisticsHeader(dsm, format)};
            for (AnnotationItem* item : model->annotationItems()) {
                if (task.isCanceled())
                    break;
                if (const auto record = item ? annotationRecord(*layer, item, dsm) : std::nullopt)
                    lines << exportCsv::annotationStatisticsLine(*record, dsm, format);
                progress(done += step);
            }
            const QString path = exportHelpers::buildExportFilePath(
                folder, layer->displayName() + QStringLiteral("-annotation-statistics.csv"),
                FileExtensionHelper::Extension::INVALID);
            if (!exportCsv::writeCsvFile(path, lines)) {
                status = application::Result::FAILED;
                break;
            }
            *written << path;
            annotationTotal += count;
            const QString key = application::exports::keyOf(layer->imageLayerType());
            if (!layerTypes.contains(key))
                layerTypes << key;
        }
        QStringList rows{exportCsv::layerStatisticsHeader(format)};
        for (const QPointer<ImageLayer>& layer : layers) {
            if (task.isCanceled())
                break;
            if (!layer)
                continue;
            rows << exportCsv::layerStatisticsLine(layerRecord(layer), format);
            progress(done += share / 2);
        }
        if (task.isCanceled()) {
            status = application::Result::CANCELLED;
        } else {
            const QString path = folder + QStringLiteral("/layer-statistics.csv");
            if (exportCsv::writeCsvFile(path, rows))
                *written << path;
            else {
                status = application::Result::FAILED;
                layerTypes.clear();
            }
        }
        // Read after the workflow's end on the window's thread, which shows the folder when every
        // file was written and removes a cancelled export's files.
        outcome->store(status);
        // Closed meanwhile: no project to move on, and the export counts as failed.
        if (!ProjectService::instance()->currentProject())
            return false;
        MixpanelEventsHelper::startEvent(
            MixpanelEventType::ITEMS_EXPORTED,
            {{MixpanelProperty::EXPORT_TYPE, application::exports::keyOf(application::ExportType::STATISTICS)},
             {MixpanelProperty::EXPORTED_LAYER_TYPES, layerTypes},
             {MixpanelProperty::EXPORT_ANNOTATION_COUNT, annotationTotal},
             {MixpanelProperty::EXPORT_RESULT, application::exports::keyOf(status)}});
        MixpanelEventsHelper::finishEvent(MixpanelEventType::ITEMS_EXPORTED);
        return status == application::Result::SUCCESS;
    });
    workflow->start();
}

void CsvController::onExportFinished()
{
    if (!workflow)
        return;
    const application::Result result = workflow->report().result();
    if (result == application::Result::CANCELLED) {
        CORV_LOG(corv::log::Notice) << "Export cancelled";
        // Every file of this export goes, whole or partly written, then the folder when empty.
        if (writtenFiles)
            for (const QString& path : std::as_const(*writtenFiles))
                fileService::deleteFile(path);
        if (!exportFolder.isEmpty() && QDir(exportFolder).isEmpty())
            fileService::deleteDirectory(exportFolder);
        // The cancelled waits may have stopped the computations: the next request starts them again.
        if (layerSelector)
            for (AbstractLayer* layer : layerSelector->checkedLayers(false))
                if (auto* image = exportHelpers::toImageLayer(layer))
                    image->refreshStatistics();
    } else if (filesStatus && filesStatus->load() == application::Result::SUCCESS) {
        // Every file was written, also when the project closed meanwhile (which fails the task).
        exportWorkflow::showExportedFiles(exportFolder);
    }
    // The project moves on here, on the window's thread: its state change drives the window's
    // bindings, which the export's worker thread must not run.
    if (const auto project = ProjectService::instance()->currentProject())
        project->goToNextProjectState();
}

} // namespace exportUI::controllers
