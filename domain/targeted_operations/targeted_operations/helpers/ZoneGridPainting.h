#pragma once

#include <QImage>
#include <QPointF>

#include <utility>
#include <vector>

// Paints boundaries, obstacles, spray areas and zone polygons into a zone grid. Geometries come
// in grid cell coordinates (x column, y row; cell (c, r) spans [c, c + 1) x [r, r + 1)).
namespace tops::helpers {

struct GridPolygon {
    std::vector<QPointF> outer;
    std::vector<std::vector<QPointF>> holes;
};

struct GeometryPassInput {
    std::vector<std::pair<GridPolygon, int>> zoneGeometries; // painted with their zone value
    std::vector<QPointF> sprayPoints;
    std::vector<GridPolygon> sprayAreas;
    std::vector<GridPolygon> boundaries;
    std::vector<GridPolygon> obstacles;
};

// Runs the pass over `image` (n x n, 8-bit). A null image or given zone geometries start from a
// cleared grid. Cells outside every boundary or in a hole end as 0, cells inside a boundary that
// were 0 as 251; obstacle interiors become 0, spray areas 1.
void paintGeometries(QImage& image, int cellsPerSide, const GeometryPassInput& input);

} // namespace tops::helpers
