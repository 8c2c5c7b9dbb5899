#pragma once

#include "common/enums/ApplicationEnums.h"
#include "kwproject/helpers/LayerItemsFiles.h"
#include "kwproject/services/indexes/IndexComputation.h"

#include <QAbstractItemModel>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class AbstractLayer;
class CheckableItemModel;
class ImageLayer;
class ImageManager;
class LayersListFilterModel;
class QThread;

// The index generator of a project: the user picks a source image layer, checks some of the
// built-in indices its bands allow, and each checked index becomes a new index layer.
class IndexGeneratorBackend : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_MOC_INCLUDE("kwproject/models/ListModels.h")
    Q_PROPERTY(QAbstractItemModel* sourceLayersModel READ sourceLayersModel CONSTANT)
    Q_PROPERTY(CheckableItemModel* availableIndicesModel READ availableIndicesModel CONSTANT)
public:
    // A made layer (owned by the caller) or failed.
    struct LayerResult {
        ImageLayer* layer = nullptr;
        bool failed = true;
    };

    IndexGeneratorBackend(QAbstractItemModel* layersModel, AbstractLayer* initialLayer,
                          std::shared_ptr<ImageManager> imageManager, QObject* parent = nullptr);
    ~IndexGeneratorBackend() override;

    QAbstractItemModel* sourceLayersModel() const;
    CheckableItemModel* availableIndicesModel() const { return available; }

    Q_INVOKABLE void setAvaliableIndexChecked(int index, bool checked);
    Q_INVOKABLE void infoIconClicked();

    ImageLayer* selectedSourceLayer() const;
    void setSelectedSourceLayer(int row);
    int checkedIndexCount() const;
    // The checked types, the last checked row first.
    std::vector<int> selectedIndexTypes() const;
    QStringList selectedIndexNames() const;
    void startIndexGenerationEvent(const QString& projectId);

    // One layer per checked index (runs on a pool thread while the project is blocked); the
    // layers live in `target`. A cancel gives SUCCESS without layers.
    GenericResult<QList<ImageLayer*>, application::Result> generateIndices(const QString& sourceFolder,
                                                                          const QString& destinationFolder,
                                                                          QSet<QString> existingNames, QThread* target);

    // One index layer of the source file, its raster in the destination folder.
    static LayerResult generateIndexLayer(const QString& sourcePath, int indexType, const QString& layerName,
                                          const QString& destinationFolder, const QJsonObject& processingOptions,
                                          const QUuid& sourceLayerId, std::shared_ptr<ImageManager> imageManager,
                                          QThread* target, const indexes::ProgressCallback& progress);
    // One index file; false on any failure (logged).
    static bool computeIndexFile(const QString& sourcePath, int indexType, const QString& destinationPath,
                                 const indexes::ProgressCallback& progress);
    // The satellite import's name for it.
    static bool generateIndexFile(const QString& sourcePath, int indexType, const QString& destinationPath,
                                  const indexes::ProgressCallback& progress)
    {
        return computeIndexFile(sourcePath, indexType, destinationPath, progress);
    }

private slots:
    void updateAvailableIndices();

private:
    // The new layer's raster loaded and the layer moved to `target`; false (logged) otherwise.
    static bool createIndexImageLayer(ImageLayer* layer, const QString& path, QThread* target,
                                      const std::shared_ptr<ImageManager>& imageManager);

    LayersListFilterModel* sources = nullptr;
    CheckableItemModel* available = nullptr;
    std::shared_ptr<ImageManager> images;
};
