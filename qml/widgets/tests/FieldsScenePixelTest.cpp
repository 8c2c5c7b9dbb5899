// One window with what the map shows at once: the real Danish fields with their holes (one of
// them in edit, with its own border and its editing tool bar), 100,000 points and an inline
// notification. The screenshot must show each of them where it belongs. Runs under GL and, with
// QSG_RHI_BACKEND=vulkan, Vulkan.

#include "FieldPolygons.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "geometrywidgets/EditableGeometryItemController.h"
#include "kwproject/models/EditableGeometryItem.h"
#include "mapwidgets/MapGeometryItems.h"
#include "spatial/RTree.h"

#include "MapTestSupport.h"
#include "testing/QmlTestSupport.h"
#include "testing/QuickTestSupport.h"
#include "testing/SharedData.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

Q_IMPORT_QML_PLUGIN(com_kwarel_StylePlugin)
Q_IMPORT_QML_PLUGIN(ThemePlugin)
Q_IMPORT_QML_PLUGIN(AppWidgets_NotificationsPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(KwfWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_GeometryWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonUIPlugin)

using tillora::testing::near;
using tillora::testing::text;
using tillora::testing::triangleArea;

namespace {

constexpr int Width = 800;
constexpr int Height = 600;

// Window pixel of a coordinate for a view centred on `centre` at `zoom`.
QPointF pixelOf(const QGeoCoordinate& c, const QGeoCoordinate& centre, double zoom)
{
    const double world = std::pow(2.0, zoom + 8);
    const auto m = helpers::coordinates::toMercator(helpers::coordinates::toPoint(c));
    const auto o = helpers::coordinates::toMercator(helpers::coordinates::toPoint(centre));
    return {Width / 2.0 + (m.x - o.x) * world, Height / 2.0 + (m.y - o.y) * world};
}

// A point strictly inside the hole (found on a grid over the hole's extent).
QGeoCoordinate insideHole(const QGeoPolygon& polygon, int hole)
{
    const QGeoPolygon holeShape(polygon.holePath(hole));
    const QGeoRectangle box = holeShape.boundingGeoRectangle();
    QGeoCoordinate best;
    double bestMargin = -1;
    for (int i = 1; i < 20; ++i)
        for (int j = 1; j < 20; ++j) {
            const QGeoCoordinate c(box.topLeft().latitude() - box.height() * i / 20,
                                   box.topLeft().longitude() + box.width() * j / 20);
            if (!holeShape.contains(c))
                continue;
            // Prefer points far from the ring: the border is drawn over the edge.
            double margin = 1e9;
            const auto path = polygon.holePath(hole);
            for (const auto& p : path)
                margin = std::min(margin, p.distanceTo(c));
            if (margin > bestMargin) {
                bestMargin = margin;
                best = c;
            }
        }
    return best;
}

} // namespace

TEST(FieldsScenePixels, FieldsHolesPointsAndNotification)
{
    TILLORA_REQUIRE_SHARED_DATA(path, "fiboa_fields/dk_marker_2026/Marker_2026.shp");
    const QList<QGeoPolygon> fields = tillora::testing::readFieldPolygons(path);
    ASSERT_EQ(fields.size(), 100);
    // The field with the largest hole that no other field fills (holes are often enclaves: other
    // fields lie in them).
    int withHole = -1, holeIndex = -1;
    QGeoCoordinate holePoint;
    double largestHole = 0;
    for (int i = 0; i < fields.size(); ++i)
        for (int h = 0; h < fields[i].holesCount(); ++h) {
            const QGeoCoordinate inside = insideHole(fields[i], h);
            bool covered = false;
            for (int j = 0; j < fields.size() && !covered; ++j)
                covered = j != i && fields[j].contains(inside);
            const QSizeF size = helpers::coordinates::geoRectangleSizeInMeters(QGeoPolygon(fields[i].holePath(h)).boundingGeoRectangle());
            if (!covered && size.width() * size.height() > largestHole) {
                largestHole = size.width() * size.height();
                withHole = i;
                holeIndex = h;
                holePoint = inside;
            }
        }
    ASSERT_GE(withHole, 0) << "no open hole in the fields";
    const QGeoPolygon& field = fields[withHole];
    const QGeoRectangle box = field.boundingGeoRectangle();
    const QGeoCoordinate centre = box.center();
    const QSizeF metres = helpers::coordinates::geoRectangleSizeInMeters(box);
    // The field spans about half the window.
    const double metresPerPixel = std::max(metres.width() / (Width * 0.5), metres.height() / (Height * 0.5));
    const double zoom = std::log2(40075016.686 * std::cos(centre.latitude() * M_PI / 180) / metresPerPixel) - 8;
    // The visible region: the window's corners.
    const double world = std::pow(2.0, zoom + 8);
    const auto o = helpers::coordinates::toMercator(helpers::coordinates::toPoint(centre));
    const auto toGeo = [](double x, double y) {
        return QGeoCoordinate(std::atan(std::sinh(M_PI * (1 - 2 * y))) * 180 / M_PI, x * 360 - 180);
    };
    const QGeoRectangle region(toGeo(o.x - Width / 2.0 / world, o.y - Height / 2.0 / world),
                               toGeo(o.x + Width / 2.0 / world, o.y + Height / 2.0 / world));

    QQmlEngine engine;
    // The modules' qmldir files live in the resources, at their URIs' paths.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtPositioning
        import Theme 1.0
        import com.kwarel.Widgets 1.0
        import com.kwarel.CommonUI
        import AppWidgets.Notifications 1.0
        import com.kwarel.GeometryWidgets 1.0
        Window {
            id: root
            width: 800; height: 600
            color: "black"
            property alias controller: controller
            readonly property color bubbleColor: Theme.overlayForegroundLighterColor
            EditableGeometryItemController { id: controller; editableGeometryItem: null; mapItemPicker: null }
            property var origin: QtPositioning.coordinate()
            property real zoom
            property var region: QtPositioning.rectangle()
            Item {
                x: 400; y: 300
                KwfMultiPolygon {
                    objectName: "fields"
                    width: 800; height: 600
                    origin: root.origin; zoomLevel: root.zoom; visibleRegion: root.region
                    geoPolygons: []
                    filled: true
                    fillType: GeometryEnum.VisualGeometryFillType.COLORED
                    holeType: GeometryEnum.VisualGeometryFillType.COLORED
                    fillTexturePath: ""; holeTexturePath: ""
                    color: "#c00000"
                    border.color: "#00c000"
                    border.width: 3
                    editableBorder.color: "#ffffff"
                    editableBorder.width: 3
                }
                KwfMultiPoint {
                    objectName: "points"
                    width: 800; height: 600
                    origin: root.origin; zoomLevel: root.zoom; visibleRegion: root.region
                    radius: 2
                    color: "#ffff00"
                    highlightEnabled: false
                    cluster.radius: 3
                    cluster.color: "#00ffff"
                }
            }
            // The edited field's tool bar, its bottom centre placed above the anchor by the test.
            EditableGeometryEditingTools {
                objectName: "tools"
                z: 10
                controller: controller
                isGeometryValid: true
            }
            NotificationBox {
                objectName: "notification"
                x: 10; y: 10; width: 300
                type: NotificationBox.Type.WARNING
                headerText: "Fields loaded"
                text: "100 fields, 100,000 points"
            }
        })",
                      QUrl("qrc:/fieldsscene.qml"));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    window->setProperty("origin", QVariant::fromValue(centre));
    window->setProperty("zoom", zoom);
    window->setProperty("region", QVariant::fromValue(QGeoShape(region)));
    auto* polygons = window->findChild<mapwidgets::KwfMultiPolygon*>("fields");
    auto* points = window->findChild<mapwidgets::KwfMultiPoint*>("points");
    ASSERT_TRUE(polygons && points);
    polygons->setGeoPolygons(fields);
    // One field in edit: a neighbour of the checked one, drawn with the editable border, with
    // its tool bar standing above the anchor its editing controller names.
    polygons->setEditableIndex(withHole);
    EditableGeometryItem edited(application::GeometryType::POLYGON);
    edited.setGeoPolygons({field});
    edited.setCompleted(true);
    auto* controller = window->property("controller").value<EditableGeometryItemController*>();
    ASSERT_TRUE(controller);
    controller->setEditableGeometryItem(&edited);
    const QGeoCoordinate anchor = controller->editingToolsSettings()->anchorCoordinate();
    ASSERT_TRUE(anchor.isValid());
    auto* tools = qobject_cast<QQuickItem*>(window->findChild<QObject*>("tools"));
    ASSERT_TRUE(tools);
    const QPointF anchorPixel = pixelOf(anchor, centre, zoom);
    tools->setX(std::round(anchorPixel.x() - tools->width() / 2));
    tools->setY(std::round(anchorPixel.y() - tools->height() - 7));

    auto tree = std::make_shared<helpers::trees::RTree>();
    std::mt19937 random(3);
    // Spread over a hundred times the view: about a thousand of them in the window.
    const double h = region.height() * 5, w = region.width() * 5;
    std::uniform_real_distribution<double> lat(centre.latitude() - h, centre.latitude() + h);
    std::uniform_real_distribution<double> lon(centre.longitude() - w, centre.longitude() + w);
    for (int i = 0; i < 100000; ++i)
        tree->insert(QGeoCoordinate(lat(random), lon(random)), i);
    points->setMultiPointTree(tree);

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QImage image = tillora::testing::grabAfterFrames(*window, *polygons, 3);
    if (const QString dir = qEnvironmentVariable("MAP_ITEMS_PIXELS_DIR"); !dir.isEmpty())
        image.save(dir + "/FieldsScene.png");

    // The edited field's border runs along its exterior in the editable style.
    int white = 0;
    const auto perimeter = field.perimeter();
    for (const auto& c : perimeter) {
        const QPoint p = pixelOf(c, centre, zoom).toPoint();
        if (QRect(0, 0, Width, Height).contains(p))
            white += near(image.pixelColor(p), Qt::white, 60);
    }
    EXPECT_GT(white, int(perimeter.size()) / 2);

    // Inside the open hole no field colour: the hole is cut out (points or black show).
    const QPoint hole = pixelOf(holePoint, centre, zoom).toPoint();
    (void)holeIndex;
    int holeRed = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            holeRed += near(image.pixelColor(hole + QPoint(dx, dy)), QColor("#c00000"), 30);
    EXPECT_EQ(holeRed, 0);

    // The field body shows its fill; points and cluster marks are spread over the window.
    int red = 0, marks = 0;
    for (int y = 0; y < Height; y += 4)
        for (int x = 0; x < Width; x += 4) {
            const QColor c = image.pixelColor(x, y);
            red += near(c, QColor("#c00000"), 30);
            marks += near(c, QColor("#ffff00"), 60) || near(c, QColor("#00ffff"), 60);
        }
    EXPECT_GT(red, 500);
    EXPECT_GT(marks, 200);

    // The tool bar's bubble stands over the anchor, just above the edited field's top.
    const QColor bubble = window->property("bubbleColor").value<QColor>();
    int bubblePixels = 0;
    for (int y = int(tools->y()); y < int(tools->y() + tools->height()); ++y)
        for (int x = int(tools->x()); x < int(tools->x() + tools->width()); ++x)
            bubblePixels += near(image.pixelColor(x, y), bubble, 12);
    EXPECT_GT(bubblePixels, int(tools->width() * tools->height() / 3)) << tools->width() << " x " << tools->height();
    EXPECT_LT(std::abs(tools->x() + tools->width() / 2 - anchorPixel.x()), 1.0);

    // The notification panel covers its corner with something other than the map.
    int panel = 0;
    for (int y = 15; y < 50; y += 5)
        for (int x = 15; x < 300; x += 10)
            panel += !near(image.pixelColor(x, y), Qt::black, 10);
    EXPECT_GT(panel, 40);
}
