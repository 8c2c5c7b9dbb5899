#include "tellan/controllers/export/ExportLayersController.h"
#include "tellan/controllers/export/SizeEstimateRounding.h"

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
    m_ownOptions = new exportUI::utils::ExportLayersExtraOptions(this);
    m_ownOptions->setExportType(LayerExportType::BOTH);
    m_ownOptions->setOverviewsType(OverviewsType::EMBEDDED);
    m_ownOptions->setScaleType(application::exports::ImageScale::SCALE_100);
    m_options = m_ownOptions;
    estimator = new FileSizeEstimator(ProjectService::instance()->currentProject(), this);
    connect(estimator, &FileSizeEstimator::isReadyChanged, this, &ExportLayersController::updateEstimatedFileSize);
    connect(m_ownOptions, &exportUI::utils::ExportLayersExtraOptions::changed, this,
            &ExportLayersController::updateEstimatedFileSize);
    updateEstimatedFileSize();
}

ExportLayersController::~ExportLayersController()
{
    // A running back end belongs to the project until its workflow has ended.
    if (backend && !(backend->workflow && backend->workflow->isRunning()))
        delete backend.data();
}

void ExportLayersController::classBegin()
{
    setLayerSelector(qobject_cast<commonUI::utils::LayerSelector*>(qmlExtendedObject(this)));
}

void ExportLayersController::setLayerSelector(commonUI::utils::LayerSelector* value)
{
    layerSelector = value;
    if (!layerSelector)
        return;
    connect(layerSelector->layersCheckableModel(), &CheckableItemModel::numberOfCheckedItemsChanged, this, [this] {
        estimator->setLayers(checkedEntries(layerSelector));
    });
    layerSelector->setLayerFilter(
        [](const AbstractLayer* layer) { return layer && layer->layerType() == application::LayerType::IMAGE; });
    layerSelector->connectToProject();
}

void ExportLayersController::setOptions(exportUI::utils::ExportLayersExtraOptions* value)
{
    if (m_options == value)
        return;
    m_options = value;
    emit optionsChanged();
}

void ExportLayersController::updateEstimatedFileSize()
{
    if (!ProjectService::instance()->currentProject() || !estimator || !estimator->isReady() || !layerSelector ||
        !layerSelector->layersCheckableModel())
        return;
    const bool overviews = m_options->overviewsType() == OverviewsType::EMBEDDED;
    const double divisor = application::exports::scaleDivisor(m_options->scaleType());
    const LayerExportType type = m_options->exportType();
    qint64 sum = 0;
    for (AbstractLayer* layer : checkedEntries(layerSelector)) {
        if (type != LayerExportType::DATA)
            sum = static_cast<qint64>(static_cast<float>(sum) + estimator->estimatedSize(layer->id(), divisor, true, overviews));
        if (type != LayerExportType::RGB)
            sum = static_cast<qint64>(static_cast<float>(sum) + estimator->estimatedSize(layer->id(), divisor, false, overviews));
    }
    const qint64 rounded = roundedSizeEstimate(sum);
    if (rounded == m_estimatedFileSize)
        return;
    m_estimatedFileSize = rounded;
    emit estimatedFileSizeChanged();
}

void ExportLayersController::showTermsAndExport(const QUrl& destinationPath)
{
    if (!layerSelector || !layerSelector->layersCheckableModel())
        return;
    bool showTerms = false;
    for (AbstractLayer* layer : checkedEntries(layerSelector))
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
    record.exportType = static_cast<int>(m_options->exportType());
    record.overviewsType = static_cast<int>(m_options->overviewsType());
    record.scaleType = static_cast<int>(m_options->scaleType());
    record.destination = destinationPath;
    record.neededBytes = m_estimatedFileSize;
    record.exportLegends = true;
    record.dataFileSuffix = QStringLiteral(".data");
    record.showUserSetIndicator = true;
    QList<QObject*> layers;
    for (AbstractLayer* layer : checkedEntries(layerSelector))
        layers << layer;
    const auto project = ProjectService::instance()->currentProject();
    // The previous back end goes now unless its workflow still runs: then it ends with its run.
    if (backend) {
        if (Workflow* running = backend->workflow.get(); running && running->isRunning())
            connect(running, &Workflow::uiProcessFinished, backend.data(), &QObject::deleteLater);
        else
            delete backend.data();
    }
    backend = new ExportLayersBackend(project.get());
    backend->startExport(layers, record);
}

} // namespace tellan::controllers
