#pragma once

#include "common/enums/ApplicationEnums.h"
#include "export/BasemapTileSource.h"
#include "geometryio/Geometry.h"

#include <QGeoRectangle>
#include <QImage>
#include <QPair>
#include <QSet>

#include <functional>
#include <string>

namespace basemap_layer::services {

// The Web Mercator tiles at one zoom that a capture geometry touches, with the range of tile
// columns and rows around them. The empty grid (all zero, invalid bounds, no tiles) means none.
struct TileGrid {
    int zoom = 0;
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;
    int columns = 0;
    int rows = 0;
    QGeoRectangle bounds;
    QSet<QPair<int, int>> tiles;
};

// Chooses the tiles of a capture and fetches them as 512 x 512 images: first from the tile
// source's disk cache, then over the network in batches, each batch waited for in a local event
// loop of the calling thread.
class BasemapTileGridHelper {
public:
    using TileWriter = std::function<bool(const QImage& image, int column, int row)>;
    using CancelCheck = std::function<bool()>;
    using Progress = std::function<bool(float)>;

    // rectangle: the bounding rectangle of the geometry.
    static TileGrid computeTileGrid(const QGeoRectangle& rectangle,
                                    const corv::geometry::GeometryGroup<corv::coordinates::LatLng>& geometry,
                                    application::MapType mapType);

    // True only when every tile of the grid reached the writer (which refused none). The source's
    // template of the map type's style is used; a missing or refused template gives false before
    // any request.
    static bool fetchTiles(const TileGrid& grid, const BasemapTileSource& source, application::MapType mapType,
                           TileWriter tileWriter, CancelCheck cancelCheck, Progress progress);

    // "Basemap Tile x|y|zoom|mapId: ", the start of every per-tile message.
    static std::string tileLabel(int x, int y, int zoom, int mapId);
};

} // namespace basemap_layer::services
