// The grid formats treat the field and nothing else: a cell whose centre lies outside the boundary
// or on an obstacle gets no rate, even where the zone grid holds a zone there.
#include "targeted_operations/entities/export/IsoxmlGenerator.h"
#include "targeted_operations/entities/export/KmlAndSpotGenerators.h"
#include "targeted_operations/entities/export/MachineryShapefileGenerators.h"

#include "ExportFixture.h"
#include "TaskDataReading.h"

#include <gdal.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <optional>

using namespace tops::entities;
using namespace tops::common;
using tops_test::kO;

namespace {

// What a format treated: the centre of every cell or spot with a rate, and the ground one stands for.
struct Treated {
    std::vector<corv::coordinates::LatLng> centres;
    double cellArea = 0.0;
};

// The fixture's field (80 m x 80 m less a 10 m x 10 m obstacle) under an operation grid of 3 m
// cells turned by 30 degrees whose every cell holds zone 1, inside the field or not.
struct ZonesEverywhere {
    tops_test::ExportField field;
    std::shared_ptr<corv::image::GridDefinition> grid;
    std::shared_ptr<QImage> zones;

    ZonesEverywhere()
    {
        grid = std::make_shared<corv::image::GridDefinition>(field.raster, 3.0);
        grid->setRotationInRad(30.0 * M_PI / 180.0);
        const int n = grid->numberOfCells();
        zones = std::make_shared<QImage>(n, n, QImage::Format_Grayscale8);
        zones->fill(1);
    }
    std::unique_ptr<TOpsExportData> data(int type) const
    {
        auto snapshot = field.layer();
        snapshot.rates = {{0, 0.000015}};
        return std::make_unique<TOpsExportData>(QStringLiteral("Project A"), nullptr, nullptr, zones, grid, type,
                                                QString(), ExportOptions{}, 2.0, QString(), QString(), QString(),
                                                QString(), std::move(snapshot));
    }
    // Whether a point lies in the boundary and off the obstacle, read in the fixture's 1 m cells.
    bool onField(const corv::coordinates::LatLng& at) const
    {
        const auto [c, r] = field.grid->geoCoordinateToPixel(at);
        const bool inBoundary = c >= kO && c <= kO + 80 && r >= kO && r <= kO + 80;
        const bool inObstacle = c > kO + 50 && c < kO + 60 && r > kO + 50 && r < kO + 60;
        return inBoundary && !inObstacle;
    }
};

// Writes the export of that type into the folder: its paths, or none when it failed.
template <class W>
std::optional<ExportPaths> exported(const ZonesEverywhere& setup, int type, const QString& folder)
{
    auto data = setup.data(type);
    W writer(data.get());
    writer.setOutputFolder(folder);
    EXPECT_TRUE(prepareFolders(tops_test::exportPathsOf(writer)));
    QStringList messages;
    const bool ok = tops_test::runWriter(writer, &messages);
    EXPECT_TRUE(ok) << messages.join("; ").toStdString();
    if (!ok)
        return std::nullopt;
    return tops_test::exportPathsOf(writer);
}

Treated isoxmlGrid(const ZonesEverywhere& setup, const QString& folder)
{
    GDALAllRegister();
    Treated out;
    const auto paths = exported<IsoxmlGenerator>(setup, ISOXML, folder);
    if (!paths)
        return out;
    const QString zip = isoxmlZipPath(*paths);
    const auto xml = tops_test::parse(tops_test::readVsi("/vsizip/" + zip.toStdString() + "/TASKDATA.XML"));
    const QByteArray cells = tops_test::readVsi("/vsizip/" + zip.toStdString() + "/GRD00001.bin");
    const auto grd = tops_test::named(xml, "GRD");
    if (grd.size() != 1)
        return out;
    const double lat0 = grd[0]["A"].toDouble(), lon0 = grd[0]["B"].toDouble();
    const double dn = grd[0]["C"].toDouble(), de = grd[0]["D"].toDouble();
    const qint64 columns = grd[0]["E"].toLongLong(), rows = grd[0]["F"].toLongLong();
    EXPECT_EQ(cells.size(), columns * rows);
    for (qint64 r = 0; r < rows; ++r)
        for (qint64 c = 0; c < columns; ++c)
            if (static_cast<std::uint8_t>(cells[static_cast<qsizetype>(r * columns + c)]) == 1)
                out.centres.push_back({lat0 + (r + 0.5) * dn, lon0 + (c + 0.5) * de});
    out.cellArea = 4.0; // the export's 2 m cells
    return out;
}

Treated droneGrid(const ZonesEverywhere& setup, const QString& folder)
{
    Treated out;
    const auto paths = exported<XAGKmlGenerator>(setup, XAG_JSON, folder);
    if (!paths)
        return out;
    QFile file(xagJsonPath(*paths));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    const QJsonObject grid = QJsonDocument::fromJson(file.readAll()).object();
    const int rows = grid["rows"].toInt(), columns = grid["columns"].toInt();
    const QJsonArray weights = grid["weightData"].toArray();
    EXPECT_EQ(weights.size(), rows * columns);
    // Rows from the block's north edge down, columns from its west edge, on the layer's raster.
    const corv::image::GridDefinition northUp(setup.field.raster, 5.0);
    const auto [col0, row0] = northUp.geoCoordinateToPixel({grid["originEndLat"].toDouble(), grid["originLng"].toDouble()});
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            if (weights[i * columns + j].toInt() == 1)
                out.centres.push_back(northUp.pixelToGeoCoordinate(std::round(col0) + j + 0.5, std::round(row0) + i + 0.5));
    out.cellArea = 25.0;
    return out;
}

Treated spots(const ZonesEverywhere& setup, const QString& folder)
{
    Treated out;
    if (!exported<AmazoneShapefileGenerator>(setup, AMAZONE_SPOT_SPRAY, folder))
        return out;
    for (const auto& spot : tops_test::readVector(folder + "/SpotSprayKarte/SpotSprayKarte.shp"))
        out.centres.push_back({spot.y, spot.x});
    out.cellArea = 9.0;
    return out;
}

} // namespace

TEST(TreatedCells, NoGridFormatTreatsACellCentredOffTheField)
{
    const ZonesEverywhere setup;
    const double fieldArea = 80.0 * 80.0 - 10.0 * 10.0;
    struct Case {
        const char* format;
        std::function<Treated(const ZonesEverywhere&, const QString&)> read;
    };
    for (const Case& c : {Case{"ISO 11783 grid", isoxmlGrid}, Case{"drone JSON grid", droneGrid},
                          Case{"spot map", spots}}) {
        QTemporaryDir dir;
        const Treated treated = c.read(setup, dir.path());
        ASSERT_FALSE(treated.centres.empty()) << c.format;
        int off = 0;
        for (const auto& centre : treated.centres)
            off += !setup.onField(centre);
        EXPECT_EQ(off, 0) << c.format << ": " << off << " of " << treated.centres.size() << " treated cells off the field";
        // The cells centred on the field cover it, give or take the cells its edges cut.
        const double area = static_cast<double>(treated.centres.size()) * treated.cellArea;
        EXPECT_NEAR(area, fieldArea, 0.04 * fieldArea) << c.format;
    }
}
