#include "tellan/controllers/export/ExportLayersController.h"

#include "ExportLayersExtraOptions.h"
#include "export/layers/ExportLayersBackend.h"
#include "export/utils/ExportHelpers.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/FileSizeEstimator.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/ProjectService.h"

#include <QQmlEngine>

#include <cmath>

using application::exports::LayerExportType;
using application::exports::OverviewsType;

namespace tellan::controllers {

namespace {

QList<AbstractLayer*> checkedEntries(const commonUI::utils::LayerSelector* selector)
{
    return selector ? selector->checkedLayers(false) : QList<AbstractLayer*>{};
}

} // namespace

ExportLayersController::ExportLayersController(QObject* parent) : QObject(parent)
{
    ownOptions = new exportUI::utils::ExportLayersExtraOptions(this);
    ownOptions->setExportType(LayerExportType::BOTH);
    ownOptions->setOverviewsType(OverviewsType::EMBEDDED);
    ownOptions->setScaleType(application::exports::ImageScale::SCALE_100);
    extraOptions = ownOptions;
    estimator = new FileSizeEstimator(ProjectService::instance()->currentProject(), this);
    connect(estimator, &FileSizeEstimator::isReadyChanged, this, &ExportLayersController::updateEstimatedFileSize);
    connect(ownOptions, &exportUI::utils::ExportLayersExtraOptions::changed, this,
            &ExportLayersController::updateEstimatedFileSize);
    updateEstimatedFileSize();
}

ExportLayersController::~ExportLayersController()
{
    // A running back end belongs to the project until its workflow has ended.
    if (exportBackend && !(exportBackend->workflow && exportBackend->workflow->isRunning()))
        delete exportBackend.data();
}

void ExportLayersController::classBegin()
{
    setLayerSelector(qobject_cast<commonUI::utils::LayerSelector*>(qmlExtendedObject(this)));
}

void ExportLayersController::setLayerSelector(commonUI::utils::LayerSelector* value)
{
    selector = value;
    if (!selector)
        return;
    connect(selector->layersCheckableModel(), &CheckableItemModel::numberOfCheckedItemsChanged, this, [this] {
        estimator->setLayers(checkedEntries(selector));
    });
    selector->setLayerFilter(
        [](const AbstractLayer* layer) { return layer && layer->layerType() == application::LayerType::IMAGE; });
    selector->connectToProject();
}

void ExportLayersController::setOptions(exportUI::utils::ExportLayersExtraOptions* value)
{
    if (extraOptions == value)
        return;
    extraOptions = value;
    emit optionsChanged();
}

qint64 ExportLayersController::roundedEstimate(qint64 sum)
{
    const qint64 mebibytes = sum >> 20;
    if (mebibytes < 1)
        return 1048576;
    if (mebibytes < 100)
        return static_cast<qint64>(std::ceil(static_cast<float>(sum) / 10485760.0f) * 10485760.0f);
    return static_cast<qint64>(std::ceil(static_cast<float>(sum) / 104857600.0f) * 104857600.0f);
}

void ExportLayersController::updateEstimatedFileSize()
{
    if (!ProjectService::instance()->currentProject() || !estimator || !estimator->isReady() || !selector ||
        !selector->layersCheckableModel())
        return;
    const bool overviews = extraOptions->overviewsType() == OverviewsType::EMBEDDED;
    const double divisor = application::exports::scaleDivisor(extraOptions->scaleType());
    const LayerExportType type = extraOptions->exportType();
    qint64 sum = 0;
    for (AbstractLayer* layer : checkedEntries(selector)) {
        if (type != LayerExportType::DATA)
            sum = static_cast<qint64>(static_cast<float>(sum) + estimator->estimatedSize(layer->id(), divisor, true, overviews));
        if (type != LayerExportType::RGB)
            sum = static_cast<qint64>(static_cast<float>(sum) + estimator->estimatedSize(layer->id(), divisor, false, overviews));
    }
    const qint64 rounded = roundedEstimate(sum);
    if (rounded == estimate)
        return;
    estimate = rounded;
    emit estimatedFileSizeChanged();
}

void ExportLayersController::showTermsAndExport(const QUrl& destinationPath)
{
    if (!selector || !selector->layersCheckableModel())
        return;
    bool showTerms = false;
    for (AbstractLayer* layer : checkedEntries(selector))
        if (exportHelpers::requiresUsageTerms(layer)) {
            showTerms = true;
            break;
        }
    QPointer<ExportLayersController> guard(this);
    exportHelpers::runAfterTermsAccepted(showTerms, [guard, destinationPath] {
        if (guard)
            guard->startExport(destinationPath);
    });
}

void ExportLayersController::startExport(const QUrl& destinationPath)
{
    ExportLayersOptions record;
    record.exportType = static_cast<int>(extraOptions->exportType());
    record.overviewsType = static_cast<int>(extraOptions->overviewsType());
    record.scaleType = static_cast<int>(extraOptions->scaleType());
    record.destination = destinationPath;
    record.neededBytes = estimate;
    record.exportLegends = true;
    record.dataFileSuffix = QStringLiteral(".data");
    record.showUserSetIndicator = true;
    QList<QObject*> layers;
    for (AbstractLayer* layer : checkedEntries(selector))
        layers << layer;
    const auto project = ProjectService::instance()->currentProject();
    // The previous back end goes now unless its workflow still runs: then it ends with its run.
    if (exportBackend) {
        if (Workflow* running = exportBackend->workflow.get(); running && running->isRunning())
            connect(running, &Workflow::uiProcessFinished, exportBackend.data(), &QObject::deleteLater);
        else
            delete exportBackend.data();
    }
    exportBackend = new ExportLayersBackend(project.get());
    exportBackend->startExport(layers, record);
}

} // namespace tellan::controllers
