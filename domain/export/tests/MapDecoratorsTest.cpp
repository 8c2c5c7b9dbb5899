// Annotation decorators on real field polygons (fiboa example fields imported as annotations):
// outlines, pins and labels lie where cs2cs puts the vertices; display states, annotations
// without vertices, and the growing of the view to fit the labels.
#include "RenderTestSupport.h"

#include "export/decorators/MapDecorators.h"
#include "kwmap/MapService.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/GeometryItem.h"

#include "testing/Command.h"
#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"

#include <QPainter>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace rendertest;

// Reads the chains' layout, which only the set and its decorators use.
struct DecoratorInspector {
    // The reference points into the set, so it is valid only while the set lives. A temporary set
    // may be passed as long as the result is used within the same expression.
    static const QList<std::shared_ptr<GeoWidget>>& chains(const AnnotationDecoratorSet& set) { return set.decorators; }
    static int fitIterations(const AnnotationDecoratorSet& set) { return set.fitIterations; }
    static bool placed(const LabelDecorator& label) { return label.placed(); }
    static QMargins margins(const LabelDecorator& label) { return label.margins; }
    static int radius(const LabelDecorator& label) { return label.radius; }
    // Decorators wrap one another: in a chain with text the label is outermost, and the pin of a
    // point annotation is reached through it.
    static const std::shared_ptr<GeoWidget>& inner(const AnnotationDecorator& decorator) { return decorator.inner; }
    static QRectF pinRect(const PinDecorator& pin) { return pin.pinRect(); }
};

namespace {

// Each geometry type is described by a list of polygons: a point is a polygon with a single
// vertex, and an empty polygon gives an annotation without vertices.
std::unique_ptr<AnnotationItem> annotation(application::GeometryType type, const QList<QGeoPolygon>& polygons,
                                           const QString& name, const QColor& color)
{
    auto item = std::make_unique<AnnotationItem>();
    auto* geometry = new GeometryItem(type);
    geometry->setGeoPolygonsSilently(polygons);
    item->setGeometry(geometry);
    item->setDisplayName(name);
    item->setColor(color);
    item->setFilled(true);
    return item;
}

// The polygons of the fiboa example fields (longitude/latitude).
QList<QGeoPolygon> fieldPolygons(const std::filesystem::path& path)
{
    GDALAllRegister();
    QList<QGeoPolygon> polygons;
    std::unique_ptr<GDALDataset> ds(GDALDataset::Open(path.string().c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
    if (!ds)
        return polygons;
    // Features without a geometry and those of another type, multipolygons included, are skipped.
    // wkbFlatten removes the Z and M flags first, so a polygon with heights still counts.
    for (auto&& feature : *ds->GetLayer(0)) {
        const OGRGeometry* g = feature->GetGeometryRef();
        if (!g || wkbFlatten(g->getGeometryType()) != wkbPolygon)
            continue;
        const OGRLinearRing* ring = g->toPolygon()->getExteriorRing();
        QList<QGeoCoordinate> path;
        // A closed ring repeats its first point at the end, so the loop stops one short: five ring
        // points give four vertices. Holes are not read. OGR stores longitude as x and latitude as
        // y, while QGeoCoordinate takes latitude first, hence the swap.
        for (int i = 0; i + 1 < ring->getNumPoints(); ++i)
            path.append(QGeoCoordinate(ring->getY(i), ring->getX(i)));
        polygons.append(QGeoPolygon(path));
    }
    return polygons;
}

// The polygon's bounds grown by a fifth of its size on every side.
QGeoRectangle boundsOf(const QGeoPolygon& polygon)
{
    const QGeoRectangle r = polygon.boundingGeoRectangle();
    // A field 0.010 degrees high gains 0.002 above and 0.002 below, 0.014 in all. Latitude falls
    // from the top left to the bottom right corner, so the signs below differ per corner.
    const double dLat = r.height() * 0.2, dLon = r.width() * 0.2;
    return QGeoRectangle(QGeoCoordinate(r.topLeft().latitude() + dLat, r.topLeft().longitude() - dLon),
                         QGeoCoordinate(r.bottomRight().latitude() - dLat, r.bottomRight().longitude() + dLon));
}

// Whether an almost opaque pixel close to the colour lies in the square around the point. Radius 3
// searches 7 by 7 pixels, which allows for rounding and line edges; each channel may differ by
// less than 40, which allows for blending.
bool colourNear(const QImage& image, QPointF at, const QColor& colour, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = at.toPoint() + QPoint(dx, dy);
            // Positions outside the image are skipped, so a point far off the view gives false
            // rather than an invalid read.
            if (!image.rect().contains(p))
                continue;
            const QColor c = image.pixelColor(p);
            if (c.alpha() > 200 && std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40)
                return true;
        }
    return false;
}

} // namespace

TEST(MapDecorators, FieldsPinsAndLabelsWhereCs2csPutsTheVertices)
{
    tillora::testing::guiApplication();
    TILLORA_REQUIRE_SHARED_DATA(fields, "fiboa_fields/de_nrw_example.geojson");
    if (!tillora::testing::hasCommand("cs2cs"))
        GTEST_SKIP() << "cs2cs missing";
    const QList<QGeoPolygon> polygons = fieldPolygons(fields);
    ASSERT_EQ(polygons.size(), 2);

    const QColor red(230, 30, 30), blue(30, 60, 230), yellow(240, 200, 20);
    // The order matters, since the loop over the chains below tells the cases apart by index: 0
    // and 1 are the fields, 2 is the point, 3 has no geometry and 4 has a line without vertices.
    std::vector<std::unique_ptr<AnnotationItem>> items;
    items.push_back(annotation(application::GeometryType::POLYGON, {polygons[0]}, "Ackerland 12324", red));
    items.push_back(annotation(application::GeometryType::POLYGON, {polygons[1]}, "Second field", blue));
    // The centre of the first field's bounds is certain to lie in the view, which is built around
    // that same field.
    const QGeoCoordinate pinAt = polygons[0].boundingGeoRectangle().center();
    items.push_back(annotation(application::GeometryType::POINT, {QGeoPolygon(QList<QGeoCoordinate>{pinAt})}, "Gate",
                               yellow));
    items.push_back(std::make_unique<AnnotationItem>()); // no geometry at all
    items.back()->setDisplayName("Nothing");
    items.push_back(annotation(application::GeometryType::LINE, {QGeoPolygon()}, "No vertex", red));
    QList<AnnotationItem*> list;
    for (auto& item : items)
        list.append(item.get());

    MapService service;
    // Without a map, basemap or compass, the colour searches below are not misled by other things
    // drawn in the image.
    service.setMapType(application::MapType::NONE);
    ProbeRenderer renderer(&service);
    MapRenderer::Settings s;
    s.size = QSize(900, 700);
    // The first field; the second lies far outside and is clipped away.
    s.geoRectangle = boundsOf(polygons[0]);
    s.showBasemap = false;
    s.showCompass = false;
    // The view must stay on the first field; growing it to fit the annotations would change what
    // the clipping is tested against.
    s.fitToAnnotations = false;
    s.clipAnnotations = true;
    s.annotations = list;
    const QImage image = renderer.render(s, 1.0f, {});
    ASSERT_FALSE(image.isNull());
    std::filesystem::create_directories("screenshots");
    image.save("screenshots/decorators_fields.png");

    // Expected pixels from cs2cs: Web Mercator metres relative to the view's top-left corner.
    const MapCamera& camera = renderer.lastData.projection;
    // The Web Mercator world is one Earth circumference wide, 2 pi times 6378137 m, and
    // worldSize() is that width in pixels. A world of 1048576 pixels would give about 38.2 m per
    // pixel.
    const double metresPerPixel = 2.0 * std::numbers::pi * 6378137.0 / camera.worldSize();
    // The order is fixed: the view's top-left corner at index 0 as origin, then the field's
    // vertices, then the pin's point last. The loop and pixelOf depend on it.
    std::vector<QGeoCoordinate> vertices{camera.toCoordinate(QPointF(0, 0))};
    for (const auto& c : polygons[0].perimeter())
        vertices.push_back(c);
    vertices.push_back(pinAt);
    const auto metres = toWebMercator(vertices);
    ASSERT_EQ(metres.size(), vertices.size());
    // Northing grows upwards and pixel rows grow downwards, so y is subtracted the other way
    // round. With the corner at (1000, 5000), a vertex at (1100, 4900) and 2 m per pixel, the
    // result is (50, 50).
    const auto pixelOf = [&](std::size_t i) {
        return QPointF((metres[i].x() - metres[0].x()) / metresPerPixel, (metres[0].y() - metres[i].y()) / metresPerPixel);
    };
    for (std::size_t i = 1; i < vertices.size() - 1; ++i) {
        const QPointF expected = pixelOf(i);
        // Two separate checks: the camera's projection must agree with cs2cs to half a pixel, and
        // the outline must really be drawn at the position cs2cs gives.
        const QPointF ours = camera.fromCoordinate(vertices[i]);
        EXPECT_NEAR(ours.x(), expected.x(), 0.5);
        EXPECT_NEAR(ours.y(), expected.y(), 0.5);
        ASSERT_TRUE(image.rect().contains(expected.toPoint()));
        EXPECT_TRUE(colourNear(image, expected, red, 3)) << "vertex " << i;
        EXPECT_FALSE(colourNear(image, camera.fromCoordinate(polygons[1].perimeter().first()), blue, 3));
    }

    // The same chains laid out on that projection: anchors at the top vertex, pin tip at the point.
    AnnotationDecoratorSet::Settings ds;
    ds.outputSize = s.size;
    // Takes the region from the settings the renderer last used, so the set is laid out for the
    // same view as the rendered image.
    ds.geoRectangle = renderer.lastSettings.geoRectangle;
    AnnotationDecoratorSet set(list, ds);
    // Serves only as a surface for the layout. Its pixels are never read; the colour checks look
    // at the rendered image.
    QImage canvas(s.size, QImage::Format_RGBA8888);
    QPainter painter(&canvas);
    set.layout(&painter, camera);
    // One chain per annotation, including the far field and the two without vertices: this set is
    // not asked to clip.
    ASSERT_EQ(DecoratorInspector::chains(set).size(), 5);
    const QPointF pinPixel = pixelOf(vertices.size() - 1);
    for (int i = 0; i < DecoratorInspector::chains(set).size(); ++i) {
        auto* label = dynamic_cast<LabelDecorator*>(DecoratorInspector::chains(set)[i].get());
        ASSERT_NE(label, nullptr);
        // Annotations without vertices keep their chain, but the label has no anchor and must
        // report itself as not placed.
        if (i >= 3) {
            EXPECT_FALSE(DecoratorInspector::placed(*label)) << "annotation without vertex " << i;
            continue;
        }
        ASSERT_TRUE(DecoratorInspector::placed(*label));
        if (i != 1) { // the far field's label lies off the view
            EXPECT_TRUE(QRectF(canvas.rect()).contains(label->label)) << i;
        }
        if (i == 2) {
            EXPECT_NEAR(label->anchor.x(), pinPixel.x(), 0.5);
            EXPECT_NEAR(label->anchor.y(), pinPixel.y(), 0.5);
            auto* pin = dynamic_cast<PinDecorator*>(DecoratorInspector::inner(*label).get());
            ASSERT_NE(pin, nullptr);
            // The marker's tip (22 of 24 units down) on the point.
            EXPECT_NEAR(DecoratorInspector::pinRect(*pin).top() + DecoratorInspector::pinRect(*pin).height() * 11.0 / 12.0, pinPixel.y(), 0.5);
            EXPECT_TRUE(label->pin.isValid()); // the pin is an obstacle of the placement
            // Half a pin height above the tip is inside the marker: for a pin 48 pixels high the
            // tip lies 44 below its top, so the search starts 20 below the top.
            EXPECT_TRUE(colourNear(image, pinPixel - QPointF(0, DecoratorInspector::pinRect(*pin).height() / 2), yellow, 4));
        } else {
            // The anchor is the polygon's northernmost vertex.
            const auto& perimeter = polygons[i].perimeter();
            // Latitude decides which vertex is on top, as a higher latitude always lies further up
            // in this projection. Only indices 0 and 1 get here, so i also fits the polygon list.
            const auto top = std::max_element(perimeter.begin(), perimeter.end(),
                                              [](auto& a, auto& b) { return a.latitude() < b.latitude(); });
            const QPointF expected = camera.fromCoordinate(*top);
            EXPECT_NEAR(label->anchor.x(), expected.x(), 0.5);
            EXPECT_NEAR(label->anchor.y(), expected.y(), 0.5);
        }
    }
    painter.end();
}

TEST(MapDecorators, DisplayStatesAndScales)
{
    tillora::testing::guiApplication();
    const QGeoCoordinate c(51.75, 7.88);
    auto point = annotation(application::GeometryType::POINT, {QGeoPolygon(QList<QGeoCoordinate>{c})}, "P", Qt::red);
    // A right triangle with legs of 50 m to the east and to the south of c; azimuths run clockwise
    // from north.
    auto area = annotation(application::GeometryType::POLYGON,
                           {QGeoPolygon({c, c.atDistanceAndAzimuth(50, 90), c.atDistanceAndAzimuth(50, 180)})}, "A",
                           Qt::blue);
    const QList<AnnotationItem*> list{point.get(), area.get()};
    // One settings object is changed step by step and each set is built from its state at that
    // moment, so a value set for one case stays in force until it is reset.
    AnnotationDecoratorSet::Settings s;
    s.outputSize = QSize(400, 300);

    s.annotationDisplayState = application::AnnotationDisplayState::INVISIBLE;
    AnnotationDecoratorSet none(list, s);
    EXPECT_TRUE(DecoratorInspector::chains(none).isEmpty());
    QGeoRectangle rect(c, c.atDistanceAndAzimuth(10, 135));
    const QGeoRectangle before = rect;
    QImage canvas(s.outputSize, QImage::Format_RGBA8888);
    QPainter painter(&canvas);
    // With no chains there is nothing to fit, and the region must come back unchanged.
    none.fitGeoRectangle(&painter, rect);
    EXPECT_EQ(rect, before);

    s.annotationDisplayState = application::AnnotationDisplayState::VISIBLE_WITHOUT_TEXT;
    AnnotationDecoratorSet noText(list, s);
    ASSERT_EQ(DecoratorInspector::chains(noText).size(), 2);
    // Without text there is no label around the chain, so the pin itself is outermost for the
    // point, and the area's chain must not start with a label either.
    EXPECT_NE(dynamic_cast<PinDecorator*>(DecoratorInspector::chains(noText)[0].get()), nullptr);
    EXPECT_EQ(dynamic_cast<LabelDecorator*>(DecoratorInspector::chains(noText)[1].get()), nullptr);

    // Clipping leaves out annotations outside the region.
    s.annotationDisplayState = application::AnnotationDisplayState::VISIBLE;
    s.clipToRectangle = true;
    // A region around 10 degrees north and east, far from both annotations near 51.75 north and
    // 7.88 east, so neither chain may remain.
    s.geoRectangle = QGeoRectangle(QGeoCoordinate(10, 10), QGeoCoordinate(9, 11));
    EXPECT_TRUE(DecoratorInspector::chains(AnnotationDecoratorSet(list, s)).isEmpty());

    // Label margins: the default for a scale of 0 or less, else trunc(3.5 s) and trunc(s).
    LabelDecorator zero(nullptr, "x", 1.0f, 0.0f, 1);
    EXPECT_EQ(DecoratorInspector::margins(zero), QMargins(10, 6, 10, 6));
    EXPECT_EQ(DecoratorInspector::radius(zero), 6);
    LabelDecorator one(nullptr, "x", 1.0f, 1.0f, 1);
    // At scale 1 the horizontal margin is 3.5 cut to 3 and the vertical one is 1; rounding instead
    // would give 4.
    EXPECT_EQ(DecoratorInspector::margins(one), QMargins(3, 1, 3, 1));
    EXPECT_EQ(DecoratorInspector::radius(one), 1);

    // Fitting grows the view around the labels, in at most 20 rounds.
    s.clipToRectangle = false;
    // Clipping had to be switched off first: the region left in the settings would remove both
    // annotations and leave no label to fit.
    AnnotationDecoratorSet fit(list, s);
    // Starts from the bare bounds of the area, which leave no room for a label at its top vertex,
    // so the view has to grow northwards.
    QGeoRectangle region = area->boundingRectangle();
    const QGeoRectangle original = region;
    fit.fitGeoRectangle(&painter, region);
    EXPECT_GE(DecoratorInspector::fitIterations(fit), 2);
    EXPECT_LE(DecoratorInspector::fitIterations(fit), 20);
    // Containing two opposite corners is enough to show that the original rectangle is still fully
    // covered.
    EXPECT_TRUE(region.contains(original.topLeft()) && region.contains(original.bottomRight()));
    EXPECT_GT(region.topLeft().latitude(), original.topLeft().latitude());
    painter.end();
}
