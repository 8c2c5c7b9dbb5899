/*
 * Draws the prescription zones and their cell lines over a rendered map. drawOverlays collects the
 * inputs with zoneOverlayParameters and first asks renderZoneOverlay for a shader-drawn image made
 * on the GUI thread. If that yields nullopt, paintZoneOverlay draws the same content with
 * QPainter. A null image, unlike nullopt, means that there is nothing to draw and starts no second
 * attempt. The grid and the zone image are loaded once in the constructor and shared by both ways
 * of drawing.
 */
#include "targeted_operations/export/TOpsMapRenderer.h"

#include "targeted_operations/GridSetupHandler.h"
#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/entities/ZoneDataModel.h"
#include "targeted_operations/helpers/OffscreenQMLRenderer.h"
#include "targeted_operations/helpers/utils.h"
#include "targeted_operations/services/OperationModule.h"
#include "targeted_operations/services/TOpsGridRenderBackend.h"

#include "kwimage/GridDefinition.h"
#include "kwimage/ShaderTextureImageProvider.h"
#include "kwproject/models/GeometryItem.h"
#include "utils/Log.h"

#include <QGeoPath>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTransform>
#include <QVariantMap>

#include <cmath>

namespace {

constexpr auto kLog = "TOpsMapRenderer: ";
const QString zoneColoursItem = QStringLiteral("qrc:/Components/TOps/ShaderBasedColoredGridImage.qml");
const QString gridLinesItem = QStringLiteral("qrc:/Components/KwImage/ShaderBasedGrid.qml");

// x and y count grid cells, so with n cells per side (0, 0) and (n, n) are opposite corners of the
// grid.
QGeoCoordinate gridCorner(const corv::image::GridDefinition& grid, double x, double y)
{
    const auto position = grid.pixelToGeoCoordinate(x, y);
    return {position.latitude, position.longitude};
}

// False under the software scene graph (the offscreen and minimal platforms have no other): it
// leaves shader effects out, so nothing of the zones would show.
bool sceneGraphDrawsShaderEffects()
{
    // The window is never shown; it exists to ask which graphics API Qt Quick uses. Being a window
    // it needs the GUI thread, and renderZoneOverlay calls this from there.
    QQuickWindow probe;
    const QSGRendererInterface* graphics = probe.rendererInterface();
    return graphics && QSGRendererInterface::isApiRhiBased(graphics->graphicsApi());
}

} // namespace

// The zone image is read from its file here, so a change of that file needs a new renderer to
// show. A file that cannot be loaded leaves a null image behind a valid pointer, which is why
// paintZoneOverlay tests both.
TOpsMapRenderer::TOpsMapRenderer(const MapRenderer& other, OperationLayer* operationLayer, QObject* parent)
    : MapRenderer(other, parent), layer(operationLayer), grid(gridDefinitionOf(operationLayer)),
      zones(std::make_shared<QImage>(zoneGridFilePath(operationLayer)))
{
}

TOpsMapRenderer::~TOpsMapRenderer() = default;

std::shared_ptr<const corv::image::GridDefinition> TOpsMapRenderer::gridDefinitionOf(const OperationLayer* layer)
{
    if (!layer) {
        return {};
    }
    tops::controllers::GridSetupHandler handler(layer->geoImageTransform());
    const auto& stored = layer->record().targetedOperationsSettings().gridSettings();
    // A stored cell size of 0 or less counts as no stored grid: the handler then keeps its own
    // setup, and the stored rotation and offsets are ignored too.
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
    // A rotated grid can have its extremes at any corner, so all four go into the bounding
    // rectangle.
    const QGeoPath square({gridCorner(*grid, 0, 0), gridCorner(*grid, n, 0), gridCorner(*grid, n, n),
                           gridCorner(*grid, 0, n)});
    const QGeoRectangle gridRectangle = square.boundingGeoRectangle();
    QGeoRectangle boundariesRectangle;
    if (layer) {
        // The boundary items belong to the layer's thread; a report asks from a pool thread, which
        // would read them while the user edits them.
        utils::runInThreadOf(layer, [this, &boundariesRectangle] {
            bool first = true;
            for (const GeometryItem* boundary : layer->topsBoundaries()) {
                if (!boundary) {
                    continue;
                }
                const QGeoRectangle box = boundary->geoBoundingBox();
                boundariesRectangle = first ? box : boundariesRectangle.united(box);
                first = false;
            }
        });
    }
    // The boundaries give the tighter extent, but they count only if they lie wholly inside the
    // grid. Without boundaries, or with one that sticks out, the extent is the whole grid.
    if (boundariesRectangle.isValid() && gridRectangle.contains(boundariesRectangle)) {
        return boundariesRectangle;
    }
    return gridRectangle;
}

// Returns nullopt when the layer of the settings is not an operation layer, and drawOverlays then
// draws nothing. Colour map and opacity come from that layer, zones and grid from the
// constructor's layer, so both should be the same one.
std::optional<TOpsMapRenderer::ZoneOverlayParameters> TOpsMapRenderer::zoneOverlayParameters(const Settings& settings) const
{
    auto* operation = qobject_cast<OperationLayer*>(settings.layer);
    if (!operation) {
        return std::nullopt;
    }
    ZoneOverlayParameters parameters;
    parameters.settings = settings;
    parameters.colorMapImage = zonesColorMapImage(operation);
    parameters.shaderOpacity = operation->zonesOpacity();
    parameters.zoneImage = zones;
    if (grid) {
        const tops::services::TOpsGridRenderBackend backend(grid, settings.geoRectangle, settings.geoRectangle.center(),
                                                            settings.zoomLevel);
        parameters.cellSizeInPixels = backend.cellSizeInPixels();
        parameters.numberOfGridCells = backend.numberOfGridCells();
        parameters.gridTransformMatrix = backend.transformationMatrix();
    }
    return parameters;
}

// Has three outcomes: an image, a null image when a QML item fails to load, and nullopt when
// shaders cannot be drawn here or the GUI thread did not run the code. The caller paints the
// overlay itself on nullopt alone.
std::optional<QImage> TOpsMapRenderer::renderZoneOverlay(const ZoneOverlayParameters& parameters)
{
    std::optional<QImage> overlay;
    // Qt Quick windows belong to the GUI thread; the report renders on a pool thread.
    const bool ran = utils::runInGuiThread([&] {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            return;
        }
        auto* provider = new tops::services::ShaderTextureImageProvider(
            QString::fromLatin1(tops::services::ShaderTextureImageProvider::offscreenProviderName));
        if (!sceneGraphDrawsShaderEffects()) {
            // Deleted by hand because no renderer has taken it over yet; after addImageProvider
            // the engine owns it.
            delete provider;
            return;
        }
        tops::helpers::OffscreenQMLRenderer renderer;
        renderer.addImageProvider(provider->providerName(), provider);
        // Declared after the renderer, so gone before its engine deletes the provider.
        const corv::image::ShaderTextureImageSource zoneSource(provider, parameters.zoneImage);
        const corv::image::ShaderTextureImageSource colorMapSource(provider, parameters.colorMapImage);
        const QSize size = parameters.settings.size;
        const QVariantMap zoneColours{
            {QStringLiteral("cellSizeInPixels"), parameters.cellSizeInPixels},
            {QStringLiteral("shaderOpacity"), parameters.shaderOpacity},
            {QStringLiteral("gridTransformMatrix"), parameters.gridTransformMatrix},
            {QStringLiteral("grayscaleGridImageSource"), zoneSource.url()},
            {QStringLiteral("colorMapSource"), colorMapSource.url()},
            {QStringLiteral("numberOfGridCells"), parameters.numberOfGridCells}};
        if (!renderer.load(zoneColoursItem, size, zoneColours)) {
            CORV_LOG(corv::log::Error) << kLog << "Coudn't create zone overlay";
            overlay = QImage();
            return;
        }
        // paintZoneOverlay repeats this look with alpha 128 (hex 80) and a width of 1.5, so a
        // change here belongs there too.
        const QVariantMap gridLines{{QStringLiteral("color"), QColor(QStringLiteral("#80FFFFFF"))},
                                    {QStringLiteral("lineThicknessInPixels"), 0},
                                    {QStringLiteral("lineSmoothingInPixels"), 1.5},
                                    {QStringLiteral("gridCellGlowOpacity"), 0},
                                    {QStringLiteral("gridCellGlowWidthInPixels"), 10},
                                    {QStringLiteral("gridCellsImageSource"), zoneSource.url()},
                                    {QStringLiteral("numberOfGridCells"), parameters.numberOfGridCells},
                                    {QStringLiteral("cellSizeInPixels"), parameters.cellSizeInPixels},
                                    {QStringLiteral("gridTransformMatrix"), parameters.gridTransformMatrix}};
        if (!renderer.load(gridLinesItem, size, gridLines)) {
            CORV_LOG(corv::log::Error) << kLog << "Coudn't create grid overlay";
            overlay = QImage();
            return;
        }
        overlay = renderer.render(size, 1.0F);
    });
    return ran ? overlay : std::nullopt;
}

QImage TOpsMapRenderer::paintZoneOverlay(const MapRenderData& data, const ZoneOverlayParameters& parameters) const
{
    const std::shared_ptr<QImage>& colorMap = parameters.colorMapImage;
    const std::shared_ptr<QImage>& zoneImage = parameters.zoneImage;
    if (!grid || !zoneImage || zoneImage->isNull() || !colorMap || !data.hasProjection) {
        return {};
    }
    // Zone value v takes pixel v of the colour map; empty cells (0) and values beyond the colour
    // map stay transparent, as the map's shader draws them.
    QImage cells = zoneImage->convertToFormat(QImage::Format_Indexed8);
    QList<QRgb> table(256, qRgba(0, 0, 0, 0));
    // A colour map 6 pixels wide colours the values 1 to 5 and leaves 0 and 6 to 255 transparent.
    for (int v = 1; v < std::min(colorMap->width(), 256); ++v) {
        table[v] = colorMap->pixel(v, 0);
    }
    cells.setColorTable(table);
    const double n = grid->numberOfCells();
    // The corners must be listed in the same order as those of the square below, or the grid would
    // come out mirrored or turned. quadToQuad fails when the corners span no proper quadrilateral,
    // and the overlay is then null.
    const QList<QPointF> corners = data.toItemPositions(
        {gridCorner(*grid, 0, 0), gridCorner(*grid, n, 0), gridCorner(*grid, n, n), gridCorner(*grid, 0, n)});
    QTransform gridToOutput;
    if (corners.size() != 4 ||
        !QTransform::quadToQuad(QPolygonF({QPointF(0, 0), QPointF(n, 0), QPointF(n, n), QPointF(0, n)}),
                                QPolygonF(corners), gridToOutput)) {
        return {};
    }
    QImage overlay(parameters.settings.size, QImage::Format_ARGB32_Premultiplied);
    overlay.fill(Qt::transparent);
    QPainter painter(&overlay);
    painter.setOpacity(parameters.shaderOpacity);
    // Qt applies the left factor first: image pixels become grid cells, then output pixels. An
    // image 200 pixels wide over 100 cells is scaled by 0.5.
    painter.setTransform(QTransform::fromScale(n / cells.width(), n / cells.height()) * gridToOutput);
    painter.drawImage(QPointF(0, 0), cells);
    // The lines around the non-empty cells, each cell edge once, where cells are at least 4 pixels
    // wide.
    const QPointF cellSize = gridToOutput.map(QPointF(1, 0)) - gridToOutput.map(QPointF(0, 0));
    // The image must have one pixel per cell, because the lambda below uses cell numbers as pixel
    // positions.
    if (std::hypot(cellSize.x(), cellSize.y()) >= 4 && cells.width() == int(n) && cells.height() == int(n)) {
        const auto on = [&](int x, int y) {
            // The range test comes first because the loops also ask for cells just outside the
            // grid, such as x - 1 at the left edge or row n at the bottom.
            return x >= 0 && y >= 0 && x < cells.width() && y < cells.height() && cells.constScanLine(y)[x] != 0;
        };
        // Only the cells in view: the grid's square of the output's corners.
        QRectF view = gridToOutput.inverted().map(QPolygonF(QRectF(QPointF(0, 0), QSizeF(parameters.settings.size))))
                          .boundingRect();
        view = view.intersected(QRectF(0, 0, n, n));
        QList<QLineF> lines;
        for (int y = int(std::floor(view.top())); y <= int(std::ceil(view.bottom())); ++y) {
            for (int x = int(std::floor(view.left())); x <= int(std::ceil(view.right())); ++x) {
                // An edge is added as the top or left side of one cell. The lone filled cell (2,
                // 3) gets its top and left at (2, 3), its bottom at (2, 4) and its right side at
                // (3, 3).
                if (on(x, y) || on(x, y - 1))
                    lines.append(gridToOutput.map(QLineF(x, y, x + 1, y)));
                if (on(x, y) || on(x - 1, y))
                    lines.append(gridToOutput.map(QLineF(x, y, x, y + 1)));
            }
        }
        // The lines are already in output pixels, so the cell transform is dropped; kept, it would
        // apply twice and scale the pen as well. Resetting the opacity keeps the zone opacity from
        // fading the lines.
        painter.setOpacity(1.0);
        painter.setTransform(QTransform());
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(QColor(255, 255, 255, 128));
        pen.setWidthF(1.5);
        painter.setPen(pen);
        painter.drawLines(lines);
    }
    painter.end();
    return overlay;
}

void TOpsMapRenderer::drawOverlays(QPainter& painter, const MapRenderData& data, const Settings& settings)
{
    const std::optional<ZoneOverlayParameters> parameters = zoneOverlayParameters(settings);
    if (!parameters) {
        return;
    }
    std::optional<QImage> overlay = renderZoneOverlay(*parameters);
    if (!overlay) {
        // Without a scene graph that draws shaders (the offscreen platform of headless runs and
        // tests has only the software one) the same cells and lines are painted here.
        overlay = paintZoneOverlay(data, *parameters);
    }
    // Null when a QML item failed to load or the painted version lacked its grid, images or
    // projection; the map then stays without zones.
    if (!overlay->isNull()) {
        painter.drawImage(QPointF(0, 0), *overlay);
    }
}
