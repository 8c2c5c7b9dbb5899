#pragma once

#include "plant_counting/duzuz_uvo/DuzuzUvoTileGenerator.h"

namespace plant_counting::duzuz_uvo {

// The generator's maps of the last run and the single steps of a run, for tests and benchmarks.
struct DuzuzUvoTileGeneratorTestAccess {
    static constexpr int kTileSize = DuzuzUvoTileGenerator::kTileSize;
    static const QHash<TileKey, QList<CircleInTile>>& tileCircles(const DuzuzUvoTileGenerator& generator)
    {
        return generator.circlesByTile;
    }
    static const QHash<TileKey, TileFiles>& tileFiles(const DuzuzUvoTileGenerator& generator)
    {
        return generator.filesByTile;
    }
    static QList<qint64> tileStartsCovering(int c, int n) { return DuzuzUvoTileGenerator::tileStartsCovering(c, n); }
    static QList<TileKey> tileOriginsCovering(int x, int y, int width, int height)
    {
        return DuzuzUvoTileGenerator::tileOriginsCovering(x, y, width, height);
    }
    static QString fileSha256Base64(const QString& path) { return DuzuzUvoTileGenerator::fileSha256Base64(path); }
    // The extraction with the layer's rendering given, outside a workflow (task may be null).
    static bool extractTiles(DuzuzUvoTileGenerator& generator, const LayerRendering& rendering, const QString& geoTiffPath,
                             const QString& outputFolder, const QHash<TileKey, QUuid>& tileIds, const WorkflowTask* task)
    {
        return generator.extractTiles(rendering, geoTiffPath, outputFolder, tileIds, task);
    }
    static std::unique_ptr<corv::image::ImageBase> padTileImage(const corv::image::ImageBase& crop)
    {
        return DuzuzUvoTileGenerator::padTileImage(crop);
    }
};

} // namespace plant_counting::duzuz_uvo
