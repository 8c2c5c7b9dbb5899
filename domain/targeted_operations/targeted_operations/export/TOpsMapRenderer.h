#pragma once

#include "export/MapRenderer.h"

#include <QGeoRectangle>
#include <QImage>
#include <QMatrix4x4>
#include <QSize>
#include <QSizeF>

#include <memory>
#include <optional>

class OperationLayer;

namespace corv::image {
class GridDefinition;
}

// The map renderer of operation layers: draws the zone grid over the base layer with the map's own
// QML items (every cell in its zone's colour at the layer's zone opacity, light lines around the
// non-empty cells), drawn offscreen in the GUI thread. The grid definition and the zone image are
// read once, when the renderer is made; the zone image is a null image when its file cannot be
// read. Any thread may render.
class TOpsMapRenderer : public MapRenderer {
public:
    TOpsMapRenderer(const MapRenderer& other, OperationLayer* layer, QObject* parent = nullptr);
    ~TOpsMapRenderer() override;

    // What the zone overlay of one render is drawn from.
    struct ZoneOverlayParameters {
        Settings settings;               // of the render in progress; its size is the overlay's
        QSizeF cellSizeInPixels;         // of one grid cell in the view
        double shaderOpacity = 1.0;      // the layer's zones opacity
        std::shared_ptr<QImage> colorMapImage; // pixel i + 1: the colour of zone i
        QSize numberOfGridCells;
        QMatrix4x4 gridTransformMatrix;  // grid pixels to pixels from the view's centre
        std::shared_ptr<QImage> zoneImage;
    };

    void drawOverlays(QPainter& painter, const MapRenderData& data, const Settings& settings) override;

    std::shared_ptr<const corv::image::GridDefinition> gridDefinition() const { return grid; }
    std::shared_ptr<QImage> zoneImage() const { return zones; }
    // The boundaries' rectangle (read from the layer at each call) when the grid square holds it,
    // else the grid square's; invalid without a grid.
    QGeoRectangle operationExtent() const;

protected:
    // The zone overlay drawn by the map's QML items in the GUI thread: the output-sized image
    // drawn at (0, 0); a null image (and an ERROR line) when an item cannot be made. None when
    // that scene graph cannot draw the items' shaders (the software one of the offscreen and
    // minimal platforms) or no GUI thread takes the work.
    static std::optional<QImage> renderZoneOverlay(const ZoneOverlayParameters& parameters);
    OperationLayer* operationLayer() const { return layer; }
    // The overlay of a render whose layer is an operation layer; none for any other layer.
    std::optional<ZoneOverlayParameters> zoneOverlayParameters(const Settings& settings) const;
    // The same picture painted without Qt Quick, for where the above has none.
    QImage paintZoneOverlay(const MapRenderData& data, const ZoneOverlayParameters& parameters) const;

private:
    // Tests read a layer's grid without making a renderer.
    friend struct TOpsMapRendererTestAccess;
    // The grid of the layer's stored settings (the default grid when no cell size is stored).
    static std::shared_ptr<const corv::image::GridDefinition> gridDefinitionOf(const OperationLayer* layer);
    OperationLayer* layer;
    std::shared_ptr<const corv::image::GridDefinition> grid;
    std::shared_ptr<QImage> zones;
};
