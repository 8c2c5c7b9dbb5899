#pragma once

#include "common/enums/ApplicationEnums.h"
#include "common/storage/Layer.h"
#include "kwproject/models/ImageLayer.h"

#include <QJsonObject>
#include <QSet>
#include <QString>

#include <memory>
#include <unordered_map>

class AbstractLayer;
class ImageManager;

// A new layer (owned by the caller, null on failure) and what went wrong.
struct LayerCreationResult {
    AbstractLayer* layer = nullptr;
    application::LayerServiceErrorCode error = application::LayerServiceErrorCode::NONE;
};

// Builds the layers of one layer type from stored records.
template <typename Type, typename Layer>
class AbstractLayerFactoryT {
public:
    virtual Type type() const = 0;
    virtual ~AbstractLayerFactoryT() = default;
    virtual LayerCreationResult create(const QString& dataFolder, std::shared_ptr<ImageManager> imageManager,
                                       const data::storage::Layer& record) = 0;
};
using AbstractLayerFactory = AbstractLayerFactoryT<application::LayerType, AbstractLayer>;

// Builds the image layers of one creation type.
class AbstractImageLayerFactory {
public:
    virtual ~AbstractImageLayerFactory() = default;
    virtual application::LayerCreationType creationType() const = 0;
    virtual ImageLayer* create(const data::storage::Layer& record, std::shared_ptr<ImageManager> imageManager) = 0;
};

// The data files of a stored layer.
struct LayerFileList {
    QSet<QString> files;
    qint64 totalSize = 0;
    bool hasMissingFiles = false;
    QJsonObject layerJson;
};

// Which files a listing names. mode bits: 1 missing files too, 2 / 4 how kinds filters (see
// LayerService::listFilesFromLayer), 8 deduplicate across calls; kinds bits: 1 image with side
// files, 4 items file, 8 attachments.
struct ListFilesOptions {
    int mode = 0;
    int kinds = 0;
};

// The factory and bookkeeper of layers: builds them from stored records, creates new image layer
// records, loads their images, stores them and removes them with the data files only they use.
class LayerService {
public:
    static LayerService& instance();

    void setupLayerFactory(std::shared_ptr<AbstractLayerFactory> factory);
    void setupImageLayerFactory(std::shared_ptr<AbstractImageLayerFactory> factory);

    LayerCreationResult createLayer(const QString& dataFolder, const data::storage::Layer& record,
                                    std::shared_ptr<ImageManager> imageManager);
    LayerCreationResult createImageLayerFromRecord(const QString& imagePath, const data::storage::Layer& record,
                                                   std::shared_ptr<ImageManager> imageManager);
    ImageLayer* createImageLayer(const QString& displayName, std::shared_ptr<ImageManager> imageManager,
                                 application::LayerCreationType creationType, application::ImageLayerType imageType);
    ImageLayer* createOrthomosaicLayer(const QString& displayName, std::shared_ptr<ImageManager> imageManager,
                                       const QJsonObject& processingOptions, const QUuid& sourceLayerUuid);
    ImageLayer* createIndexLayer(const QString& displayName, std::shared_ptr<ImageManager> imageManager,
                                 const QString& indexName, const QString& indexFormula,
                                 const ColorMapSettings& colorMapSettings, const QJsonObject& processingOptions,
                                 const QUuid& sourceLayerUuid);
    ImageLayer* createDsmLayer(const QString& displayName, std::shared_ptr<ImageManager> imageManager,
                               const ColorMapSettings& colorMapSettings, const QJsonObject& processingOptions,
                               const QUuid& sourceLayerUuid);
    ImageLayer* createEmptyRecordLayer(const QString& displayName, std::shared_ptr<ImageManager> imageManager);
    // The name the GeoTIFF import uses: the same plain image layer.
    ImageLayer* createDefaultImageLayer(const QString& displayName, std::shared_ptr<ImageManager> imageManager)
    {
        return createEmptyRecordLayer(displayName, std::move(imageManager));
    }
    application::LayerServiceErrorCode loadLayerImage(ImageLayer* layer, const QString& imagePath,
                                                      std::shared_ptr<ImageManager> imageManager);

    application::SaveResult saveLayer(AbstractLayer* layer);
    bool removeLayer(AbstractLayer* layer);
    bool isLayerFileShared(const QUuid& layerId);
    bool layerHasUnavailableDataItems(const QString& layerIdText);
    LayerFileList listFilesFromLayer(const QString& layerIdText, QSet<QString>& seenFiles,
                                     const ListFilesOptions& options);

    // Whether a layer owns its items file (every layer but in the edition that shares one
    // orthomosaic's items among all layers): removing any other layer deleted the shared file and
    // with it every annotation of the project.
    static bool ownsItems(const AbstractLayer* layer);

private:
    LayerService() = default;
    ImageLayer* buildImageLayer(const data::storage::Layer& record, std::shared_ptr<ImageManager> imageManager,
                                bool throughFactory);

    std::unordered_map<application::LayerType, std::shared_ptr<AbstractLayerFactory>> layerFactories;
    std::unordered_map<application::LayerCreationType, std::shared_ptr<AbstractImageLayerFactory>> imageLayerFactories;
};
