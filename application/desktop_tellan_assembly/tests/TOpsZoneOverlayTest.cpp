#include "TOpsMapRendererTestAccess.h"
// The zone map of an operation layer's report page, drawn by the map's own QML items (zone colours
// and grid lines) offscreen under a real scene graph, read back pixel by pixel; from the GUI
// thread and from a worker, and placed where the painted picture of the offscreen platform is.
#include "OperationLayerFixture.h"

#include "targeted_operations/export/TOpsMapRenderer.h"
#include "targeted_operations/services/ZoneGridFile.h"

#include "kwmap/MapService.h"
#include "testing/LogCapture.h"
#include "testing/QmlTestSupport.h"

#include <QFile>
#include <QPainter>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

using namespace tops_test;

// The program's compiled-in resources taken away and given back: the zone-colour item's (with the
// other workspace files) and the grid-lines item's. Outside any namespace, as the macros need.
static void removeZoneColoursItem() { Q_CLEANUP_RESOURCE(workspace_qml); }
static void restoreZoneColoursItem() { Q_INIT_RESOURCE(workspace_qml); }
static void removeGridLinesItem() { Q_CLEANUP_RESOURCE(kwfmapwidgets_grid_qml); }
static void restoreGridLinesItem() { Q_INIT_RESOURCE(kwfmapwidgets_grid_qml); }

namespace {

// A 2 x 2 grid of 40-pixel cells whose corner (0, 0) lies 40 pixels above and left of the centre of
// a 200 x 200 image: cell (0, 0) covers x and y from 60 to 100. Zones 1 (red) and 2 (blue) on the
// diagonal pairs but for cell (1, 1), which is empty.
TOpsMapRenderer::ZoneOverlayParameters twoByTwo()
{
    TOpsMapRenderer::ZoneOverlayParameters parameters;
    parameters.settings.size = QSize(200, 200);
    parameters.cellSizeInPixels = QSizeF(40, 40);
    parameters.numberOfGridCells = QSize(2, 2);
    // The items lay the cells out at their size in pixels; the matrix moves them into place.
    QMatrix4x4 matrix;
    matrix.translate(-40, -40);
    parameters.gridTransformMatrix = matrix;
    parameters.shaderOpacity = 1.0;
    auto zones = std::make_shared<QImage>(2, 2, QImage::Format_Grayscale8);
    zones->scanLine(0)[0] = 1;
    zones->scanLine(0)[1] = 2;
    zones->scanLine(1)[0] = 2;
    zones->scanLine(1)[1] = 0;
    parameters.zoneImage = zones;
    auto colours = std::make_shared<QImage>(8, 1, QImage::Format_ARGB32);
    colours->fill(Qt::black);
    colours->setPixelColor(1, 0, QColor(255, 0, 0));
    colours->setPixelColor(2, 0, QColor(0, 0, 255));
    parameters.colorMapImage = colours;
    return parameters;
}

class TOpsZoneOverlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        tillora::testing::guiApplication();
        ASSERT_TRUE(QFile::exists(QStringLiteral(":/Components/TOps/ShaderBasedColoredGridImage.qml")));
        ASSERT_TRUE(QFile::exists(QStringLiteral(":/Components/KwImage/ShaderBasedGrid.qml")));
    }
};

// Straight (not premultiplied) colour of a pixel.
QColor at(const QImage& image, int x, int y)
{
    return image.convertToFormat(QImage::Format_ARGB32).pixelColor(x, y);
}

void expectTwoByTwo(const QImage& overlay)
{
    ASSERT_EQ(overlay.size(), QSize(200, 200));
    // Cell centres: the zone colours, the empty cell and everything beyond the grid transparent.
    const QColor red = at(overlay, 80, 80);
    EXPECT_GT(red.red(), 240);
    EXPECT_LT(red.green(), 10);
    EXPECT_LT(red.blue(), 10);
    EXPECT_GT(red.alpha(), 245);
    const QColor blue = at(overlay, 120, 80);
    EXPECT_LT(blue.red(), 10);
    EXPECT_GT(blue.blue(), 240);
    EXPECT_EQ(at(overlay, 80, 120).blue(), blue.blue());
    EXPECT_EQ(at(overlay, 120, 120).alpha(), 0);
    EXPECT_EQ(at(overlay, 20, 20).alpha(), 0);
    EXPECT_EQ(at(overlay, 180, 100).alpha(), 0);
    // The lines (white at half opacity) over the cell edges: green shows them on red and blue.
    EXPECT_GT(at(overlay, 100, 80).green(), 40); // between the two zones
    EXPECT_GT(at(overlay, 80, 60).green(), 40);  // the grid's top edge
    EXPECT_GT(at(overlay, 120, 100).green(), 40); // blue above the empty cell
    // None between two empty cells (the empty cell's right edge and the space beyond it).
    EXPECT_EQ(at(overlay, 140, 130).alpha(), 0);
    EXPECT_EQ(at(overlay, 130, 140).alpha(), 0);
}

TEST_F(TOpsZoneOverlay, KnownGridGivesItsColoursAtCellCentresAndLinesOnTheEdges)
{
    const std::optional<QImage> overlay = TOpsMapRendererTestAccess::renderZoneOverlay(twoByTwo());
    ASSERT_TRUE(overlay.has_value()) << "the scene graph draws no shaders";
    expectTwoByTwo(*overlay);
}

TEST_F(TOpsZoneOverlay, ReportThreadGetsTheOverlayFromTheGuiThread)
{
    QFuture<std::optional<QImage>> future =
        QtConcurrent::run([] { return TOpsMapRendererTestAccess::renderZoneOverlay(twoByTwo()); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 60000));
    const std::optional<QImage> overlay = future.result();
    ASSERT_TRUE(overlay.has_value());
    expectTwoByTwo(*overlay);
}

TEST_F(TOpsZoneOverlay, ZoneOpacityAndMissingTextures)
{
    auto parameters = twoByTwo();
    parameters.shaderOpacity = 0.5;
    const std::optional<QImage> half = TOpsMapRendererTestAccess::renderZoneOverlay(parameters);
    ASSERT_TRUE(half.has_value());
    EXPECT_NEAR(at(*half, 80, 80).alpha(), 128, 3);
    EXPECT_GT(at(*half, 80, 80).red(), 240);
    // An unreadable zone file (a null image) and a layer without colours: nothing to show.
    parameters = twoByTwo();
    parameters.zoneImage = std::make_shared<QImage>();
    const std::optional<QImage> noZones = TOpsMapRendererTestAccess::renderZoneOverlay(parameters);
    ASSERT_TRUE(noZones.has_value());
    EXPECT_EQ(at(*noZones, 80, 80).alpha(), 0);
    EXPECT_EQ(at(*noZones, 100, 80).alpha(), 0);
    parameters = twoByTwo();
    parameters.colorMapImage.reset();
    const std::optional<QImage> noColours = TOpsMapRendererTestAccess::renderZoneOverlay(parameters);
    ASSERT_TRUE(noColours.has_value());
    EXPECT_EQ(at(*noColours, 80, 80).alpha(), 0);
    EXPECT_GT(at(*noColours, 100, 80).alpha(), 0); // the lines stay
}

// An item that cannot be made leaves the render without zone overlay and says which one; after the
// zone colours the grid lines are not tried.
TEST_F(TOpsZoneOverlay, AnItemThatCannotBeMadeLeavesNoOverlayAndSaysWhich)
{
    struct Case {
        void (*remove)();
        void (*restore)();
        const char* logged;
        const char* notLogged;
    };
    for (const Case& item : {Case{removeZoneColoursItem, restoreZoneColoursItem, "TOpsMapRenderer: Coudn't create zone overlay",
                                  "grid overlay"},
                             Case{removeGridLinesItem, restoreGridLinesItem, "TOpsMapRenderer: Coudn't create grid overlay",
                                  "zone overlay"}}) {
        std::optional<QImage> overlay;
        std::string log;
        {
            tillora::testing::LogCapture capture;
            item.remove();
            overlay = TOpsMapRendererTestAccess::renderZoneOverlay(twoByTwo());
            item.restore();
            log = capture.text();
        }
        ASSERT_TRUE(overlay.has_value()) << item.logged;
        EXPECT_TRUE(overlay->isNull()) << item.logged;
        EXPECT_NE(log.find(item.logged), std::string::npos) << log;
        EXPECT_EQ(log.find(item.notLogged), std::string::npos) << log;
        EXPECT_NE(log.find("ERROR"), std::string::npos) << log;
    }
    // Both back: drawn again.
    const std::optional<QImage> again = TOpsMapRendererTestAccess::renderZoneOverlay(twoByTwo());
    ASSERT_TRUE(again.has_value());
    expectTwoByTwo(*again);
}

// The overlay of a render as the report draws it, with the painted picture beside it.
class OverlayProbe : public TOpsMapRenderer {
public:
    using TOpsMapRenderer::TOpsMapRenderer;
    void prepare(const QGeoRectangle& region, const QSize& size)
    {
        settings.size = size;
        settings.geoRectangle = region;
        settings.layer = operationLayer();
        initViewport(data, settings);
    }
    QImage drawn()
    {
        QImage out(settings.size, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        drawOverlays(painter, data, settings);
        painter.end();
        return out;
    }
    QImage painted() const { return paintZoneOverlay(data, *zoneOverlayParameters(settings)); }
    QPoint pixelOf(double x, double y) const
    {
        const auto p = gridDefinition()->pixelToGeoCoordinate(x, y);
        return data.toItemPositions({QGeoCoordinate(p.latitude, p.longitude)}).value(0).toPoint();
    }

private:
    Settings settings;
    MapRenderData data;
};

TEST_F(TOpsZoneOverlay, OperationLayerZonesLieWhereTheMapProjectionPutsThem)
{
    ProjectsLocation location;
    auto record = operationRecord(20);
    OperationLayer layer(*record, nullptr);
    layer.record().targetedOperationsSettings().gridSettings().setCellSize(2.0);
    layer.record().targetedOperationsSettings().gridSettings().setRotation(20.0);
    const auto grid = TOpsMapRendererTestAccess::gridDefinitionOf(&layer);
    ASSERT_TRUE(grid);
    const int n = grid->numberOfCells();
    // Zone 1 left of column 8, zone 2 from there, rows 4 to 12; nothing elsewhere.
    QImage zones(n, n, QImage::Format_Grayscale8);
    zones.fill(0);
    for (int y = 4; y <= 12; ++y) {
        for (int x = 4; x <= 12; ++x)
            zones.scanLine(y)[x] = x < 8 ? 1 : 2;
    }
    ASSERT_TRUE(tops::services::zonegridfile::save(zones, zoneGridFilePath(&layer)));
    MapService service;
    const MapRenderer base(&service);
    OverlayProbe probe(base, &layer);
    probe.prepare(probe.operationExtent(), QSize(600, 600));
    const QImage drawn = probe.drawn();
    ASSERT_GT(layer.zonesOpacity(), 0.1);
    const QImage painted = probe.painted();
    const auto colours = zonesColorMapImage(&layer);
    for (const auto& [x, y, zone] : {std::tuple{5.5, 5.5, 1}, {7.5, 11.5, 1}, {8.5, 4.5, 2}, {12.5, 12.5, 2}, {2.5, 2.5, 0},
                                    {13.5, 8.5, 0}, {8.5, 13.5, 0}}) {
        const QPoint p = probe.pixelOf(x, y);
        ASSERT_TRUE(drawn.rect().contains(p)) << x << "," << y;
        const QColor d = at(drawn, p.x(), p.y());
        const QColor q = at(painted, p.x(), p.y());
        if (zone == 0) {
            EXPECT_EQ(d.alpha(), 0) << x << "," << y;
            EXPECT_EQ(q.alpha(), 0) << x << "," << y;
            continue;
        }
        const QColor expected = colours->pixelColor(zone, 0);
        for (const QColor& c : {d, q}) {
            EXPECT_NEAR(c.alpha(), 255 * layer.zonesOpacity(), 2) << x << "," << y;
            EXPECT_NEAR(c.red(), expected.red(), 4) << x << "," << y;
            EXPECT_NEAR(c.green(), expected.green(), 4) << x << "," << y;
            EXPECT_NEAR(c.blue(), expected.blue(), 4) << x << "," << y;
        }
    }
}

} // namespace
