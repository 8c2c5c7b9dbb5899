/*
 * Creates, loads, saves and removes the layers of a project, and lists the files a layer needs.
 * Creation goes from a storage record through a registered factory, or a plain image layer as
 * fallback, to the image manager, which holds the pixels under the layer's id. Saving goes the
 * other way and builds a new record from the live layer. Several stored layers may name the same
 * file, so the removal asks the storage for other users before it deletes rasters or items files.
 * File names are relative to the projects' data folder, and the listing checks stored names before
 * it uses them.
 */
#include "kwproject/services/project/LayerService.h"

#include "common/Product.h"
#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "core/StorageProvider.h"
#include "kwimage/ImageManager.h"
#include "kwproject/helpers/AnnotationHelper.h"
#include "kwproject/helpers/ProjectHelpers.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/services/AnnotationService.h"
#include "kwproject/services/FileCleanerService.h"
#include "kwproject/services/LayerItemsController.h"
#include "utils/Log.h"

#include <QFileInfo>

using application::LayerServiceErrorCode;

namespace {
// The stored integers are cast to the enums without a range check, so a record must hold valid
// values.
ColorMapDefaults defaultsFromRecord(const data::storage::Layer& record)
{
    ColorMapDefaults defaults;
    defaults.mode = static_cast<application::ColorMode>(record.colorMap());
    defaults.equalizationMode = static_cast<application::ColorMapEqualizationMode>(record.colorMapEqualizationMode());
    defaults.outOfBoundsMode = static_cast<application::ColorMapOutOfBoundsMode>(record.colorMapOutOfBoundsMode());
    std::tie(defaults.minimum, defaults.maximum) = record.colorMapRange();
    return defaults;
}

ColorMapDefaults defaultsFromColorMap(const ColorMapData& colorMap)
{
    // The values fill the struct by position: mode, equalization, out-of-bounds mode, minimum,
    // maximum. A new field in ColorMapDefaults has to be matched here.
    return {colorMap.mode(), colorMap.equalizationMode(), colorMap.outOfBoundsMode(), colorMap.userSetMinValue(),
            colorMap.userSetMaxValue()};
}

std::unique_ptr<data::storage::Layer> newRecord(const QString& displayName)
{
    auto record = std::make_unique<data::storage::Layer>();
    // The id is also the key of the layer's image in the image manager, so a new layer must not
    // share one.
    record->setUuid(QUuid::createUuid());
    record->setDisplayName(displayName);
    return record;
}

// The stored layers other than `id` that satisfy the test.
template <typename Test>
bool anotherStoredLayer(const QUuid& id, Test test)
{
    // Without a storage the answer is false, which the callers read as "not used by another
    // layer". Each call goes through the stored layers until one matches.
    const auto store = StorageProvider::storage();
    if (!store)
        return false;
    for (const auto& other : store->layers())
        if (other && other->uuid() != id && test(*other))
            return true;
    return false;
}
} // namespace

LayerService& LayerService::instance()
{
    // C++ initializes a local static once even when threads race for it, which matters as index
    // workers call this too. The factory maps have no lock of their own, so factories should be
    // registered before such work starts.
    static LayerService service;
    return service;
}

void LayerService::setupLayerFactory(std::shared_ptr<AbstractLayerFactory> factory)
{
    // Its layer type is read from the factory itself.
    if (!factory)
        return;
    // The first factory for a type wins, and a later one is ignored. Reading the type beside
    // std::move is fine, because the pointer is moved only inside try_emplace, after the arguments
    // have been evaluated.
    layerFactories.try_emplace(factory->type(), std::move(factory));
}

void LayerService::setupImageLayerFactory(std::shared_ptr<AbstractImageLayerFactory> factory)
{
    if (!factory) {
        CORV_LOG(corv::log::Error) << "setupImageLayerFactory: null factory";
        return;
    }
    // As above, a second factory for the same creation type changes nothing.
    imageLayerFactories.try_emplace(factory->creationType(), std::move(factory));
}

// Never returns null: without a matching factory, or when the factory returns null, a plain
// ImageLayer is made. The caller owns the result.
ImageLayer* LayerService::buildImageLayer(const data::storage::Layer& record,
                                          std::shared_ptr<ImageManager> imageManager, bool throughFactory)
{
    if (throughFactory) {
        const auto found =
            imageLayerFactories.find(static_cast<application::LayerCreationType>(record.creationType()));
        if (found != imageLayerFactories.end())
            if (ImageLayer* layer = found->second->create(record, imageManager))
                return layer;
    }
    return new ImageLayer(record, std::move(imageManager));
}

// Restores a layer from its record. A factory for the layer type takes over the whole job,
// including its result; other types are read as images, with their items loaded afterwards.
LayerCreationResult LayerService::createLayer(const QString& dataFolder, const data::storage::Layer& record,
                                              std::shared_ptr<ImageManager> imageManager)
{
    const auto factory = layerFactories.find(static_cast<application::LayerType>(record.layerType()));
    if (factory != layerFactories.end())
        return factory->second->create(dataFolder, std::move(imageManager), record);
    LayerCreationResult result =
        createImageLayerFromRecord(helpers::withTrailingSlash(dataFolder) + record.fileName(), record, imageManager);
    if (!result.layer)
        return result;
    if (LayerItemsController* controller = result.layer->layerItemsController()) {
        // NONE has the value zero, and testFlag with zero is true only when no flag is set. Any
        // reading problem therefore sets the error, but the layer is still returned, so a caller
        // must look at both the layer and the code.
        const auto flags = controller->loadItems();
        if (!flags.testFlag(helpers::layerItems::NONE))
            result.error = LayerServiceErrorCode::PARSE_ANNOTATION_FILE_FAILED;
    }
    return result;
}

// A file that is not on disk is no failure: the layer is returned without pixels, so the project
// still shows it. A file that exists but cannot be loaded is one: the layer is deleted and the
// result holds null.
LayerCreationResult LayerService::createImageLayerFromRecord(const QString& imagePath,
                                                             const data::storage::Layer& record,
                                                             std::shared_ptr<ImageManager> imageManager)
{
    ImageLayer* layer = buildImageLayer(record, imageManager, true);
    if (QFileInfo(imagePath).isFile()) {
        // Registers the image under the layer's id first, since initializeFromImage needs the
        // loaded image.
        if (!imageManager || !imageManager->addGeoTiffImage(layer->id(), imagePath)) {
            delete layer;
            return {nullptr, LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE};
        }
        const auto image = imageManager->geoTiffImage(layer->id());
        if (!image || !layer->initializeFromImage(*image, defaultsFromRecord(record))) {
            // The registry would otherwise keep an image under the id of a layer that is gone.
            imageManager->removeGeoTiffImage(layer->id());
            delete layer;
            return {nullptr, LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE};
        }
    } else {
        CORV_LOG(corv::log::Notice) << "Image data file " << imagePath.toStdString() << " unvailable.";
    }
    return {layer, LayerServiceErrorCode::NONE};
}

// Unlike the other builders for new layers below, this one asks the factories, chosen by the
// creation type that was passed in.
ImageLayer* LayerService::createImageLayer(const QString& displayName, std::shared_ptr<ImageManager> imageManager,
                                           application::LayerCreationType creationType,
                                           application::ImageLayerType imageType)
{
    auto record = newRecord(displayName);
    record->setLayerType(static_cast<int>(application::LayerType::IMAGE));
    record->setImageType(static_cast<int>(imageType));
    record->setCreationType(static_cast<int>(creationType));
    return buildImageLayer(*record, std::move(imageManager), true);
}

// Skips the factories and leaves the creation type at the record's default; a caller that needs
// another one sets it on the layer.
ImageLayer* LayerService::createOrthomosaicLayer(const QString& displayName, std::shared_ptr<ImageManager> imageManager,
                                                 const QJsonObject& processingOptions, const QUuid& sourceLayerUuid)
{
    auto record = newRecord(displayName);
    record->setLayerType(static_cast<int>(application::LayerType::IMAGE));
    record->setImageType(static_cast<int>(application::ImageLayerType::ORTHOMOSAIC));
    record->setSourceLayerUuid(sourceLayerUuid);
    record->setProcessingOptions(processingOptions);
    return buildImageLayer(*record, std::move(imageManager), false);
}

// Makes a layer without pixels. The raster is computed afterwards, and loadLayerImage then reads
// the colour settings back from the layer. The generator passes an empty formula for its built-in
// indices.
ImageLayer* LayerService::createIndexLayer(const QString& displayName, std::shared_ptr<ImageManager> imageManager,
                                           const QString& indexName, const QString& indexFormula,
                                           const ColorMapSettings& settings, const QJsonObject& processingOptions,
                                           const QUuid& sourceLayerUuid)
{
    auto record = newRecord(displayName);
    record->setLayerType(static_cast<int>(application::LayerType::IMAGE));
    record->setImageType(static_cast<int>(application::ImageLayerType::INDEX));
    record->setImageIndexName(indexName);
    record->setImageIndexFormula(indexFormula);
    record->setColorMap(static_cast<int>(settings.mode));
    record->setColorMapEqualizationMode(static_cast<int>(settings.equalizationMode));
    record->setColorMapOutOfBoundsMode(static_cast<int>(settings.outOfBoundsMode));
    record->setColorMapRange(settings.minimum, settings.maximum);
    record->setSourceLayerUuid(sourceLayerUuid);
    record->setProcessingOptions(processingOptions);
    return buildImageLayer(*record, std::move(imageManager), false);
}

ImageLayer* LayerService::createDsmLayer(const QString& displayName, std::shared_ptr<ImageManager> imageManager,
                                         const ColorMapSettings& settings, const QJsonObject& processingOptions,
                                         const QUuid& sourceLayerUuid)
{
    auto record = newRecord(displayName);
    record->setLayerType(static_cast<int>(application::LayerType::IMAGE));
    record->setImageType(static_cast<int>(application::ImageLayerType::DSM));
    record->setColorMap(static_cast<int>(settings.mode));
    // The equalization mode in the settings is not used: a DSM layer starts with it disabled.
    record->setColorMapEqualizationMode(static_cast<int>(application::ColorMapEqualizationMode::DISABLED));
    record->setColorMapOutOfBoundsMode(static_cast<int>(settings.outOfBoundsMode));
    record->setColorMapRange(settings.minimum, settings.maximum);
    record->setSourceLayerUuid(sourceLayerUuid);
    record->setProcessingOptions(processingOptions);
    return buildImageLayer(*record, std::move(imageManager), false);
}

// Sets just an id and a display name; the layer and image types keep the record's defaults.
ImageLayer* LayerService::createEmptyRecordLayer(const QString& displayName, std::shared_ptr<ImageManager> imageManager)
{
    auto record = newRecord(displayName);
    return buildImageLayer(*record, std::move(imageManager), false);
}

// Loads a raster into an existing layer, which stays with the caller on failure too. In contrast
// to createImageLayerFromRecord, a missing file is an error here.
LayerServiceErrorCode LayerService::loadLayerImage(ImageLayer* layer, const QString& imagePath,
                                                   std::shared_ptr<ImageManager> imageManager)
{
    // The order counts: the layer and the manager are tested before the last condition uses them.
    if (!layer || !QFileInfo(imagePath).isFile() || !imageManager ||
        !imageManager->addGeoTiffImage(layer->id(), imagePath))
        return LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE;
    const auto image = imageManager->geoTiffImage(layer->id());
    if (!image)
        return LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE;
    // On CANNOT_COMPUTE_HOMOGRAPHY the image is still registered under the layer's id, and the
    // caller has to remove it, as loadIndexLayerImage does.
    return layer->initializeFromImage(*image, defaultsFromColorMap(*layer->colorMapData()))
               ? LayerServiceErrorCode::NONE
               : LayerServiceErrorCode::CANNOT_COMPUTE_HOMOGRAPHY;
}

// Decides whether a layer's items file is saved and removed with it. When the product check is
// false, every layer owns its items; when it is true, only orthomosaic image layers do.
bool LayerService::ownsItems(const AbstractLayer* layer)
{
    if (!Product::isDornal())
        return true;
    const auto* image = qobject_cast<const ImageLayer*>(layer);
    return image && image->imageLayerType() == application::ImageLayerType::ORTHOMOSAIC;
}

// Builds the record from scratch out of the live layer, so a property added to the record has to
// be copied here as well to survive a save. FAILED leaves the older items files in place.
application::SaveResult LayerService::saveLayer(AbstractLayer* layer)
{
    if (!layer) {
        CORV_LOG(corv::log::Error) << "Can't save an invalid layer!";
        return application::SaveResult::FAILED;
    }
    if (!layer->dataItemAvailable()) {
        CORV_LOG(corv::log::Info) << "Skipping save of layer with no data item: " << layer->fileName().toStdString()
                                  << " " << layer->idString().toStdString();
        // The layer's data is not available now, so the stored record is kept as it is. This is
        // not an error.
        return application::SaveResult::UNCHANGED;
    }
    data::storage::Layer record;
    record.setUuid(layer->id());
    record.setFileName(layer->fileName());
    record.setDisplayName(layer->displayName());
    record.setLayerType(static_cast<int>(layer->layerType()));
    record.setCreationType(static_cast<int>(layer->creationType()));
    const bool owns = ownsItems(layer);
    LayerItemsController* controller = layer->layerItemsController();
    // A layer that does not own its items is saved without the items file name, and further down
    // without the display state.
    if (owns && controller && !controller->itemsFileName().isEmpty())
        record.setAnnotationFileName(controller->itemsFileName());
    if (auto* image = qobject_cast<ImageLayer*>(layer)) {
        const ColorMapData* colorMap = image->colorMapData();
        record.setImageType(static_cast<int>(image->imageLayerType()));
        record.setColorMap(static_cast<int>(colorMap->mode()));
        record.setColorMapEqualizationMode(static_cast<int>(colorMap->equalizationMode()));
        record.setColorMapOutOfBoundsMode(static_cast<int>(colorMap->outOfBoundsMode()));
        record.setColorMapRange(colorMap->userSetMinValue(), colorMap->userSetMaxValue());
        record.setColorCompositeType(static_cast<int>(image->colorCompositeType()));
        record.setImageIndexFormula(image->imageIndexFormula());
        record.setImageIndexName(image->imageIndexName());
        record.setProcessingOptions(image->processingOptions());
        // These options are taken from the record the layer holds, not from properties of the
        // layer itself.
        record.satelliteOptions().copyFrom(image->record().satelliteOptions());
        record.basemapOptions().copyFrom(image->record().basemapOptions());
        // TARGETED_OPERATION layers can be image layers too, and only they carry these settings.
        if (layer->layerType() == application::LayerType::TARGETED_OPERATION)
            record.targetedOperationsSettings().copyFrom(image->record().targetedOperationsSettings());
    }
    record.setCreationDate(layer->metadata().creationDate);
    record.setModificationDate(layer->metadata().modificationDate);
    record.setVersion(layer->metadata().version);
    if (layer->isImageOrTOpsLayer())
        if (auto* withImage = qobject_cast<AbstractLayerWithImage*>(layer))
            record.setSourceLayerUuid(withImage->sourceLayerUuid());
    if (owns && controller)
        record.setAnnotationDisplayState(static_cast<int>(controller->annotationDisplayState()));
    const auto store = StorageProvider::storage();
    if (!store || !store->saveLayer(record))
        return application::SaveResult::FAILED;
    // The stored record names the current items file: the files it replaced can go now.
    if (owns && controller)
        controller->removePreviousItemsFiles();
    return application::SaveResult::SUCCEEDED;
}

// Removes the files first and the record last, as the record names the files. The layer object is
// not deleted here. The result tells whether the record was removed; without a storage it is
// false, though files may have been cleaned up by then.
bool LayerService::removeLayer(AbstractLayer* layer)
{
    if (!layer)
        return false;
    // Sent while the layer, its record and its files still exist, so listeners can let go of them.
    emit layer->layerIsGoingToBeRemoved();
    const auto store = StorageProvider::storage();
    const QUuid id = layer->id();
    const auto stored = store ? store->layer(id) : nullptr;
    auto& cleaner = core::services::FileCleanerService::instance();
    if (!stored) {
        // A layer that was never stored has no record to compare with, so its own file name is
        // used.
        cleaner.removeFileWithRelatedFiles(layer->fileName());
    } else if (!stored->fileName().isEmpty() &&
               !anotherStoredLayer(id, [&](const data::storage::Layer& other) {
                   return other.fileName() == stored->fileName();
               })) {
        // Reached only for the last user of the file. If layers A and B both name a.tif, removing
        // A keeps the file; A's record then goes, and removing B deletes it.
        cleaner.removeFileWithRelatedFiles(stored->fileName());
    }
    LayerItemsController* controller = layer->layerItemsController();
    if (ownsItems(layer) && controller && !controller->itemsFileName().isEmpty()) {
        // Keeps a copy of the name for the comparison with the other records and for the removal.
        const QString items = controller->itemsFileName();
        if (!anotherStoredLayer(id, [&](const data::storage::Layer& other) {
                return other.annotationFileName() == items;
            })) {
            cleaner.removeFile(items);
            // Items files replaced since the last save are still on disk, because saveLayer drops
            // them only after a successful save.
            for (const QString& previous : controller->previousItemsFiles())
                cleaner.removeFile(previous);
            if (auto* annotations = qobject_cast<AnnotationModel*>(controller->itemsModel());
                annotations && annotations->rowCount() > 0) {
                // Collected before clearing: the names live on the annotations. Only names inside
                // the data folder are deleted (deleteProjectDataFile refuses the others).
                const QSet<QString> attachments = helpers::annotation::allAttachmentFiles(annotations);
                annotations->clear();
                for (const QString& attachment : attachments) {
                    // An attachment with an unsafe path is left on disk, and the loop goes on with
                    // the next.
                    if (AnnotationHelper::isSafeAttachmentPath(attachment))
                        fileService::deleteProjectDataFile(attachment);
                }
            }
        }
    }
    if (stored) {
        const QString zones = stored->targetedOperationsSettings().zonesGridFileName();
        if (!zones.isEmpty())
            fileService::deleteProjectDataFile(zones);
    }
    // Until this point the record had to stay, since the checks above look it up.
    return store && store->removeLayer(id);
}

// Gives false as well when there is no storage or the id is not stored.
bool LayerService::isLayerFileShared(const QUuid& layerId)
{
    const auto store = StorageProvider::storage();
    if (!store)
        return false;
    const auto stored = store->layer(layerId);
    if (!stored)
        return false;
    return anotherStoredLayer(layerId, [&](const data::storage::Layer& other) {
        return other.fileName() == stored->fileName();
    });
}

// Tells whether something the layer needs cannot be used: its raster, its items or attachments, or
// its version. A layer that is not stored gives false and an error in the log, so false alone does
// not prove that the layer exists.
bool LayerService::layerHasUnavailableDataItems(const QString& layerIdText)
{
    const auto store = StorageProvider::storage();
    const auto stored = store ? store->layer(QUuid::fromString(layerIdText)) : nullptr;
    if (!stored) {
        CORV_LOG(corv::log::Error) << "layerHasUnavailableDataItems: Error during loading JSON for layer "
                                   << layerIdText.toStdString();
        return false;
    }
    const QString root = ApplicationPaths::projectsDataPath();
    // Layers of the EMPTY image type are left out, as they may lack their file without being
    // incomplete.
    if (!stored->fileName().isEmpty() && !QFileInfo::exists(root + stored->fileName()) &&
        stored->imageType() != static_cast<int>(application::ImageLayerType::EMPTY))
        return true;
    // A missing items file, or one whose attachments miss a picture.
    if (AnnotationService::instance()->hasUnavailableDataItems(stored->annotationFileName()))
        return true;
    // Data written by a newer program version counts as unavailable; the current version and older
    // ones do not.
    return stored->version() > static_cast<int>(application::ProjectVersion::CURRENT);
}

// Collects the names of the layer's files, their total size and whether some are missing.
// seenFiles is read and extended, so passing the same set for several layers counts a shared file
// once. An unknown layer gives an empty list.
LayerFileList LayerService::listFilesFromLayer(const QString& layerIdText, QSet<QString>& seenFiles,
                                               const ListFilesOptions& options)
{
    LayerFileList list;
    const auto store = StorageProvider::storage();
    const auto stored = store ? store->layer(QUuid::fromString(layerIdText)) : nullptr;
    if (!stored) {
        CORV_LOG(corv::log::Error) << "listFilesFromLayer: Error during loading JSON for layer "
                                   << layerIdText.toStdString();
        return list;
    }
    const QString root = ApplicationPaths::projectsDataPath();
    // The mode is a bit mask: 1 also lists names whose file is missing, 8 counts a size once. A
    // mode of 9 asks for both.
    const bool listMissing = options.mode & 1;
    const bool deduplicate = options.mode & 8;
    // Deduplication affects the size and not the names. If two layers share a 10 MB raster, both
    // lists name it, but the first call adds 10 MB and the second nothing. Rasters use the full
    // path as key, items and zones files the relative name, so a kind must keep its form across
    // calls.
    const auto count = [&](const QString& key, const QString& path) {
        if (deduplicate) {
            if (seenFiles.contains(key))
                return;
            seenFiles.insert(key);
        }
        list.totalSize += QFileInfo(path).size();
    };
    // A stored name that leads out of the data folder ("../..", an absolute path) would have the
    // listing, and the deletion that follows it, reach files that are not the project's.
    const auto safe = [&](const QString& name) {
        if (fileService::isSafeRelativePath(root, name))
            return true;
        CORV_LOG(corv::log::Warning) << "listFilesFromLayer: ignoring file name outside the data folder: "
                                     << name.toStdString();
        return false;
    };
    // Kind 1 covers the raster with its side files. The empty test comes before the path check, so
    // a layer without a file causes no warning.
    if (helpers::project::fileKindSelected(options.mode, options.kinds, 1) && !stored->fileName().isEmpty() && safe(stored->fileName())) {
        const QString path = root + stored->fileName();
        bool named = false;
        if (QFileInfo(path).isFile()) {
            count(path, path);
            named = true;
        } else {
            CORV_LOG(corv::log::Warning) << "File is not found: " << path.toStdString();
            // Set for a missing raster in either mode; the mode decides only whether its name is
            // listed.
            list.hasMissingFiles = true;
            named = listMissing;
        }
        if (named) {
            list.files.insert(stored->fileName());
            // The layer's JSON goes along only when its raster is listed.
            list.layerJson = stored->toJson();
        }
        for (const QString& side : fileService::relatedFiles(stored->fileName())) {
            const QString sidePath = root + side;
            // Overviews are skipped, and a side file that is absent is passed over without being
            // reported as missing.
            if (side.contains(QLatin1String(".ovr")) || !QFileInfo(sidePath).isFile())
                continue;
            list.files.insert(side);
            count(sidePath, sidePath);
        }
    }
    const QString items = stored->annotationFileName();
    // Kind 4 lists the items file and kind 8 its attachments. Either one leads in here, since the
    // attachments are found by reading the items file.
    if ((helpers::project::fileKindSelected(options.mode, options.kinds, 4) || helpers::project::fileKindSelected(options.mode, options.kinds, 8)) && !items.isEmpty() && safe(items)) {
        const QString path = root + items;
        const bool exists = QFileInfo(path).isFile();
        if (helpers::project::fileKindSelected(options.mode, options.kinds, 4) && (exists || listMissing))
            list.files.insert(items);
        if (exists) {
            count(items, path);
        } else {
            CORV_LOG(corv::log::Warning) << "File is not found: " << path.toStdString();
            list.hasMissingFiles = true;
        }
        // Needs the file itself: with a missing items file there is nothing to read attachments
        // from, even when missing names are listed.
        if (helpers::project::fileKindSelected(options.mode, options.kinds, 8) && exists) {
            // The service names only safe relative names inside the data folder and counts each
            // once across calls sharing seenFiles when deduplicating.
            const AnnotationAttachmentList attachments =
                AnnotationService::instance()->listAttachments(path, &seenFiles, options.mode);
            for (const auto& attachment : attachments.attachments)
                list.files.insert(attachment.second);
            // The service has already applied the shared set to these sizes, so they are added
            // directly and not through count.
            list.totalSize += attachments.totalSize;
            list.hasMissingFiles = list.hasMissingFiles || attachments.missingImage;
        }
    }
    // The zones file does not depend on the selected kinds. It is listed when it exists, and its
    // absence is not reported.
    const QString zones = stored->targetedOperationsSettings().zonesGridFileName();
    if (!zones.isEmpty() && safe(zones) && QFileInfo(root + zones).isFile()) {
        list.files.insert(zones);
        count(zones, root + zones);
    }
    return list;
}
