/*
 * Cuts image layers of a project along a selected boundary and adds the cut rasters as new layers.
 * Selecting a boundary refills a checkable list with the image layers whose extent meets it and
 * sums their file sizes. doTrim turns down a second run and checks the disk space against that
 * sum, then doTrimImpl starts trimLayers in the background, at once or after the user's consent.
 * trimLayers works from the values copied into the list and hands its layers to handleTrimResult,
 * which adds the whole set or deletes it. The project is held weakly, so each step locks it again.
 */
#include "kwproject/services/TrimLayersService.h"

#include "core/ApplicationPaths.h"
#include "core/BusyStateController.h"
#include "core/DisplayTexts.h"
#include "core/FileService.h"
#include "core/LowDiskSpaceChecker.h"
#include "core/NotificationService.h"
#include "core/ProgressService.h"
#include "core/ProgressUpdater.h"
#include "agIndex/GeometryRaster.h"
#include "geometryio/TileTrimmer.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/project/LayerService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QThread>

#include <exception>

namespace core::services {

namespace {

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
constexpr const char* kLog = "Trim Layers: ";

std::string plain(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toStdString();
}

// The raster's projected extent and the boundary's polygons overlap.
bool overlaps(const GeoTiffImage& image, const corv::geometry::GeometryGroup<>& boundary)
{
    // The test uses the raster's whole rectangle. A layer with an empty border can therefore count
    // as overlapping although none of its pixels with a value lies inside the boundary.
    const auto [corner1, corner2] = image.projectedExtent();
    return corv::agIndex::rectangleIntersectsGeometries(corner1, corner2, image.geoImageTransform().coordinates(),
                                                        boundary);
}

// Deletes cut rasters that do not become layers, with their side files: nothing names them any
// more, and left behind they would fill the disk unseen.
void dropLayers(QList<ImageLayer*>& layers)
{
    for (ImageLayer* layer : std::as_const(layers)) {
        // The file name is read from the layer, so the files have to go before the layer is
        // deleted. A layer without a name has no raster to remove.
        if (!layer->fileName().isEmpty())
            fileService::deleteLayerFiles(layer->fileName());
        delete layer;
    }
    // The list belongs to the caller, who would otherwise keep pointers to deleted layers.
    layers.clear();
}

} // namespace

// Builds the boundary list first and the layer list second. Without a project, a boundary layer or
// its items model it stops early and leaves the filters unset, which is why the other methods test
// them before use.
TrimLayersService::TrimLayersService(std::weak_ptr<Project> weakProject, QObject* parent)
    : QObject(parent), project(std::move(weakProject)), layersToTrim(new CheckableItemModel(this))
{
    // The list entries carry TrimLayerData inside a QVariant. trimLayers and layerId take it out
    // again with value<TrimLayerData>().
    qRegisterMetaType<TrimLayerData>();
    const auto locked = project.lock();
    BoundaryLayer* boundary = locked ? locked->boundaryLayer() : nullptr;
    LayerItemsController* controller = boundary ? boundary->layerItemsController() : nullptr;
    LayerItemsModel* items = controller ? controller->itemsModel() : nullptr;
    if (!items)
        return;
    boundaryFilter = std::make_unique<BoundaryFilterModel>(items);
    boundaryFilter->addVisualGeometryType(geometry::VisualGeometryType::BOUNDARY);
    // The first selection is made before the signal below is connected, so it does not reach the
    // lambda. The call at the end of the constructor fills the list for it instead.
    boundaryFilter->ensureSelection();
    sortedBoundaries = new SortedDisplayNamesModel(boundaryFilter.get(), this);
    sortedBoundaries->setSourceModel(boundaryFilter.get());
    connect(boundaryFilter.get(), &AbstractListFilterModel::selectedProxyIndexChanged, this, [this] {
        if (LayerItem* selected = selectedBoundary())
            updateLayersToTrim(selected);
    });
    layersFilter = std::make_unique<LayersListFilterModel>(locked->layersModel(), locked->layersModel()->selectedLayer(),
                                                           LayersListFilterModel::IMAGE_LAYERS);
    // Has to come after layersFilter is made: updateLayersToTrim walks that filter and would find
    // no rows without it.
    if (LayerItem* selected = selectedBoundary())
        updateLayersToTrim(selected);
}

TrimLayersService::~TrimLayersService()
{
    // The running trim reads the models: it ends before they go.
    running.waitForFinished();
    // The event opened by doTrim stays open after a trim ends and is closed here. Without a trim
    // there is no event to finish.
    if (eventOpen)
        MixpanelEventsHelper::finishEvent(MixpanelEventType::LAYER_TRIMED);
    // This model is a child of the service but reads from boundaryFilter, a member. Members are
    // destroyed before the QObject base deletes its children, so left to the base it would outlive
    // its source for a moment. Deleting it here also takes it off the list of children, so it is
    // not deleted twice.
    delete sortedBoundaries;
    sortedBoundaries = nullptr;
}

LayerItem* TrimLayersService::selectedBoundary() const
{
    return boundaryFilter ? boundaryFilter->selectedItem() : nullptr;
}

// Gives a null id when no boundary is selected.
QUuid TrimLayersService::boundaryId() const
{
    LayerItem* selected = selectedBoundary();
    return selected ? selected->id() : QUuid();
}

// The row counts in layersToTrim, not in the project's layer list. A row outside the list gives a
// null id, for example row 3 of a list with three entries.
QUuid TrimLayersService::layerId(int row) const
{
    const QList<CheckableItem> items = layersToTrim->items();
    if (row < 0 || row >= items.size())
        return {};
    return items.at(row).itemReference.value<TrimLayerData>().id;
}

// True as soon as one image layer overlaps the boundary; the remaining rows are then not looked
// at. A row without a layer or without an image is logged and passed over, so one broken layer
// does not rule out trimming the others.
bool TrimLayersService::isTrimPossible(LayerItem* boundary, AbstractListFilterModel* imageLayers,
                                       const std::shared_ptr<ImageManager>& images)
{
    if (boundary == nullptr) {
        CORV_LOG(corv::log::Error) << kLog << "No boundary was selected to trim with";
        return false;
    }
    if (imageLayers == nullptr || !images)
        return false;
    const auto group = boundary->toFeatureGroup(false);
    for (int row = 0; row < imageLayers->rowCount(); ++row) {
        ImageLayer* layer = imageLayers->imageLayerAt(row);
        if (layer == nullptr) {
            CORV_LOG(corv::log::Error) << kLog << "Invalid image layer.";
            continue;
        }
        const auto image = images->geoTiffImage(layer->id());
        if (!image) {
            CORV_LOG(corv::log::Error) << kLog << "Could not find geoTiffImage for overlap check with boundary.";
            continue;
        }
        if (overlaps(*image, group))
            return true;
        CORV_LOG(corv::log::Debug) << kLog << "Layer " << plain(layer->id()) << " does not intersect with boundary "
                                   << plain(boundary->id());
    }
    return false;
}

// Rebuilds the list of layers that can be trimmed with the boundary. Without a boundary the former
// list and its byte sum stay as they are.
void TrimLayersService::updateLayersToTrim(LayerItem* boundary)
{
    if (boundary == nullptr) {
        CORV_LOG(corv::log::Error) << kLog << "No boundary was selected to trim with";
        return;
    }
    // The sum is added up in the loop, so it starts from zero for each boundary. Otherwise the
    // sizes for the previous boundary would count towards the disk space needed.
    listedBytes = 0;
    const auto group = boundary->toFeatureGroup(false);
    const auto locked = project.lock();
    const auto images = locked ? locked->imageManager() : nullptr;
    QList<CheckableItem> entries;
    const AbstractLayer* selected = layersFilter ? layersFilter->selectedLayer() : nullptr;
    for (int row = 0; layersFilter && row < layersFilter->rowCount(); ++row) {
        ImageLayer* layer = layersFilter->imageLayerAt(row);
        if (layer == nullptr) {
            CORV_LOG(corv::log::Error) << kLog << "Invalid image layer.";
            continue;
        }
        const auto image = images ? images->geoTiffImage(layer->id()) : nullptr;
        if (!image) {
            CORV_LOG(corv::log::Error) << kLog << "Could not find geoTiffImage for overlap check with boundary.";
            continue;
        }
        if (!overlaps(*image, group)) {
            CORV_LOG(corv::log::Debug) << kLog << "Layer " << plain(layer->id()) << " does not intersect with boundary "
                                       << plain(boundary->id());
            continue;
        }
        // The settings are copied by value, with enums as integers, so that the background task
        // can make the new layer without touching the source layer. createTrimmedLayer casts the
        // integers back; a field added here has to be read there too.
        TrimLayerData data;
        data.id = layer->id();
        data.name = layer->displayName();
        data.imageIndexName = layer->imageIndexName();
        data.imageIndexFormula = layer->imageIndexFormula();
        data.imageLayerType = static_cast<int>(layer->imageLayerType());
        data.creationType = static_cast<int>(layer->creationType());
        data.falseColorCompositeType = static_cast<int>(layer->colorCompositeType());
        // Without a colour map the colour fields keep the defaults of TrimLayerData.
        if (const ColorMapData* map = layer->colorMapData()) {
            data.colorMode = static_cast<int>(map->mode());
            data.equalizationMode = static_cast<int>(map->equalizationMode());
            data.outOfBoundsMode = static_cast<int>(map->outOfBoundsMode());
            data.userSetMinValue = map->userSetMinValue();
            data.userSetMaxValue = map->userSetMaxValue();
        }
        data.processingOptions = layer->processingOptions();
        // createTrimmedLayer looks these two values up by the same key strings, so a key has to be
        // changed in both places.
        if (layer->creationType() == application::LayerCreationType::BASEMAP)
            data.basemapOptions = {{"basemapSource", layer->record().basemapOptions().basemapSource()},
                                   {"showBasemapLayerBorder", layer->record().basemapOptions().showBasemapLayerBorder()}};
        // The layer selected in the project starts ticked and the others do not. Entries are made
        // anew on each call, so ticks set by the user do not carry over to another boundary.
        entries.append(CheckableItem(layer->displayName(), selected != nullptr && selected->id() == layer->id(),
                                     QVariant::fromValue(data), true));
        // Listed layers count whether ticked or not. With overlapping layers of 3 GB and 1 GB and
        // just the second ticked, doTrim still asks for 4 GB plus the reserve.
        listedBytes += image->fileSizeBytes();
    }
    layersToTrim->setItems(entries);
    emit layersToTrimModelChanged();
}

// Entry point of a trim. It ends in doTrimImpl directly when there is room on the disk, or through
// the answer to a question when there is not.
void TrimLayersService::doTrim()
{
    // A second trim while one runs is ignored: the destructor waits only for the newest task, so
    // an earlier one would go on reading the deleted models (a crash on closing the sidebar).
    if (isTrimming()) {
        CORV_LOG(corv::log::Warning) << kLog << "ignoring a trim request while one runs";
        return;
    }
    const auto locked = project.lock();
    // The event is opened before the disk check, because the low-space flag below and the counters
    // in trimLayers are written into it.
    MixpanelEventsHelper::startEvent(MixpanelEventType::LAYER_TRIMED,
                                     {{MixpanelProperty::PROJECT_ID, locked ? locked->id() : QString()},
                                      {MixpanelProperty::TRIMED_LAYER_TYPES, QStringList()},
                                      {MixpanelProperty::NUMBER_OF_TRIMED_LAYER, 0},
                                      {MixpanelProperty::NUMBER_OF_TRIMMING_FAILED, 0},
                                      {MixpanelProperty::LOW_DISK_SPACE_WARNED_TRIMMING, false},
                                      {MixpanelProperty::NEEDED_DISK_SPACE_TRIMMING, 0}});
    eventOpen = true;
    const DiskSpaceCheckResult space =
        LowDiskSpaceChecker::check(ApplicationPaths::projectsDataPath(), listedBytes + LowDiskSpaceChecker::kReserveBytes);
    if (space.enough) {
        doTrimImpl();
        return;
    }
    // Too little space is a question and not a refusal. Just YES has a callback here, so any other
    // answer starts nothing.
    auto message = NotificationService::notificationWithArgument(
        notification::Type::WARNING, notification::Code::LOW_DISK_SPACE_FOR_TRIMMING,
        helpers::formatDataSize(space.bytesAvailable, 1));
    message.options = notification::YES | notification::CANCEL;
    // The message can be answered after the service is gone, so the callback goes through a
    // guarded pointer.
    QPointer<TrimLayersService> self(this);
    message.optionCallbacks.insert(notification::YES, [self] {
        if (self)
            self->doTrimImpl();
    });
    NotificationService::publish(message);
    MixpanelEventsHelper::setEventFlag(MixpanelEventType::LAYER_TRIMED, MixpanelProperty::LOW_DISK_SPACE_WARNED_TRIMMING);
}

void TrimLayersService::doTrimImpl()
{
    // The same guard for the answer to the disk-space question, which may come while a trim runs.
    if (isTrimming()) {
        CORV_LOG(corv::log::Warning) << kLog << "ignoring a trim request while one runs";
        return;
    }
    // The project may have been closed while the question was open; there is then nothing to trim.
    const auto locked = project.lock();
    if (!locked)
        return;
    // The completion below captures the handle, which keeps it alive until the result has been
    // handled, whether the trim succeeds or fails.
    auto* busy = qobject_cast<BusyStateController*>(locked->busyStateController());
    std::shared_ptr<BusyStateHandle> handle = busy ? busy->createHandle() : nullptr;
    if (handle)
        handle->setBusyState(BusyStateController::BUSY);
    running = qtgenerics::services::BackgroundService::instance()->runInThread(
        this,
        [this] {
            // The project is locked again inside the task, as it can end between the start and the
            // run. The strong reference lasts until trimLayers returns. The project's thread is
            // passed along because the new layers have to live there.
            const auto worker = project.lock();
            if (!worker)
                return TrimResult{{}, application::Result::FAILED};
            return trimLayers(ApplicationPaths::projectsDataPath(), worker->layerNames(), worker->thread());
        },
        [this, handle](TrimResult result) { handleTrimResult(std::move(result)); });
}

// Makes an empty layer of the same kind as the source, with its settings and with the source's id
// passed along. The caller owns the result. Null means that the kind is none of index, DSM or
// orthomosaic, or that the layer service gave no layer; trimLayers then skips the entry.
ImageLayer* TrimLayersService::createTrimmedLayer(const QString& name, const TrimLayerData& data)
{
    const auto locked = project.lock();
    const std::shared_ptr<ImageManager> images = locked ? locked->imageManager() : nullptr;
    auto& service = LayerService::instance();
    ColorMapSettings colors;
    colors.mode = static_cast<application::ColorMode>(data.colorMode);
    colors.equalizationMode = static_cast<application::ColorMapEqualizationMode>(data.equalizationMode);
    colors.outOfBoundsMode = static_cast<application::ColorMapOutOfBoundsMode>(data.outOfBoundsMode);
    colors.minimum = data.userSetMinValue;
    colors.maximum = data.userSetMaxValue;
    ImageLayer* layer = nullptr;
    switch (static_cast<application::ImageLayerType>(data.imageLayerType)) {
    case application::ImageLayerType::INDEX:
        return service.createIndexLayer(name, images, data.imageIndexName, data.imageIndexFormula, colors,
                                        data.processingOptions, data.id);
    case application::ImageLayerType::DSM:
        return service.createDsmLayer(name, images, colors, data.processingOptions, data.id);
    case application::ImageLayerType::ORTHOMOSAIC:
        // A basemap is an orthomosaic by type and differs in its creation type. It is made with
        // the general call, so its options and source id are set by hand, where
        // createOrthomosaicLayer receives them as arguments.
        if (static_cast<application::LayerCreationType>(data.creationType) == application::LayerCreationType::BASEMAP) {
            layer = service.createImageLayer(name, images, application::LayerCreationType::BASEMAP,
                                             application::ImageLayerType::ORTHOMOSAIC);
            if (layer) {
                layer->record().setProcessingOptions(data.processingOptions);
                layer->setSourceLayerUuid(data.id);
                layer->record().basemapOptions().setBasemapSource(data.basemapOptions.value("basemapSource").toString());
                layer->record().basemapOptions().setShowBasemapLayerBorder(
                    data.basemapOptions.value("showBasemapLayerBorder").toBool());
            }
        } else {
            layer = service.createOrthomosaicLayer(name, images, data.processingOptions, data.id);
        }
        if (layer)
            layer->setFalseColorCompositeType(static_cast<application::FalseColorCompositeType>(data.falseColorCompositeType));
        return layer;
    default:
        return nullptr;
    }
}

// Cuts one file along the boundary into the output. Exceptions become false, so trimLayers can
// clean up after this file and go on with the next. The progress callback returns false once the
// user has cancelled.
bool TrimLayersService::trimGeolocatedImage(const QString& input, const LayerItem& boundary, const QString& output,
                                            const std::function<bool(float)>& progress)
{
    try {
        return corv::geometryio::trimImage(output.toStdString(), input.toStdString(), boundary.toFeatureGroup(false),
                                           progress, false);
    } catch (const std::exception& error) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to trim layers because: " << error.what();
    }
    return false;
}

bool TrimLayersService::addTrimmedLayer(ImageLayer* layer, const QString& output, QThread* target,
                                        QList<ImageLayer*>& layers)
{
    // Ownership is taken at once, so the layer is deleted on the failing return. It is given up
    // when the layer goes into the list.
    std::unique_ptr<ImageLayer> owned(layer);
    const auto locked = project.lock();
    const std::shared_ptr<ImageManager> images = locked ? locked->imageManager() : nullptr;
    const auto code = LayerService::instance().loadLayerImage(layer, output, images);
    const auto type = layer->imageLayerType();
    if ((type == application::ImageLayerType::INDEX || type == application::ImageLayerType::DSM) && layer->colorMapData())
        layer->colorMapData()->setDefault(type);
    if (code == application::LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE)
        CORV_LOG(corv::log::Error) << kLog << "Failed to create trimmed image layer: " << layer->displayName().toStdString()
                                   << ". Cannot load GeoTiffImage.";
    else if (code == application::LayerServiceErrorCode::CANNOT_COMPUTE_HOMOGRAPHY)
        CORV_LOG(corv::log::Error) << kLog << "Failed to create trimmed image layer: " << layer->displayName().toStdString()
                                   << ". Cannot compute homography to plot image on the map.";
    if (code != application::LayerServiceErrorCode::NONE) {
        // No layer will name this raster: left on disk it would only fill it.
        fileService::deleteLayerFiles(layer->fileName());
        return false;
    }
    // Qt lets an object be moved just from the thread it lives in, so this has to happen here, in
    // the task that made the layer, before the project gets it.
    layer->moveToThread(target);
    layers.append(owned.release());
    return true;
}

// Cuts the ticked layers one after the other. The set of names is a private copy that grows with
// each cut layer. The result starts as FAILED, which is what the early returns report.
TrimLayersService::TrimResult TrimLayersService::trimLayers(const QString& dataFolder, QSet<QString> usedNames,
                                                           QThread* target)
{
    TrimResult result{{}, application::Result::FAILED};
    LayerItem* boundary = selectedBoundary();
    if (boundary == nullptr) {
        CORV_LOG(corv::log::Error) << kLog << "No boundary was selected to trim with";
        return result;
    }
    const QVariantList checked = layersToTrim->checkedItemReferences();
    if (checked.isEmpty()) {
        CORV_LOG(corv::log::Error) << kLog << "No layers to trim";
        return result;
    }
    auto progress = helpers::progress::ProgressUpdater::create({0, 1.0f});
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    // The cancel connection is tied to this local object and so ends when the method returns. The
    // flag is shared, so the lambda never refers to a dead variable.
    QObject guard;
    progress->connectCancel(&guard, [cancelled] { *cancelled = true; });
    progress->start(QCoreApplication::translate("commonStrings::ProgressBarTexts", "Trimming\u2026"), 3u);
    const auto locked = project.lock();
    const auto images = locked ? locked->imageManager() : nullptr;
    const QString boundaryName = boundary->displayName();
    const int total = static_cast<int>(checked.size());
    for (int i = 0; i < total && images; ++i) {
        const TrimLayerData data = checked.at(i).value<TrimLayerData>();
        const auto source = images->geoTiffImage(data.id);
        if (!source)
            continue;
        QString name = data.name + QStringLiteral(" - ") + boundaryName;
        // Two source layers can have the same name. If both are called "North" and the boundary
        // "Field", the first becomes "North - Field"; the second finds that name in the set and
        // gets another from uniqueName.
        if (usedNames.contains(name))
            name = helpers::uniqueName(usedNames, name, true);
        // The layer is made before the cut because its file name decides where the raster is
        // written.
        std::unique_ptr<ImageLayer> layer(createTrimmedLayer(name, data));
        if (!layer)
            continue;
        const QString output = dataFolder + layer->fileName();
        // Each layer gets an equal share of the bar: with four ticked layers, one finished cut is
        // worth a quarter.
        const auto part = helpers::progress::ProgressUpdater::create({1, 1.0f / static_cast<float>(total)});
        const auto callback = [&](float fraction) {
            part->update(fraction);
            return !*cancelled;
        };
        const bool cut = trimGeolocatedImage(source->sourcePath(), *boundary, output, callback);
        // Asked before the outcome of the cut, so that a cut stopped by the user is not counted as
        // a failed one.
        if (*cancelled) {
            CORV_LOG(corv::log::Notice) << kLog << "Cancelled trimming";
            // A partly written raster that no layer names would stay in the data folder for good.
            fileService::deleteLayerFiles(layer->fileName());
            break;
        }
        // One failed cut does not stop the others, but it leaves the list shorter than total, so
        // the result cannot become SUCCESS.
        if (!cut) {
            MixpanelEventsHelper::setEventProperty(MixpanelEventType::LAYER_TRIMED, MixpanelProperty::NUMBER_OF_TRIMMING_FAILED,
                                                   1, MixpanelEventsHelper::PropertyUpdateMode::Add);
            CORV_LOG(corv::log::Error) << kLog << "Failed to trim geolocated image from file: "
                                       << source->sourcePath().toStdString();
            fileService::deleteLayerFiles(layer->fileName());
            continue;
        }
        const char* typeName = QMetaEnum::fromType<application::ImageLayerType>().valueToKey(data.imageLayerType);
        MixpanelEventsHelper::setEventProperty(MixpanelEventType::LAYER_TRIMED, MixpanelProperty::TRIMED_LAYER_TYPES,
                                               QString::fromLatin1(typeName ? typeName : ""),
                                               MixpanelEventsHelper::PropertyUpdateMode::AppendUnique);
        MixpanelEventsHelper::setEventProperty(MixpanelEventType::LAYER_TRIMED, MixpanelProperty::NUMBER_OF_TRIMED_LAYER, 1,
                                               MixpanelEventsHelper::PropertyUpdateMode::Add);
        MixpanelEventsHelper::setEventProperty(MixpanelEventType::LAYER_TRIMED, MixpanelProperty::NEEDED_DISK_SPACE_TRIMMING,
                                               fileService::fileSize(output), MixpanelEventsHelper::PropertyUpdateMode::Add);
        usedNames.insert(name);
        addTrimmedLayer(layer.release(), output, target, result.first);
    }
    // Cancelling also discards the layers already cut. The result is SUCCESS with an empty list,
    // so handleTrimResult adds nothing and shows no failure message.
    if (*cancelled) {
        CORV_LOG(corv::log::Notice) << kLog << "Cancelled trimming";
        dropLayers(result.first);
        progress->finish(application::Result::CANCELLED);
        result.second = application::Result::SUCCESS;
        return result;
    }
    CORV_LOG(corv::log::Notice) << kLog << "done " << total;
    // The total counts the ticked entries, including those skipped above. Of three ticked layers,
    // three added give SUCCESS, two give INCOMPLETE and none gives FAILED.
    result.second = result.first.isEmpty()            ? application::Result::FAILED
                  : result.first.size() < total     ? application::Result::INCOMPLETE
                                                     : application::Result::SUCCESS;
    progress->finish(result.second == application::Result::SUCCESS ? application::Result::SUCCESS
                                                                  : application::Result::FAILED);
    return result;
}

// Takes all layers or none: an INCOMPLETE result is reported as failed and its finished layers are
// deleted with their files.
void TrimLayersService::handleTrimResult(TrimResult result)
{
    const auto locked = project.lock();
    if (result.second != application::Result::SUCCESS) {
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::TRIM_LAYERS_FAILED);
        dropLayers(result.first);
    } else if (locked) {
        locked->addLayers(QList<AbstractLayer*>(result.first.begin(), result.first.end()));
    } else {
        // The cut succeeded but the project is gone, so no one is left to take the layers.
        dropLayers(result.first);
    }
    // Runs after failure and cancelling as well as after success, as long as the project still
    // exists.
    if (locked)
        locked->goToNextProjectState();
}

} // namespace core::services
