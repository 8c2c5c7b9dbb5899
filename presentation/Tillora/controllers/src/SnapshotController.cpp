/*
 * Prepares and runs the export of a map view or a whole layer as an image. A map change leads to
 * updateRegion and onViewport, which place the area in pixels; the area's coordinates then give
 * the region, the size limits, the output size for the chosen quality and finally a queued
 * estimate. The estimate drives the displayed texts and label sizes, and runExport uses the same
 * region and output size. Region, export type and output size are written under regionMutex
 * because estimateJob reads them. The constructor changes the project's overlay, and the
 * destructor restores the saved display settings.
 */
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
#include "mixpanel/MixpanelEventsHelper.h"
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

// Gap in pixels kept free on each side of the map in the current view mode.
const QSize kAreaMargin(8, 8);
// Time in milliseconds during which map movements caused by centring a layer are not taken for the
// user's own.
constexpr int kFullMapSettleMs = 1000;
// 1024 x 1024 bytes. Smaller estimates are displayed as this size.
constexpr double kMinimumShownFileSize = 1048576.0;
// The constructor, the project closing handler and the destructor must use the same key to publish
// and remove the area.
const QString kAreaProperty = QStringLiteral("snapshotArea");

// Per axis: minimum + round(round((maximum - minimum) x quality) / 100).
int outputAxis(int minimum, int maximum, double quality)
{
    // With a minimum of 800, a maximum of 4000 and quality 25 this is 3200 x 25 = 80000, divided
    // by 100 gives 800, so the axis gets 1600. Quality 0 gives the minimum and 100 the maximum.
    // The inner qRound returns an int, so the span times the quality has to stay below about 2.1
    // billion.
    return minimum + qRound(qRound(double(maximum - minimum) * quality) / 100.0);
}

} // namespace

SnapshotController::SnapshotController(QObject* parent) : QObject(parent)
{
    const auto current = ProjectService::instance()->currentProject();
    // Only a weak reference is kept, so this controller does not hold a closed project in memory.
    // Later uses lock it and must cope with a null result.
    project = current;

    // The queued bool carries no data. estimateJob reads the members when it runs, so it works
    // with the values of that moment, not with those at the time of queueing.
    estimates = std::make_unique<qtgenerics::helpers::ObjectsQueueAsyncHandler<bool, OutputInfo>>(
        [this](bool) { return estimateJob(); }, true, 1);
    // The queued connection delivers the result through this object's event loop, so the slots
    // that follow run in the controller's own thread.
    connect(estimates.get(), &qtgenerics::helpers::ObjectsQueueAsyncHandlerInternal::resultUpdated, this,
            &SnapshotController::estimatedOutputChanged, Qt::QueuedConnection);

    // The area has no parent and is deleted in the destructor. The project's property holds just a
    // plain pointer to it, so that property has to be cleared before the area goes.
    area = new exportUI::utils::SnapshotArea();
    if (current)
        current->setCustomProperty(kAreaProperty, QVariant::fromValue(static_cast<QObject*>(area)));
    connect(area, &exportUI::utils::SnapshotArea::coordinatesChanged, this, &SnapshotController::updateRegionFromArea);

    labelSizes = new exports::SnapshotLabelSizeModel(this);
    // Label heights are computed from the latest estimate, so the descriptions in the model are
    // refreshed each time an estimate arrives.
    labelSizes->setLabelHeightFunction([this](SnapshotLabelSize size) { return labelHeight(size); });
    connect(this, &SnapshotController::estimatedOutputChanged, labelSizes,
            &exports::SnapshotLabelSizeModel::refreshDescriptions);

    generator = std::make_unique<SnapshotGenerator>();
    connect(generator.get(), &SnapshotGenerator::fileEstimatorReady, this, &SnapshotController::estimatedOutputChanged);

    if (current) {
        connect(current.get(), &Project::selectedLayerChanged, this, [this] {
            if (auto p = project.lock(); p && p->selectedLayer())
                p->centerLayer(p->selectedLayer()->id());
        });
        connect(current.get(), &Project::projectAboutToBeClosed, this, [this] {
            if (auto p = project.lock(); p && p->customProperties())
                p->customProperties()->clear(kAreaProperty);
        });
        if (AnnotationBackend* annotations = current->annotationBackend()) {
            savedAnnotationDisplayState = static_cast<int>(annotations->annotationDisplayState());
            connect(annotations, &AnnotationBackend::annotationDisplayStateChanged, this,
                    &SnapshotController::annotationDisplayStateChanged);
        }
        if (MapOverlayController* overlay = current->mapOverlayController()) {
            // Taken before the overlay is altered below, so the destructor can apply the settings
            // from before the snapshot. The flag records that there is something to apply.
            savedOverlaySettings = overlay->overlaySettings();
            hasSavedOverlaySettings = true;
            // The first value follows the overlay. Its signal goes out before the handler that
            // writes to the overlay is connected, so only later changes are passed back.
            if (boundaries != overlay->boundariesVisible()) {
                boundaries = overlay->boundariesVisible();
                emit includeBoundariesChanged();
            }
            overlay->setLocationIndicatorCanBePlaced(false);
            overlay->setMapTypeButtonEnabled(false);
            connect(this, &SnapshotController::includeBoundariesChanged, this, [this] {
                if (auto p = project.lock(); p && p->mapOverlayController())
                    p->mapOverlayController()->setBoundariesVisible(boundaries);
            });
        }
        // Stays null when there is no project, so other methods test it before use. The model may
        // settle on an image layer that is not the project's selection; the project is then made
        // to select it so both agree.
        layersModel = new LayersListFilterModel(current->layersModel(), current->selectedLayer(), 0, this);
        if (ImageLayer* image = layersModel->selectedImageLayer())
            current->selectAndCenterLayer(image->id());
        connect(layersModel, &AbstractLayerFilterModel::selectedIndexChanged, this, [this] {
            auto p = project.lock();
            if (ImageLayer* image = layersModel->selectedImageLayer(); p && image) {
                p->selectAndCenterLayer(image->id());
                queueEstimate();
            }
        });
    }

    connect(this, &SnapshotController::mapServiceChanged, this, &SnapshotController::hookUpMapService);
    // Connected ahead of queueEstimate for the same signal, so the change of type is handled
    // before an estimate is queued.
    connect(this, &SnapshotController::exportTypeChanged, this, &SnapshotController::onExportTypeChanged);
    connect(this, &SnapshotController::menuWidthChanged, this, &SnapshotController::updateRegion);
    connect(this, &SnapshotController::includeBasemapChanged, this, &SnapshotController::queueEstimate);
    connect(this, &SnapshotController::exportTypeChanged, this, &SnapshotController::queueEstimate);
    connect(this, &SnapshotController::imageFormatChanged, this, &SnapshotController::queueEstimate);
    // Quality has no direct connection to queueEstimate, because updateOutputSize must first store
    // the new size and then queues the estimate itself.
    connect(this, &SnapshotController::qualityChanged, this, &SnapshotController::updateOutputSize);
}

// Display settings are put back only if the project still exists. The teardown order matters: the
// estimate job uses the generator, and the export task holds a plain pointer to it, so both go
// before the generator does.
SnapshotController::~SnapshotController()
{
    if (auto p = project.lock()) {
        if (AnnotationBackend* annotations = p->annotationBackend())
            annotations->setAnnotationDisplayStateOnController(
                static_cast<application::AnnotationDisplayState>(savedAnnotationDisplayState));
        if (service)
            service->setMapType(savedMapType);
        if (p->customProperties())
            p->customProperties()->clear(kAreaProperty);
        if (p->mapOverlayController() && hasSavedOverlaySettings)
            p->mapOverlayController()->applyOverlaySettings(savedOverlaySettings);
    }
    estimates.reset(); // stops and waits for a running estimate
    exportWorkflow.reset();
    generator.reset();
    delete area;
}

// --- properties ---

AbstractLayer* SnapshotController::selectedLayer() const
{
    const auto p = project.lock();
    return p ? p->selectedLayer() : nullptr;
}

void SnapshotController::setMapService(MapService* value)
{
    if (service == value)
        return;
    service = value;
    emit mapServiceChanged();
}

void SnapshotController::setLabelSize(SnapshotLabelSize value)
{
    if (chosenLabelSize == value)
        return;
    chosenLabelSize = value;
    emit labelSizeChanged();
}

// The sidebar's width is subtracted from the usable map width, so a change leads to a new region.
void SnapshotController::setMenuWidth(int value)
{
    if (sidebarWidth == value)
        return;
    sidebarWidth = value;
    emit menuWidthChanged();
}

application::AnnotationDisplayState SnapshotController::annotationsDisplayState() const
{
    const auto p = project.lock();
    return p && p->annotationBackend() ? p->annotationBackend()->annotationDisplayState()
                                       : application::AnnotationDisplayState::INVISIBLE;
}

// Nothing is stored here; the backend holds the state, and its own signal is forwarded as the
// change notice.
void SnapshotController::setAnnotationsDisplayState(application::AnnotationDisplayState state)
{
    if (auto p = project.lock(); p && p->annotationBackend())
        p->annotationBackend()->setAnnotationDisplayStateOnController(state);
}

void SnapshotController::setExportType(SnapshotExportType value)
{
    if (type == value)
        return;
    {
        // estimateJob reads the type under this lock. The inner scope releases it before the
        // signal goes out, so slots that take the mutex themselves do not find it held.
        QMutexLocker lock(&regionMutex);
        type = value;
    }
    emit exportTypeChanged();
}

void SnapshotController::setImageFormat(ImageFormat value)
{
    if (format == value)
        return;
    format = value;
    emit imageFormatChanged();
}

void SnapshotController::setQuality(double value)
{
    // A relative comparison, so rounding noise in the last digits does not start another estimate.
    if (qFuzzyCompare(qualityValue, value))
        return;
    qualityValue = value;
    emit qualityChanged();
}

void SnapshotController::setIncludeBoundaries(bool value)
{
    if (boundaries == value)
        return;
    boundaries = value;
    emit includeBoundariesChanged();
}

QAbstractItemModel* SnapshotController::sourceLayersModel() const { return layersModel; }

void SnapshotController::setIncludeBasemap(bool exportMap)
{
    // Without a map service the request is dropped and the flag keeps its value.
    if (!service || basemap == exportMap)
        return;
    basemap = exportMap;
    // Switching the basemap on brings back the type the map had at first. If that was NONE there
    // is nothing to bring back, and SATELLITE is used.
    if (exportMap)
        service->setMapType(savedMapType == application::MapType::NONE ? application::MapType::SATELLITE : savedMapType);
    else
        service->setMapType(application::MapType::NONE);
    emit includeBasemapChanged();
}

QGeoRectangle SnapshotController::region() const
{
    QMutexLocker lock(&regionMutex);
    return currentRegion;
}

// --- estimates ---

SnapshotController::OutputInfo SnapshotController::latestEstimate() const
{
    // Gives a default OutputInfo when the generator or the estimate queue does not exist.
    return generator && estimates ? estimates->result() : OutputInfo{};
}

void SnapshotController::queueEstimate()
{
    if (estimates)
        estimates->enqueue(true);
}

SnapshotController::OutputInfo SnapshotController::estimateJob()
{
    AbstractLayer* layer = selectedLayer();
    if (!layer || !generator)
        return {};
    QGeoRectangle rectangle;
    QSize size;
    bool withBasemap = true;
    bool jpeg = true;
    {
        // The inputs are copied in one go under the lock, and the generator then works without it,
        // so a long estimate does not hold up whoever sets a new region.
        QMutexLocker lock(&regionMutex);
        // A full map export covers the layer's bounds whatever the map shows; otherwise the area
        // on screen counts.
        rectangle = type == SnapshotExportType::FULL_MAP ? layer->bounds() : currentRegion;
        size = output;
        withBasemap = basemap;
        jpeg = format == ImageFormat::JPEG;
    }
    return generator->estimateOutput(rectangle, layer->id(), size, withBasemap, jpeg);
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
    // An estimate of 300000 bytes, or an empty one of 0, is displayed as 1048576 bytes.
    const double bytes = std::max(latestEstimate().fileSize, kMinimumShownFileSize);
    return tr("about %1").arg(helpers::formatDataSize(static_cast<qint64>(bytes), 1));
}

int SnapshotController::labelHeight(SnapshotLabelSize size) const
{
    // No area has been placed yet, so there is no height to divide by.
    if (areaPixelHeight == 0.0)
        return 0;
    // Output pixels per screen pixel. For an output height of 3000 and an area 1000 pixels high
    // the ratio is 3, which gives 96 for LARGE and 150 for VERY_LARGE. When the output is smaller
    // than the screen area, the floors of 32 and 50 apply.
    const double ratio = latestEstimate().size.height() / areaPixelHeight;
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
    if (areaPixelHeight <= 0.0)
        return 1.0f;
    float factor = 1.0f;
    // The factors match the base heights in labelHeight: 32 / 25 = 1.28 and 50 / 25 = 2. With a
    // ratio of 3, LARGE gives a scale of 3.84. The result is never below 1, so a small output does
    // not shrink its labels.
    if (chosenLabelSize == SnapshotLabelSize::LARGE)
        factor = 1.28f;
    else if (chosenLabelSize == SnapshotLabelSize::VERY_LARGE)
        factor = 2.0f;
    return std::max(1.0f, float(latestEstimate().size.height() / areaPixelHeight) * factor);
}

// --- map view ---

void SnapshotController::hookUpMapService()
{
    if (!service)
        return;
    for (auto signal : {&MapService::mapCenterChanged, &MapService::mapZoomLevelChanged, &MapService::mapWidthChanged,
                        &MapService::mapHeightChanged})
        connect(service, signal, this, &SnapshotController::onMapViewChanged);
    // Read before this class changes the map type, since setIncludeBasemap and the destructor
    // return to this value.
    savedMapType = service->mapType();
    // The basemap option starts out as the map already is: on when a map type is displayed, off
    // for NONE.
    const bool withBasemap = savedMapType != application::MapType::NONE;
    if (basemap != withBasemap) {
        basemap = withBasemap;
        service->setMapType(savedMapType);
        emit includeBasemapChanged();
    }
    updateRegion();
}

void SnapshotController::onMapViewChanged()
{
    // While an export runs, map movements must not alter the region or output size.
    if (exportWorkflow && exportWorkflow->isRunning())
        return;
    // Moving the map in full map mode means the user wants that view, so the type switches to
    // CURRENT_VIEW. The flag exempts movements that onExportTypeChanged causes itself by centring
    // the layer.
    if (!ignoreMapChanges && type != SnapshotExportType::CURRENT_VIEW)
        setExportType(SnapshotExportType::CURRENT_VIEW);
    updateRegion();
}

void SnapshotController::onExportTypeChanged()
{
    auto p = project.lock();
    if (type == SnapshotExportType::FULL_MAP && p) {
        // The timer can fire only from the event loop, so the flag set on the next line holds
        // throughout the centring. If it were set after centerLayer, the resulting map signals
        // would switch the type straight back to CURRENT_VIEW.
        QTimer::singleShot(kFullMapSettleMs, this, [this] { ignoreMapChanges = false; });
        ignoreMapChanges = true;
        if (AbstractLayer* layer = p->selectedLayer())
            p->centerLayer(layer->id());
    }
    updateRegion();
}

void SnapshotController::updateRegion()
{
    if (!service)
        return;
    // The viewport is handed over in the callback, so the real work is done in onViewport and not
    // by the time the request is made.
    service->withViewport(application::MapPosition::LEFT, this,
                          [this](const QGeoShape& visible, QSize mapSize, const QGeoCoordinate& center, double zoom) {
                              onViewport(visible, mapSize, center, zoom);
                          });
}

void SnapshotController::onViewport(const QGeoShape& visibleRegion, QSize mapSize, const QGeoCoordinate&,
                                    double zoomLevel)
{
    QPoint origin;
    QSize size;
    if (type == SnapshotExportType::CURRENT_VIEW) {
        origin = QPoint(kAreaMargin.width(), kAreaMargin.height());
        // For a map of 1600 x 900 and a sidebar of 300 this is 1600 - 16 - 300 = 1284 wide and 900
        // - 16 = 884 high, starting at (8, 8).
        size = QSize(mapSize.width() - 2 * kAreaMargin.width() - sidebarWidth, mapSize.height() - 2 * kAreaMargin.height());
    } else {
        AbstractLayer* layer = selectedLayer();
        if (!layer)
            return;
        const QGeoRectangle bounds = layer->bounds();
        const QGeoRectangle visible = visibleRegion.boundingGeoRectangle();
        // Both corners of the layer are measured in pixels from the top left of the visible map,
        // so a layer reaching beyond the view gets a negative origin. Each corner is cut to whole
        // pixels before subtracting: -20.7 and 500.9 become -20 and 500, a width of 520.
        const QPointF tl = helpers::coordinates::pixelOffsetAtZoom(zoomLevel, visible.topLeft(), bounds.topLeft());
        const QPointF br = helpers::coordinates::pixelOffsetAtZoom(zoomLevel, visible.topLeft(), bounds.bottomRight());
        origin = QPoint(int(tl.x()), int(tl.y()));
        size = QSize(int(br.x()) - int(tl.x()), int(br.y()) - int(tl.y()));
    }
    // The region and size limits are not updated here. They follow from the area's
    // coordinatesChanged signal, which is connected to updateRegionFromArea.
    area->setOriginInPixels(origin);
    area->setSizeInPixels(size);
    // Runs once, as soon as there is an area and a known sidebar width, so later map movements
    // keep the quality the user has set. With limits of 800 and 4000 and an area 1600 wide, the
    // start value is 800 / 3200 x 100 = 25, which makes the output as wide as the area on screen.
    if (!qualityInitialised && !size.isNull() && sidebarWidth != 0) {
        qualityInitialised = true;
        const int span = maxSize.width() - minSize.width();
        // Equal limits leave no choice: the one size there is.
        defaultQualityValue = span > 0 ? double(size.width() - minSize.width()) / double(span) * 100.0 : 100.0;
        // An area narrower than the minimum width (or wider than the maximum) would give a
        // quality outside the slider's 0..100 and an output size below the smallest image the
        // generator can make; the first value is held to the slider's range.
        defaultQualityValue = std::clamp(defaultQualityValue, 0.0, 100.0);
        setQuality(defaultQualityValue);
    }
    // Kept for labelHeight and labelScale, which compare it with the height of the estimated
    // output.
    areaPixelHeight = size.height();
}

void SnapshotController::updateRegionFromArea()
{
    {
        // The scope ends before region() is called below, because that method takes the same
        // mutex.
        QMutexLocker lock(&regionMutex);
        currentRegion = QGeoRectangle(area->topLeftCorner(), area->bottomRightCorner());
    }
    if (AbstractLayer* layer = selectedLayer()) {
        const QGeoRectangle reference = type == SnapshotExportType::FULL_MAP ? layer->bounds() : region();
        // Both limits are requested before updateOutputSize, which interpolates between them. The
        // reference is the layer's bounds for a full map, as in the estimate.
        updateMaxSize(reference, layer->id());
        updateMinSize(reference);
    }
    updateOutputSize();
}

void SnapshotController::updateMaxSize(const QGeoRectangle& reference, const QUuid& layerId)
{
    // An invalid size is (-1, -1): stored as it is it would make the output-size formula
    // negative; no size known is kept as (0, 0).
    generator->computeMaximumSize(reference, layerId, [this](QSize s) { maxSize = s.isValid() ? s : QSize(0, 0); });
}

void SnapshotController::updateMinSize(const QGeoRectangle& reference)
{
    generator->computeMinimumSize(reference, [this](QSize s) { minSize = s.isValid() ? s : QSize(0, 0); });
}

void SnapshotController::updateOutputSize()
{
    {
        // estimateJob reads the output size under this lock. It is released before the estimate is
        // queued.
        QMutexLocker lock(&regionMutex);
        output = QSize(outputAxis(minSize.width(), maxSize.width(), qualityValue),
                       outputAxis(minSize.height(), maxSize.height(), qualityValue));
    }
    queueEstimate();
}

// --- export ---

void SnapshotController::showTermsAndExport(const QUrl& destinationPath)
{
    // Terms are needed only for an image layer that requires them. Without a layers model or a
    // selected image the export takes the same path with nothing to accept.
    ImageLayer* image = layersModel ? layersModel->selectedImageLayer() : nullptr;
    const bool showTerms = image && exportHelpers::requiresUsageTerms(image);
    // The controller may be gone by the time the user accepts, and the export is then dropped.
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
    const QUrl url = FileExtensionHelper::appendDefaultSuffix(destination, application::exports::imageFormatExtension(format));
    // Kept because onExportFinished needs the path after this call has returned.
    lastOutputPath = url.toLocalFile();
    SnapshotGenerator::GenerationSettings settings;
    settings.url = url;
    settings.includeBasemap = basemap;
    // The values are copied into the settings, so changes made in the menu later do not reach the
    // running export.
    settings.size = output;
    settings.imageFormat = format;
    settings.labelScale = labelScale();
    auto p = project.lock();
    AbstractLayer* layer = p ? p->selectedLayer() : nullptr;
    if (!p || !layer)
        return;
    // The same choice of rectangle as in estimateJob, so the image covers what was estimated.
    const QGeoRectangle rectangle = type == SnapshotExportType::FULL_MAP ? layer->bounds() : region();
    doExportImpl(rectangle, layer, settings, p->mapService());
}

void SnapshotController::doExportImpl(const QGeoRectangle& rectangle, AbstractLayer* layer,
                                      const SnapshotGenerator::GenerationSettings& settings, MapService* mapService)
{
    const OutputInfo estimate = latestEstimate();
    QStringList layerTypes;
    // An image layer is reported by its image type, other layers by their layer type.
    if (layer->layerType() != application::LayerType::IMAGE)
        layerTypes << application::exports::keyOf(layer->layerType());
    else if (auto* image = qobject_cast<ImageLayer*>(layer))
        layerTypes << application::exports::keyOf(image->imageLayerType());
    // A NaN on either side counts as not default. The tolerance is about 2.2e-308, so the quality
    // has to be practically identical to the start value.
    const bool defaultQuality = !std::isnan(qualityValue) && !std::isnan(defaultQualityValue) &&
                                std::abs(qualityValue - defaultQualityValue) <= std::numeric_limits<double>::min();
    // The event opens with an empty result, which onExportFinished fills in before it closes the
    // event.
    MixpanelEventsHelper::startEvent(
        MixpanelEventType::SNAPSHOT_EXPORTED,
        {{MixpanelProperty::MAXIMUM_SIZE_IN_PIXELS_WIDTH, maxSize.width()},
         {MixpanelProperty::MAXIMUM_SIZE_IN_PIXELS_HEIGHT, maxSize.height()},
         {MixpanelProperty::MINIMUM_SIZE_IN_PIXELS_WIDTH, minSize.width()},
         {MixpanelProperty::MINIMUM_SIZE_IN_PIXELS_HEIGHT, minSize.height()},
         {MixpanelProperty::EXPORTED_DEFAULT_QUALITY, defaultQuality},
         {MixpanelProperty::VIEW_TYPE, application::exports::keyOf(type)},
         {MixpanelProperty::GSD, estimate.gsd},
         {MixpanelProperty::DIMENSIONS_WIDTH, estimate.size.width()},
         {MixpanelProperty::DIMENSIONS_HEIGHT, estimate.size.height()},
         {MixpanelProperty::EXPORTED_FILE_SIZE, estimate.fileSize},
         {MixpanelProperty::EXPORTED_LAYER_TYPES, layerTypes},
         {MixpanelProperty::EXPORTED_FORMATS, application::exports::keyOf(format)},
         {MixpanelProperty::EXPORT_RESULT, QString()}});

    // A new workflow replaces the one from the previous export. The finish signal is connected
    // before start, so a quick end is not missed.
    exportWorkflow = std::make_unique<Workflow>(exportHelpers::exportWorkflowSettings());
    connect(exportWorkflow.get(), &Workflow::uiProcessFinished, this, &SnapshotController::onExportFinished);

    auto renderer = rendererFor(layer, mapService);
    SnapshotGenerator* engine = generator.get();
    // The layer can be deleted before the task runs, in which case generate receives null. The
    // renderer is shared with the task and lives as long as the task needs it, while the generator
    // stays owned by this controller.
    QPointer<AbstractLayer> guardedLayer(layer);
    exportWorkflow->addTask({1.0f, true, true}, [engine, rectangle, guardedLayer, settings, renderer](WorkflowTask& task) {
        engine->generate(task, rectangle, guardedLayer.data(), settings, renderer);
    });
    exportWorkflow->start();
}

std::shared_ptr<MapRenderer> SnapshotController::rendererFor(AbstractLayer* layer, MapService* mapService)
{
    // The layer's own renderer, as in its report pages: an operation layer's zones over its base,
    // a basemap layer's border.
    const MapRenderer plain(mapService);
    if (auto* operation = qobject_cast<OperationLayer*>(layer))
        return std::make_shared<TOpsMapRenderer>(plain, operation);
    if (auto* basemap = qobject_cast<BasemapLayer*>(layer))
        return std::make_shared<BasemapMapRenderer>(plain, basemap);
    // A layer that matches neither cast, or a null one, gets the plain map renderer.
    return std::make_shared<MapRenderer>(mapService);
}

void SnapshotController::onExportFinished()
{
    if (!exportWorkflow)
        return;
    // One report supplies both the result for the event and the closing step, which also receives
    // the stored output path.
    const WorkflowReport report = exportWorkflow->report();
    const application::Result result = report.result();
    MixpanelEventsHelper::setEventProperty(MixpanelEventType::SNAPSHOT_EXPORTED, MixpanelProperty::EXPORT_RESULT,
                                           application::exports::keyOf(result));
    MixpanelEventsHelper::finishEvent(MixpanelEventType::SNAPSHOT_EXPORTED);
    exportHelpers::finishExportWorkflow(report, lastOutputPath);
}

} // namespace tellan::controllers
