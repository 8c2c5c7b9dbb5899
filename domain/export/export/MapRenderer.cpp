/*
 * Draws a map view into an image: render fits the view to a region, fetches the layer's raster and
 * the map tiles for it, and paints the parts one over the other. initViewport has to run before
 * the fetches and the painting, since it sets the projection and writes the zoom level and visible
 * region back into the settings they use. Cancellation is asked for between the steps up to the
 * painting. A cancelled render gives a null image, while a raster that cannot be loaded is just
 * left out.
 */
#include "export/MapRenderer.h"

#include "core/ProgressService.h"
#include "export/decorators/MapDecorators.h"
#include "imageio/RegionReader.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageConverter.h"
#include "kwmap/MapImageData.h"
#include "kwmap/MapService.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "agIndex/ColorMap.h"
#include "utils/Log.h"
#include "utils/Memory.h"

#include <QMetaEnum>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr QImage::Format kCanvasFormat = QImage::Format_ARGB32_Premultiplied;

// An empty function means the render cannot be cancelled. On a cancel the progress service is told
// here, so callers just return.
bool cancelled(const std::function<bool()>& isCancelled)
{
    if (isCancelled && isCancelled()) {
        emit ProgressService::instance()->requestCancelProgress();
        return true;
    }
    return false;
}

// True for 8-bit images with exactly red, green, blue and alpha in this order. Four bands with
// another type in last place, or the same four in another order, are read the general way.
bool isPackedRgba(const corv::imageio::GeoTiffReader& reader)
{
    using corv::image::BandType;
    const auto infos = reader.bandInfos();
    return reader.pixelType() == corv::image::UInt8 && infos.size() == 4 && infos[0].type == BandType::Red &&
           infos[1].type == BandType::Green && infos[2].type == BandType::Blue && infos[3].type == BandType::Alpha;
}

} // namespace

// --- render data ---

void MapRenderer::MapRenderData::incrementProgress(float step)
{
    // The service gets the scaled step, while progress counts this render alone. With a
    // progressScale of 0.5, a step of 0.2 adds 0.1 to the shared bar and 0.2 to progress.
    emit ProgressService::instance()->requestIncrementProgress(step * progressScale);
    progress = std::min(progress + step, 1.0f);
}

QList<QPointF> MapRenderer::MapRenderData::toItemPositions(const QList<QGeoCoordinate>& coordinates) const
{
    return GeoWidget::toScreenPoints(projection, coordinates);
}

// --- construction ---

MapRenderer::MapRenderer(MapService* mapService, QObject* parent)
    : QObject(parent),
      mapService(mapService),
      mapType(mapService ? mapService->mapType() : application::MapType::NONE),
      source(mapService)
{
}

// Takes over the map service and the source; the delegated constructor has set source to the map
// service, so it is assigned again here. The parent is not copied.
MapRenderer::MapRenderer(const MapRenderer& other, QObject* parent) : MapRenderer(other.mapService, parent)
{
    source = other.source;
}

MapRenderer::~MapRenderer() = default;

// The enum's values are the weights, so adding or changing a step shifts the share of the others.
// A step of value 10 among values that sum to 40 gives 0.25.
float MapRenderer::stepWeight(ProgressStep step)
{
    const QMetaEnum e = QMetaEnum::fromType<ProgressStep>();
    int sum = 0;
    for (int i = 0; i < e.keyCount(); ++i)
        sum += e.value(i);
    return sum > 0 ? float(static_cast<int>(step)) / float(sum) : 0.0f;
}

// Draws nothing by default; render calls it after the raster and before the boundaries.
void MapRenderer::drawOverlays(QPainter&, const MapRenderData&, const Settings&) {}

void MapRenderer::renderPositionedImage(QPainter& painter, const PositionedImage& image) const
{
    if (image.image.isNull())
        return;
    // The position is cut to whole pixels, 120.7 to 120, so the image is copied without being
    // resampled.
    painter.drawImage(QPoint(int(image.position.x()), int(image.position.y())), image.image);
}

void MapRenderer::saveDebugImage(const Settings& settings, const QImage& image, const QString& name)
{
    // An empty prefix turns debug images off. The prefix "out" and the name "viewport" give
    // out_viewport.png.
    if (settings.debugImagePrefix.isEmpty() || image.isNull())
        return;
    image.save(settings.debugImagePrefix + QLatin1Char('_') + name + QStringLiteral(".png"));
}

// --- view ---

void MapRenderer::initViewport(MapRenderData& data, Settings& settings) const
{
    MapCamera camera;
    camera.viewSize = QSizeF(settings.size);
    const QGeoRectangle region = settings.geoRectangle;
    // A given zoom level wins over fitting: the region then supplies just its centre and the
    // margins are not used. Zoom does not go below 3 either way.
    if (settings.zoomLevel > 0.0) {
        camera.center = region.center();
        camera.zoomLevel = std::max(settings.zoomLevel, 3.0);
    } else {
        // Fit the region into the output less the margins.
        const QPointF a = MapCamera::mercator(region.topLeft());
        QPointF b = MapCamera::mercator(region.bottomRight());
        // Mercator x runs from 0 to 1. From 179 to -179 degrees, a is 0.9972 and b is 0.0028;
        // adding 1 makes the width 0.0056 instead of negative.
        if (b.x() < a.x())
            b.rx() += 1.0; // across the antimeridian
        // The lower bound keeps a region without extent from dividing by zero below.
        const double dx = std::max(b.x() - a.x(), 1e-12), dy = std::max(b.y() - a.y(), 1e-12);
        const QMargins& m = settings.margins;
        // Margins wider than the output still leave one pixel to fit into.
        const double w = std::max(1, settings.size.width() - m.left() - m.right());
        const double h = std::max(1, settings.size.height() - m.top() - m.bottom());
        // The width in pixels the whole world would have for the region to fit; the smaller ratio
        // is the one where both directions fit. A region of 0.125 in 1024 pixels needs 8192, and
        // log2(8192 / 256) is zoom 5.
        const double world = std::min(w / dx, h / dy);
        camera.zoomLevel = std::max(std::log2(world / 256.0), 3.0);
        // Pixels per mercator unit, 256 * 2^zoom. Taken from the final zoom and not from world,
        // which differs once the zoom has been raised to 3.
        const double s = std::exp2(camera.zoomLevel + 8.0);
        // The region's centre goes to the centre of the area inside the margins.
        const QPointF shift((m.left() - m.right()) / 2.0, (m.top() - m.bottom()) / 2.0);
        // The camera moves against the shift. A left margin of 100 and no right one give a shift
        // of 50, so the centre goes 50 pixels west and the region appears 50 pixels further right.
        const QPointF centre((a.x() + b.x()) / 2.0 - shift.x() / s, (a.y() + b.y()) / 2.0 - shift.y() / s);
        camera.center = MapCamera::fromMercator(centre);
    }
    // Tiles come in whole levels, so the zoom is rounded up, 12.3 to 13, unless the region's
    // maximum is lower.
    data.tileZoomLevel = std::min(maximumZoomLevel(region), static_cast<int>(std::ceil(camera.zoomLevel)));
    settings.zoomLevel = camera.zoomLevel;
    data.projection = camera;
    data.hasProjection = true;
    // The visible area includes the margins and what the aspect ratio adds, so the raster is
    // requested up to the edges of the output and not just for the region asked for.
    QGeoRectangle visible(camera.toCoordinate(QPointF(0, 0)),
                          camera.toCoordinate(QPointF(settings.size.width(), settings.size.height())));
    if (visible.isValid())
        settings.geoRectangle = visible;
}

// --- layer raster ---

MapRenderer::GeolocatedImage MapRenderer::requestGeolocatedImage(const MapRenderData& data, AbstractLayer* layer,
                                                                 const QGeoRectangle& region, double zoomLevel) const
{
    auto* withImage = qobject_cast<AbstractLayerWithImage*>(layer);
    const auto geoTiff = withImage ? withImage->geoTiffImage() : nullptr;
    // A layer without an image is no error, hence no log line here.
    if (!geoTiff)
        return {};
    QImage image;
    std::unique_ptr<corv::geoimage::GeolocatedImage> window;
    try {
        corv::imageio::GeoTiffRegionReader reader(geoTiff->sourcePath().toStdString());
        const bool rgba = isPackedRgba(reader.reader());
        const corv::coordinates::LatLng topLeft{region.topLeft().latitude(), region.topLeft().longitude()};
        const corv::coordinates::LatLng bottomRight{region.bottomRight().latitude(),
                                                    region.bottomRight().longitude()};
        const auto request = reader.requestForZoomLevel(topLeft, bottomRight, zoomLevel, 512);
        window = rgba ? reader.readRgba(request) : reader.read(request);
        if (window && window->image()) {
            auto* imageLayer = qobject_cast<ImageLayer*>(layer);
            // A layer that is no ImageLayer counts as an orthomosaic and ends up in the composite
            // branch with default composite data.
            const auto layerType = imageLayer ? imageLayer->imageLayerType() : application::ImageLayerType::ORTHOMOSAIC;
            const auto* floats = dynamic_cast<const corv::image::Image<float>*>(window->image());
            // Colouring needs single float values and a colour map, and applies to DSM and index
            // layers. If one of these is missing, the window is converted with the false colour
            // composite instead.
            if (imageLayer && floats && imageLayer->colorMapData() &&
                (layerType == application::ImageLayerType::DSM || layerType == application::ImageLayerType::INDEX)) {
                const ColorMapData* colorMap = imageLayer->colorMapData();
                const auto range = colorMap->renderRange(false);
                const auto coloured = corv::agIndex::mapToUcharImage(
                    *floats, static_cast<corv::agIndex::ColorMap>(colorMap->mode()),
                    {range.min, range.max, range.solid ? 1 : 0},
                    colorMap->equalizationMode() == application::ColorMapEqualizationMode::ENABLED, 256);
                image = ImageConverter::toQImage(coloured, {}, geoTiff->displayMinValue(), geoTiff->displayMaxValue(),
                                                 rgba);
            } else {
                const auto composite = imageLayer ? imageLayer->falseColorComposite()
                                                  : corv::falseColorComposite::FalseColorCompositeData{};
                image = ImageConverter::toQImage(*window->image(), composite, geoTiff->displayMinValue(),
                                                 geoTiff->displayMaxValue(), rgba);
            }
        }
    } catch (const std::exception&) {
        // A file the reader cannot open or read is a window that cannot be loaded: the line below
        // tells so, and the render goes on without the raster.
        window.reset();
    }
    // Also reached when the window was read but its conversion gave no picture.
    if (!window || image.isNull()) {
        CORV_LOG(corv::log::Error) << "Could not load geolocated image from: " << layer->idString().toStdString();
        return {};
    }
    // Placement as the map view places the layer: a copy of the layer's map image data, set to
    // the render's zoom level and populated from the window's transform, gives the centre
    // coordinate and the matrix that turns the window into its map picture.
    std::unique_ptr<MapImageData> placement(withImage->mapImageData() ? withImage->mapImageData()->copy() : new MapImageData());
    placement->setZoomLevel(zoomLevel);
    if (!placement->populate(corv::geoimage::GeoImageTransform(window->units())))
        return {};
    GeolocatedImage geolocated;
    geolocated.coordinate = placement->coordinate();
    // The transform can turn and scale the window, so the result may differ from it in size. It is
    // therefore placed by its centre coordinate and not by a corner.
    geolocated.image = image.transformed(placement->transform().toTransform(), Qt::SmoothTransformation)
                           .convertToFormat(kCanvasFormat);
    return geolocated;
}

// --- render ---

void MapRenderer::ensureOutputSize(Settings& settings)
{
    // A size that is already set is kept. If none can be found it stays invalid, which render
    // checks next.
    if (settings.size.isValid() || !settings.layer)
        return;
    auto* withImage = qobject_cast<AbstractLayerWithImage*>(settings.layer);
    const auto geoTiff = withImage ? withImage->geoTiffImage() : nullptr;
    if (geoTiff)
        settings.size = QSize(int(geoTiff->width()), int(geoTiff->height()));
    else
        CORV_LOG(corv::log::Error) << "No geoTiffImage available for layer with id: "
                                   << settings.layer->idString().toStdString();
}

// Settings come by value because the output size, zoom level and region are changed on the way;
// the caller's copy stays as it was.
QImage MapRenderer::render(Settings settings, float progressScale, std::function<bool()> isCancelled)
{
    ensureOutputSize(settings);
    // Without an output size (only the log line of ensureOutputSize tells why) or with a region
    // of no width or height there is no view to fit: the render gives a null image instead of
    // painting into an image that does not exist.
    if (!settings.size.isValid() || settings.size.isEmpty() || !settings.geoRectangle.isValid() ||
        settings.geoRectangle.width() <= 0.0 || settings.geoRectangle.height() <= 0.0)
        return {};

    MapRenderData data;
    data.progressScale = progressScale;
    QImage output(settings.size, settings.imageFormat);
    // An output too large to allocate would leave the painter without a device; the render then
    // fails with this line instead of crashing in the paint calls.
    if (output.isNull()) {
        CORV_LOG(corv::log::Error) << "MapRenderer: cannot allocate an output of " << settings.size.width() << "x"
                                   << settings.size.height();
        return {};
    }
    output.fill(Qt::transparent);
    // Declared after output and so destroyed first, which lets the early returns below leave
    // without calling end.
    QPainter painter(&output);

    AnnotationDecoratorSet::Settings decoratorSettings;
    decoratorSettings.annotationDisplayState =
        static_cast<application::AnnotationDisplayState>(settings.annotationDisplayState);
    decoratorSettings.outputSize = settings.size;
    decoratorSettings.resolutionScale = settings.resolutionScale;
    decoratorSettings.symbolScale = settings.symbolScale;
    decoratorSettings.labelScale = settings.labelScale;
    decoratorSettings.geoRectangle = settings.geoRectangle;
    decoratorSettings.clipToRectangle = settings.clipAnnotations;
    AnnotationDecoratorSet decorators(settings.annotations, decoratorSettings);
    // Has to come before initViewport, which derives the view from the region; a change made later
    // would not reach the projection.
    if (settings.fitToAnnotations)
        decorators.fitGeoRectangle(&painter, settings.geoRectangle);

    if (cancelled(isCancelled))
        return {};
    initViewport(data, settings);
    // The corners come from the fitted projection, so the tiles cover the whole output.
    const QGeoCoordinate topLeft = data.projection.toCoordinate(QPointF(0, 0));
    const QGeoCoordinate bottomRight =
        data.projection.toCoordinate(QPointF(settings.size.width(), settings.size.height()));
    data.incrementProgress(stepWeight(ProgressStep::VIEWPORT_INIT));
    if (cancelled(isCancelled))
        return {};

    PositionedImage raster;
    // Without a layer the raster stays null and is skipped when painting, and the image step adds
    // no progress.
    if (settings.layer) {
        const GeolocatedImage geolocated =
            requestGeolocatedImage(data, settings.layer, settings.geoRectangle, settings.zoomLevel);
        data.incrementProgress(stepWeight(ProgressStep::IMAGE_REQUEST));
        if (!geolocated.image.isNull()) {
            const QPointF centre = data.projection.fromCoordinate(geolocated.coordinate);
            raster.image = geolocated.image;
            // Steps back from the centre by half the picture, in whole pixels: a width of 101
            // gives 50.
            raster.position = centre - QPointF(geolocated.image.width() / 2, geolocated.image.height() / 2);
        }
    }
    if (cancelled(isCancelled))
        return {};

    // Gets isCancelled too, so that it can stop between tiles; the check after it discards what it
    // returned in that case.
    const PositionedImage mosaic = requestTiles(data, settings, topLeft, bottomRight, isCancelled);
    if (cancelled(isCancelled))
        return {};

    // From here on the order decides what covers what: a part painted later lies on top, so
    // annotations, scale bar, compass and attribution stay readable above the raster. Cancellation
    // is no longer asked for.
    painter.fillRect(output.rect(), settings.backgroundColor);
    renderBasemap(painter, mosaic, settings);
    renderPositionedImage(painter, raster);
    drawOverlays(painter, data, settings);
    renderBoundaries(painter, data, settings);
    renderBorders(painter, data, settings);
    // The layout uses the final projection and must precede paint, which draws the result.
    decorators.layout(&painter, data.projection);
    decorators.paint(&painter, data.projection);
    renderScaleBar(painter, data, settings);
    renderCompass(painter, settings);
    renderAttribution(painter, settings);
    // The painter has to let go of the image before it is saved and returned.
    painter.end();
    saveDebugImage(settings, output, QStringLiteral("viewport"));
    data.incrementProgress(stepWeight(ProgressStep::VIEWPORT_RENDER));
    corv::utils::releaseFreeMemory();
    return output;
}
