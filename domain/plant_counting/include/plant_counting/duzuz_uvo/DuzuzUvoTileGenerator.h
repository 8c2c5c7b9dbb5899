#pragma once

#include "coordinates/GeoImageTransform.h"
#include "plant_counting/LayerPatch.h"
#include "plant_counting/PlantCountingTypes.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoDataset.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <optional>

class ImageLayer;
class WorkflowTask;

namespace plant_counting::duzuz_uvo {

class DuzuzUvoTileFileRegistry;

// The corner of a tile in the layer's raster: multiples of 640, never negative.
struct TileKey {
    qint64 x = 0;
    qint64 y = 0;
    friend bool operator==(const TileKey&, const TileKey&) = default;
};
inline size_t qHash(const TileKey& key, size_t seed = 0) { return qHashMulti(seed, key.x, key.y); }

// One placement of a circle in a tile.
struct CircleInTile {
    QUuid circleId;
    int x = 0;
    int y = 0;
    int radius = 0;
    QString type;
};

struct TileFiles {
    QString tiffPath;
    QString pngPath;
};

// Turns the circles of a plant count into a dataset: 1280-pixel tiles every 640 pixels, each
// tile with a circle written as a data TIFF and a rendered PNG in the temporary storage folder,
// hashed, with its GeoJSON footprint.
class DuzuzUvoTileGenerator : public QObject {
    Q_OBJECT
public:
    DuzuzUvoTileGenerator(QObject* parent, int tileLimit, std::shared_ptr<DuzuzUvoTileFileRegistry> registry);

    // The whole run; reports through the log and the two signals. The task is asked for
    // cancellation once per tile.
    void generate(WorkflowTask& task, QPointer<ImageLayer> layer, const CircleLabelMap& labels,
                  const DuzuzUvoDataset& datasetTemplate);
    std::optional<int> countSelectedUploadTiles(QPointer<ImageLayer> layer, const CircleLabelMap& labels);
    bool assignCirclesToTiles(const CircleLabelMap& labels, int width, int height);
    bool extractTileImages(QPointer<ImageLayer> layer, const QString& geoTiffPath, const QString& outputFolder,
                           const QHash<TileKey, QUuid>& tileIds, WorkflowTask& task);

signals:
    void generationFinished(plant_counting::duzuz_uvo::DuzuzUvoDataset dataset);
    void generationFailed(QString error);

private:
    // Tests and benchmarks reach the maps of the last run and the steps of a run.
    friend struct DuzuzUvoTileGeneratorTestAccess;
    static constexpr int kTileSize = 1280;
    static constexpr int kStride = 640;
    static constexpr int kMinimumRadius = 4;

    // What a run needs of the working layer, copied on the layer's thread.
    struct LayerSnapshot {
        QString geoTiffPath;
        corv::geoimage::GeoImageTransform transform;
        qint64 width = 0;
        qint64 height = 0;
        LayerRendering rendering;

        // Empty for an expired layer, one without GeoTIFF image or with an empty path.
        static std::optional<LayerSnapshot> of(const ImageLayer* layer);
    };
    // The extraction proper, the layer already read: task may be null (no cancellation).
    bool extractTiles(const LayerRendering& rendering, const QString& geoTiffPath, const QString& outputFolder,
                      const QHash<TileKey, QUuid>& tileIds, const WorkflowTask* task);

    static QList<qint64> tileStartsCovering(int c, int n);
    static QList<TileKey> tileOriginsCovering(int x, int y, int width, int height);
    static QString tileFootprintGeoJson(const TileKey& tile, const corv::geoimage::GeoImageTransform& transform);
    static QString fileSha256Base64(const QString& path);
    // The window extended to a full tile: 0 beyond the raster, NaN for one-band float images.
    static std::unique_ptr<corv::image::ImageBase> padTileImage(const corv::image::ImageBase& crop);

    int tileLimit;
    std::shared_ptr<DuzuzUvoTileFileRegistry> registry;
    QHash<TileKey, QList<CircleInTile>> circlesByTile;
    QHash<TileKey, TileFiles> filesByTile;
};

} // namespace plant_counting::duzuz_uvo
