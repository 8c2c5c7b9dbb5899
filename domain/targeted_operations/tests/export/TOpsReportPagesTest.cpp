#include "../TOpsMapRendererTestAccess.h"
// The operation layer's report parts: the grid and extent of the map renderer, the prescription
// table, and the boundaries-and-obstacles data and table rows.
#include "../OperationLayerFixture.h"

#include "targeted_operations/helpers/utils.h"
#include "targeted_operations/TOpsCommon.h"
#include "targeted_operations/entities/ZoneDataModel.h"
#include "targeted_operations/export/TOpsMapRenderer.h"
#include "targeted_operations/export/pdf/TOpsBoundariesObstaclesPdfPages.h"
#include "targeted_operations/export/pdf/TOpsLayerPdfPages.h"
#include "targeted_operations/services/ZoneGridFile.h"

#include "export/pdf/ReportTablePrinter.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwmap/MapService.h"
#include "testing/QmlTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTranslator>

using namespace tops_test;

namespace exportLayersPdf {
// The page set's steps on their own: the zone model update, the prescription table, the cell size.
struct TOpsLayerPdfPagesTestAccess {
    static tops::entities::ZoneDataModel* updatedZoneDataModel(OperationLayer& layer, const TOpsMapRenderer& renderer,
                                                               float share)
    {
        const TOpsLayerPdfPages pages(&layer);
        return pages.updatedZoneDataModel(layer, renderer, share);
    }
    static QSharedPointer<corv::reporting::ReportTableModel> prescriptionTable(tops::entities::ZoneDataModel* model)
    {
        return TOpsLayerPdfPages::prescriptionTable(model);
    }
    static QString cellSizeText(const TOpsMapRenderer& renderer) { return TOpsLayerPdfPages::cellSizeText(renderer); }
};
} // namespace exportLayersPdf

namespace {

class TOpsReportPages : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // An earlier test may leave TMPDIR set to an empty text; the temporary folders need a real one.
        const QString folder = qEnvironmentVariable("TMPDIR");
        if (qEnvironmentVariableIsSet("TMPDIR") && (folder.isEmpty() || !QDir(folder).exists())) {
            qunsetenv("TMPDIR");
        }
    }
    void SetUp() override { tillora::testing::guiApplication(); }
    ProjectsLocation location;
    MapService service;
    MapRenderer base{&service};
};

QGeoRectangle gridSquare(const corv::image::GridDefinition& grid)
{
    const double n = grid.numberOfCells();
    QGeoRectangle square;
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {n, 0.0}, {n, n}, {0.0, n}}) {
        const auto p = grid.pixelToGeoCoordinate(x, y);
        const QGeoCoordinate c(p.latitude, p.longitude);
        square = square.isValid() ? (square.extendRectangle(c), square) : QGeoRectangle(c, c);
    }
    return square;
}

// The renderer's zone overlay for a region, as the report's map draws it, with the output pixel
// of a grid position.
class OverlayProbe : public TOpsMapRenderer {
public:
    using TOpsMapRenderer::TOpsMapRenderer;
    QImage overlay(const QGeoRectangle& region, const QSize& size)
    {
        settings.size = size;
        settings.geoRectangle = region;
        settings.layer = operationLayer();
        initViewport(data, settings);
        QImage out(size, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        drawOverlays(painter, data, settings);
        painter.end();
        return out;
    }
    QPoint pixelOf(double x, double y) const
    {
        const auto p = gridDefinition()->pixelToGeoCoordinate(x, y);
        return data.toItemPositions({QGeoCoordinate(p.latitude, p.longitude)}).value(0).toPoint();
    }

private:
    Settings settings;
    MapRenderData data;
};

} // namespace

// The table row of the boundary pages, which only their own tables use.
struct BoundaryPagesProbe : exportLayersPdf::TOpsBoundariesObstaclesPdfPages {
    using TOpsBoundariesObstaclesPdfPages::tableRow;
};

TEST_F(TOpsReportPages, GridFollowsTheStoredSettingsAndTheExtentTheBoundaries)
{
    auto record = operationRecord(20);
    OperationLayer layer(*record, nullptr);
    // No stored cell size: the default grid of the georeference.
    const auto defaults = TOpsMapRendererTestAccess::gridDefinitionOf(&layer);
    ASSERT_TRUE(defaults && defaults->isValid());
    layer.record().targetedOperationsSettings().gridSettings().setCellSize(2.0);
    const auto grid = TOpsMapRendererTestAccess::gridDefinitionOf(&layer);
    ASSERT_TRUE(grid);
    EXPECT_DOUBLE_EQ(grid->cellSize(), 2.0);
    EXPECT_GT(grid->numberOfCells(), 0);

    TOpsMapRenderer renderer(base, &layer);
    const QGeoRectangle square = gridSquare(*grid);
    const QGeoRectangle whole = renderer.operationExtent();
    EXPECT_NEAR(whole.topLeft().distanceTo(square.topLeft()), 0.0, 0.01);
    EXPECT_NEAR(whole.bottomRight().distanceTo(square.bottomRight()), 0.0, 0.01);

    // A boundary inside the grid square becomes the extent; one reaching beyond it does not. The
    // same renderer sees boundaries drawn after it was made.
    addItem(layer, gridPolygonItem(*grid, rectangle(2, 2, 6, 6), geometry::VisualGeometryType::BOUNDARY_TOPS));
    const QGeoRectangle inner = renderer.operationExtent();
    EXPECT_LT(inner.width(), whole.width());
    EXPECT_NEAR(TOpsMapRenderer(base, &layer).operationExtent().width(), inner.width(), 1e-9);
    addItem(layer, gridPolygonItem(*grid, rectangle(-5, -5, 6, 6), geometry::VisualGeometryType::BOUNDARY_TOPS));
    const QGeoRectangle beyond = renderer.operationExtent();
    EXPECT_NEAR(beyond.width(), whole.width(), 1e-9);

    EXPECT_FALSE(TOpsMapRenderer(base, nullptr).operationExtent().isValid());
    EXPECT_EQ(TOpsMapRenderer(base, nullptr).gridDefinition(), nullptr);
}

// The zone image is the layer's zone grid file as it stands, in the format read from the file, or
// a null image: never a missing one.
TEST_F(TOpsReportPages, ZoneImageIsTheFileAsReadOrANullImage)
{
    const TOpsMapRenderer without(base, nullptr);
    ASSERT_NE(without.zoneImage(), nullptr);
    EXPECT_TRUE(without.zoneImage()->isNull());

    auto record = operationRecord(20);
    OperationLayer layer(*record, nullptr);
    QImage colours(3, 5, QImage::Format_RGB32);
    colours.fill(QColor(10, 20, 30));
    ASSERT_TRUE(colours.save(zoneGridFilePath(&layer), "PNG"));
    const TOpsMapRenderer renderer(base, &layer);
    ASSERT_NE(renderer.zoneImage(), nullptr);
    EXPECT_EQ(renderer.zoneImage()->size(), QSize(3, 5));
    EXPECT_EQ(renderer.zoneImage()->pixelColor(1, 1), QColor(10, 20, 30));

    QFile::remove(zoneGridFilePath(&layer));
    QFile broken(zoneGridFilePath(&layer));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not an image");
    broken.close();
    const TOpsMapRenderer unreadable(base, &layer);
    ASSERT_NE(unreadable.zoneImage(), nullptr);
    EXPECT_TRUE(unreadable.zoneImage()->isNull());
}

TEST_F(TOpsReportPages, PrescriptionTableHasZoneEmptyCellsAndTotalRows)
{
    auto record = operationRecord(20);
    OperationLayer layer(*record, nullptr);
    layer.record().targetedOperationsSettings().gridSettings().setCellSize(2.0);
    EXPECT_EQ(exportLayersPdf::TOpsLayerPdfPagesTestAccess::prescriptionTable(nullptr), nullptr);

    // Zones 1 to 3 in columns, one row of empty cells: areas by counting cells of 4 m².
    TOpsMapRenderer renderer(base, &layer);
    ASSERT_NE(renderer.zoneImage(), nullptr); // no zone file yet: a null image
    EXPECT_TRUE(renderer.zoneImage()->isNull());
    const int n = TOpsMapRendererTestAccess::gridDefinitionOf(&layer)->numberOfCells();
    ASSERT_GE(n, 4);
    QImage zones(n, n, QImage::Format_Grayscale8);
    qint64 counts[4] = {0, 0, 0, 0};
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const int v = r == n - 1 ? 251 : 1 + std::min(2, 3 * c / n);
            zones.scanLine(r)[c] = static_cast<uchar>(v);
            ++counts[v == 251 ? 3 : v - 1];
        }
    ASSERT_TRUE(tops::services::zonegridfile::save(zones, zoneGridFilePath(&layer)));
    TOpsMapRenderer withZones(base, &layer);
    ASSERT_NE(withZones.zoneImage(), nullptr);
    EXPECT_EQ(withZones.zoneImage()->size(), QSize(n, n));
    auto* model = exportLayersPdf::TOpsLayerPdfPagesTestAccess::updatedZoneDataModel(layer, withZones, 0.1f);
    ASSERT_EQ(model, layer.zoneDataModel());
    ASSERT_GE(model->areas().size(), 8u);
    EXPECT_DOUBLE_EQ(model->areas()[0], counts[0] * 4.0);
    EXPECT_DOUBLE_EQ(model->areas()[2], counts[2] * 4.0);
    EXPECT_DOUBLE_EQ(model->areas()[7], counts[3] * 4.0);
    EXPECT_DOUBLE_EQ(model->totalArea(), double(n) * n * 4.0);

    const auto table = exportLayersPdf::TOpsLayerPdfPagesTestAccess::prescriptionTable(model);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->header().size(), 7);
    ASSERT_EQ(table->rowCount(), 3 + 2);
    EXPECT_EQ(table->data(table->index(0, 0)).value<QColor>(), model->colors().value(0));
    EXPECT_EQ(table->data(table->index(3, 2)).toString(), QStringLiteral("-"));
    EXPECT_EQ(table->data(table->index(4, 0)).toString(), QStringLiteral("Total:"));
    EXPECT_EQ(table->data(table->index(4, 6)).toString(), QStringLiteral("-"));
    EXPECT_EQ(exportLayersPdf::TOpsLayerPdfPagesTestAccess::cellSizeText(withZones),
              MeasurementSystemHelper::instance()->lengthToString(2.0, 3, true));

    // In German the table's title and texts read as the program's catalogue has them.
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("app_de_DE.qm"), QStringLiteral(":/")));
    QCoreApplication::installTranslator(&german);
    const auto translated = exportLayersPdf::TOpsLayerPdfPagesTestAccess::prescriptionTable(model);
    QCoreApplication::removeTranslator(&german);
    ASSERT_TRUE(translated);
    EXPECT_EQ(translated->title(), QStringLiteral("Tabelle der Applikationskarte"));
    EXPECT_EQ(translated->header().value(0).toString(), QStringLiteral("Zone"));
    EXPECT_TRUE(translated->header().value(3).toString().startsWith(QStringLiteral("Menge [")));
    EXPECT_EQ(translated->data(translated->index(4, 0)).toString(), QStringLiteral("Gesamt:"));
    // The unit names of the tables come from the same catalogue.
    QCoreApplication::installTranslator(&german);
    const QString weight = utils::prescriptionUnitFullText(tops::common::PrescriptionUnit::WEIGHT);
    QCoreApplication::removeTranslator(&german);
    EXPECT_TRUE(weight == QStringLiteral("Kilogramm") || weight == QStringLiteral("Pfund")) << weight.toStdString();
}

TEST_F(TOpsReportPages, BoundariesBeforeObstaclesEachSortedByName)
{
    auto record = operationRecord(20);
    OperationLayer layer(*record, nullptr);
    const auto grid = smallGrid();
    const auto add = [&](const QString& name, geometry::VisualGeometryType type, double x) {
        LayerItem* item = addItem(layer, gridPolygonItem(*grid, rectangle(x, 0, x + 2, 2), type));
        item->setDisplayName(name);
    };
    add(QStringLiteral("North 10"), geometry::VisualGeometryType::BOUNDARY_TOPS, 0);
    add(QStringLiteral("Pond"), geometry::VisualGeometryType::OBSTACLE_TOPS, 3);
    add(QStringLiteral("North 2"), geometry::VisualGeometryType::BOUNDARY_TOPS, 6);
    add(QStringLiteral("Mast"), geometry::VisualGeometryType::OBSTACLE_TOPS, 9);
    add(QStringLiteral("Note"), geometry::VisualGeometryType::ANNOTATION, 12);
    exportLayersPdf::TOpsBoundariesObstaclesPdfPages pages(&layer);
    const auto data = pages.createData({});
    ASSERT_TRUE(data);
    QStringList names;
    for (const LayerItem* item : data->items)
        names << item->displayName();
    EXPECT_EQ(names, (QStringList{"North 2", "North 10", "Mast", "Pond"}));
    EXPECT_EQ(data->subtitle, QStringLiteral("with 2 boundary(s)"));
    EXPECT_TRUE(data->onlyItemsInView);
    EXPECT_EQ(data->statisticsTable->rowCount(), 0);
    ASSERT_EQ(data->items.size(), 4);
    EXPECT_TRUE(pages.statisticsText(data->items.first()).isEmpty());
    const auto row = BoundaryPagesProbe::tableRow(data->items.first());
    ASSERT_EQ(row.size(), 3);
    EXPECT_EQ(row[0].toString(), QStringLiteral("North 2"));
    EXPECT_EQ(row[1].value<corv::reporting::ReportTablePrinter::ImageWithText>().text, QStringLiteral("Boundary"));
    EXPECT_FALSE(row[2].toString().isEmpty());

    // The Type cell shows the role's own icon: the boundary's recoloured with the item's colour
    // (its shape and transparency kept), the obstacle's as it is.
    const auto image = [](const QList<QVariant>& cells) {
        return cells[1].value<corv::reporting::ReportTablePrinter::ImageWithText>().image.convertToFormat(
            QImage::Format_ARGB32);
    };
    const QImage boundaryIcon = QImage(QStringLiteral(":/images/boundary.svg")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(boundaryIcon.isNull());
    const QImage boundaryCell = image(row);
    ASSERT_EQ(boundaryCell.size(), boundaryIcon.size());
    const QColor colour = data->items.first()->color();
    int opaque = 0;
    for (int y = 0; y < boundaryIcon.height(); ++y)
        for (int x = 0; x < boundaryIcon.width(); ++x) {
            const QColor icon = boundaryIcon.pixelColor(x, y);
            const QColor cell = boundaryCell.pixelColor(x, y);
            ASSERT_EQ(cell.alpha(), icon.alpha()) << x << "," << y;
            if (icon.alpha() == 255) {
                ++opaque;
                EXPECT_EQ(cell.rgb(), colour.rgb()) << x << "," << y;
            }
        }
    EXPECT_GT(opaque, 0);
    const auto obstacle = BoundaryPagesProbe::tableRow(data->items.at(2));
    EXPECT_EQ(obstacle[0].toString(), QStringLiteral("Mast"));
    EXPECT_EQ(obstacle[1].value<corv::reporting::ReportTablePrinter::ImageWithText>().text, QStringLiteral("Obstacle"));
    const QImage obstacleIcon = QImage(QStringLiteral(":/images/obstacle.svg")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(obstacleIcon.isNull());
    EXPECT_EQ(image(obstacle), obstacleIcon);

    // In German the section and its subtitle read as the program's catalogue has them.
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("app_de_DE.qm"), QStringLiteral(":/")));
    QCoreApplication::installTranslator(&german);
    const auto translated = pages.createData({});
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(translated->sectionName, QStringLiteral("Grenzen und Hindernisse"));
    EXPECT_EQ(translated->subtitle, QStringLiteral("mit 2 Grenzen"));
}

// With a boundary the prescription table's areas are those of the cells cut to it, as the
// prescription files cover them: here 10 x 8 cells of 2 m, cut out of a grid full of zones.
TEST_F(TOpsReportPages, PrescriptionAreasAreTheCellsCutToTheBoundary)
{
    auto record = operationRecord(20);
    OperationLayer layer(*record, nullptr);
    layer.record().targetedOperationsSettings().gridSettings().setCellSize(2.0);
    const auto grid = TOpsMapRendererTestAccess::gridDefinitionOf(&layer);
    ASSERT_TRUE(grid);
    const int n = grid->numberOfCells();
    ASSERT_GE(n, 14);
    QImage zones(n, n, QImage::Format_Grayscale8);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            zones.scanLine(r)[c] = static_cast<uchar>(c < 7 ? 1 : 2);
    ASSERT_TRUE(tops::services::zonegridfile::save(zones, zoneGridFilePath(&layer)));
    addItem(layer, gridPolygonItem(*grid, rectangle(2.5, 2.5, 12.5, 10.5), geometry::VisualGeometryType::BOUNDARY_TOPS));
    TOpsMapRenderer withZones(base, &layer);
    auto* model = exportLayersPdf::TOpsLayerPdfPagesTestAccess::updatedZoneDataModel(layer, withZones, 0.1f);
    ASSERT_TRUE(model);
    // Zone 1: columns 2.5 to 7, zone 2: 7 to 12.5, rows 2.5 to 10.5; 4 m² a cell.
    EXPECT_NEAR(model->areas()[0], 4.5 * 8 * 4.0, 0.01);
    EXPECT_NEAR(model->areas()[1], 5.5 * 8 * 4.0, 0.01);
    EXPECT_NEAR(model->totalArea(), 320.0, 0.02);
    EXPECT_NEAR(model->appliedArea(), 320.0, 0.02);
}

// The report's zone map shows the cells as the map does: a cell the boundary line crosses is drawn
// whole, cells outside the field (value 0) and values beyond the zone colours not at all, and the
// lines lie around the non-empty cells only. Here the picture is painted (no scene graph that draws
// shaders on the offscreen platform).
TEST_F(TOpsReportPages, ZoneMapShowsWholeCellsAndLinesAroundTheNonEmptyOnes)
{
    auto record = operationRecord(20);
    OperationLayer layer(*record, nullptr);
    layer.record().targetedOperationsSettings().gridSettings().setCellSize(2.0);
    const auto grid = TOpsMapRendererTestAccess::gridDefinitionOf(&layer);
    ASSERT_TRUE(grid);
    const int n = grid->numberOfCells();
    ASSERT_GE(n, 14);
    // The cells a boundary from 2.5 to 12.5 and 2.5 to 10.5 touches, as the geometry pass leaves
    // them; one column of "inside the field, no zone yet" (251).
    QImage zones(n, n, QImage::Format_Grayscale8);
    zones.fill(0);
    for (int y = 2; y <= 10; ++y) {
        for (int x = 2; x <= 12; ++x)
            zones.scanLine(y)[x] = x == 12 ? tops::common::INNER_BOUNDARY : 1;
    }
    ASSERT_TRUE(tops::services::zonegridfile::save(zones, zoneGridFilePath(&layer)));
    addItem(layer, gridPolygonItem(*grid, rectangle(2.5, 2.5, 12.5, 10.5), geometry::VisualGeometryType::BOUNDARY_TOPS));

    OverlayProbe probe(base, &layer);
    const QImage overlay = probe.overlay(gridSquare(*grid), QSize(800, 800));
    ASSERT_FALSE(overlay.isNull());
    const auto at = [&](double x, double y) {
        const QPoint p = probe.pixelOf(x, y);
        return overlay.rect().contains(p) ? overlay.pixelColor(p) : QColor();
    };
    const QColor zone = zonesColorMapImage(&layer)->pixelColor(1, 0);
    const QColor inside = at(7.4, 6.4);
    EXPECT_NEAR(inside.alpha(), 255 * layer.zonesOpacity(), 2);
    EXPECT_NEAR(inside.red(), zone.red(), 2);
    EXPECT_NEAR(inside.green(), zone.green(), 2);
    EXPECT_GT(at(2.2, 6.4).alpha(), 0); // the crossed cell's outer part
    EXPECT_EQ(at(1.5, 6.5).alpha(), 0); // outside the field
    EXPECT_EQ(at(12.5, 6.5).alpha(), 0); // no zone yet: no colour
    EXPECT_EQ(at(1.5, 1.5).alpha(), 0);
    // Lines: white over the zone colour on a cell edge inside, on the empty column's far edge, none
    // between two empty cells.
    EXPECT_GT(at(7.0, 6.5).blue(), inside.blue() + 20);
    EXPECT_GT(at(13.0, 6.5).alpha(), 0);
    EXPECT_EQ(at(1.0, 6.5).alpha(), 0);
}
