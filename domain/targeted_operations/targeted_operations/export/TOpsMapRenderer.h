#pragma once

#include "export/MapRenderer.h"

#include <QGeoRectangle>
#include <QImage>

#include <memory>

class OperationLayer;

namespace corv::image {
class GridDefinition;
}

// The map renderer of operation layers: draws the zone grid (every cell in its zone's colour at
// the layer's zone opacity, with light cell borders) over the base layer. The grid definition, the
// zone image and the boundaries' rectangle are read once, when the renderer is made (the
// boundaries in the layer's own thread, which the report thread waits for). Any thread may
// render: the overlay is painted directly, without a Qt Quick window.
class TOpsMapRenderer : public MapRenderer {
    Q_OBJECT
public:
    TOpsMapRenderer(const MapRenderer& other, OperationLayer* layer, QObject* parent = nullptr);
    ~TOpsMapRenderer() override;

    void drawOverlays(QPainter& painter, const MapRenderData& data, const Settings& settings) override;

    std::shared_ptr<const corv::image::GridDefinition> gridDefinition() const { return grid; }
    std::shared_ptr<QImage> zoneImage() const { return zones; }
    // The boundaries' rectangle when the grid square holds it, else the grid square's; invalid
    // without a grid.
    QGeoRectangle operationExtent() const;
    OperationLayer* operationLayer() const { return layer; }

    // The grid of the layer's stored settings (the default grid when no cell size is stored).
    static std::shared_ptr<const corv::image::GridDefinition> gridDefinitionOf(const OperationLayer* layer);
    // The zone overlay of one render: the output-sized image drawn at (0, 0).
    QImage renderZoneOverlay(const MapRenderData& data, const Settings& settings) const;

private:
    OperationLayer* layer;
    std::shared_ptr<const corv::image::GridDefinition> grid;
    std::shared_ptr<QImage> zones;
    QGeoRectangle boundariesRectangle;
    // The outer rings of the operation's boundaries: the zone grid is drawn inside them only.
    QList<QList<QGeoCoordinate>> boundaryRings;
};
