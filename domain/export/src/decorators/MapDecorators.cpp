/*
 * Draws annotations onto a painter as chains of widgets, where a geometry sits innermost and a pin
 * and a label may wrap it. A wrapper builds on what it wraps, taking its points and scales from
 * inside the chain. AnnotationDecoratorSet builds the chains and runs them together. layout must
 * come before paint, because it stores the pin and label rectangles that paint uses. Fitting the
 * geographic rectangle measures with the same text objects as layout, so it belongs before layout.
 */
#include "export/decorators/MapDecorators.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "kwproject/helpers/VisualGeometryTypeHelper.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/GeometryItem.h"
#include "qtgenerics/qthelpers/PaintedText.h"
#include "qtgenerics/qthelpers/Painting.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kTextDpi = 72; // painted texts are laid out in output pixels
const QColor kLabelBackground(QStringLiteral("#212121"));
const QColor kLabelText(QStringLiteral("#F2F2F2"));

QPolygonF toPolygon(const QList<QPointF>& points) { return QPolygonF(points); }

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int roundHalfAway(double value) { return static_cast<int>(std::lround(value)); }

} // namespace

QFont createFont(double pointSize, double scale)
{
    QFont font(QStringLiteral("Roboto-Light"));
    // The size is cut to whole points, so 12.5 becomes 12, and is held at 1 or more because QFont
    // rejects a size of zero or below.
    font.setPointSize(std::max(1, static_cast<int>(pointSize * scale)));
    font.setItalic(false);
    // The substitution table is process-wide: filled once.
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("Roboto-Light"),
                                   {QStringLiteral("Noto Sans JP Light"), QStringLiteral("Noto Sans SC Light"),
                                    QStringLiteral("Noto Sans KR Light")});
        return true;
    }();
    Q_UNUSED(substituted);
    font.setWeight(QFont::Light);
    return font;
}

GeoWidget::~GeoWidget() = default;

QList<QPointF> GeoWidget::toScreenPoints(const GeoProjection& projection, const QList<QGeoCoordinate>& coordinates)
{
    QList<QPointF> points;
    points.reserve(coordinates.size());
    for (const auto& coordinate : coordinates)
        points.append(projection.fromCoordinate(coordinate));
    return points;
}

// --- AnnotationGeoWidget ---

AnnotationGeoWidget::AnnotationGeoWidget(const AnnotationItem* annotation, const Scales& scales)
    : item(annotation), itemScales(scales), lineWidth(2.0f * scales.symbolScale), pointSize(4.0f * scales.symbolScale)
{
}

// An empty list stands for a missing item or geometry; the pin and label decorators read it as
// nothing to place.
QList<QGeoCoordinate> AnnotationGeoWidget::geoPoints() const
{
    const GeometryItem* geometry = item ? item->geometry() : nullptr;
    return geometry ? geometry->geoPoints() : QList<QGeoCoordinate>{};
}

// The caller must have checked the item, its geometry and the index, since none is tested here.
void AnnotationGeoWidget::paintPolygon(QPainter* painter, const GeoProjection& projection, int index) const
{
    const GeometryItem* geometry = item->geometry();
    const QGeoPolygon& polygon = geometry->polygon(index);
    const QList<QPointF> outer = toScreenPoints(projection, polygon.perimeter());
    QList<QPolygonF> holes;
    for (qsizetype h = 0; h < polygon.holesCount(); ++h)
        holes.append(toPolygon(toScreenPoints(projection, polygon.holePath(h))));
    const QColor color = item->color();
    QColor fill = color;
    fill.setAlphaF(item->filled() ? 0.35f : 0.0f);
    corv::qthelpers::drawPolygonWithHoles(painter, toPolygon(outer), holes, fill, color,
                                         VisualGeometryTypeHelper().visualAttributeFillTexture(geometry->visualType()),
                                         VisualGeometryTypeHelper().visualAttributeHoleTexture(geometry->visualType()),
                                         item->filled(),
                                         static_cast<int>(lineWidth));
}

// Each geometry kind answers to a single pass, so running through all passes draws it once. A
// POINT falls to the default branch and draws nothing, as its pin stands for it.
void AnnotationGeoWidget::paint(QPainter* painter, const GeoProjection& projection, int pass)
{
    const GeometryItem* geometry = item ? item->geometry() : nullptr;
    if (!geometry)
        return;
    switch (item->type()) {
    case application::GeometryType::LINE:
        if (pass == LINES)
            corv::qthelpers::drawPolyline(painter, toPolygon(toScreenPoints(projection, geometry->geoPoints())),
                                          item->color(), static_cast<int>(lineWidth));
        break;
    case application::GeometryType::POLYGON:
        if (pass == AREAS && !geometry->geoPolygons().isEmpty())
            paintPolygon(painter, projection, 0);
        break;
    case application::GeometryType::MULTIPOLYGON:
        if (pass == AREAS)
            for (int i = 0; i < geometry->geoPolygons().size(); ++i)
                paintPolygon(painter, projection, i);
        break;
    case application::GeometryType::MULTIPOINT:
        if (pass == POINTS)
            corv::qthelpers::drawPoints(painter, toPolygon(toScreenPoints(projection, geometry->geoPoints())),
                                        item->color(), static_cast<int>(pointSize));
        break;
    default:
        break;
    }
}

void AnnotationGeoWidget::extendGeoBounds(QPainter*, QGeoRectangle& rectangle, const QSize&)
{
    if (!item || !item->geometry())
        return;
    const QGeoRectangle box = item->boundingRectangle();
    if (!box.isValid())
        return;
    rectangle.extendRectangle(box.topLeft());
    rectangle.extendRectangle(box.bottomRight());
}

GeoWidget::ScreenBounds AnnotationGeoWidget::screenBounds(const GeoProjection& projection) const
{
    const QList<QPointF> points = toScreenPoints(projection, geoPoints());
    if (points.isEmpty())
        return {};
    // The sides start inside out, so the first point sets all four. lowest() is needed because
    // min() is the smallest positive double.
    ScreenBounds b{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                   std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const auto& p : points) {
        b.left = std::min(b.left, p.x());
        b.top = std::min(b.top, p.y());
        b.right = std::max(b.right, p.x());
        b.bottom = std::max(b.bottom, p.y());
    }
    // The margin leaves room for the stroke: points (10, 20) and (30, 5) with a line width of 2
    // give left 8, top 3, right 32 and bottom 22.
    return {b.left - lineWidth, b.top - lineWidth, b.right + lineWidth, b.bottom + lineWidth};
}

// --- AnnotationDecorator ---

AnnotationDecorator::AnnotationDecorator(std::shared_ptr<GeoWidget> wrapped) : inner(std::move(wrapped)) {}

void AnnotationDecorator::layout(QPainter* painter, const GeoProjection& projection)
{
    if (inner)
        inner->layout(painter, projection);
}

void AnnotationDecorator::paint(QPainter* painter, const GeoProjection& projection, int pass)
{
    if (inner)
        inner->paint(painter, projection, pass);
}

void AnnotationDecorator::extendGeoBounds(QPainter* painter, QGeoRectangle& rectangle, const QSize& outputSize)
{
    if (inner)
        inner->extendGeoBounds(painter, rectangle, outputSize);
}

GeoWidget::Scales AnnotationDecorator::scales() const { return inner ? inner->scales() : Scales{}; }

GeoWidget::ScreenBounds AnnotationDecorator::screenBounds(const GeoProjection& projection) const
{
    return inner ? inner->screenBounds(projection) : ScreenBounds{};
}

QList<QGeoCoordinate> AnnotationDecorator::geoPoints() const { return inner ? inner->geoPoints() : QList<QGeoCoordinate>{}; }

// --- PinDecorator ---

PinDecorator::PinDecorator(std::shared_ptr<GeoWidget> wrapped, const QColor& pinColor)
    : AnnotationDecorator(std::move(wrapped)), color(pinColor)
{
    const Scales s = scales();
    // The icon is requested at output resolution: a symbol scale of 1.5 gives 18.75, cut to 18,
    // and a resolution scale of 2 asks for an image 36 pixels wide. A side of zero leaves the
    // image null, and paint then skips the pin.
    const double size = std::trunc(double(s.symbolScale) * 12.5);
    const int side = roundHalfAway(size * s.resolutionScale);
    if (side > 0)
        image = corv::qthelpers::iconImage(QStringLiteral(":/images/annotation.svg"), QSize(side, side));
}

QSizeF PinDecorator::drawnSize() const
{
    // Takes the resolution scale out again, so a 36 pixel image counts as 18 here. A scale of zero
    // or less is replaced by 1 to avoid dividing by it.
    const float r = scales().resolutionScale > 0 ? scales().resolutionScale : 1.0f;
    return QSizeF(roundHalfAway(image.width() / r), roundHalfAway(image.height() / r));
}

void PinDecorator::layout(QPainter* painter, const GeoProjection& projection)
{
    AnnotationDecorator::layout(painter, projection);
    const QList<QGeoCoordinate> points = geoPoints();
    if (points.isEmpty()) {
        rect = QRectF(); // no vertex: no pin
        return;
    }
    const QPointF p = projection.fromCoordinate(points.first());
    const QSizeF s = drawnSize();
    // The icon is centred on the point, which lies eleven twelfths of the way down: at a height of
    // 24 the top is 22 above it and 2 remain below.
    rect = QRectF(p.x() - s.width() * 0.5, p.y() - s.height() * 11.0 / 12.0, s.width(), s.height());
}

void PinDecorator::paint(QPainter* painter, const GeoProjection&, int pass)
{
    // The wrapped geometry is not painted from here. The set adds pins only to POINT items, for
    // which AnnotationGeoWidget::paint draws nothing.
    if (pass != PINS || !rect.isValid() || image.isNull())
        return;
    painter->drawImage(rect.topLeft(), corv::qthelpers::tintedImage(image, color));
}

GeoWidget::ScreenBounds PinDecorator::screenBounds(const GeoProjection& projection) const
{
    ScreenBounds b = AnnotationDecorator::screenBounds(projection);
    const QSizeF s = drawnSize();
    b.left -= s.width() * 0.5;
    b.top -= s.height();
    return b;
}

// --- LabelDecorator ---

LabelDecorator::LabelDecorator(std::shared_ptr<GeoWidget> wrapped, const QString& label, float leaderWidth,
                               float labelScale, int above)
    : AnnotationDecorator(std::move(wrapped)),
      text(QSharedPointer<corv::qthelpers::PaintedText>::create()),
      labelText(label),
      lineWidth(leaderWidth),
      aboveGeometry(above)
{
    // A label scale of 2 gives side margins of 7, top and bottom margins of 2 and a corner radius
    // of 3, since each step cuts to whole numbers.
    if (labelScale > 0) {
        const int h = static_cast<int>(labelScale * 3.5f);
        const int v = static_cast<int>(labelScale);
        margins = QMargins(h, v, h, v);
        radius = h / 2;
    }
    text->setFont(createFont(std::trunc(labelScale * 10.0f * scales().resolutionScale)));
    text->setColor(kLabelText);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Though const, this rewrites the shared text object: its text, placement and padding are those of
// the latest call. extendGeoBounds measures with extra padding, so layout has to run after it to
// restore the plain padding for paint.
QSize LabelDecorator::textBoxSize(QPainter* painter, int extraMargin) const
{
    text->setText(labelText);
    text->setPlacement(corv::qthelpers::PaintedItem::TopLeft, 0, 0, QSize());
    text->layoutWithPadding(painter, margins + QMargins(extraMargin, extraMargin, extraMargin, extraMargin), kTextDpi);
    return text->size();
}

void LabelDecorator::layout(QPainter* painter, const GeoProjection& projection)
{
    AnnotationDecorator::layout(painter, projection);
    pin = QRectF();
    // Only the directly wrapped widget is tested, so the pin has to sit right under the label in
    // the chain.
    if (auto* pinned = dynamic_cast<PinDecorator*>(inner.get()); pinned && pinned->placed())
        pin = pinned->pinRect();
    const QList<QPointF> points = toScreenPoints(projection, geoPoints());
    hasAnchor = !points.isEmpty();
    if (!hasAnchor) {
        label = QRectF();
        return;
    }
    // Screen y grows downwards, so the smallest y is the highest vertex; the first one wins a tie.
    anchor = *std::min_element(points.begin(), points.end(),
                               [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    const QSize box = textBoxSize(painter, 0);
    // With aboveGeometry at 1 the label ends 3 units above the bounds: a top of 100 and a box
    // height of 20 put its top at 77. Any other value puts it at 123. This is the starting
    // position for LabelPlacement.
    const double sign = aboveGeometry == 1 ? -1.0 : 1.0;
    const double top = inner ? inner->screenBounds(projection).top : anchor.y();
    label = QRectF(anchor.x() - box.width() * 0.5, top + sign * (box.height() + 3), box.width(), box.height());
}

void LabelDecorator::paint(QPainter* painter, const GeoProjection& projection, int pass)
{
    AnnotationDecorator::paint(painter, projection, pass);
    if (pass != LABELS || !hasAnchor)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPen leader(kLabelBackground, static_cast<int>(lineWidth));
    leader.setJoinStyle(Qt::RoundJoin);
    painter->setPen(leader);
    // The leader runs from the middle of the label, so it must be drawn before the box that covers
    // its inner end.
    painter->drawLine(label.center(), anchor);
    const QRect box(QPoint(roundHalfAway(label.left()), roundHalfAway(label.top())), label.size().toSize());
    corv::qthelpers::fillRect(painter, kLabelBackground, box, radius);
    text->drawText(painter, box.marginsRemoved(margins));
    painter->restore();
}

void LabelDecorator::extendGeoBounds(QPainter* painter, QGeoRectangle& rectangle, const QSize& outputSize)
{
    // The inner geometry extends the rectangle first, so the metres per pixel below are taken from
    // the larger area.
    AnnotationDecorator::extendGeoBounds(painter, rectangle, outputSize);
    const QList<QGeoCoordinate> points = geoPoints();
    if (points.isEmpty() || outputSize.width() <= 0 || outputSize.height() <= 0)
        return;
    const QSize box = textBoxSize(painter, 20);
    const QSizeF metres = helpers::coordinates::geoRectangleSizeInMeters(rectangle);
    const double mx = metres.width() / outputSize.width();
    const double my = metres.height() / outputSize.height();
    const QGeoCoordinate top = *std::max_element(
        points.begin(), points.end(),
        [](const QGeoCoordinate& a, const QGeoCoordinate& b) { return a.latitude() < b.latitude(); });
    // Half the box goes west and half east of the northernmost point, and the full height goes
    // north. With 1000 m across 500 pixels a pixel is 2 m, so a box 100 pixels wide reaches 100 m
    // to each side.
    rectangle.extendRectangle(top.atDistanceAndAzimuth(mx * box.width() * 0.5, -90.0));
    rectangle.extendRectangle(top.atDistanceAndAzimuth(mx * box.width() * 0.5, 90.0));
    rectangle.extendRectangle(top.atDistanceAndAzimuth(my * box.height(), 0.0));
}

// --- AnnotationDecoratorSet ---

AnnotationDecoratorSet::AnnotationDecoratorSet(const QList<AnnotationItem*>& annotations, const Settings& s)
    : settings(s)
{
    // No chains are built, which leaves fitting, layout and painting with nothing to do.
    if (settings.annotationDisplayState == application::AnnotationDisplayState::INVISIBLE)
        return;
    const GeoWidget::Scales scales{settings.resolutionScale, settings.symbolScale, settings.labelScale};
    for (AnnotationItem* item : annotations) {
        if (!item)
            continue;
        if (settings.clipToRectangle && !item->boundingRectangle().intersects(settings.geoRectangle))
            continue;
        std::shared_ptr<GeoWidget> outer =
            std::make_shared<AnnotationDecorator>(std::make_shared<AnnotationGeoWidget>(item, scales));
        const bool pinned = item->type() == application::GeometryType::POINT;
        if (pinned)
            outer = std::make_shared<PinDecorator>(outer, item->color());
        if (settings.annotationDisplayState != application::AnnotationDisplayState::VISIBLE_WITHOUT_TEXT)
            outer = std::make_shared<LabelDecorator>(outer, item->labelText(), settings.symbolScale,
                                                     settings.labelScale, pinned ? 0 : 1);
        decorators.append(outer);
    }
}

void AnnotationDecoratorSet::fitGeoRectangle(QPainter* painter, QGeoRectangle& rectangle)
{
    fitIterations = 0;
    if (decorators.isEmpty() || settings.outputSize.width() <= 0 || !rectangle.isValid())
        return;
    const auto scaleOf = [&] {
        return float(helpers::coordinates::geoRectangleSizeInMeters(rectangle).width() / settings.outputSize.width());
    };
    float previous = 0.0f;
    float current = scaleOf();
    // Extending the rectangle raises the metres per pixel, and labels then need more ground, so
    // this repeats until two scales in a row agree to two decimals: 1.234 and 1.231 both read
    // 1.23. The limit of 20 ends a fit that doesn't settle.
    while (QString::number(previous, 'f', 2) != QString::number(current, 'f', 2) && fitIterations < 20) {
        ++fitIterations;
        // From here on previous carries the newest scale and current the one before it. The first
        // pass sets current to zero, so a second pass follows unless the scale rounds to 0.00.
        current = previous;
        for (const auto& chain : decorators)
            chain->extendGeoBounds(painter, rectangle, settings.outputSize);
        previous = scaleOf();
    }
}

void AnnotationDecoratorSet::layout(QPainter* painter, const GeoProjection& projection)
{
    for (const auto& chain : decorators)
        chain->layout(painter, projection);
    QList<data::optimizer::BoundingBox*> boxes;
    for (const auto& chain : decorators)
        if (auto* label = dynamic_cast<LabelDecorator*>(chain.get()); label && label->placed())
            boxes.append(label);
    if (boxes.isEmpty())
        return;
    // The loop below has no limit of its own, so the bounds, tolerance and step limit are set
    // before it starts.
    LabelPlacement placement(boxes);
    placement.setBounds(QRectF(painter->viewport()));
    placement.setTolerance(0.15);
    placement.setMaxSteps(5000);
    while (!placement.isFinished())
        placement.step();
}

void AnnotationDecoratorSet::paint(QPainter* painter, const GeoProjection& projection)
{
    // The pass is the outer loop so that the labels of every chain lie over the geometry of every
    // chain. It counts through the enumerators, so their numeric order is the drawing order.
    for (int pass = GeoWidget::BASE; pass <= GeoWidget::LABELS; ++pass)
        for (const auto& chain : decorators)
            chain->paint(painter, projection, pass);
}
