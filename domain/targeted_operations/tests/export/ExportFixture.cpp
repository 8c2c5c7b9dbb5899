/*
 * Supplies the export tests with a small synthetic field and with ways to run a writer and read
 * back what it wrote. ExportField builds a raster, a grid and a zone image, then describes the
 * same field as a layer snapshot; data() bundles these for a writer and runWriter carries it out.
 * Vector output is read through GDAL's C interface, or through command line tools whose text is
 * captured. The painted cells and the snapshot's geometries use the same numbers, so they have to
 * be changed together.
 */
#include "ExportFixture.h"

#include "testing/IsoxmlReader.h"

#include "kwproject/helpers/Workflow/Workflow.h"

#include <gdal.h>
#include <ogr_api.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <array>
#include <sstream>
#include <cstdio>
#include <mutex>

namespace tops_test {
namespace {

// Maps pixels to metres, filled row by row: x = 500000 + 0.1 * column and y = 5500000 - 0.1 * row.
// The 1000 by 1000 pixels thus cover 100 m by 100 m, with rows running south.
Eigen::Matrix3d rasterMatrix()
{
    Eigen::Matrix3d m;
    m << 0.1, 0, 500000.0, 0, -0.1, 5500000.0, 0, 0, 1;
    return m;
}

} // namespace

ExportField::ExportField() : raster("EPSG:32632", rasterMatrix(), 1000, 1000)
{
    grid = std::make_shared<corv::image::GridDefinition>(raster, 1.0);
    cells = grid->numberOfCells();
    zones = std::make_shared<QImage>(cells, cells, QImage::Format_Grayscale8);
    zones->fill(0);
    // Paints an 80 by 80 cell field, offset by kO. The upper half is zone 1 on the left and zone 2
    // on the right, 1600 cells each; the lower half is 251 except for a block of 100 cells set to
    // 250. Cells around the field stay 0.
    for (int r = kO; r < kO + 80; ++r)
        for (int c = kO; c < kO + 80; ++c) {
            std::uint8_t v = 251;
            if (r < kO + 40)
                v = c < kO + 40 ? 1 : 2;
            // Comes after the other values because it overrides them; the block lies in the lower
            // half and takes nothing from zones 1 and 2.
            if (r >= kO + 50 && r < kO + 60 && c >= kO + 50 && c < kO + 60)
                v = 250;
            zones->scanLine(r)[c] = v;
        }
}

// Takes columns and rows as cell edges, so kO to kO + 80 covers exactly the cells kO to kO + 79.
corv::geometry::Geometry<> ExportField::rectangle(double c0, double r0, double c1, double r1) const
{
    corv::geometry::Geometry<> g;
    g.kind = corv::geometry::POLYGON;
    corv::geometry::GeometryPart<corv::coordinates::LatLng> part;
    // The first corner is repeated as the fifth to close the ring.
    for (auto [c, r] : std::array<std::pair<double, double>, 5>{{{c0, r0}, {c1, r0}, {c1, r1}, {c0, r1}, {c0, r0}}})
        part.outer.push_back(grid->pixelToGeoCoordinate(c, r));
    g.parts.push_back(part);
    return g;
}

// Rates are in cubic metres per square metre: 150 L/ha is 0.15 over 10000, or 0.000015. Their keys
// count from 0, while the zones painted in the grid count from 1.
tops::entities::OperationLayerSnapshot ExportField::layer(const QString& name) const
{
    tops::entities::OperationLayerSnapshot s;
    s.name = name;
    s.boundaries = {rectangle(kO, kO, kO + 80, kO + 80)};
    s.obstacles = {rectangle(kO + 50, kO + 50, kO + 60, kO + 60)};
    // 150 L/ha and 200 L/ha
    s.rates = {{0, 0.000015}, {1, 0.00002}};
    s.unit = tops::common::PrescriptionUnit::VOLUME;
    s.flightHeight = 3.0;
    s.sprayWidth = 5.0;
    s.raster = raster;
    return s;
}

std::unique_ptr<tops::entities::TOpsExportData> ExportField::data(int exportType, const QString& destination,
                                                                  tops::entities::OperationLayerSnapshot snapshot,
                                                                  bool addZeroRateZone, double cellSize) const
{
    // An empty name stands for no snapshot, so one that a test has changed needs a name, or the
    // default replaces it.
    if (snapshot.name.isEmpty())
        snapshot = layer();
    return std::make_unique<tops::entities::TOpsExportData>(
        QStringLiteral("Project A"), nullptr, nullptr, zones, grid, exportType, destination,
        tops::entities::ExportOptions{addZeroRateZone, false}, cellSize, QString(), QString(), QString(), QString(),
        std::move(snapshot));
}

bool runWriter(tops::entities::TOpsExportBase& writer, QStringList* messages)
{
    // The body is empty because the writer is called directly; the task only collects its messages
    // and its finish.
    WorkflowTask task({}, WorkflowTask::makeBody([](WorkflowTask&) {}), 1, 1.0f);
    bool result = false;
    int finishes = 0;
    // The handler refers to locals, and the count is checked right after generate, so the writer
    // must finish the task before it returns. If it never does, the result stays false.
    QObject::connect(&task, &WorkflowTask::finished, [&](bool value) {
        result = value;
        ++finishes;
    });
    writer.generate(task);
    EXPECT_EQ(finishes, 1) << "a writer finishes its task exactly once";
    if (messages)
        *messages = task.messages();
    return result;
}

std::vector<VectorFeature> readVector(const QString& path, std::string* layerName)
{
    GDALAllRegister();
    std::vector<VectorFeature> out;
    GDALDatasetH ds = GDALOpenEx(path.toUtf8().constData(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr);
    EXPECT_NE(ds, nullptr) << path.toStdString();
    // EXPECT does not leave the function, and ASSERT cannot be used in one that returns a value,
    // hence the separate return.
    if (!ds)
        return out;
    OGRLayerH layer = GDALDatasetGetLayer(ds, 0);
    if (layerName)
        *layerName = OGR_L_GetName(layer);
    OGRFeatureDefnH defn = OGR_L_GetLayerDefn(layer);
    OGR_L_ResetReading(layer);
    while (OGRFeatureH f = OGR_L_GetNextFeature(layer)) {
        VectorFeature x;
        // Unset and null fields are left out of the map, which keeps them apart from empty
        // strings.
        for (int i = 0; i < OGR_FD_GetFieldCount(defn); ++i)
            if (OGR_F_IsFieldSetAndNotNull(f, i)) {
                OGRFieldDefnH field = OGR_FD_GetFieldDefn(defn, i);
                // Reals are formatted here with up to 15 significant digits, independent of the
                // field's declared width; 0.000015 becomes "1.5e-05".
                x.fields[OGR_Fld_GetNameRef(field)] =
                    OGR_Fld_GetType(field) == OFTReal ? QString::number(OGR_F_GetFieldAsDouble(f, i), 'g', 15).toStdString()
                                                      : std::string(OGR_F_GetFieldAsString(f, i));
            }
        // The geometry belongs to the feature and must not be freed separately.
        if (OGRGeometryH g = OGR_F_GetGeometryRef(f)) {
            x.geometry = OGR_G_GetGeometryName(g);
            // Flattening drops the Z and M variants, so a 3D polygon is counted like a flat one.
            const auto type = wkbFlatten(OGR_G_GetGeometryType(g));
            // A polygon's sub-geometries are its rings, the outer one included: one polygon with
            // one hole gives 1 polygon and 2 rings.
            auto countPolygon = [&](OGRGeometryH polygon) {
                ++x.polygons;
                x.rings += OGR_G_GetGeometryCount(polygon);
            };
            if (type == wkbPolygon)
                countPolygon(g);
            else if (type == wkbMultiPolygon)
                for (int i = 0; i < OGR_G_GetGeometryCount(g); ++i)
                    countPolygon(OGR_G_GetGeometryRef(g, i));
            if (type == wkbPoint) {
                x.x = OGR_G_GetX(g, 0);
                x.y = OGR_G_GetY(g, 0);
            }
        }
        out.push_back(x);
        OGR_F_Destroy(f);
    }
    GDALClose(ds);
    return out;
}

// Error output is merged into the text, and the exit status is not reported. A pipe that cannot be
// opened gives an empty string.
std::string runCommand(const std::string& command)
{
    std::string out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return out;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        out += buffer.data();
    pclose(pipe);
    return out;
}

// The shell prints something for a command it can find and nothing otherwise.
bool haveTool(const std::string& name) { return !runCommand("command -v " + name).empty(); }

std::vector<std::string> ogrFieldNames(const QString& path)
{
    // ogrinfo's summary ends with one "name: Type (width.precision)" line per field.
    std::vector<std::string> names;
    std::istringstream lines(runCommand("ogrinfo -ro -al -so '" + path.toStdString() + "'"));
    for (std::string line; std::getline(lines, line);) {
        const auto colon = line.find(": ");
        // Field names hold no space before the colon, which drops lines such as "Layer name: x".
        // An empty line stops at the first test, before back() is reached.
        if (colon == std::string::npos || colon == 0 || line.find(' ') < colon || line.back() != ')')
            continue;
        // "RATE: Real (24.15)" gives the type "Real". An "Extent: (...) - (...)" line passes the
        // checks above, but its type starts with a bracket and is refused below.
        const std::string type = line.substr(colon + 2, line.find(' ', colon + 2) - colon - 2);
        if (type == "String" || type == "Integer" || type == "Integer64" || type == "Real")
            names.push_back(line.substr(0, colon));
    }
    return names;
}

// The npm reader, installed into the build folder on first use.
QString isoxmlChecker()
{
#if !defined(TOPS_ISOXML_CHECK_DIR)
    // Built without a folder for the reader, there is no script and the path is empty.
    return {};
#else
    // Static, so the script is looked up once per process and later calls reuse the path.
    static const QString script = QString::fromStdString(tillora::testing::isoxmlCheckScript(TOPS_ISOXML_CHECK_DIR));
    return script;
#endif
}

} // namespace tops_test
