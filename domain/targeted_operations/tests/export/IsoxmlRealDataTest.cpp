// TaskData written over real rasters and a real field, read back by independent tools: the isoxml
// package of npm (warnings and the schema's attribute tables), xmllint, and GDAL/OGR for the grid
// layout against the partfield boundary. The grid check itself is first held against a real
// export of another program.
#include "targeted_operations/entities/export/IsoxmlGenerator.h"

#include "ExportFixture.h"
#include "TaskDataReading.h"
#include "geometryio/ShapeFileWrapper.h"
#include "imageio/TiffReader.h"
#include "testing/SharedData.h"

#include <gdal.h>
#include <ogr_api.h>
#include <ogr_spatialref.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPolygonF>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <mutex>
#include <set>

using namespace tops::entities;
using namespace tops::common;

namespace {

// A type-1 (one byte a cell) or type-2 (32-bit little-endian) grid as numbers, row 0 first.
std::vector<std::int64_t> readGrid(const QByteArray& bytes, int type)
{
    std::vector<std::int64_t> out;
    if (type == 1) {
        // The cast keeps codes above 127 positive where char is signed, so 254 does not turn into
        // -2.
        for (const char b : bytes)
            out.push_back(static_cast<std::uint8_t>(b));
    } else {
        // Stops at the last complete group of four, so 9 bytes give two values. memcpy is used
        // because the position in the buffer need not be aligned for a 32-bit read; it takes the
        // bytes in the machine's own order, which matches the file on a little-endian machine.
        for (qsizetype i = 0; i + 3 < bytes.size(); i += 4) {
            std::int32_t v = 0;
            std::memcpy(&v, bytes.constData() + i, 4);
            out.push_back(v);
        }
    }
    return out;
}

// Each cell is counted in exactly one of the three, so their sum is the number of cells. All three
// stay 0 if the document has no grid.
struct LayoutCheck {
    int agree = 0;
    int disagree = 0;
    int nearBoundary = 0;
};

// Cells whose value differs from `outside` must be exactly those whose centre lies inside the
// PLN polygons of the document; cells within `margin` metres of a boundary ring are left out.
LayoutCheck checkLayout(const std::vector<tops_test::Element>& xml, const std::vector<std::int64_t>& cells,
                        std::int64_t outside, double margin)
{
    LayoutCheck result;
    OGRGeometryH area = OGR_G_CreateGeometry(wkbMultiPolygon);
    // The rings are kept a second time as lines because the distance from a point inside a polygon
    // to that polygon is 0; only the lines give the distance to the edge.
    OGRGeometryH rings = OGR_G_CreateGeometry(wkbMultiLineString);
    OGRGeometryH polygon = nullptr;
    OGRGeometryH ring = nullptr;
    // Finishes the ring being read and hands it to the current polygon. It does nothing when no
    // ring is open, so it can be called at every point where a ring might end.
    auto closeRing = [&] {
        if (!ring)
            return;
        // Adds the first point again at the end if the ring was left open.
        OGR_G_CloseRings(ring);
        // AddGeometryDirectly takes ownership, and the ring itself goes to the polygon, so the
        // collection of lines needs its own clone.
        OGRGeometryH line = OGR_G_ForceToLineString(OGR_G_Clone(ring));
        OGR_G_AddGeometryDirectly(rings, line);
        OGR_G_AddGeometryDirectly(polygon, ring);
        ring = nullptr;
    };
    const tops_test::Element* grd = nullptr;
    bool inPln = false;
    // The elements come as a flat list in document order, without any sign of where one ends. A
    // ring therefore ends when the next PLN, LSG or TSK begins, and a polygon when the next PLN
    // begins.
    for (const auto& e : xml) {
        if (e.name == "PLN") {
            // Must come before `polygon` is replaced, or the last ring would be added to the wrong
            // polygon.
            closeRing();
            if (polygon)
                OGR_G_AddGeometryDirectly(area, polygon);
            polygon = OGR_G_CreateGeometry(wkbPolygon);
            inPln = true;
        } else if (e.name == "LSG" && inPln) {
            closeRing();
            ring = OGR_G_CreateGeometry(wkbLinearRing);
        } else if (e.name == "PNT" && ring) {
            // D holds the longitude and C the latitude. They are swapped here because OGR takes x
            // before y; the test point below uses the same order.
            OGR_G_AddPoint_2D(ring, e["D"].toDouble(), e["C"].toDouble());
        } else if (e.name == "TSK") {
            inPln = false;
            closeRing();
        } else if (e.name == "GRD" && !grd) {
            // Points into `xml`, so it is valid only as long as that list. The first grid of the
            // document counts.
            grd = &e;
        }
    }
    // The last ring and polygon have no following element to finish them, so this is done after
    // the loop.
    closeRing();
    if (polygon)
        OGR_G_AddGeometryDirectly(area, polygon);
    EXPECT_NE(grd, nullptr);
    // EXPECT does not stop the function, so this return keeps the null pointer from being used
    // below.
    if (!grd)
        return result;
    const double lat0 = (*grd)["A"].toDouble(), lon0 = (*grd)["B"].toDouble();
    const double dn = (*grd)["C"].toDouble(), de = (*grd)["D"].toDouble();
    const int columns = (*grd)["E"].toInt(), rows = (*grd)["F"].toInt();
    EXPECT_EQ(static_cast<std::size_t>(columns) * rows, cells.size());
    const double metresPerDegreeLat = 111320.0;
    // A degree of longitude shrinks with the cosine of the latitude: at 60 degrees it is half as
    // long as at the equator, about 55660 m.
    const double metresPerDegreeLon = 111320.0 * std::cos(lat0 * M_PI / 180.0);
    OGRGeometryH point = OGR_G_CreateGeometry(wkbPoint);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const double lat = lat0 + (r + 0.5) * dn, lon = lon0 + (c + 0.5) * de;
            OGR_G_SetPoint_2D(point, 0, lon, lat);
            // Distance in metres to the nearest boundary ring, measured in a locally scaled plane.
            const double degrees = OGR_G_Distance(point, rings);
            // The smaller factor never overstates the distance under this scaling, so a doubtful
            // cell is left out rather than judged. At 51 degrees a gap of 1.5 m to the north
            // counts as about 0.94 m and falls within a margin of 1 m. With a margin of 0 no cell
            // is left out, as no distance is below 0.
            if (degrees * std::min(metresPerDegreeLat, metresPerDegreeLon) < margin) {
                ++result.nearBoundary;
                continue;
            }
            const bool inside = OGR_G_Contains(area, point);
            // The grid is read row by row; the cast widens the row number before the
            // multiplication.
            const bool zoned = cells[static_cast<std::size_t>(r) * columns + c] != outside;
            (inside == zoned ? result.agree : result.disagree)++;
        }
    // Destroying a collection also frees what was added to it, so the single rings and polygons
    // must not be destroyed again.
    OGR_G_DestroyGeometry(point);
    OGR_G_DestroyGeometry(rings);
    OGR_G_DestroyGeometry(area);
    return result;
}

// `zones` has one pixel for each cell of `grid`, so the two must be built for the same raster.
struct Field {
    std::shared_ptr<const corv::image::GridDefinition> grid;
    std::shared_ptr<QImage> zones;
    OperationLayerSnapshot layer;
};

// Every cell whose centre lies in the boundary gets a zone (1..3 by thirds of the columns).
Field zonedField(const corv::geoimage::GeoImageTransformUnits& raster, const corv::geometry::Geometry<>& boundary,
                 const QString& name)
{
    Field f;
    f.grid = std::make_shared<corv::image::GridDefinition>(raster, 1.0);
    const int n = f.grid->numberOfCells();
    f.zones = std::make_shared<QImage>(n, n, QImage::Format_Grayscale8);
    // A new QImage has undefined contents, so every cell is first set to 0, which means no zone.
    f.zones->fill(0);
    QPolygonF outline;
    // The outline is moved into pixel coordinates so that the cell centres can be tested against
    // it directly. Only the outer ring of the first part is used; holes play no part in the zones.
    for (const auto& p : boundary.parts.at(0).outer) {
        const auto [x, y] = f.grid->geoCoordinateToPixel(p);
        outline << QPointF(x, y);
    }
    // The zone comes from integer division over the whole width of the grid, not of the field.
    // With n = 300, columns 0 to 99 give 1, 100 to 199 give 2 and 200 to 299 give 3; as c stays
    // below n, 4 can't occur.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (outline.containsPoint(QPointF(c + 0.5, r + 0.5), Qt::OddEvenFill))
                f.zones->scanLine(r)[c] = static_cast<uchar>(1 + c * 3 / n);
    f.layer.name = name;
    f.layer.boundaries = {boundary};
    // The entries count from 0 and the pixel values from 1, so pixel value 1 uses entry 0. The
    // rates are in m3/m2: 0.000015 is 150 L/ha, and the others are 200 and 250 L/ha.
    f.layer.rates = {{0, 0.000015}, {1, 0.00002}, {2, 0.000025}};
    f.layer.unit = tops::common::PrescriptionUnit::VOLUME;
    f.layer.raster = raster;
    return f;
}

// Owns the temporary folder together with what was read from it. The zip can be opened again, as
// checkWithReaders does, only while this object lives.
struct Written {
    QTemporaryDir dir;
    QString zip;
    std::vector<tops_test::Element> xml;
    QByteArray grid;
};

// Fills an object passed in because ASSERT needs a function without a return value. A failing
// ASSERT ends only this function and not the test, so `out.xml` then stays empty and the caller
// has to look at it before relying on the rest.
void writeTaskData(const Field& field, double cellSize, Written& out)
{
    // Declared before the writer, which keeps a pointer to it and so must be destroyed first.
    TOpsExportData data(QStringLiteral("Real"), nullptr, nullptr, field.zones, field.grid, ISOXML, QString(), {},
                        cellSize, QStringLiteral("Client"), QStringLiteral("Farm"), QStringLiteral("Maize"),
                        QStringLiteral("Early"), field.layer);
    IsoxmlGenerator writer(&data);
    writer.setOutputFolder(out.dir.path());
    ASSERT_TRUE(prepareFolders(tops_test::exportPathsOf(writer)));
    QStringList messages;
    ASSERT_TRUE(tops_test::runWriter(writer, &messages)) << messages.join("; ").toStdString();
    out.zip = isoxmlZipPath(tops_test::exportPathsOf(writer));
    out.xml = tops_test::parse(tops_test::readVsi("/vsizip/" + out.zip.toStdString() + "/TASKDATA.XML"));
    out.grid = tops_test::readVsi("/vsizip/" + out.zip.toStdString() + "/GRD00001.bin");
}

// Holds the archive against tools that share no code with the writer. Each tool is optional:
// xmllint is passed over silently, and the npm reader leaves a note in the output.
void checkWithReaders(const Written& w)
{
    QTemporaryDir x;
    const QString xmlPath = x.path() + "/TASKDATA.XML";
    QFile out(xmlPath);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(tops_test::readVsi("/vsizip/" + w.zip.toStdString() + "/TASKDATA.XML"));
    out.close();
    if (tops_test::haveTool("xmllint")) {
        EXPECT_EQ(tops_test::runCommand("xmllint --noout '" + xmlPath.toStdString() + "' && echo ok"), "ok\n");
    }
    const QString checker = tops_test::isoxmlChecker();
    // Returns instead of failing, so a machine without node still runs the caller's layout check.
    if (checker.isEmpty()) {
        std::cout << "[ SKIPPED  ] the npm isoxml reader is not available (node/npm)\n";
        return;
    }
    const std::string report = tops_test::runCommand("node '" + checker.toStdString() + "' '" + w.zip.toStdString() + "'");
    std::cout << "isoxml reader: " << report;
    // The report is searched as text, so the empty lists must appear exactly in this form, without
    // spaces.
    EXPECT_NE(report.find("\"warnings\":[]"), std::string::npos) << report;
    EXPECT_NE(report.find("\"problems\":[]"), std::string::npos) << report;
    // The expected cell count is the byte count of the grid file, which holds for a type-1 grid
    // with one byte for each cell.
    EXPECT_NE(report.find("\"gridCells\":" + std::to_string(w.grid.size())), std::string::npos) << report;
}

} // namespace

// The layout check reads the real type-2 grid of another program as its README says.
TEST(IsoxmlRealData, LayoutCheckAgreesWithARealExport)
{
    TILLORA_REQUIRE_SHARED_DATA(onesoil, "iso11783/onesoil_v3_grid_type2");
    const QString folder = QString::fromStdString(onesoil.string());
    QFile xmlFile(folder + "/TASKDATA.XML");
    ASSERT_TRUE(xmlFile.open(QIODevice::ReadOnly));
    const auto xml = tops_test::parse(xmlFile.readAll());
    QFile gridFile(folder + "/GRD00001.bin");
    ASSERT_TRUE(gridFile.open(QIODevice::ReadOnly));
    // Read as type 2, so each value is a 32-bit rate and not a zone code. That is why 0, not 254,
    // marks the outside below.
    const auto cells = readGrid(gridFile.readAll(), 2);
    std::map<std::int64_t, int> counts;
    for (const auto v : cells)
        ++counts[v];
    EXPECT_EQ(counts, (std::map<std::int64_t, int>{{0, 1962}, {1800, 2033}, {2000, 1423}, {2200, 2277}}));
    // With a margin of 0 every cell is judged: 1962 + 2033 + 1423 + 2277 is 7695, the number that
    // must agree.
    const LayoutCheck check = checkLayout(xml, cells, 0, 0.0);
    EXPECT_EQ(check.agree, 7695);
    EXPECT_EQ(check.disagree, 0);
}

TEST(IsoxmlRealData, TaskDataOverTheRealDsm)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    GDALAllRegister();
    corv::imageio::GeoTiffReader reader(dsm.string());
    const corv::geoimage::GeoImageTransform transform = reader.geoImageTransform();
    const double rows = static_cast<double>(transform.rows), cols = static_cast<double>(transform.cols);
    corv::geometry::Geometry<> boundary;
    boundary.kind = corv::geometry::POLYGON;
    boundary.parts.emplace_back();
    // The corners are fractions of the raster's size, row first, so {0.1, 0.8} is a tenth of the
    // way down and four fifths across. The field thus stays inside the raster whatever its size.
    // The last corner repeats the first to close the ring.
    for (auto [r, c] : std::vector<std::pair<double, double>>{
             {0.15, 0.2}, {0.1, 0.8}, {0.85, 0.9}, {0.9, 0.15}, {0.15, 0.2}})
        boundary.parts[0].outer.push_back(transform.pixelToLatLng(r * rows, c * cols));
    const Field field = zonedField(transform, boundary, QStringLiteral("DSM field"));
    Written w;
    writeTaskData(field, 2.0, w);
    ASSERT_FALSE(w.xml.empty());
    checkWithReaders(w);
    // The zones come from an outline drawn in pixels, so cells right at the edge can fall to
    // either side. Those within 1 m of it are left out of the comparison.
    const LayoutCheck check = checkLayout(w.xml, readGrid(w.grid, 1), 254, 1.0);
    // Without a lower limit the test would also pass if nearly every cell had been left out as
    // close to the boundary.
    EXPECT_GT(check.agree, 100);
    EXPECT_EQ(check.disagree, 0) << check.agree << " agree, " << check.nearBoundary << " near the boundary";
}

TEST(IsoxmlRealData, TaskDataOfARealField)
{
    TILLORA_REQUIRE_SHARED_DATA(fields, "fiboa_fields/de_nrw_example.geojson");
    GDALAllRegister();
    const auto features = corv::geometryio::readShapeFile(fields.string(), true);
    // Points into `features`, which therefore has to stay alive until the boundary has been
    // copied.
    const corv::geometry::Geometry<>* field12324 = nullptr;
    for (const auto& f : features)
        if (f.attributes.count("id") && f.attributes.at("id").text == "12324")
            field12324 = &f;
    ASSERT_NE(field12324, nullptr);

    // A UTM 32N raster of 0.5 m pixels around the field, 20 m beyond its box.
    OGRSpatialReference wgs84, utm;
    wgs84.importFromEPSG(4326);
    // By default GDAL takes EPSG:4326 as latitude first, while the points below are passed as
    // longitude, latitude. The order must be set before the transformation is created, as that
    // works on its own copies of the two systems.
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    utm.importFromEPSG(32632);
    utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> toUtm(OGRCreateCoordinateTransformation(&wgs84, &utm));
    // The limits start out reversed, so the first point replaces all four.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const auto& p : field12324->parts.at(0).outer) {
        double x = p.longitude, y = p.latitude;
        toUtm->Transform(1, &x, &y);
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    Eigen::Matrix3d m;
    // Maps column and row to UTM metres: x = 0.5 * column + left edge, y = top edge - 0.5 * row.
    // The negative step is there because row 0 is the northern edge.
    m << 0.5, 0, std::floor(minX - 20), 0, -0.5, std::ceil(maxY + 20), 0, 0, 1;
    // Rows come before columns. The 40 is the 20 m border on both sides, so a field 100 m high
    // gives (100 + 40) / 0.5 = 280 rows.
    const corv::geoimage::GeoImageTransformUnits raster("EPSG:32632", m, static_cast<std::int64_t>((maxY - minY + 40) / 0.5),
                                                        static_cast<std::int64_t>((maxX - minX + 40) / 0.5));
    corv::geometry::Geometry<> boundary = *field12324;
    // The copy keeps only the geometry, so the layer carries none of the source file's attributes.
    boundary.attributes.clear();
    const Field field = zonedField(raster, boundary, QStringLiteral("12324"));
    Written w;
    writeTaskData(field, 1.0, w);
    ASSERT_FALSE(w.xml.empty());
    checkWithReaders(w);
    EXPECT_EQ(tops_test::named(w.xml, "PFD").at(0)["D"], "16311") << "the field's stated area";
    const auto pdv = tops_test::named(w.xml, "PDV");
    // Three rated zones and the one for the outside, which comes first; so index 1 is the zone
    // with 0.000015 m3/m2, or 150 L/ha in steps of 0.0001.
    ASSERT_EQ(pdv.size(), 4u);
    EXPECT_EQ(pdv[1]["B"], "1500000");
    const LayoutCheck check = checkLayout(w.xml, readGrid(w.grid, 1), 254, 1.0);
    EXPECT_GT(check.agree, 10000);
    EXPECT_EQ(check.disagree, 0) << check.agree << " agree, " << check.nearBoundary << " near the boundary";
}

// The elements and attribute letters we write are those that real exports of other programs use.
TEST(IsoxmlRealData, ElementsAndAttributeLettersAsInRealFiles)
{
    TILLORA_REQUIRE_SHARED_DATA(farmdok, "iso11783/farmdok_v4_treatment_zones/TASKDATA.XML");
    TILLORA_REQUIRE_SHARED_DATA(onesoil, "iso11783/onesoil_v3_grid_type2/TASKDATA.XML");
    // Gathers the attribute letters over all elements of the same name, so an optional letter
    // counts as used even if it occurs only once.
    auto lettersOf = [](const std::vector<tops_test::Element>& xml) {
        std::map<QString, std::set<QString>> letters;
        for (const auto& e : xml)
            for (const auto& [key, value] : e.attributes)
                letters[e.name].insert(key);
        return letters;
    };
    // Finds the parent in the flat list: going back from the first element with this name, the
    // nearest one that is a level higher contains it. The result is empty if there is no such
    // element. The countdown starts below i and ends at 0 without wrapping round the unsigned
    // index.
    auto parentOf = [](const std::vector<tops_test::Element>& xml, const char* name) {
        for (std::size_t i = 0; i < xml.size(); ++i)
            if (xml[i].name == QLatin1String(name))
                for (std::size_t j = i; j-- > 0;)
                    if (xml[j].depth == xml[i].depth - 1)
                        return xml[j].name;
        return QString();
    };
    // Uses EXPECT because a lambda that returns a value can't use ASSERT.
    auto read = [](const std::filesystem::path& path) {
        QFile file(QString::fromStdString(path.string()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return tops_test::parse(file.readAll());
    };
    const auto farmdokXml = read(farmdok);
    const auto onesoilXml = read(onesoil);
    // Two references are needed: one is looked up for polygons, zones and rates, the other for the
    // grid.
    const auto theirs = lettersOf(farmdokXml);
    const auto gridTheirs = lettersOf(onesoilXml);

    GDALAllRegister();
    tops_test::ExportField field;
    Written w;
    writeTaskData(Field{field.grid, field.zones, field.layer()}, 2.0, w);
    const auto ours = lettersOf(w.xml);
    // The comparison goes one way: each letter written must occur in the reference, but letters
    // that only the reference uses are no failure. The ASSERT comes first because `ours.at` would
    // throw for an element that was not written.
    for (const char* name : {"PLN", "LSG", "PNT", "TSK", "TZN", "PDV", "VPN"}) {
        ASSERT_TRUE(ours.count(name)) << name;
        for (const QString& letter : ours.at(name))
            EXPECT_TRUE(theirs.at(name).count(letter)) << name << " " << letter.toStdString();
    }
    for (const QString& letter : ours.at("GRD"))
        EXPECT_TRUE(gridTheirs.at("GRD").count(letter) || letter == "H") << "GRD " << letter.toStdString()
                                                                        << " (H: file length of a type-1 grid)";
    // Letters alone would not show an element in the wrong place, so the parents are compared too,
    // in our file and in the reference.
    EXPECT_EQ(parentOf(w.xml, "GRD"), "TSK");
    EXPECT_EQ(parentOf(onesoilXml, "GRD"), "TSK");
    EXPECT_EQ(parentOf(w.xml, "PLN"), "PFD");
    EXPECT_EQ(parentOf(farmdokXml, "PLN"), "PFD");
}
