#include "tellan/controllers/SnapshotController.h"

#include "SnapshotArea.h"
#include "core/DisplayTexts.h"
#include "core/FileExtensionHelper.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "basemap_layer/export/BasemapMapRenderer.h"
#include "common/helpers/CoordinatesHelpers.h"
#include "export/MapRenderer.h"
#include "export/utils/ExportHelpers.h"
#include "export/utils/ExportWorkflowHelpers.h"
#include "kwmap/MapService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/project/ProjectService.h"
#include "localization/CommonStrings.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "qtgenerics/helpers/ObjectsQueueAsyncHandler.h"
#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/export/TOpsMapRenderer.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QQmlPropertyMap>
#include <QTimer>

#include <cmath>
#include <limits>

namespace tellan::controllers {

using application::exports::ImageFormat;
using application::exports::SnapshotExportType;
using application::exports::SnapshotGenerator;
using application::exports::SnapshotLabelSize;
using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

namespace {

const QSize kAreaMargin(8, 8);
constexpr int kFullMapSettleMs = 1000;
constexpr double kMinimumShownFileSize = 1048576.0;
const QString kAreaProperty = QStringLiteral("snapshotArea");

// Per axis: minimum + round(round((maximum - minimum) x quality) / 100).
int outputAxis(int minimum, int maximum, double quality)
{
    return minimum + qRound(qRound(double(maximum - minimum) * quality) / 100.0);
}

} // namespace

SnapshotController::SnapshotController(QObject* parent) : QObject(parent)
{
    const auto current = ProjectService::instance()->currentProject();
    m_project = current;

    m_estimateQueue = std::make_unique<qtgenerics::helpers::ObjectsQueueAsyncHandler<bool, OutputInfo>>(
        [this](bool) { return estimateJob(); }, true, 1);
    connect(m_estimateQueue.get(), &qtgenerics::helpers::ObjectsQueueAsyncHandlerInternal::resultUpdated, this,
            &SnapshotController::estimatedOutputChanged, Qt::QueuedConnection);

    m_area = new exportUI::utils::SnapshotArea();
    if (current)
        current->setCustomProperty(kAreaProperty, QVariant::fromValue(static_cast<QObject*>(m_area)));
    connect(m_area, &exportUI::utils::SnapshotArea::coordinatesChanged, this, &SnapshotController::updateRegionFromArea);

    m_labelSizeModel = new exports::SnapshotLabelSizeModel(this);
    m_labelSizeModel->setLabelHeightFunction([this](SnapshotLabelSize size) { return labelHeight(size); });
    connect(this, &SnapshotController::estimatedOutputChanged, m_labelSizeModel,
            &exports::SnapshotLabelSizeModel::refreshDescriptions);

    m_generator = std::make_unique<SnapshotGenerator>();
    connect(m_generator.get(), &SnapshotGenerator::fileEstimatorReady, this, &SnapshotController::estimatedOutputChanged);

    if (current) {
        connect(current.get(), &Project::selectedLayerChanged, this, [this] {
            if (auto p = m_project.lock(); p && p->selectedLayer())
                p->centerLayer(p->selectedLayer()->id());
        });
        connect(current.get(), &Project::projectAboutToBeClosed, this, [this] {
            if (auto p = m_project.lock(); p && p->customProperties())
                p->customProperties()->clear(kAreaProperty);
        });
        if (AnnotationBackend* annotations = current->annotationBackend()) {
            m_savedAnnotationDisplayState = static_cast<int>(annotations->annotationDisplayState());
            connect(annotations, &AnnotationBackend::annotationDisplayStateChanged, this,
                    &SnapshotController::annotationDisplayStateChanged);
        }
        if (MapOverlayController* overlay = current->mapOverlayController()) {
            m_savedOverlaySettings = overlay->overlaySettings();
            if (m_includeBoundaries != overlay->boundariesVisible()) {
                m_includeBoundaries = overlay->boundariesVisible();
                emit includeBoundariesChanged();
            }
            overlay->setLocationIndicatorCanBePlaced(false);
            overlay->setMapTypeButtonEnabled(false);
            connect(this, &SnapshotController::includeBoundariesChanged, this, [this] {
                if (auto p = m_project.lock(); p && p->mapOverlayController())
                    p->mapOverlayController()->setBoundariesVisible(m_includeBoundaries);
            });
        }
        m_sourceLayersModel = new LayersListFilterModel(current->layersModel(), current->selectedLayer(), 0, this);
        if (ImageLayer* image = m_sourceLayersModel->selectedImageLayer())
            current->selectAndCenterLayer(image->id());
        connect(m_sourceLayersModel, &AbstractLayerFilterModel::selectedIndexChanged, this, [this] {
            auto p = m_project.lock();
            if (ImageLayer* image = m_sourceLayersModel->selectedImageLayer(); p && image) {
                p->selectAndCenterLayer(image->id());
                queueEstimate();
            }
        });
    }

    connect(this, &SnapshotController::mapServiceChanged, this, &SnapshotController::hookUpMapService);
    connect(this, &SnapshotController::exportTypeChanged, this, &SnapshotController::onExportTypeChanged);
    connect(this, &SnapshotController::menuWidthChanged, this, &SnapshotController::updateRegion);
    connect(this, &SnapshotController::includeBasemapChanged, this, &SnapshotController::queueEstimate);
    connect(this, &SnapshotController::exportTypeChanged, this, &SnapshotController::queueEstimate);
    connect(this, &SnapshotController::imageFormatChanged, this, &SnapshotController::queueEstimate);
    connect(this, &SnapshotController::qualityChanged, this, &SnapshotController::updateOutputSize);
}

SnapshotController::~SnapshotController()
{
    if (auto p = m_project.lock()) {
        if (AnnotationBackend* annotations = p->annotationBackend())
            annotations->setAnnotationDisplayStateOnController(
                static_cast<application::AnnotationDisplayState>(m_savedAnnotationDisplayState));
        if (m_mapService)
            m_mapService->setMapType(m_savedMapType);
        if (p->customProperties())
            p->customProperties()->clear(kAreaProperty);
        if (p->mapOverlayController())
            p->mapOverlayController()->applyOverlaySettings(m_savedOverlaySettings);
    }
    m_estimateQueue.reset(); // stops the queue and waits for a running estimate before the generator is gone
    m_workflow.reset();
    m_generator.reset();
    delete m_area;
}

// --- properties ---

AbstractLayer* SnapshotController::selectedLayer() const
{
    const auto p = m_project.lock();
    return p ? p->selectedLayer() : nullptr;
}

void SnapshotController::setMapService(MapService* value)
{
    if (m_mapService == value)
        return;
    m_mapService = value;
    emit mapServiceChanged();
}

void SnapshotController::setLabelSize(SnapshotLabelSize value)
{
    if (m_labelSize == value)
        return;
    m_labelSize = value;
    emit labelSizeChanged();
}

void SnapshotController::setMenuWidth(int value)
{
    if (m_menuWidth == value)
        return;
    m_menuWidth = value;
    emit menuWidthChanged();
}

application::AnnotationDisplayState SnapshotController::annotationsDisplayState() const
{
    const auto p = m_project.lock();
    return p && p->annotationBackend() ? p->annotationBackend()->annotationDisplayState()
                                       : application::AnnotationDisplayState::INVISIBLE;
}

void SnapshotController::setAnnotationsDisplayState(application::AnnotationDisplayState state)
{
    if (auto p = m_project.lock(); p && p->annotationBackend())
        p->annotationBackend()->setAnnotationDisplayStateOnController(state);
}

void SnapshotController::setExportType(SnapshotExportType value)
{
    if (m_exportType == value)
        return;
    {
        QMutexLocker lock(&m_regionMutex);
        m_exportType = value;
    }
    emit exportTypeChanged();
}

void SnapshotController::setImageFormat(ImageFormat value)
{
    if (m_imageFormat == value)
        return;
    m_imageFormat = value;
    emit imageFormatChanged();
}

void SnapshotController::setQuality(double value)
{
    if (qFuzzyCompare(m_quality, value))
        return;
    m_quality = value;
    emit qualityChanged();
}

void SnapshotController::setIncludeBoundaries(bool value)
{
    if (m_includeBoundaries == value)
        return;
    m_includeBoundaries = value;
    emit includeBoundariesChanged();
}

QAbstractItemModel* SnapshotController::sourceLayersModel() const { return m_sourceLayersModel; }

void SnapshotController::setIncludeBasemap(bool exportMap)
{
    if (!m_mapService || m_includeBasemap == exportMap)
        return;
    m_includeBasemap = exportMap;
    if (exportMap)
        m_mapService->setMapType(m_savedMapType == application::MapType::NONE ? application::MapType::SATELLITE : m_savedMapType);
    else
        m_mapService->setMapType(application::MapType::NONE);
    emit includeBasemapChanged();
}

QGeoRectangle SnapshotController::region() const
{
    QMutexLocker lock(&m_regionMutex);
    return m_region;
}

// --- estimates ---

SnapshotController::OutputInfo SnapshotController::latestEstimate() const
{
    return m_generator && m_estimateQueue ? m_estimateQueue->result() : OutputInfo{};
}

void SnapshotController::queueEstimate()
{
    if (m_estimateQueue)
        m_estimateQueue->enqueue(true);
}

SnapshotController::OutputInfo SnapshotController::estimateJob()
{
    AbstractLayer* layer = selectedLayer();
    if (!layer || !m_generator)
        return {};
    QGeoRectangle rectangle;
    QSize size;
    bool withBasemap = true;
    bool jpeg = true;
    {
        QMutexLocker lock(&m_regionMutex);
        rectangle = m_exportType == SnapshotExportType::FULL_MAP ? layer->bounds() : m_region;
        size = m_outputSize;
        withBasemap = m_includeBasemap;
        jpeg = m_imageFormat == ImageFormat::JPEG;
    }
    return m_generator->estimateOutput(rectangle, layer->id(), size, withBasemap, jpeg);
}

QString SnapshotController::estimatedGSD() const
{
    return MeasurementSystemHelper::instance()->gsdToString(latestEstimate().gsd, 3);
}

QString SnapshotController::estimatedDimensions() const
{
    return MeasurementSystemHelper::instance()->pixelsSizeToString(latestEstimate().size);
}

QString SnapshotController::estimatedFileSize() const
{
    const double bytes = std::max(latestEstimate().fileSize, kMinimumShownFileSize);
    return tr("about %1").arg(helpers::formatDataSize(static_cast<qint64>(bytes), 1));
}

int SnapshotController::labelHeight(SnapshotLabelSize size) const
{
    if (m_areaPixelHeight == 0.0)
        return 0;
    const double ratio = latestEstimate().size.height() / m_areaPixelHeight;
    switch (size) {
    case SnapshotLabelSize::SMALL:
        return 25;
    case SnapshotLabelSize::LARGE:
        return std::max(32, static_cast<int>(ratio * 32));
    case SnapshotLabelSize::VERY_LARGE:
        return std::max(50, static_cast<int>(ratio * 50));
    }
    return 25;
}

float SnapshotController::labelScale() const
{
    // Without an area on screen the ratio would divide by zero and give an infinite label scale.
    if (m_areaPixelHeight <= 0.0)
        return 1.0f;
    float factor = 1.0f;
    if (m_labelSize == SnapshotLabelSize::LARGE)
        factor = 1.28f;
    else if (m_labelSize == SnapshotLabelSize::VERY_LARGE)
        factor = 2.0f;
    return std::max(1.0f, float(latestEstimate().size.height() / m_areaPixelHeight) * factor);
}

// --- map view ---

void SnapshotController::hookUpMapService()
{
    if (!m_mapService)
        return;
    for (auto signal : {&MapService::mapCenterChanged, &MapService::mapZoomLevelChanged, &MapService::mapWidthChanged,
                        &MapService::mapHeightChanged})
        connect(m_mapService, signal, this, &SnapshotController::onMapViewChanged);
    m_savedMapType = m_mapService->mapType();
    const bool withBasemap = m_savedMapType != application::MapType::NONE;
    if (m_includeBasemap != withBasemap) {
        m_includeBasemap = withBasemap;
        m_mapService->setMapType(m_savedMapType);
        emit includeBasemapChanged();
    }
    updateRegion();
}

void SnapshotController::onMapViewChanged()
{
    if (m_workflow && m_workflow->isRunning())
        return;
    if (!m_ignoreMapChanges && m_exportType != SnapshotExportType::CURRENT_VIEW)
        setExportType(SnapshotExportType::CURRENT_VIEW);
    updateRegion();
}

void SnapshotController::onExportTypeChanged()
{
    auto p = m_project.lock();
    if (m_exportType == SnapshotExportType::FULL_MAP && p) {
        QTimer::singleShot(kFullMapSettleMs, this, [this] { m_ignoreMapChanges = false; });
        m_ignoreMapChanges = true;
        if (AbstractLayer* layer = p->selectedLayer())
            p->centerLayer(layer->id());
    }
    updateRegion();
}

void SnapshotController::updateRegion()
{
    if (!m_mapService)
        return;
    m_mapService->withViewport(application::MapPosition::LEFT, this,
                          [this](const QGeoShape& visible, QSize mapSize, const QGeoCoordinate& center, double zoom) {
                              onViewport(visible, mapSize, center, zoom);
                          });
}

void SnapshotController::onViewport(const QGeoShape& visibleRegion, QSize mapSize, const QGeoCoordinate&,
                                    double zoomLevel)
{
    QPoint origin;
    QSize size;
    if (m_exportType == SnapshotExportType::CURRENT_VIEW) {
        origin = QPoint(kAreaMargin.width(), kAreaMargin.height());
        size = QSize(mapSize.width() - 2 * kAreaMargin.width() - m_menuWidth, mapSize.height() - 2 * kAreaMargin.height());
    } else {
        AbstractLayer* layer = selectedLayer();
        if (!layer)
            return;
        const QGeoRectangle bounds = layer->bounds();
        const QGeoRectangle visible = visibleRegion.boundingGeoRectangle();
        const QPointF tl = helpers::coordinates::pixelOffsetAtZoom(zoomLevel, visible.topLeft(), bounds.topLeft());
        const QPointF br = helpers::coordinates::pixelOffsetAtZoom(zoomLevel, visible.topLeft(), bounds.bottomRight());
        origin = QPoint(int(tl.x()), int(tl.y()));
        size = QSize(int(br.x()) - int(tl.x()), int(br.y()) - int(tl.y()));
    }
    m_area->setOriginInPixels(origin);
    m_area->setSizeInPixels(size);
    if (!m_qualityInitialised && !size.isNull() && m_menuWidth != 0) {
        m_qualityInitialised = true;
        const int span = m_maximumSize.width() - m_minimumSize.width();
        // Equal limits leave no choice: the one size there is (the formula would divide by zero
        // and give a NaN quality, and with it an output size of nonsense).
        m_defaultQuality = span > 0 ? double(size.width() - m_minimumSize.width()) / double(span) * 100.0 : 100.0;
        // An area narrower than the minimum width (or wider than the maximum) would give a
        // quality outside the slider's 0..100, and with it an output size below the smallest
        // image the generator can make or above the layer's largest (a snapshot of a size the
        // slider cannot even show); the first value is held to the slider's range.
        m_defaultQuality = std::clamp(m_defaultQuality, 0.0, 100.0);
        setQuality(m_defaultQuality);
    }
    m_areaPixelHeight = size.height();
}

void SnapshotController::updateRegionFromArea()
{
    {
        QMutexLocker lock(&m_regionMutex);
        m_region = QGeoRectangle(m_area->topLeftCorner(), m_area->bottomRightCorner());
    }
    if (AbstractLayer* layer = selectedLayer()) {
        const QGeoRectangle reference = m_exportType == SnapshotExportType::FULL_MAP ? layer->bounds() : region();
        updateMaxSize(reference, layer->id());
        updateMinSize(reference);
    }
    updateOutputSize();
}

void SnapshotController::updateMaxSize(const QGeoRectangle& reference, const QUuid& layerId)
{
    // An invalid size is (-1, -1): stored as it is it would make the output-size formula
    // negative; no size known is kept as (0, 0).
    m_generator->computeMaximumSize(reference, layerId, [this](QSize s) { m_maximumSize = s.isValid() ? s : QSize(0, 0); });
}

void SnapshotController::updateMinSize(const QGeoRectangle& reference)
{
    m_generator->computeMinimumSize(reference, [this](QSize s) { m_minimumSize = s.isValid() ? s : QSize(0, 0); });
}

void SnapshotController::updateOutputSize()
{
    {
        QMutexLocker lock(&m_regionMutex);
        m_outputSize = QSize(outputAxis(m_minimumSize.width(), m_maximumSize.width(), m_quality),
                       outputAxis(m_minimumSize.height(), m_maximumSize.height(), m_quality));
    }
    queueEstimate();
}

// --- export ---

void SnapshotController::showTermsAndExport(QUrl destinationPath)
{
    ImageLayer* image = m_sourceLayersModel ? m_sourceLayersModel->selectedImageLayer() : nullptr;
    const bool showTerms = image && exportHelpers::requiresUsageTerms(image);
    QPointer<SnapshotController> guard(this);
    exportHelpers::runAfterTermsAccepted(showTerms, [guard, destinationPath] {
        if (guard)
            guard->runExport(destinationPath);
    });
}

void SnapshotController::runExport(const QUrl& destination)
{
    CORV_LOG(corv::log::Notice) << "SnapshotController: Starting export of type "
                                << application::exports::keyOf(application::ExportType::SNAPSHOT).toStdString();
    const QUrl url = FileExtensionHelper::appendDefaultSuffix(destination, application::exports::imageFormatExtension(m_imageFormat));
    m_outputPath = url.toLocalFile();
    SnapshotGenerator::GenerationSettings settings;
    settings.url = url;
    settings.includeBasemap = m_includeBasemap;
    settings.size = m_outputSize;
    settings.imageFormat = m_imageFormat;
    settings.labelScale = labelScale();
    auto p = m_project.lock();
    AbstractLayer* layer = p ? p->selectedLayer() : nullptr;
    if (!p || !layer)
        return;
    const QGeoRectangle rectangle = m_exportType == SnapshotExportType::FULL_MAP ? layer->bounds() : region();
    doExportImpl(rectangle, layer, settings, p->mapService());
}

void SnapshotController::doExportImpl(const QGeoRectangle& rectangle, AbstractLayer* layer,
                                      const SnapshotGenerator::GenerationSettings& settings, MapService* mapService)
{
    const OutputInfo estimate = latestEstimate();
    QStringList layerTypes;
    if (layer->layerType() != application::LayerType::IMAGE)
        layerTypes << application::exports::keyOf(layer->layerType());
    else if (auto* image = qobject_cast<ImageLayer*>(layer))
        layerTypes << application::exports::keyOf(image->imageLayerType());
    const bool defaultQuality = !std::isnan(m_quality) && !std::isnan(m_defaultQuality) &&
                                std::abs(m_quality - m_defaultQuality) <= std::numeric_limits<double>::min();
    MixpanelEventsHelper::startEvent(
        MixpanelEventType::SNAPSHOT_EXPORTED,
        {{MixpanelProperty::MAXIMUM_SIZE_IN_PIXELS_WIDTH, m_maximumSize.width()},
         {MixpanelProperty::MAXIMUM_SIZE_IN_PIXELS_HEIGHT, m_maximumSize.height()},
         {MixpanelProperty::MINIMUM_SIZE_IN_PIXELS_WIDTH, m_minimumSize.width()},
         {MixpanelProperty::MINIMUM_SIZE_IN_PIXELS_HEIGHT, m_minimumSize.height()},
         {MixpanelProperty::EXPORTED_DEFAULT_QUALITY, defaultQuality},
         {MixpanelProperty::VIEW_TYPE, application::exports::keyOf(m_exportType)},
         {MixpanelProperty::GSD, estimate.gsd},
         {MixpanelProperty::DIMENSIONS_WIDTH, estimate.size.width()},
         {MixpanelProperty::DIMENSIONS_HEIGHT, estimate.size.height()},
         {MixpanelProperty::EXPORTED_FILE_SIZE, estimate.fileSize},
         {MixpanelProperty::EXPORTED_LAYER_TYPES, layerTypes},
         {MixpanelProperty::EXPORTED_FORMATS, application::exports::keyOf(m_imageFormat)},
         {MixpanelProperty::EXPORT_RESULT, QString()}});

    m_workflow = std::make_unique<Workflow>(exportWorkflow::exportWorkflowSettings());
    connect(m_workflow.get(), &Workflow::uiProcessFinished, this, &SnapshotController::onExportFinished);

    auto renderer = rendererFor(layer, mapService);
    SnapshotGenerator* engine = m_generator.get();
    QPointer<AbstractLayer> guardedLayer(layer);
    // generate ends the task itself (with the written path as its result); a body that returned
    // true as well would end the task a second time.
    m_workflow->addTask({1.0f, true, true}, [engine, rectangle, guardedLayer, settings, renderer](WorkflowTask& task) {
        engine->generate(task, rectangle, guardedLayer.data(), settings, renderer);
    });
    m_workflow->start();
}

std::shared_ptr<MapRenderer> SnapshotController::rendererFor(AbstractLayer* layer, MapService* mapService)
{
    // The layer's own renderer, as in its report pages: an operation layer's zones over its base,
    // a basemap layer's border.
    const MapRenderer plain(mapService);
    if (auto* operation = qobject_cast<OperationLayer*>(layer))
        return std::make_shared<TOpsMapRenderer>(plain, operation);
    if (auto* basemapLayer = qobject_cast<BasemapLayer*>(layer))
        return std::make_shared<BasemapMapRenderer>(plain, basemapLayer);
    return std::make_shared<MapRenderer>(mapService);
}

void SnapshotController::onExportFinished()
{
    if (!m_workflow)
        return;
    const WorkflowReport report = m_workflow->report();
    const application::Result result = report.result();
    MixpanelEventsHelper::setEventProperty(MixpanelEventType::SNAPSHOT_EXPORTED, MixpanelProperty::EXPORT_RESULT,
                                           application::exports::keyOf(result));
    MixpanelEventsHelper::finishEvent(MixpanelEventType::SNAPSHOT_EXPORTED);
    exportWorkflow::finishExportWorkflow(report, m_outputPath);
}

} // namespace tellan::controllers
