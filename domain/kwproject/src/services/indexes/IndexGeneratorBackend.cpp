/*
 * Offers the indices that the selected source layer's image supports and turns the checked ones
 * into new layers. Selecting another source refills the checkable list, and the generation reads
 * both the source and the checks when it starts. Each index is then computed into a file, loaded
 * into a layer and moved to the caller's thread, one after the other. The run works on these same
 * models from a worker thread, so the object has to outlive it. Usage figures are gathered in one
 * analytics event that is started from outside and ends with this object.
 */
#include "kwproject/services/indexes/IndexGeneratorBackend.h"

#include "core/DisplayTexts.h"
#include "core/FileService.h"
#include "core/ProgressUpdater.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/services/indexes/IndexFiles.h"
#include "kwproject/services/project/LayerService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaEnum>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>

namespace {

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
constexpr const char* kLog = "Generate Indices: ";
constexpr int kThermal = 9;
// Types from this number up are not offered: if an image reports 0, 9 and 12, the list gets 0 and
// 9.
constexpr int kFirstSingleBand = 11;
// Of these, the first one an image offers starts checked.
const std::vector<int> kDefaultChecked{0 /* NDVI */, 2 /* VARI */};

QString layerTypeKey(application::LayerType type)
{
    // valueToKey gives null for a value the enum does not list, which becomes an empty text here.
    const char* key = QMetaEnum::fromType<application::LayerType>().valueToKey(static_cast<int>(type));
    return QString::fromLatin1(key ? key : "");
}

} // namespace

IndexGeneratorBackend::IndexGeneratorBackend(QAbstractItemModel* layersModel, AbstractLayer* initialLayer,
                                             std::shared_ptr<ImageManager> imageManager, QObject* parent)
    : QObject(parent),
      sources(new LayersListFilterModel(layersModel, initialLayer, LayersListFilterModel::IMAGE_LAYERS, this)),
      available(new CheckableItemModel(this)),
      images(std::move(imageManager))
{
    // The filter model was built before this connection, so a selection made in its constructor
    // sends nothing here. The direct call below fills the list for that first source.
    connect(sources, &AbstractLayerFilterModel::selectedIndexChanged, this,
            &IndexGeneratorBackend::updateAvailableIndices);
    updateAvailableIndices();
}

IndexGeneratorBackend::~IndexGeneratorBackend()
{
    MixpanelEventsHelper::finishEvent(MixpanelEventType::INDEX_GENERATION);
}

QAbstractItemModel* IndexGeneratorBackend::sourceLayersModel() const
{
    return sources;
}

ImageLayer* IndexGeneratorBackend::selectedSourceLayer() const
{
    return sources->selectedImageLayer();
}

void IndexGeneratorBackend::setSelectedSourceLayer(int row)
{
    sources->setSelectedIndex(row);
}

void IndexGeneratorBackend::updateAvailableIndices()
{
    // Cleared before the checks, so that an early return leaves an empty list and not the indices
    // of the source selected before.
    available->clear();
    ImageLayer* source = selectedSourceLayer();
    if (!source) {
        CORV_LOG(corv::log::Error) << kLog << "source layer unavailable";
        return;
    }
    const auto image = images ? images->geoTiffImage(source->id()) : nullptr;
    if (!image) {
        CORV_LOG(corv::log::Error) << kLog << "image unavailable";
        return;
    }
    std::vector<int> types;
    for (const std::int32_t type : image->availableIndexTypes())
        if (type < kFirstSingleBand)
            types.push_back(type);
    if (types.empty()) {
        CORV_LOG(corv::log::Error) << kLog << "no available indices";
        return;
    }
    // The order of the image decides, not that of the defaults: for types 1, 2, 0 the match is 2.
    // Without a match the iterator is the end, and no entry starts checked.
    const auto preferred = std::find_if(types.begin(), types.end(), [](int type) {
        return std::find(kDefaultChecked.begin(), kDefaultChecked.end(), type) != kDefaultChecked.end();
    });
    QList<CheckableItem> entries;
    for (auto it = types.begin(); it != types.end(); ++it)
        entries.append(CheckableItem(helpers::indexName(*it), it == preferred, *it, true));
    // Sorting comes after the entries are built, because the check was decided by position in the
    // unsorted types. Each entry carries its type as reference, so the shown order has no effect
    // on what is computed.
    std::stable_sort(entries.begin(), entries.end(), [](const CheckableItem& a, const CheckableItem& b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    available->setItems(entries);
}

void IndexGeneratorBackend::setAvaliableIndexChecked(int index, bool checked)
{
    // The model itself ignores a negative row.
    if (index >= available->rowCount()) {
        CORV_LOG(corv::log::Warning) << kLog << "cannot check invalid index item.";
        return;
    }
    available->setItemChecked(index, checked);
}

int IndexGeneratorBackend::checkedIndexCount() const
{
    return available->numberOfCheckedItems();
}

// Walks the list from the bottom up, so for checked rows A, B, C the types come out as C, B, A.
// The service adds the finished layers in reverse again, which brings them back to A, B, C;
// changing one order means changing the other.
std::vector<int> IndexGeneratorBackend::selectedIndexTypes() const
{
    std::vector<int> types;
    const QList<CheckableItem> entries = available->items();
    for (auto it = entries.crbegin(); it != entries.crend(); ++it)
        if (it->checked)
            types.push_back(it->itemReference.toInt());
    return types;
}

QStringList IndexGeneratorBackend::selectedIndexNames() const
{
    QStringList names;
    for (const int type : selectedIndexTypes())
        names.append(helpers::indexName(type));
    return names;
}

void IndexGeneratorBackend::startIndexGenerationEvent(const QString& projectId)
{
    // Gives each property a start value, which stays in place for a run that never gets as far as
    // the update at the end of generateIndices.
    MixpanelEventsHelper::startEvent(MixpanelEventType::INDEX_GENERATION,
                                     {{MixpanelProperty::PROJECT_ID, projectId},
                                      {MixpanelProperty::INDEX_GENERATION_FINISHED, false},
                                      {MixpanelProperty::SOURCE_LAYER_TYPE, QString()},
                                      {MixpanelProperty::MAP_GSD, -1},
                                      {MixpanelProperty::SELECTED_INDICES, QStringList()},
                                      {MixpanelProperty::PROCESSING_TIME, -1},
                                      {MixpanelProperty::INFO_UI_CLICKED, false},
                                      {MixpanelProperty::LOW_DISK_SPACE_WARNED_INDEX_GENERATION, false},
                                      {MixpanelProperty::NEEDED_DISK_SPACE_INDEX_GENERATION, 0}});
}

void IndexGeneratorBackend::infoIconClicked()
{
    MixpanelEventsHelper::setEventFlag(MixpanelEventType::INDEX_GENERATION, MixpanelProperty::INFO_UI_CLICKED);
}

// Returns the layers made, which then belong to the caller, and a code: SUCCESS when each checked
// index gave a layer, INCOMPLETE when some did, FAILED when none did. A cancelled run returns
// SUCCESS with an empty list, so the caller raises no error for it. existingNames is a copy that
// grows with the names given out during the run.
GenericResult<QList<ImageLayer*>, application::Result> IndexGeneratorBackend::generateIndices(
    const QString& sourceFolder, const QString& destinationFolder, QSet<QString> existingNames, QThread* target)
{
    QList<ImageLayer*> made;
    ImageLayer* source = selectedSourceLayer();
    const std::vector<int> types = selectedIndexTypes();
    // The source's file name comes from the stored project and is joined to the data folder: a
    // name with a folder part ("../x.tif") or an absolute path would read a file outside the
    // project. Such a source, like a missing one, makes nothing.
    if (!source || !indexes::isSafeLayerFileName(source->fileName())) {
        CORV_LOG(corv::log::Error) << kLog << "source layer unavailable";
        return {made, application::Result::FAILED};
    }
    QElapsedTimer timer;
    timer.start();

    auto progress = helpers::progress::ProgressUpdater::create({0, 1.0f});
    // Shared and atomic: the cancel handler sets it while the computation polls it, and both
    // closures hold their own reference.
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    // Ties the cancel connection to this call: when the function returns, the guard is destroyed
    // and Qt drops the connection.
    QObject guard;
    progress->connectCancel(&guard, [cancelled] { *cancelled = true; });
    progress->start(QCoreApplication::translate("IndexGeneratorBackend", "Generating indices\u2026"), 3u);

    const QString sourcePath = sourceFolder + source->fileName();
    const auto count = static_cast<float>(types.size());
    for (const int type : types) {
        // Each index gets an equal share of the whole bar, 0.25 for four indices. With nothing
        // checked the count is 0, but then the loop body and its division are not reached.
        auto section = helpers::progress::ProgressUpdater::create({1, 1.0f / count});
        const auto callback = [section, cancelled](float fraction) {
            section->update(fraction);
            return !*cancelled;
        };
        const QString name = helpers::uniqueName(existingNames, helpers::indexName(type), false);
        const LayerResult result =
            generateIndexLayer(sourcePath, type, name, destinationFolder, source->processingOptions(), source->id(),
                               images, target, callback);
        // Tested before the failure flag, as a cancelled computation may also report one. A layer
        // that was finished before the cancel was seen joins the list, so that the clean-up below
        // covers it too.
        if (*cancelled) {
            if (result.layer)
                made.append(result.layer);
            CORV_LOG(corv::log::Notice) << kLog << "Cancelled index generation";
            break;
        }
        if (result.failed) {
            CORV_LOG(corv::log::Error) << kLog << "Failed to generate geolocated image for index: " << type;
            continue;
        }
        // Reserves the name for the rest of the run; a failed index does not use one up.
        existingNames.insert(name);
        made.append(result.layer);
    }

    application::Result code = application::Result::SUCCESS;
    if (*cancelled) {
        // The layers are deleted, and with them their rasters and the images loaded for them: no
        // layer refers to those files any more, so they would stay in the project folder (and the
        // images in the image manager) for good.
        indexes::discardLayers(made, images, destinationFolder);
    } else if (made.isEmpty()) {
        // Also the outcome when no index was checked.
        code = application::Result::FAILED;
    } else if (made.size() < static_cast<qsizetype>(types.size())) {
        code = application::Result::INCOMPLETE;
    }

    // Fetched only for the ground resolution in the event, which is reported as -1 when the image
    // is not loaded.
    const auto image = images ? images->geoTiffImage(source->id()) : nullptr;
    // Runs for cancelled and failed generations too. The time is in whole seconds, cut off and not
    // rounded: 2900 ms is recorded as 2.
    MixpanelEventsHelper::updateEventProperties(
        MixpanelEventType::INDEX_GENERATION,
        {{MixpanelProperty::SOURCE_LAYER_TYPE, layerTypeKey(source->layerType())},
         {MixpanelProperty::PROCESSING_TIME, static_cast<qint64>(timer.elapsed() / 1000)},
         {MixpanelProperty::MAP_GSD, image ? image->geoImageTransform().pixelSizeInMeters() : -1.0},
         {MixpanelProperty::SELECTED_INDICES, selectedIndexNames()},
         {MixpanelProperty::INDEX_GENERATION_FINISHED, true}});
    // The progress display knows no partial success: INCOMPLETE ends it as FAILED.
    progress->finish(code == application::Result::SUCCESS && !*cancelled ? application::Result::SUCCESS
                                                                         : application::Result::FAILED);
    return {made, code};
}

// Makes one layer in a fixed order: the record and layer first, because the layer's file name
// decides where the raster is written, then the raster, then the load. Until the last line the
// unique pointer owns the layer, so each early return deletes it.
IndexGeneratorBackend::LayerResult IndexGeneratorBackend::generateIndexLayer(
    const QString& sourcePath, int indexType, const QString& layerName, const QString& destinationFolder,
    const QJsonObject& processingOptions, const QUuid& sourceLayerId, std::shared_ptr<ImageManager> imageManager,
    QThread* target, const indexes::ProgressCallback& progress)
{
    // Type 9 is shown in GLOW, the others in RED_GREEN.
    const ColorMapSettings colors = indexes::newIndexLayerColors(
        indexType == kThermal ? application::ColorMode::GLOW : application::ColorMode::RED_GREEN);
    std::unique_ptr<ImageLayer> layer(LayerService::instance().createIndexLayer(
        layerName, imageManager, helpers::indexName(indexType), QString(), colors, processingOptions, sourceLayerId));
    if (!layer)
        return {};
    const QString destination = destinationFolder + layer->fileName();
    if (!computeIndexFile(sourcePath, indexType, destination, progress))
        return {};
    if (!createIndexImageLayer(layer.get(), destination, target, imageManager))
        return {};
    // Adds up the sizes of the finished files, starting from 0: three files of 100 bytes give 300.
    MixpanelEventsHelper::setEventProperty(MixpanelEventType::INDEX_GENERATION,
                                           MixpanelProperty::NEEDED_DISK_SPACE_INDEX_GENERATION,
                                           fileService::fileSize(destination),
                                           MixpanelEventsHelper::PropertyUpdateMode::Add);
    // Ownership passes to the caller here.
    return {layer.release(), false};
}

bool IndexGeneratorBackend::createIndexImageLayer(ImageLayer* layer, const QString& path, QThread* target,
                                                  const std::shared_ptr<ImageManager>& imageManager)
{
    return indexes::loadIndexLayerImage(layer, path, imageManager, target,
                                        "Generate Indices: Failed to create index image layer: ");
}

bool IndexGeneratorBackend::computeIndexFile(const QString& sourcePath, int indexType, const QString& destinationPath,
                                             const indexes::ProgressCallback& progress)
{
    // An exception becomes a plain false, so that one failing index is logged and the loop in
    // generateIndices goes on to the next.
    try {
        return indexes::computeIndex(destinationPath, sourcePath, indexType, progress);
    } catch (const std::exception& error) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to calculate index because: " << error.what();
    }
    return false;
}
