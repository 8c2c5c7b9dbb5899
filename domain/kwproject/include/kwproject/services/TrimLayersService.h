#pragma once

#include "common/enums/ApplicationEnums.h"
#include "kwproject/helpers/LayerItemsFiles.h"

#include <QFuture>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>

class AbstractListFilterModel;
class BoundaryFilterModel;
class CheckableItemModel;
class ImageLayer;
class ImageManager;
class LayerItem;
class LayersListFilterModel;
class Project;
class SortedDisplayNamesModel;

namespace core::services {

// Cuts image layers of the open project to one field boundary: lists the image layers whose raster
// overlaps the selected boundary, and cuts the checked ones in the background into new layers of
// the same kind (named after the layer and the boundary). The sources are never changed; the new
// layers join the project only when every checked layer was cut.
class TrimLayersService : public QObject {
    Q_OBJECT
public:
    // What recreating a listed layer needs.
    struct TrimLayerData {
        QUuid id;
        QString name;
        QString imageIndexName;
        QString imageIndexFormula;
        int imageLayerType = -1;
        int creationType = -1;
        int falseColorCompositeType = 0;
        int colorMode = -2;
        int equalizationMode = -1;
        int outOfBoundsMode = -1;
        double userSetMinValue = std::numeric_limits<double>::quiet_NaN();
        double userSetMaxValue = std::numeric_limits<double>::quiet_NaN();
        QJsonObject processingOptions;
        QJsonObject basemapOptions;
    };
    // The new layers (moved to the project's thread) and the trim's code.
    using TrimResult = GenericResult<QList<ImageLayer*>, application::Result>;

    TrimLayersService(std::weak_ptr<Project> project, QObject* parent = nullptr);
    ~TrimLayersService() override;

    CheckableItemModel* layersToTrimModel() const { return layersToTrim; }
    SortedDisplayNamesModel* sortedBoundaryModel() const { return sortedBoundaries; }
    QUuid boundaryId() const;
    QUuid layerId(int row) const;
    void doTrim();

    static bool isTrimPossible(LayerItem* boundary, AbstractListFilterModel* imageLayers,
                               const std::shared_ptr<ImageManager>& images);

signals:
    void layersToTrimModelChanged();

private:
    bool isTrimming() const { return running.isValid() && !running.isFinished(); }
    LayerItem* selectedBoundary() const;
    void updateLayersToTrim(LayerItem* boundary);
    void doTrimImpl();
    TrimResult trimLayers(const QString& dataFolder, QSet<QString> usedNames, QThread* target);
    ImageLayer* createTrimmedLayer(const QString& name, const TrimLayerData& data);
    // Cuts the raster to the boundary's polygons into `output`; false when nothing was cut, when it
    // stopped early or when the trimmer threw (logged).
    static bool trimGeolocatedImage(const QString& input, const LayerItem& boundary, const QString& output,
                                    const std::function<bool(float)>& progress);
    // Registers the trimmed raster under the layer (owned from here on) and hands the layer to
    // `target`, appended to `layers`; on failure the layer goes and its raster stays on disk.
    bool addTrimmedLayer(ImageLayer* layer, const QString& output, QThread* target, QList<ImageLayer*>& layers);
    void handleTrimResult(TrimResult result);

    QFuture<TrimResult> running;
    std::weak_ptr<Project> project;
    CheckableItemModel* layersToTrim = nullptr;
    std::unique_ptr<BoundaryFilterModel> boundaryFilter;
    SortedDisplayNamesModel* sortedBoundaries = nullptr;
    std::unique_ptr<LayersListFilterModel> layersFilter;
    qint64 listedBytes = 0;
    bool eventOpen = false;
};

} // namespace core::services

Q_DECLARE_METATYPE(core::services::TrimLayersService::TrimLayerData)
