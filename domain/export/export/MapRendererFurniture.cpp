/*
 * Draws the marks that lie over the map image: boundary outlines, dashed borders, a scale bar, a
 * compass and a credit line. Each render method paints straight onto the caller's painter, so
 * whatever is called later covers what is already there. Geographic outlines are turned into image
 * positions through MapRenderData, while the scale bar, compass and credit line are placed from
 * the image size in Settings. The scale bar and the credit line share one text helper, and the
 * borders hand their dashed pen to the path helper through the painter.
 */
#include "export/MapRenderer.h"

#include "export/decorators/MapDecorators.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/ProjectService.h"
#include "localization/CommonStrings.h"
#include "qtgenerics/qthelpers/PaintedText.h"
#include "qtgenerics/qthelpers/Painting.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTextDpi = 72;
const QColor kBoundaryColor(QStringLiteral("#FB40F4"));
const QColor kTextColor(QStringLiteral("#F2F2F2"));
// Passed both when a text is laid out and when it is painted, as is kTextDpi; the two calls must
// agree so that the measured size matches what is drawn.
const QMargins kTextMargins(4, 0, 4, 0);

// Takes an opacity from 0 to 1, so 0.5 lets half of the map show through a label background.
QColor withAlpha(const char* name, double alpha)
{
    QColor c(QString::fromLatin1(name));
    c.setAlphaF(float(alpha));
    return c;
}

QPolygonF polygonOf(const QList<QPointF>& points) { return QPolygonF(points); }

// A map text of the furniture, laid out with its inner margins for the painter.
corv::qthelpers::PaintedText furnitureText(QPainter& painter, const QString& text, int anchor, float resolutionScale)
{
    corv::qthelpers::PaintedText item;
    item.setFont(createFont(10.0, resolutionScale));
    item.setColor(kTextColor);
    item.setText(text);
    item.setPlacement(anchor, 0, 0, QSize());
    // Layout comes last, once font, text and placement are set; renderScaleBar reads size() from
    // the result to place its box.
    item.layout(&painter, kTextMargins, kTextDpi);
    return item;
}

} // namespace

// Strokes with whatever pen the painter holds, so the caller sets it first.
void MapRenderer::strokeClosedPath(QPainter& painter, const QList<QPointF>& points)
{
    // Also protects first() below, which must not be called on an empty list.
    if (points.size() < 2)
        return;
    QPainterPath path(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    // Closing joins the last point to the first with the pen's join style; a plain line back would
    // leave two loose flat ends there.
    path.closeSubpath();
    painter.strokePath(path, painter.pen());
}

void MapRenderer::renderBoundaries(QPainter& painter, const MapRenderData& data, const Settings& settings) const
{
    // The cast drops the fraction: a symbolScale of 1.3 gives 2.6 and so a width of 2.
    const int width = static_cast<int>(2.0f * settings.symbolScale);
    for (const GeometryItem* item : settings.boundaries) {
        if (!item)
            continue;
        for (const auto& hole : item->holePaths()) {
            const QList<QPointF> points = data.toItemPositions(hole);
            if (points.size() >= 3)
                corv::qthelpers::fillPolygon(&painter, polygonOf(points), kBoundaryColor);
        }
        // Perimeters follow the holes of the same item so that their outline lies on top; the
        // transparent fill keeps the map visible inside.
        for (const auto& polygon : item->geoPolygons()) {
            const QList<QPointF> points = data.toItemPositions(polygon.perimeter());
            if (points.size() >= 3)
                corv::qthelpers::drawPolygon(&painter, polygonOf(points), QList<QPolygonF>{}, QColor(Qt::transparent),
                                             kBoundaryColor, width);
        }
    }
}

void MapRenderer::renderBorders(QPainter& painter, const MapRenderData& data, const Settings& settings) const
{
    if (settings.borders.isEmpty())
        return;
    // borderScale can only enlarge: values of 1 or less count as 1.
    const double s = settings.borderScale > 1.0f ? settings.borderScale : 1.0;
    QPen pen(Qt::white);
    // At least 1, because Qt treats width 0 as a cosmetic pen that ignores scaling. With
    // symbolScale 2 and s 1 the width is 3.
    pen.setWidth(std::max(1, static_cast<int>(std::lround(1.5 * settings.symbolScale * s))));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Qt counts dash lengths in pen widths: with symbolScale 2 and s 1 the pattern is 1.6 and 1.0,
    // which at width 3 gives dashes of 4.8 and gaps of 3 pixels. The flat cap keeps dashes from
    // growing into the gaps.
    pen.setDashPattern({0.8 * settings.symbolScale * s, 0.5 * settings.symbolScale * s});
    const QPen kept = painter.pen();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const GeometryItem* item : settings.borders) {
        if (!item)
            continue;
        for (const auto& hole : item->holePaths())
            strokeClosedPath(painter, data.toItemPositions(hole));
        for (const auto& polygon : item->geoPolygons())
            strokeClosedPath(painter, data.toItemPositions(polygon.perimeter()));
    }
    // Only the pen is put back; the empty brush and the antialiasing hint stay set on the painter.
    painter.setPen(kept);
}

void MapRenderer::renderScaleBar(QPainter& painter, const MapRenderData& data, const Settings& settings) const
{
    const QColor background = withAlpha("#121212", 0.5);
    const QGeoCoordinate centre = settings.geoRectangle.center();
    // Stays 0 when there is no projection, the centre is invalid or the measured length is too
    // small to divide by.
    double metresPerPixel = 0.0;
    if (data.hasProjection && centre.isValid()) {
        const QPointF a = data.projection.fromCoordinate(centre);
        // Measures the scale at the map centre by projecting a point 10 metres to the north: if
        // the two lie 40 pixels apart, a pixel covers 0.25 metres.
        const QPointF b = data.projection.fromCoordinate(centre.atDistanceAndAzimuth(10.0, 0.0));
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        metresPerPixel = length > 0.1 ? 10.0 / length : 0.0;
    }
    const QVariantList scale = MeasurementSystemHelper::instance()->scaleBarLabel(
        float(centre.latitude()), float(settings.zoomLevel), settings.scaleBarWidth, settings.scaleBarScale,
        metresPerPixel);
    // value() yields an empty variant past the end of the list, so a short answer gives an empty
    // label and no extra length.
    const QString label = scale.value(0).toString();
    const float extra = scale.value(1).toFloat();
    // Rounded up to whole pixels: a width of 100 with an extra of 12.3 gives 113.
    const int B = static_cast<int>(std::ceil(float(settings.scaleBarWidth) + extra));

    // A vertical bracket B + 3 pixels high whose ticks point left, in its narrow box 10 pixels above
    // the bottom edge, under the right end of its label.
    corv::qthelpers::PaintedText text =
        furnitureText(painter, label, corv::qthelpers::PaintedItem::TopLeft, settings.resolutionScale);
    const int Wb = text.size().width();
    const int Hb = text.size().height();
    const int P = settings.scaleBarBoxWidth;
    const int H = settings.size.height();
    text.paintAt(&painter, QPoint(10, H - 19 - B - Hb), background, kTextMargins, 0, kTextDpi);
    // The box ends at the label's right edge, Wb + 10, and the bracket sits 4 pixels inside its
    // sides and 5 inside top and bottom. With H 1000 and B 100 the box runs from 882 to 995 and
    // the bracket from 887 to 990.
    corv::qthelpers::fillRect(&painter, background, Wb + 10 - P, H - 18 - B, P, B + 13, 0);
    QPolygonF bracket;
    bracket << QPointF(Wb + 14 - P, H - 13 - B) << QPointF(Wb + 6, H - 13 - B) << QPointF(Wb + 6, H - 10)
            << QPointF(Wb + 14 - P, H - 10);
    corv::qthelpers::drawPolyline(&painter, bracket, kTextColor, 3);
}

void MapRenderer::renderCompass(QPainter& painter, const Settings& settings) const
{
    if (!settings.showCompass)
        return;
    const int side = static_cast<int>(std::lround(75.0 * settings.resolutionScale));
    const QImage image = corv::qthelpers::iconImage(QStringLiteral(":/images/compass.svg"), QSize(side, side));
    if (image.isNull())
        return;
    // drawImage places a high-density image by its logical size: 150 pixels at ratio 2 take up 75,
    // and using the raw width would leave a gap at the right edge.
    const int logicalWidth = static_cast<int>(std::lround(image.width() / image.devicePixelRatio()));
    painter.drawImage(QPoint(settings.size.width() - logicalWidth, 0), image);
}

QString MapRenderer::attributionText(const Settings& settings) const
{
    QString attribution = QStringLiteral("Kwarel");
    if (mapType == application::MapType::SATELLITE || mapType == application::MapType::STREET)
        attribution += QStringLiteral(" | © MapTiler © OpenStreetMap contributors");
    // Bought imagery is credited with the year it was taken: the project knows the raster's
    // acquisition time (and the year the layer came in when the file carries none).
    auto* layer = qobject_cast<ImageLayer*>(settings.layer);
    const std::shared_ptr<Project> project = ProjectService::instance()->currentProject();
    // The cast gives null for a missing layer or one of another type; both pointers are checked
    // before the record or project is read.
    if (!layer || !project)
        return attribution;
    const auto provider =
        static_cast<data::satellite::ProviderType>(layer->record().satelliteOptions().satelliteProviderType());
    if (provider != data::satellite::ProviderType::SENTINEL && provider != data::satellite::ProviderType::MAXAR)
        return attribution;
    const int year = project->gatherImageInformationForLayer(layer->id()).acquisitionYear;
    attribution += QStringLiteral(" | ") + commonStrings::SatelliteLabels().satelliteCopyRightText(provider, QString::number(year));
    return attribution;
}

void MapRenderer::renderAttribution(QPainter& painter, const Settings& settings) const
{
    corv::qthelpers::PaintedText text = furnitureText(painter, attributionText(settings),
                                                      corv::qthelpers::PaintedItem::BottomRight, settings.resolutionScale);
    // The text is anchored at its bottom right, so the point is the image corner and a longer
    // credit grows to the left.
    text.paintAt(&painter, QPoint(settings.size.width(), settings.size.height()), withAlpha("#38536D", 0.5),
                 kTextMargins, 0, kTextDpi);
}
