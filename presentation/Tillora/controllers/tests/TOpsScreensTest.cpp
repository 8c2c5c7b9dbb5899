// The zone overlay of an operation layer drawn under a real window over a copy of a real surface
// model: zone colours through the colour map, grid lines of the non-empty cells, the editing
// palette and the zone statistics table, with the map service placing the grid as a map would.
// Screenshots go to the working folder ("screenshots/tops").
#include "ZonesStatisticsTestAccess.h"
#include "../../../../domain/targeted_operations/tests/ZoneAreaCalculatorTestAccess.h"
#include "OperationLayerFixture.h"

#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/entities/ZoneDataModel.h"
#include "targeted_operations/helpers/ZoneAreaCalculator.h"
#include "targeted_operations/helpers/ZonesStatisticsCalculator.h"
#include "targeted_operations/services/OperationModule.h"
#include "targeted_operations/services/TOperationBackend.h"
#include "targeted_operations/services/TOperationService.h"
#include "targeted_operations/services/TOperationToolbarService.h"
#include "targeted_operations/services/TOpsGridRenderBackend.h"
#include "targeted_operations/services/ZonesGridImageManager.h"

#include "kwimage/GridRenderBackend.h"
#include "kwmap/MapService.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/services/project/LayerService.h"
#include "localization/TrHelpers.h"
#include "testing/QmlTestSupport.h"
#include "testing/SandboxedHome.h"
#include "testing/SharedData.h"

#include <gdal.h>

#include <QDir>
#include <QFile>
#include <QGeoRectangle>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(ThemePlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_TellanPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_StylePlugin)
Q_IMPORT_QML_PLUGIN(KwfWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonUIPlugin)

using namespace tops_test;

namespace {

const bool noDiskCache = qputenv("QML_DISABLE_DISK_CACHE", "1");
const tillora::testing::SandboxedHome sandboxedHome;

QString qmlFile(const char* path) { return QStringLiteral(TILLORA_WORKSPACE_QML) + "/" + QString::fromLatin1(path); }

QString saveShot(QQuickWindow& window, const QString& name, QImage* grabbed)
{
    spin(300);
    const QString folder = QDir::currentPath() + "/screenshots/tops";
    QDir().mkpath(folder);
    const QString path = folder + "/" + name;
    *grabbed = window.grabWindow();
    grabbed->save(path);
    return path;
}

int distance(QColor a, QColor b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

constexpr int kWidth = 1100;
constexpr int kHeight = 800;
constexpr int quick = 30;

class TOpsScreensTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { tillora::testing::guiApplication(); }

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no DISPLAY";
        dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
        if (!dsm)
            GTEST_SKIP() << "shared data not available";
        GDALAllRegister();
        tops::helpers::ZoneAreaCalculatorTestAccess::setDefaultCoalescingInterval(quick);
        ZonesStatisticsTestAccess::setDefaultSettlingInterval(quick);
        data = ApplicationPaths::projectsDataPath();
        ASSERT_TRUE(QFile::copy(QString::fromStdString(dsm->string()), data + "EX_DSM1.tif"));
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral(":/"));
        trHelpers.installGlobals(*engine);
        // The engine owns the provider, as the main window's does.
        provider = new tops::services::ShaderTextureImageProvider(QStringLiteral("tops_image_provider"));
        engine->addImageProvider(provider->providerName(), provider);
    }
    void TearDown() override
    {
        tops::helpers::ZoneAreaCalculatorTestAccess::setDefaultCoalescingInterval(1000);
        ZonesStatisticsTestAccess::setDefaultSettlingInterval(500);
    }

    std::optional<std::filesystem::path> dsm;
    QString data;
    ProjectsLocation location;
    OpenProject open{location};
    std::shared_ptr<Project>& project = open.project;
    operation::OperationModule module;
    QmlTrHelperObject trHelpers;
    std::unique_ptr<QQmlEngine> engine;
    tops::services::ShaderTextureImageProvider* provider = nullptr;
};

TEST_F(TOpsScreensTest, ZoneOverlayWithGridLinesPaletteAndStatistics)
{
    // An operation layer over EX_DSM1 with 1 m cells: three zones in bands, an empty strip and
    // the outside, stored as the layer's zone grid.
    const QUuid id = QUuid::createUuid();
    data::storage::Layer record;
    fillDsmOperationRecord(record, id);
    record.targetedOperationsSettings().setGridColorset(static_cast<int>(application::ColorMode::TURBO));
    // The grid over a raster of EX_DSM1's size and pixel size.
    Eigen::Matrix3d dsm1;
    dsm1 << 0.03128, 0, 576667.0, 0, -0.03128, 5188223.0, 0, 0, 1;
    const int n = corv::image::GridDefinition(corv::geoimage::GeoImageTransformUnits("EPSG:32615", dsm1, 2193, 608), 1.0)
                      .numberOfCells();
    ASSERT_EQ(n, 76);
    // Columns 20-39 hold the field: zone 1 above row 25, zone 2 to row 50, zone 3 below; column
    // 30 is empty from row 10 to 19.
    QImage grid(n, n, QImage::Format_Grayscale8);
    grid.fill(0);
    for (int y = 2; y < 70; ++y)
        for (int x = 20; x < 40; ++x)
            grid.scanLine(y)[x] = uchar(y < 25 ? 1 : y < 50 ? 2 : 3);
    for (int y = 10; y < 20; ++y)
        grid.scanLine(y)[30] = 251;
    ASSERT_TRUE(grid.save(data + zoneGridFileName(id), "PNG"));

    const auto restored = LayerService::instance().createLayer(data, record, project->imageManager());
    auto* layer = qobject_cast<OperationLayer*>(restored.layer);
    ASSERT_NE(layer, nullptr);
    project->addLayer(layer);
    tops::services::TOperationService service(*provider);
    project->setCustomProperty(QStringLiteral("tOperationService"), QVariant::fromValue<QObject*>(&service));
    project->setSelectedLayer(id);
    tops::services::TOperationBackend* backend = service.backend();
    ASSERT_NE(backend, nullptr);
    auto* manager = backend->zonesGridImageManager();
    auto* render = backend->gridRenderBackend();
    ASSERT_TRUE(manager && render && backend->toolbarService());
    manager->waitForIdle();
    QCoreApplication::processEvents();
    ASSERT_EQ(pixel(*manager->zoneGridImage(), 25, 5), 1) << "the stored zones were restored";

    // The window: a dark map area with the overlay over it.
    auto appManager = std::make_unique<QQmlPropertyMap>();
    appManager->insert("currentProject", QVariant::fromValue<QObject*>(project.get()));
    appManager->insert("measurementSystemHelper", QVariant::fromValue<QObject*>(MeasurementSystemHelper::instance()));
    engine->rootContext()->setContextProperty("AppManager", appManager.get());
    engine->rootContext()->setContextProperty("overlayUrl", QUrl::fromLocalFile(qmlFile("MapOverlays/TOpsOverlays.qml")));
    engine->rootContext()->setContextProperty("testProject", project.get());
    QString errors;
    auto root = tillora::testing::createQml(*engine, QByteArray(R"QML(
import QtQuick
import QtQuick.Window
Window {
    width: )QML") + QByteArray::number(kWidth) + R"QML(; height: )QML" + QByteArray::number(kHeight) + R"QML(
    visible: true
    color: "#30343a"
    Item { id: map; objectName: "map"; anchors.fill: parent }
    Loader {
        id: loader
        anchors.fill: parent
        source: overlayUrl
        onLoaded: { item.map = map; item.project = testProject }
    }
}
)QML", &errors, QUrl(QStringLiteral("qrc:/tops_screens.qml")));
    ASSERT_NE(root, nullptr) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    // The map shows the whole grid at a zoom where it fills about 700 pixels.
    const auto definition = backend->gridDefinition();
    const auto a = definition->pixelToGeoCoordinate(0, 0);
    const auto b = definition->pixelToGeoCoordinate(n, n);
    const QGeoCoordinate first(a.latitude, a.longitude), last(b.latitude, b.longitude);
    const QGeoCoordinate centre((a.latitude + b.latitude) / 2, (a.longitude + b.longitude) / 2);
    double zoom = 22.0;
    for (; zoom > 12.0; zoom -= 0.25) {
        corv::image::GridRenderBackend probe(definition, QGeoRectangle(first, last), centre, zoom);
        if (probe.cellSizeInPixels().width() * n <= 700.0)
            break;
    }
    QGeoRectangle region(first, last);
    region.setWidth(region.width() * 2);
    region.setHeight(region.height() * 2);
    emit project->mapService()->mapCenterChanged(application::MapPosition::LEFT, region, centre, zoom);
    QCoreApplication::processEvents();
    EXPECT_EQ(render->clipStart(), QPoint(0, 0));
    EXPECT_EQ(render->numberOfVisibleGridCells(), QSize(n, n)) << "the whole grid is in view";
    const QSizeF cell = render->cellSizeInPixels();
    ASSERT_GT(cell.width(), 4.0);

    // Areas and mean elevations in the table; the zones at full opacity.
    backend->toolbarService()->setOpacity(100);
    backend->setStatisticsActive(true);
    tops::entities::ZoneDataModel* zones = layer->zoneDataModel();
    ASSERT_NE(zones, nullptr);
    ASSERT_TRUE(waitFor([&] { return zones->areaReady() && zones->statisticsReady() && zones->totalArea() > 0; }, 60000));
    // 20 x 68 cells of 1 m less the 10 empty ones, per zone as the grid counts them.
    EXPECT_NEAR(zones->totalArea(), 20.0 * 68.0, 1e-6);
    EXPECT_NEAR(zones->emptyCellsArea(), 10.0, 1e-6);
    QImage shot;
    const QString path = saveShot(*window, "operation_layer_zones.png", &shot);
    ASSERT_FALSE(shot.isNull()) << path.toStdString();

    // A cell centre in window pixels: the map centre plus the grid's transform of its place.
    const QMatrix4x4 matrix = render->transformationMatrix();
    const double ratio = shot.width() / double(kWidth);
    const auto at = [&](double cx, double cy) {
        const QPointF p = matrix.map(QPointF(cx * cell.width(), cy * cell.height()));
        return QPoint(int(std::lround((kWidth / 2.0 + p.x()) * ratio)), int(std::lround((kHeight / 2.0 + p.y()) * ratio)));
    };
    const QList<QColor>& colours = zones->colors();
    ASSERT_GE(colours.size(), 3);
    // Zone cells in their zone colours, drawn opaque at full overlay opacity.
    for (const auto& [x, y, zone] : {std::tuple{25, 5, 0}, {35, 30, 1}, {22, 60, 2}}) {
        const QColor seen = shot.pixelColor(at(x + 0.5, y + 0.5));
        EXPECT_LE(distance(seen, colours[zone]), 6)
            << "cell " << x << "," << y << " shows " << seen.name().toStdString() << " for zone colour "
            << colours[zone].name().toStdString();
    }
    // The outside and the empty cells show the map.
    const QColor map("#30343a");
    EXPECT_LE(distance(shot.pixelColor(at(5.5, 40.5)), map), 4);
    EXPECT_LE(distance(shot.pixelColor(at(10.5, 30.5)), map), 4);
    // Grid lines run between neighbouring zoned cells: lighter than the cells' own colour.
    const QColor edge = shot.pixelColor(at(26.0, 5.5));
    const QColor inside = shot.pixelColor(at(26.5, 5.5));
    EXPECT_GT(edge.lightness(), inside.lightness() + 10)
        << "edge " << edge.name().toStdString() << " inside " << inside.name().toStdString();
    // No lines far outside the field.
    EXPECT_LE(distance(shot.pixelColor(at(65.0, 45.5)), map), 4);

    // The palette and the prescription summary are shown; the summary has the three zones and the
    // empty cells.
    const auto palettes = root->findChildren<QQuickItem*>(QStringLiteral("topsEditingPalette"));
    ASSERT_EQ(palettes.size(), 1);
    EXPECT_TRUE(palettes.first()->isVisible());
    const auto tables = root->findChildren<QQuickItem*>(QStringLiteral("topsPrescriptionSummary"));
    ASSERT_EQ(tables.size(), 1);
    EXPECT_TRUE(tables.first()->isVisible());
    EXPECT_EQ(tables.first()->findChild<QObject*>("topsPrescriptionRows")->property("count").toInt(), 4);
    // Its headings name the units; the areas are in the user's area unit, as the totals.
    const auto textOf = [&](const char* name) {
        QObject* item = tables.first()->findChild<QObject*>(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("missing");
    };
    const QString areaUnit = MeasurementSystemHelper::instance()->areaUnitText();
    EXPECT_EQ(textOf("topsAreaHeading"), "Area [" + areaUnit + "]");
    EXPECT_TRUE(textOf("topsRateHeading").startsWith("Rate [")) << textOf("topsRateHeading").toStdString();
    EXPECT_TRUE(textOf("topsAmountHeading").startsWith("Amount [")) << textOf("topsAmountHeading").toStdString();
    EXPECT_EQ(textOf("topsTotalArea"), MeasurementSystemHelper::instance()->areaToLocalUnitsString(zones->totalArea(), 3));

    // Half opacity from the palette's setting dims the zones over the map.
    backend->toolbarService()->setOpacity(50);
    const QString dimmedPath = saveShot(*window, "operation_layer_zones_half_opacity.png", &shot);
    const QColor half = shot.pixelColor(at(25.5, 5.5));
    const QColor expected((colours[0].red() + map.red()) / 2, (colours[0].green() + map.green()) / 2,
                          (colours[0].blue() + map.blue()) / 2);
    EXPECT_LE(distance(half, expected), 8) << half.name().toStdString() << " " << expected.name().toStdString();

    // Space held (grid and filling hidden) leaves only the map.
    backend->toolbarService()->setOpacity(100);
    backend->toolbarService()->setGridAndFillingVisible(false);
    saveShot(*window, "operation_layer_hidden.png", &shot);
    EXPECT_LE(distance(shot.pixelColor(at(25.5, 5.5)), map), 4);
    EXPECT_LE(distance(shot.pixelColor(at(26.0, 5.5)), map), 4);
    backend->toolbarService()->setGridAndFillingVisible(true);

    // A brush stroke painted through the overlay's mouse area reaches the zone grid and the picture.
    zones->setSelectedIndex(2);
    backend->toolbarService()->setBrushSize(1);
    backend->toolbarService()->setAction(tops::common::ToolbarAction::BRUSH);
    QCoreApplication::processEvents();
    const QPoint from = at(25.5, 5.5) / ratio, to = at(28.5, 5.5) / ratio;
    // The brush outline waits for the pointer: before it comes over the grid no cell is outlined.
    auto* outline = root->findChild<QQuickItem*>(QStringLiteral("topsBrushOutline"));
    ASSERT_NE(outline, nullptr);
    EXPECT_FALSE(outline->isVisible()) << "outlined before the pointer came";
    QTest::mouseMove(window, from);
    EXPECT_TRUE(waitFor([&] { return outline->isVisible(); }, 2000)) << "no outline under the pointer";
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 6; ++step)
        QTest::mouseMove(window, from + (to - from) * step / 6);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    manager->waitForIdle();
    QCoreApplication::processEvents();
    EXPECT_EQ(pixel(*manager->zoneGridImage(), 27, 5), 3) << "the stroke painted zone 3";
    saveShot(*window, "operation_layer_brushed.png", &shot);
    EXPECT_LE(distance(shot.pixelColor(at(27.5, 5.5)), colours[2]), 6);
    backend->toolbarService()->setAction(tops::common::ToolbarAction::NONE);

    // The table's menu fills the empty cells with the first rate.
    QObject* fill = root->findChild<QObject*>(QStringLiteral("topsFillEmptyCells"));
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(fill->property("enabled").toBool()) << "ten empty cells";
    QMetaObject::invokeMethod(fill, "clicked");
    QObject* menu = root->findChild<QObject*>(QStringLiteral("topsFillEmptyCellsMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->property("visible").toBool());
    saveShot(*window, "operation_layer_fill_empty_cells.png", &shot);
    menu->setProperty("choice", 0);
    QMetaObject::invokeMethod(root->findChild<QObject*>(QStringLiteral("topsFillNow")), "clicked");
    manager->waitForIdle();
    QCoreApplication::processEvents();
    for (int y = 10; y < 20; ++y)
        EXPECT_EQ(pixel(*manager->zoneGridImage(), 30, y), 1) << "row " << y;
    spin(400);
    EXPECT_FALSE(menu->property("opened").toBool());
    root.reset();
}

} // namespace
