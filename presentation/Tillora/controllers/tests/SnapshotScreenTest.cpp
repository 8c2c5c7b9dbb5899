// The snapshot page and its map overlay over an open project with the real orthophoto, and the
// histogram legend item, drawn under a real window and saved as screenshots ("screenshots" in
// the working folder); the overlay writes the area's corners back through the map it is given.
#include "tellan/controllers/SnapshotController.h"
#include "ApplicationPathsTestAccess.h"
#include "SnapshotControllerTestAccess.h"

#include "ProjectFixture.h"
#include "RenderTestSupport.h"
#include "SnapshotArea.h"

#include "core/ApplicationPaths.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/HistogramLegendData.h"
#include "kwmap/MapService.h"
#include "kwmapview/MapCamera.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"

#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"
#include "testing/QuickTestSupport.h"
#include "testing/TempDir.h"

#include <QDir>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Statically linked QML modules need these imports, or the linker may drop them and the QML import
// statements find nothing.
Q_IMPORT_QML_PLUGIN(com_kwarel_ExportUIPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonUIPlugin)

using tellan::controllers::SnapshotController;
using Access = tellan::controllers::SnapshotControllerTestAccess;

namespace {

// A namespace-scope constant is initialised before the tests run, so the variable is set before
// the first QML engine exists and no QML compiled by an earlier run is loaded from disk.
const bool noDiskCache = qputenv("QML_DISABLE_DISK_CACHE", "1");

// The map as the overlay sees it: pixel to coordinate through a Web Mercator camera.
class StandInMap : public QObject {
    Q_OBJECT
public:
    MapCamera camera;
    // Callable from QML with a point and a flag, as the overlay calls its map. The flag is
    // ignored.
    Q_INVOKABLE QGeoCoordinate toCoordinate(const QPointF& point, bool) const { return camera.toCoordinate(point); }
};

// mkpath also succeeds when the folder is already there, so each test can call this.
QString screenshotFolder()
{
    const QString folder = QDir::currentPath() + "/screenshots";
    QDir().mkpath(folder);
    return folder;
}

QString g_root;
QString rootProvider() { return g_root; }

} // namespace

TEST(SnapshotScreen, PageAndOverlayOverTheOrthophoto)
{
    tillora::testing::guiApplication();
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    tillora::testing::TempDir dir;
    g_root = QString::fromStdString((dir.path() / "AppData").string());
    // Set before the project opens and reset only after the block below has closed it.
    ApplicationPathsTestAccess::setPlatformDataLocationProvider(&rootProvider);
    {
        rendertest::OpenProject open(ortho);
        // The map: the orthophoto rendered offscreen as the window's background.
        StandInMap map;
        // The size 1000 by 700, the centre and zoom 21 are repeated in the renderer settings, the
        // viewport answer and the QML image. They have to change together, or the picture and the
        // coordinates drift apart.
        map.camera.viewSize = QSizeF(1000, 700);
        map.camera.center = open.region.center();
        map.camera.zoomLevel = 21.0;
        MapRenderer renderer(nullptr);
        MapRenderer::Settings s;
        s.size = QSize(1000, 700);
        s.zoomLevel = 21.0;
        s.geoRectangle = open.region;
        s.layer = open.layer;
        // Without a basemap the picture needs no tiles: it shows the layer over a plain colour.
        s.showBasemap = false;
        s.backgroundColor = QColor("#2b2b2b");
        const QImage background = renderer.render(s, 1.0f, {});
        ASSERT_FALSE(background.isNull());
        const QString backgroundPath = QString::fromStdString((dir.path() / "map.png").string());
        background.save(backgroundPath);

        auto controller = std::make_unique<SnapshotController>();
        MapService* service = open.project->mapService();
        // Connected before the controller gets the service, so that its viewport requests are
        // answered from the same camera that the overlay uses.
        QObject::connect(service, &MapService::requestViewport, service, [&](application::MapPosition position) {
            const QGeoRectangle visible(map.camera.toCoordinate({0, 0}), map.camera.toCoordinate({1000, 700}));
            emit service->sendViewport(position, visible, QSize(1000, 700), map.camera.center, map.camera.zoomLevel);
        });

        QQmlEngine engine;
        // Context properties are set before the component is created, because the bindings in the
        // QML below look them up by name.
        engine.rootContext()->setContextProperty("snapshotController", controller.get());
        engine.rootContext()->setContextProperty("standInMap", &map);
        // The overlay reads the area where the workspace finds it: the project's custom properties.
        engine.rootContext()->setContextProperty("projectProperties", open.project->customProperties());
        engine.rootContext()->setContextProperty("mapImage", QUrl::fromLocalFile(backgroundPath));
        QQmlComponent component(&engine);
        // The frame and the form from the workspace's folders, where the program has them.
        const QString workspace = QUrl::fromLocalFile(QStringLiteral(TILLORA_WORKSPACE_QML)).toString();
        // Both imports carry the same %1 marker, and one arg() call replaces every occurrence of
        // it.
        component.setData(QStringLiteral(R"QML(
import QtQuick
import QtQuick.Window
import "%1/MapOverlays"
import "%1/Sidebar/RightSidebar/Export"
Window {
    width: 1320; height: 700; visible: true; color: "#2b2b2b"
    Image { id: mapView; width: 1000; height: 700; source: mapImage }
    ExportSnapshotPreview {
        objectName: "preview"
        anchors.fill: mapView
        map: standInMap
        snapshotArea: projectProperties.snapshotArea
    }
    ExportSnapshotForm {
        objectName: "options"
        x: 1000; width: 320; height: 700
        controller: snapshotController
    }
}
)QML").arg(workspace).toUtf8(),
                          QUrl::fromLocalFile(QString::fromStdString((dir.path() / "SnapshotScreen.qml").string())));
        std::unique_ptr<QObject> object(component.create());
        ASSERT_NE(object, nullptr) << component.errorString().toStdString();
        auto* window = qobject_cast<QQuickWindow*>(object.get());
        ASSERT_NE(window, nullptr);
        // Wired as the workspace does: the page's map service and the sidebar's width.
        controller->setQuality(0);
        // The service is set only once the window exists, so the overlay is there to write the
        // corners as the area takes its place.
        controller->setMapService(service);
        controller->setMenuWidth(200);

        // The overlay wrote the area's corners: the region is the area on the stand-in map.
        auto* area = Access::snapshotArea(*controller);
        EXPECT_EQ(area->originInPixels(), QPoint(8, 8));
        const QGeoCoordinate expectedTopLeft = map.camera.toCoordinate(QPointF(8, 8));
        // The overlay converts through the same camera, so the corners agree to within
        // floating-point noise.
        EXPECT_NEAR(area->topLeftCorner().latitude(), expectedTopLeft.latitude(), 1e-9);
        EXPECT_NEAR(area->topLeftCorner().longitude(), expectedTopLeft.longitude(), 1e-9);
        EXPECT_TRUE(Access::region(*controller).isValid());

        QSignalSpy estimated(controller.get(), &SnapshotController::estimatedOutputChanged);
        // The result is not checked: this only gives the estimate time to arrive before the
        // picture is taken and the text is compared.
        estimated.wait(3000);
        const QImage shot = tillora::testing::grabAfterFrames(*window, *window->contentItem(), 3, 3000);
        shot.save(screenshotFolder() + "/snapshot_screen.png");
        // Outside the area the map is dimmed; inside it is not.
        const QColor inside = shot.pixelColor(400, 350), outside = shot.pixelColor(995, 350);
        // With the margins and menu rule of the controller tests, the area is 1000 - 200 - 16 =
        // 784 wide and runs from x 8 to 792. So x 400 lies inside it and x 995 outside.
        const QColor mapInside = background.pixelColor(400, 350), mapOutside = background.pixelColor(995, 350);
        // Brightness may differ by up to 12, which leaves room for small drawing differences but
        // not for dimming.
        EXPECT_NEAR(inside.value(), mapInside.value(), 12);
        // Values are whole numbers, so this accepts equal or darker and rejects brighter.
        EXPECT_LT(outside.value(), mapOutside.value() + 1);
        auto* gsd = window->findChild<QQuickItem*>("gsdText");
        ASSERT_NE(gsd, nullptr);
        EXPECT_EQ(gsd->property("text").toString(), controller->estimatedGSD());
        // The window goes first because its bindings refer to the controller, and the controller
        // goes before the project whose map service it uses.
        object.reset();
        controller.reset();
    }
    ApplicationPathsTestAccess::setPlatformDataLocationProvider(nullptr);
}

TEST(SnapshotScreen, HistogramLegendItemAndExportsNamespace)
{
    tillora::testing::guiApplication();
    corv::image::Histogram<std::uint64_t> h;
    h.min = 0.1;
    h.max = 0.9;
    // A bell curve over 200 buckets that peaks at 1000 in bucket 110; thirty buckets away, at 140,
    // it has fallen to 606. With buckets 0.004 wide from 0.1, the peak lies near 0.54.
    for (int i = 0; i < 200; ++i)
        h.buckets.push_back(std::uint64_t(1000 * std::exp(-0.5 * std::pow((i - 110) / 30.0, 2))));
    HistogramLegendData data;
    data.setHistogram(h);
    // The user range 0.3 to 0.8 is narrower than the data range 0.1 to 0.9, so the strip has
    // out-of-range parts at both ends: the first quarter and the last eighth.
    ColorMapData colorMap(application::ColorMode::RED_GREEN, application::ColorMapEqualizationMode::DISABLED,
                          application::ColorMapOutOfBoundsMode::TRANSPARENT, {0.3, 0.8});
    colorMap.updateImageBasedProperties({0.1, 0.9}, {0.1, 0.9}, 0.1, 10, 20);

    QQmlEngine engine;
    engine.rootContext()->setContextProperty("legendData", &data);
    engine.rootContext()->setContextProperty("legendColorMap", &colorMap);
    QQmlComponent component(&engine);
    component.setData(R"QML(
import QtQuick
import QtQuick.Window
import com.kwarel.CommonUI
Window {
    width: 420; height: 140; visible: true; color: "#303030"
    property int a4: Exports.PaperSize.A4
    property int letter: Exports.PaperSize.Letter
    property int png: Exports.ImageFormat.PNG
    HistogramLegend {
        objectName: "legend"
        x: 10; y: 10; width: 400
        histogramLegendData: legendData
        colorMapData: legendColorMap
        padding: 8
        backgroundRadius: 6
        backgroundColor: "#1E1E1E"
        legendColor: "#F2F2F2"
    }
}
)QML",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    // These are the numbers QML sees for the enum values, so renumbering or reordering the enums
    // fails here.
    EXPECT_EQ(object->property("a4").toInt(), 7);
    EXPECT_EQ(object->property("letter").toInt(), 0);
    EXPECT_EQ(object->property("png").toInt(), 1);
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    auto* legend = window->findChild<QQuickItem*>("legend");
    ASSERT_NE(legend, nullptr);
    EXPECT_GT(legend->implicitHeight(), 50);
    const QImage shot = tillora::testing::grabAfterFrames(*window, *legend, 3, 3000);
    shot.save(screenshotFolder() + "/histogram_legend.png");
    // The strip's colours: the far left is out of the user range (grey), the right end in range.
    const int stripY = 10 + 8 + 44 + 3;
    // The strip starts after the item's x of 10 and the padding of 8, and is 400 - 16 = 384 wide.
    // Two pixels in stand for a value of about 0.104, well below 0.3.
    const QColor left = shot.pixelColor(10 + 8 + 2, stripY);
    EXPECT_NEAR(left.red(), 0x88, 3);
    EXPECT_NEAR(left.green(), 0x88, 3);
    // Six tenths along the strip is pixel 230 and a value of 0.1 + 0.6 * 0.8 = 0.58, inside the
    // user range.
    const QColor inRange = shot.pixelColor(10 + 8 + int(384 * 0.6), stripY);
    // Fails only when red, green and blue lie within 2 of their neighbours, that is, when the
    // pixel is practically grey.
    EXPECT_FALSE(std::abs(inRange.red() - inRange.green()) < 3 && std::abs(inRange.green() - inRange.blue()) < 3);
}

#include "SnapshotScreenTest.moc"
