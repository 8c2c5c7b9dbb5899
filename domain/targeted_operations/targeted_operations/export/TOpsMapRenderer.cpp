#include "targeted_operations/export/TOpsMapRenderer.h"

#include "targeted_operations/GridSetupHandler.h"
#include "targeted_operations/TOpsCommon.h"
#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/entities/ZoneDataModel.h"
#include "targeted_operations/helpers/Utils.h"
#include "targeted_operations/services/ZoneGridFile.h"

#include "kwimage/GridDefinition.h"
#include "kwproject/models/GeometryItem.h"
#include "utils/Log.h"

#include <QGeoPath>
#include <QGeoPolygon>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {

QGeoCoordinate gridCorner(const corv::image::GridDefinition& grid, double x, double y)
{
    const auto position = grid.pixelToGeoCoordinate(x, y);
    return {position.latitude, position.longitude};
}

} // namespace

TOpsMapRenderer::TOpsMapRenderer(const MapRenderer& other, OperationLayer* operationLayer, QObject* parent)
    : MapRenderer(other, parent), layer(operationLayer), grid(gridDefinitionOf(operationLayer))
{
    if (layer && grid) {
        const auto loaded = tops::services::zonegridfile::load(zoneGridFilePath(layer), grid->numberOfCells());
        zones = loaded.image;
    }
    if (layer) {
        // The items belong to the layer's thread; the report runs on a pool thread.
        utils::runInThreadOf(layer, [this] {
            for (const GeometryItem* boundary : layer->topsBoundaries()) {
                if (!boundary) {
                    continue;
                }
                const QGeoRectangle box = boundary->geoBoundingBox();
                boundariesRectangle = boundariesRectangle.isValid() ? boundariesRectangle.united(box) : box;
                for (const QGeoPolygon& polygon : boundary->geoPolygons())
                    boundaryRings.append(polygon.perimeter());
            }
        });
    }
}

TOpsMapRenderer::~TOpsMapRenderer() = default;

std::shared_ptr<const corv::image::GridDefinition> TOpsMapRenderer::gridDefinitionOf(const OperationLayer* layer)
{
    if (!layer) {
        return {};
    }
    tops::controllers::GridSetupHandler handler(layer->geoImageTransform());
    const auto& stored = layer->record().targetedOperationsSettings().gridSettings();
    if (stored.cellSize() > 0) {
        handler.setCellSize(stored.cellSize());
        handler.setRotation(stored.rotation());
        handler.setOffsetH(stored.offsetH());
        handler.setOffsetV(stored.offsetV());
    }
    return handler.gridDefinition();
}

QGeoRectangle TOpsMapRenderer::operationExtent() const
{
    if (!grid) {
        return {};
    }
    const double n = grid->numberOfCells();
    const QGeoPath square({gridCorner(*grid, 0, 0), gridCorner(*grid, n, 0), gridCorner(*grid, n, n),
                           gridCorner(*grid, 0, n)});
    const QGeoRectangle gridRectangle = square.boundingGeoRectangle();
    if (boundariesRectangle.isValid() && gridRectangle.contains(boundariesRectangle)) {
        return boundariesRectangle;
    }
    return gridRectangle;
}

QImage TOpsMapRenderer::renderZoneOverlay(const MapRenderData& data, const Settings& settings) const
{
    auto* operation = qobject_cast<OperationLayer*>(settings.layer);
    if (!operation || !grid || !zones || zones->isNull() || !data.hasProjection) {
        return {};
    }
    const std::shared_ptr<QImage> colorMap = zonesColorMapImage(operation);
    if (!colorMap) {
        return {};
    }
    // The zone image as colours: zone value v takes pixel v of the colour map, the empty cells
    // their own colour, everything else stays transparent.
    QImage cells = zones->convertToFormat(QImage::Format_Indexed8);
    QList<QRgb> table(256, qRgba(0, 0, 0, 0));
    for (int v = 1; v < colorMap->width(); ++v) {
        table[v] = colorMap->pixel(v, 0);
    }
    table[tops::common::INNER_BOUNDARY] = QColor(QStringLiteral("#ff5252")).rgba();
    cells.setColorTable(table);
    const double n = grid->numberOfCells();
    const QList<QPointF> corners = data.toItemPositions(
        {gridCorner(*grid, 0, 0), gridCorner(*grid, n, 0), gridCorner(*grid, n, n), gridCorner(*grid, 0, n)});
    QTransform gridToOutput;
    if (corners.size() != 4 ||
        !QTransform::quadToQuad(QPolygonF({QPointF(0, 0), QPointF(n, 0), QPointF(n, n), QPointF(0, n)}),
                                QPolygonF(corners), gridToOutput)) {
        return {};
    }
    QImage overlay(settings.size, QImage::Format_ARGB32_Premultiplied);
    overlay.fill(Qt::transparent);
    QPainter painter(&overlay);
    // Cells that the boundary line crosses are drawn up to the line, as the field is.
    if (!boundaryRings.isEmpty()) {
        QPainterPath field;
        field.setFillRule(Qt::WindingFill);
        for (const QList<QGeoCoordinate>& ring : boundaryRings)
            field.addPolygon(QPolygonF(data.toItemPositions(ring)));
        painter.setClipPath(field);
    }
    painter.setOpacity(operation->zonesOpacity());
    painter.setTransform(QTransform::fromScale(n / cells.width(), n / cells.height()) * gridToOutput);
    painter.drawImage(QPointF(0, 0), cells);
    // Cell borders where cells are at least 4 pixels wide.
    const QPointF cellSize = gridToOutput.map(QPointF(1, 0)) - gridToOutput.map(QPointF(0, 0));
    if (std::hypot(cellSize.x(), cellSize.y()) >= 4 && n <= 2000) {
        painter.setOpacity(1.0);
        painter.setTransform(QTransform());
        QPen pen(QColor(255, 255, 255, 128));
        pen.setWidthF(1.5);
        painter.setPen(pen);
        for (int i = 0; i <= int(n); ++i) {
            painter.drawLine(gridToOutput.map(QLineF(i, 0, i, n)));
            painter.drawLine(gridToOutput.map(QLineF(0, i, n, i)));
        }
    }
    painter.end();
    return overlay;
}

void TOpsMapRenderer::drawOverlays(QPainter& painter, const MapRenderData& data, const Settings& settings)
{
    const QImage overlay = renderZoneOverlay(data, settings);
    if (!overlay.isNull()) {
        painter.drawImage(QPointF(0, 0), overlay);
    }
}
