/*
 * Runs export writers on a small synthetic field and checks the files they leave by reading them
 * back through OGR, as JSON or as plain text. A test takes the fixture's layer snapshot and zone
 * image, changes what its case needs and packs them into a TOpsExportData, usually with dataWith.
 * WriterRun then prepares a temporary folder and runs the writer, so that the test only looks at
 * the result, the messages and the files. Shapes are given in 1 m grid cells counted from kO,
 * which lets expected counts follow from simple arithmetic.
 */
#include "targeted_operations/entities/export/KmlAndSpotGenerators.h"

#include "ExportFixture.h"
#include "utils/Log.h"

#include <gdal.h>
#include <ogr_api.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <sstream>

using namespace tops::entities;
using namespace tops::common;
using tops_test::kO;

namespace {

// One complete run of writer W, done in the constructor. The writer keeps a raw pointer to the
// data, so data is declared before it: members are built in that order and destroyed in reverse.
// The temporary folder goes away with this object, so its files must be read while it is alive.
template <class W>
struct WriterRun {
    QTemporaryDir dir;
    std::unique_ptr<TOpsExportData> data;
    std::unique_ptr<W> writer;
    bool ok = false;
    QStringList messages;

    WriterRun(std::unique_ptr<TOpsExportData> input) : data(std::move(input)), writer(std::make_unique<W>(data.get()))
    {
        // The folder has to be set first because the paths that prepareFolders creates are taken
        // from the writer, and the folders have to exist before the writer runs.
        writer->setOutputFolder(dir.path());
        // EXPECT and not ASSERT, since a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(prepareFolders(tops_test::exportPathsOf(*writer)));
        ok = tops_test::runWriter(*writer, &messages);
    }
    const ExportPaths& paths() const { return tops_test::exportPathsOf(*writer); }
};

// Makes a deep copy, so that painting cells for one case leaves the fixture's own zone image as it
// was.
std::shared_ptr<QImage> copyOf(const QImage& image) { return std::make_shared<QImage>(image.copy()); }

// Paints the half-open block [c0, c1) x [r0, r1), the same convention as ExportField::rectangle,
// so equal numbers describe the same area in image and geometry. It writes one byte per pixel and
// checks no bounds: the image must be 8 bit and contain the whole block.
void setCells(QImage& image, int c0, int r0, int c1, int r1, std::uint8_t v)
{
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c)
            image.scanLine(r)[c] = v;
}

std::unique_ptr<TOpsExportData> dataWith(const tops_test::ExportField& field, int type, std::shared_ptr<QImage> zones,
                                         OperationLayerSnapshot snapshot = {}, ExportOptions options = {})
{
    // A snapshot without a name counts as not given and is replaced as a whole by the fixture's
    // layer. A test that wants to change boundaries, obstacles or rates must therefore start from
    // field.layer(), or its changes would be lost here.
    if (snapshot.name.isEmpty())
        snapshot = field.layer();
    return std::make_unique<TOpsExportData>(QStringLiteral("Project A"), nullptr, nullptr, std::move(zones), field.grid,
                                            type, QString(), options, 2.0, QString(), QString(), QString(), QString(),
                                            std::move(snapshot));
}

} // namespace

namespace tops::entities {
// The spray radius of one cell size.
struct AmazoneShapefileGeneratorTestAccess {
    static int sprayRadius(double cellSize) { return AmazoneShapefileGenerator::sprayRadius(cellSize); }
};
} // namespace tops::entities

TEST(DJIShapefileGenerator, ZonePolygonsAreNamedByZoneAndNumber)
{
    tops_test::ExportField field;
    // After both calls zone 1 has one piece in the rows before kO + 20 and one from row kO + 22
    // on. The block ends at row kO + 20, where the strip begins, and the strip reaches zone 2 at
    // column kO + 40.
    auto zones = copyOf(*field.zones);
    setCells(*zones, kO + 10, kO + 10, kO + 20, kO + 20, 2); // cuts a second piece out of zone 1? no: an island
    setCells(*zones, kO, kO + 20, kO + 40, kO + 22, 2);       // zone 2 strip splits zone 1 in two
    WriterRun<DJIShapefileGenerator> run(dataWith(field, DJI_SHAPEFILE, zones));
    ASSERT_TRUE(run.ok) << run.messages.join(";").toStdString();
    std::string layer;
    const auto features = tops_test::readVector(prescriptionShapefilePath(run.paths()), &layer);
    EXPECT_EQ(layer, "Field 7_Boundary");
    std::vector<std::string> names;
    for (const auto& f : features)
        names.push_back(f["name"]);
    // Three names are enough for the checks below; the number of zone 2 pieces is left open, as is
    // the piece number after the 12 characters of Project A_2_.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "Project A_1_1");
    EXPECT_EQ(names[1], "Project A_1_2");
    EXPECT_EQ(names[2].substr(0, 12), "Project A_2_");
    EXPECT_EQ(features[0]["height"], "3");
    EXPECT_EQ(features[0]["line_space"], "5");
    EXPECT_EQ(features[0]["dose_ha"], "150");
    // Pieces come in zone order, so the last one belongs to zone 2 and carries that zone's rate.
    EXPECT_EQ(features.back()["dose_ha"], "200");
}

TEST(DJIShapefileGenerator, BoundaryPiecesAreNumberedAcrossPolygons)
{
    tops_test::ExportField field;
    auto snapshot = field.layer();
    snapshot.boundaries.append(field.rectangle(kO + 90, kO, kO + 100, kO + 10)); // a second field
    // The obstacle starts 5 cells before the field and ends 5 cells after it, so it cuts right
    // through and leaves pieces 30 and 45 cells wide. With the second field that makes three, and
    // the last is _3 because numbering does not restart with each polygon.
    snapshot.obstacles = {field.rectangle(kO + 30, kO - 5, kO + 35, kO + 85)};    // cuts the first in two
    // With DJI_GEOTIFF the boundary shapefile holds the plain field outline. With DJI_SHAPEFILE
    // the same file name is used for the zone polygons, which is why the missing dose_ha is
    // checked at the end.
    WriterRun<DJIShapefileGenerator> run(dataWith(field, DJI_GEOTIFF, field.zones, snapshot));
    ASSERT_TRUE(run.ok);
    const auto features = tops_test::readVector(boundaryShapefilePath(run.paths()));
    ASSERT_EQ(features.size(), 3u);
    EXPECT_EQ(features[0]["name"], "Project A_1");
    EXPECT_EQ(features[1]["name"], "Project A_2");
    EXPECT_EQ(features[2]["name"], "Project A_3");
    EXPECT_EQ(features[2]["height"], "3");
    EXPECT_TRUE(features[0].fields.count("dose_ha") == 0);
}

TEST(DJIShapefileGenerator, HolesOutsideObstaclesAreFound)
{
    tops_test::ExportField field;
    auto zones = std::make_shared<QImage>(field.cells, field.cells, QImage::Format_Grayscale8);
    zones->fill(0);
    setCells(*zones, kO, kO, kO + 40, kO + 40, 1);
    setCells(*zones, kO + 10, kO + 10, kO + 15, kO + 15, 250); // covered by the obstacle below
    auto snapshot = field.layer();
    // Half a cell larger than the hole on each side, so that the hole's edges lie clearly inside
    // the obstacle and not on its outline.
    snapshot.obstacles = {field.rectangle(kO + 9.5, kO + 9.5, kO + 15.5, kO + 15.5)};
    auto covered = dataWith(field, DJI_SHAPEFILE, zones, snapshot);
    EXPECT_FALSE(DJIShapefileGenerator(covered.get()).hasHolesOutsideObstacles());
    // Both data objects share this image, so the covered case has to be checked before the second
    // hole is painted.
    setCells(*zones, kO + 25, kO + 25, kO + 30, kO + 30, 251); // a hole without obstacle
    auto open = dataWith(field, DJI_SHAPEFILE, zones, snapshot);
    EXPECT_TRUE(DJIShapefileGenerator(open.get()).hasHolesOutsideObstacles());
}

TEST(TopXGunShapefileGenerator, WritesBoundaryObstacleAndNoSprayAreas)
{
    tops_test::ExportField field;
    WriterRun<TopXGunShapefileGenerator> run(field.data(TOPXGUN_SHAPEFILE));
    ASSERT_TRUE(run.ok);
    const auto features = tops_test::readVector(boundaryShapefilePath(run.paths()));
    ASSERT_EQ(features.size(), 3u);
    EXPECT_EQ(features[0]["type"], "boundary");
    EXPECT_EQ(features[1]["type"], "obstacle");
    EXPECT_EQ(features[2]["type"], "no-spray");
    EXPECT_EQ(features[0]["name"], "Project A");
    EXPECT_EQ(features[2]["line_space"], "5");

    // The zone image still contains its 250 cells, yet one feature fewer is expected: the obstacle
    // comes from the snapshot's geometry, not from the image.
    auto snapshot = field.layer();
    snapshot.obstacles.clear();
    WriterRun<TopXGunShapefileGenerator> without(dataWith(field, TOPXGUN_SHAPEFILE, field.zones, snapshot));
    ASSERT_TRUE(without.ok);
    EXPECT_EQ(tops_test::readVector(boundaryShapefilePath(without.paths())).size(), 2u);
}

TEST(AmazoneShapefileGenerator, OneSpotPerSprayedCellAtItsCentre)
{
    // Half the diagonal of a 1 m cell is about 0.707 m, in whole centimetres 71. A circle of that
    // radius around the cell centre reaches the corners, so neighbouring spots leave no gap.
    EXPECT_EQ(AmazoneShapefileGeneratorTestAccess::sprayRadius(1.0), 71);
    tops_test::ExportField field;
    WriterRun<AmazoneShapefileGenerator> run(field.data(AMAZONE_SPOT_SPRAY));
    ASSERT_TRUE(run.ok);
    std::string layer;
    const auto spots = tops_test::readVector(run.dir.path() + "/SpotSprayKarte/SpotSprayKarte.shp", &layer);
    EXPECT_EQ(layer, "SpotSprayKarte");
    ASSERT_EQ(spots.size(), 3200u); // 40 x 80 zone cells
    EXPECT_EQ(spots[0].geometry, "POINT");
    EXPECT_EQ(spots[0]["spray_r"], "71");
    // The mean of two opposite corners gives the centre of cell (kO, kO), the first sprayed cell
    // in row order. The tolerance of 1e-9 degrees is about a tenth of a millimetre on the ground.
    const auto a = field.grid->pixelToGeoCoordinate(kO, kO);
    const auto b = field.grid->pixelToGeoCoordinate(kO + 1, kO + 1);
    EXPECT_NEAR(spots[0].x, 0.5 * (a.longitude + b.longitude), 1e-9);
    EXPECT_NEAR(spots[0].y, 0.5 * (a.latitude + b.latitude), 1e-9);
}

TEST(AmazoneShapefileGenerator, PointLimitAllowsExactlyOneMillion)
{
    tops_test::ExportField field;
    // The first 1000 rows of 1000 cells give exactly 1,000,000 spots, and the row of 250 adds
    // none. Changing one cell of that last row to zone 1 makes it 1,000,001, the first count that
    // is too many. The data shares the image, so the second check sees the change.
    auto zones = std::make_shared<QImage>(1000, 1001, QImage::Format_Grayscale8);
    zones->fill(3);
    setCells(*zones, 0, 1000, 1000, 1001, 250);
    auto limit = dataWith(field, AMAZONE_SPOT_SPRAY, zones);
    EXPECT_FALSE(AmazoneShapefileGenerator(limit.get()).tooManyPoints());
    zones->scanLine(1000)[7] = 1;
    EXPECT_TRUE(AmazoneShapefileGenerator(limit.get()).tooManyPoints());
}

TEST(AmazoneShapefileGenerator, WithoutZoneImageNothingIsWritten)
{
    tops_test::ExportField field;
    WriterRun<AmazoneShapefileGenerator> run(dataWith(field, AMAZONE_SPOT_SPRAY, nullptr));
    EXPECT_FALSE(run.ok);
    // The folder itself was made by WriterRun before the writer started; being empty, it shows
    // that the refused export left no partial shapefile behind.
    EXPECT_TRUE(QDir(exportRoot(run.paths())).isEmpty());
}

TEST(ABZInnovationGenerator, ZoneRateAndUnitOnly)
{
    tops_test::ExportField field;
    // The empty snapshot makes dataWith use the fixture's layer. With the first option set, a
    // feature of zone 0 at rate 0 follows those of zones 1 and 2, hence three features.
    WriterRun<ABZInnovationGenerator> run(dataWith(field, ABZ_INNOVATION_SHAPEFILE, field.zones, {}, {true, false}));
    ASSERT_TRUE(run.ok);
    EXPECT_TRUE(prescriptionShapefilePath(run.paths()).endsWith("/Field 7/Field 7_Rx/Field 7_Rx.shp"));
    const auto features = tops_test::readVector(prescriptionShapefilePath(run.paths()));
    ASSERT_EQ(features.size(), 3u);
    EXPECT_EQ(features[0]["zone"], "1");
    EXPECT_EQ(features[0]["rate"], "150");
    EXPECT_EQ(features[0]["unit"], "l/ha");
    EXPECT_EQ(features[0].fields.count("appName") + features[0].fields.count("rateInt"), 0u);
    EXPECT_EQ(features[2]["zone"], "0");
    EXPECT_EQ(features[2]["rate"], "0");
    // The order of the columns can only be checked with ogrinfo, because VectorFeature keeps its
    // fields in a map sorted by name. Without the tool this part is skipped.
    if (tops_test::haveTool("ogrinfo")) {
        EXPECT_EQ(tops_test::ogrFieldNames(prescriptionShapefilePath(run.paths())),
                  (std::vector<std::string>{"zone", "rate", "unit"}));
    }
    EXPECT_EQ(tops_test::readVector(boundaryShapefilePath(run.paths())).size(), 1u);
}

TEST(HorschSpotSprayGenerator, ZipsTheSpotMap)
{
    tops_test::ExportField field;
    WriterRun<HorschSpotSprayGenerator> run(field.data(HORSCH_SPOT_SPRAY));
    ASSERT_TRUE(run.ok);
    const QString zip = horschZipPath(run.paths());
    EXPECT_TRUE(zip.endsWith("/HORSCH/HorschSpotSpray.zip"));
    EXPECT_FALSE(QDir(prescriptionFolder(run.paths())).exists()) << "the unpacked folder is removed";
    // GDAL's /vsizip/ prefix opens the shapefile inside the archive without unpacking it. The
    // count is the same 40 x 80 cells as for the unzipped spot map.
    EXPECT_EQ(tops_test::readVector("/vsizip/" + zip + "/HorschSpotSpray.shp").size(), 3200u);
    if (tops_test::haveTool("unzip")) {
        const std::string listing = tops_test::runCommand("unzip -l '" + zip.toStdString() + "'");
        // The space before each name matters: unzip prints the entry's path after blanks, so a
        // file inside a folder would have a slash there and not match.
        for (const char* name : {" HorschSpotSpray.shp", " HorschSpotSpray.dbf", " HorschSpotSpray.shx"})
            EXPECT_NE(listing.find(name), std::string::npos) << listing;
        EXPECT_EQ(listing.find("HorschSpotSpray/HorschSpotSpray."), std::string::npos) << "entries at the top level";
    }
}

TEST(HylioBoundaryGenerator, SinglePolygonsOfAreaObstacleAndNoSprayZone)
{
    tops_test::ExportField field;
    auto snapshot = field.layer();
    auto second = field.rectangle(kO + 90, kO, kO + 110, kO + 20);
    // A hole is just another ring, so the outer ring of a smaller rectangle serves as one; it lies
    // well inside the 20 x 20 cell field.
    second.parts[0].holes.push_back(field.rectangle(kO + 95, kO + 5, kO + 100, kO + 10).parts[0].outer);
    snapshot.boundaries.append(second);
    WriterRun<HylioBoundaryGenerator> run(dataWith(field, HYLIO_BOUNDARY, field.zones, snapshot));
    ASSERT_TRUE(run.ok);
    const QString path = hylioGeoJsonPath(run.paths(), {});
    EXPECT_TRUE(path.endsWith("/Project A/Field 7.geojson"));
    const auto features = tops_test::readVector(path);
    ASSERT_EQ(features.size(), 4u);
    EXPECT_EQ(features[0]["type"], "Area");
    EXPECT_EQ(features[0]["name"], "Project A");
    EXPECT_EQ(features[1]["type"], "Area");
    EXPECT_EQ(features[1].rings, 2) << "the second field keeps its hole";
    EXPECT_EQ(features[2]["type"], "Obstacle");
    EXPECT_EQ(features[2]["name"], "");
    EXPECT_EQ(features[3]["type"], "NoSprayZone");
    EXPECT_EQ(features[3].rings, 1) << "the empty cells around the obstacle lose their hole";
    for (const auto& f : features)
        EXPECT_EQ(f.geometry, "POLYGON");
}

TEST(EAVisionGenerator, FieldDocumentWithHolesAsNoSprayAreas)
{
    tops_test::ExportField field;
    auto snapshot = field.layer();
    snapshot.boundaries[0].parts[0].holes.push_back(field.rectangle(kO + 5, kO + 45, kO + 10, kO + 50).parts[0].outer);
    auto zones = copyOf(*field.zones);
    // This fills the whole second half and with it the obstacle's cells, so the obstacle has to be
    // painted again afterwards. In the other order its 250 cells would be lost.
    setCells(*zones, kO, kO + 40, kO + 80, kO + 80, 1); // no empty cells: the hole is the only no-spray area
    setCells(*zones, kO + 50, kO + 50, kO + 60, kO + 60, 250);
    WriterRun<EAVisionGenerator> run(dataWith(field, EAVISION_KML, zones, snapshot));
    ASSERT_TRUE(run.ok) << run.messages.join(";").toStdString();
    const QString kml = boundaryKmlPath(run.paths());
    EXPECT_TRUE(kml.endsWith("/EAVISION/Field 7_Boundary.kml"));
    const auto features = tops_test::readVector(kml);
    ASSERT_EQ(features.size(), 3u);
    EXPECT_EQ(features[0]["Name"], "Project A");
    // The file is also read as plain text because the features alone do not show how the document
    // is nested or which headings it contains.
    QFile text(kml);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QByteArray document = text.readAll();
    EXPECT_TRUE(document.contains(">Boundaries<")) << document.toStdString();
    EXPECT_TRUE(document.contains(">No-Spray Areas<"));
    EXPECT_TRUE(document.contains(">Obstacles<"));
    EXPECT_FALSE(document.contains("<Folder")) << "placemarks are children of the document";
    EXPECT_EQ(features[0].rings, 1) << "the boundary keeps its outer ring only";
    EXPECT_EQ(features[1]["type"], "nospray");
    EXPECT_EQ(features[2]["visualType"], "OBSTACLE");
}

// Two boundaries or none: the task fails with one ERROR line and no message of its own, and
// nothing is written.
TEST(EAVisionGenerator, OtherThanOneBoundaryIsRefused)
{
    tops_test::ExportField field;
    for (const int count : {2, 0}) {
        SCOPED_TRACE(count);
        auto snapshot = field.layer();
        if (count == 2)
            snapshot.boundaries.append(field.rectangle(kO + 90, kO, kO + 100, kO + 10));
        else
            snapshot.boundaries.clear();
        // The refusal is visible only in the log, so the console output is caught in a local
        // stream at a level that lets every line of interest through.
        std::ostringstream log;
        const int level = corv::utils::logLevel();
        corv::utils::setLogLevel(corv::log::Debug);
        corv::utils::setLogConsoleStream(&log);
        WriterRun<EAVisionGenerator> run(dataWith(field, EAVISION_KML, field.zones, snapshot));
        // Stream and level are put back before the first ASSERT: that could leave the test early,
        // and the logger would go on writing to a destroyed stream.
        corv::utils::setLogConsoleStream(nullptr);
        corv::utils::setLogLevel(level);
        EXPECT_FALSE(run.ok);
        EXPECT_TRUE(run.messages.isEmpty()) << run.messages.join(";").toStdString();
        EXPECT_FALSE(QFile::exists(boundaryKmlPath(run.paths())));
        // The text is matched exactly as the writer spells it, so a change of wording there needs
        // the same change here.
        std::vector<std::string> refusals;
        std::istringstream lines(log.str());
        for (std::string line; std::getline(lines, line);)
            if (line.find("EAVisionGenerator: This export does not suported more than 1 boundary.") != std::string::npos)
                refusals.push_back(line);
        ASSERT_EQ(refusals.size(), 1u) << log.str();
        EXPECT_NE(refusals[0].find("ERROR"), std::string::npos) << refusals[0];
    }
}

TEST(XAGKmlGenerator, JsonGridOfTheFieldBlock)
{
    tops_test::ExportField field;
    auto snapshot = field.layer();
    snapshot.unit = tops::common::PrescriptionUnit::WEIGHT;
    // The keys count from 0 while the levels in the file count from 1: the second entry has level
    // 2. A rate of 0.02 comes out as a dosage of 20, a thousand times the number.
    snapshot.rates = {{0, 0.02}, {1, 0.03}};
    WriterRun<XAGKmlGenerator> run(dataWith(field, XAG_JSON, field.zones, snapshot));
    ASSERT_TRUE(run.ok) << run.messages.join(";").toStdString();
    EXPECT_TRUE(boundaryKmlPath(run.paths()).endsWith("/Field 7/Field 7_Boundary.kml"));
    QFile file(xagJsonPath(run.paths()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject grid = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(grid["rows"].toInt() * grid["columns"].toInt(), grid["weightData"].toArray().size());
    // The 80 m field on the file's 5 m cells (the zones lie on 1 m cells); the block's edges
    // reach into the next cell where the field's do not fall on a cell edge.
    EXPECT_NEAR(grid["rows"].toInt(), 17, 1);
    EXPECT_NEAR(grid["columns"].toInt(), 17, 1);
    EXPECT_EQ(grid["workType"].toInt(), 2);
    EXPECT_EQ(grid["cellSize"].toInt(), 5);
    EXPECT_EQ(grid["dataTypeLevel"].toArray()[0].toObject()["dosage"].toDouble(), 20.0);
    EXPECT_EQ(grid["dataTypeLevel"].toArray()[1].toObject()["level"].toInt(), 2);
    std::map<int, int> counts;
    for (const auto& v : grid["weightData"].toArray())
        ++counts[v.toInt()];
    // 40 m x 40 m each: 64 cells of 25 m², give or take the cells the edges cut.
    EXPECT_NEAR(counts[1], 64, 10);
    EXPECT_NEAR(counts[2], 64, 10);
    EXPECT_EQ(counts.size(), 3u) << "obstacle and empty cells are 0";
    const QByteArray wkt = grid["borderWKT"].toString().toUtf8();
    OGRGeometryH polygon = nullptr;
    // OGR moves this pointer forward as it parses, so it needs a variable of its own, and wkt must
    // stay alive meanwhile. The geometry it creates belongs to the caller and is destroyed below.
    char* text = const_cast<char*>(wkt.constData());
    ASSERT_EQ(OGR_G_CreateFromWkt(&text, nullptr, &polygon), OGRERR_NONE) << wkt.toStdString();
    EXPECT_EQ(wkbFlatten(OGR_G_GetGeometryType(polygon)), wkbPolygon);
    OGR_G_DestroyGeometry(polygon);
    EXPECT_EQ(grid["name"].toString(), "Field 7");
    EXPECT_EQ(grid.keys(), QJsonDocument::fromJson(QJsonDocument(grid).toJson()).object().keys());
}

// An operation on 2 m cells turned by 40 degrees: the file's north-up 5 m block covers the whole
// field, and every one of its cells holds the zone under its centre.
TEST(XAGKmlGenerator, JsonGridCoversTheFieldOfARotatedOperationGrid)
{
    tops_test::ExportField field;
    auto turned = std::make_shared<corv::image::GridDefinition>(field.raster, 2.0);
    turned->setRotationInRad(40.0 * M_PI / 180.0);
    const int n = turned->numberOfCells();
    auto zones = std::make_shared<QImage>(n, n, QImage::Format_Grayscale8);
    zones->fill(0);
    // The fixture's zones read at the centre of every turned cell.
    const auto fixtureZone = [&](const corv::coordinates::LatLng& at) {
        const auto [c, r] = field.grid->geoCoordinateToPixel(at);
        // Rounds down before the cast because a cast alone cuts towards zero: a column of -0.4
        // would become 0 and a point outside the grid would take the zone of the first column.
        const int col = static_cast<int>(std::floor(c)), row = static_cast<int>(std::floor(r));
        return col < 0 || row < 0 || col >= field.cells || row >= field.cells ? 0 : field.zones->constScanLine(row)[col];
    };
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            zones->scanLine(r)[c] = fixtureZone(turned->pixelToGeoCoordinate(c + 0.5, r + 0.5));
    // Built by hand because dataWith passes the fixture's own unrotated grid, and the zone image
    // here only fits the turned one.
    auto data = std::make_unique<TOpsExportData>(QStringLiteral("Project A"), nullptr, nullptr, zones, turned, XAG_JSON,
                                                 QString(), ExportOptions{}, 2.0, QString(), QString(), QString(),
                                                 QString(), field.layer());
    WriterRun<XAGKmlGenerator> run(std::move(data));
    ASSERT_TRUE(run.ok) << run.messages.join(";").toStdString();
    QFile file(xagJsonPath(run.paths()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject grid = QJsonDocument::fromJson(file.readAll()).object();
    const int rows = grid["rows"].toInt(), columns = grid["columns"].toInt();
    ASSERT_EQ(rows * columns, grid["weightData"].toArray().size());
    // At least 16 cells of 5 m are needed to cover 80 m. The upper limit of 18 allows one extra
    // cell at each end, so a block grown to the size of the turned grid would fail.
    EXPECT_GE(rows * 5, 80);
    EXPECT_GE(columns * 5, 80);
    EXPECT_LE(rows, 18);
    EXPECT_LE(columns, 18);
    // The block's corners lie around the field's corners.
    const auto low = field.grid->pixelToGeoCoordinate(kO, kO + 80);   // south-west
    const auto high = field.grid->pixelToGeoCoordinate(kO + 80, kO);  // north-east
    EXPECT_LE(grid["originLat"].toDouble(), low.latitude + 1e-9);
    EXPECT_LE(grid["originLng"].toDouble(), low.longitude + 1e-9);
    EXPECT_GE(grid["originEndLat"].toDouble(), high.latitude - 1e-9);
    EXPECT_GE(grid["originEndLng"].toDouble(), high.longitude - 1e-9);
    std::map<int, int> counts;
    for (const auto& v : grid["weightData"].toArray())
        ++counts[v.toInt()];
    EXPECT_NEAR(counts[1], 64, 10);
    EXPECT_NEAR(counts[2], 64, 10);
}

TEST(XAGKmlGenerator, HolesGoToObstaclesOrNoSprayAreas)
{
    tops_test::ExportField field;
    auto snapshot = field.layer();
    // Without obstacles in the snapshot, the hole in the boundary is the only thing that can give
    // an obstacle placemark.
    snapshot.obstacles.clear();
    snapshot.boundaries[0].parts[0].holes.push_back(field.rectangle(kO + 5, kO + 45, kO + 10, kO + 50).parts[0].outer);
    WriterRun<XAGKmlGenerator> asObstacles(dataWith(field, XAG_KML, field.zones, snapshot));
    ASSERT_TRUE(asObstacles.ok);
    EXPECT_TRUE(boundaryKmlPath(asObstacles.paths()).endsWith("/Project A/Field 7_Boundary.kml"));
    EXPECT_FALSE(QFile::exists(xagJsonPath(asObstacles.paths())));
    auto features = tops_test::readVector(boundaryKmlPath(asObstacles.paths()));
    ASSERT_EQ(features.size(), 3u);
    EXPECT_EQ(features[2]["type"], "obstacle");

    // With the second option set, the same hole counts as no-spray area. It lies at rows kO + 45
    // to kO + 50 within the empty half, so it adds no feature of its own and two remain.
    WriterRun<XAGKmlGenerator> asNoSpray(dataWith(field, XAG_KML, field.zones, snapshot, {false, true}));
    ASSERT_TRUE(asNoSpray.ok);
    features = tops_test::readVector(boundaryKmlPath(asNoSpray.paths()));
    ASSERT_EQ(features.size(), 2u) << "no obstacle placemark";
    EXPECT_EQ(features[1]["type"], "nospray");
}

TEST(XAGKmlGenerator, TwoBoundariesGiveNoWktButAGrid)
{
    tops_test::ExportField field;
    auto snapshot = field.layer();
    snapshot.boundaries.append(field.rectangle(kO + 90, kO, kO + 100, kO + 10));
    WriterRun<XAGKmlGenerator> run(dataWith(field, XAG_JSON, field.zones, snapshot));
    ASSERT_TRUE(run.ok);
    QFile file(xagJsonPath(run.paths()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(file.readAll()).object()["borderWKT"].toString(), "");
    // Both fields stay together as one geometry in the first placemark; only the single-polygon
    // border text of the JSON is left blank.
    EXPECT_EQ(tops_test::readVector(boundaryKmlPath(run.paths()))[0].polygons, 2);
}

TEST(XAGKmlGenerator, OperationWithoutBoundaryFailsWithAMessage)
{
    tops_test::ExportField field;
    auto snapshot = field.layer();
    snapshot.boundaries.clear();
    WriterRun<XAGKmlGenerator> run(dataWith(field, XAG_JSON, field.zones, snapshot));
    EXPECT_FALSE(run.ok);
    // Unlike the EAVision refusal, which only shows in the log, this failure must reach the user
    // as exactly one message.
    EXPECT_EQ(run.messages.size(), 1);
}

// A writer whose archive cannot be made fails and leaves its unpacked files where they are; the
// archiver's log gives the reason, the task carries no message of its own.
TEST(HorschSpotSprayGenerator, UnwritableArchiveKeepsTheFolder)
{
    tops_test::ExportField field;
    QTemporaryDir dir;
    auto data = field.data(HORSCH_SPOT_SPRAY);
    HorschSpotSprayGenerator writer(data.get());
    writer.setOutputFolder(dir.path());
    ASSERT_TRUE(prepareFolders(tops_test::exportPathsOf(writer)));
    // A folder with something in it now stands where the archive should go, so no file of that
    // name can be created. It has to be made after prepareFolders, which empties the root, and
    // before the run; WriterRun does both in one go and cannot be used here.
    ASSERT_TRUE(QDir().mkpath(horschZipPath(tops_test::exportPathsOf(writer)) + "/occupied"));
    QStringList messages;
    EXPECT_FALSE(tops_test::runWriter(writer, &messages));
    EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
    EXPECT_TRUE(QFile::exists(prescriptionFolder(tops_test::exportPathsOf(writer)) + "/HorschSpotSpray.shp"));
}

// A JSON export whose grid cannot be written is a failed export, not a KML-only success.
TEST(XAGKmlGenerator, FailedGridFailsTheJsonExport)
{
    tops_test::ExportField field;
    QTemporaryDir dir;
    auto data = field.data(XAG_JSON);
    XAGKmlGenerator writer(data.get());
    writer.setOutputFolder(dir.path());
    ASSERT_TRUE(prepareFolders(tops_test::exportPathsOf(writer)));
    // Blocks only the JSON path, in the same way as for the archive above, so the boundary KML can
    // still be written and the failure comes from the grid alone.
    ASSERT_TRUE(QDir().mkpath(xagJsonPath(tops_test::exportPathsOf(writer)) + "/occupied"));
    QStringList messages;
    EXPECT_FALSE(tops_test::runWriter(writer, &messages));
    EXPECT_EQ(messages.size(), 1);
    // The KML that was already written stays on disk, so its presence is no sign that the export
    // succeeded; only the result tells.
    EXPECT_TRUE(QFile::exists(boundaryKmlPath(tops_test::exportPathsOf(writer))));
}
