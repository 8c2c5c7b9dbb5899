// Speed of the vector geometry code: union areas of 1k and 10k overlapping polygons, and reading
// and writing a zone grid of 50k polygons as shapefile and GeoJSON (compare with ogr2ogr on the
// files the write benchmarks leave in the temporary folder).
#include "geometryio/GeometryExtFunctions.h"
#include "geometryio/ShapeFileWrapper.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace corv::geometry;
using namespace corv::geometryio;
using corv::coordinates::LatLng;

namespace {

// A grid of square cells of about 5 m near 52.5 N 13.4 E, each cell `grow` times its spacing wide
// (above 1 the cells overlap their neighbours), with zone attributes.
GeometryGroup<> zoneGrid(int count, double grow)
{
    // Rounding up keeps the grid nearly square: 50,000 cells give 224 columns and 224 rows, the
    // last row holding only 48 cells.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const double dLat = 5.0 / 111320.0;
    // A degree of longitude shrinks with the cosine of the latitude, about 0.609 here, so 5 m is
    // about 0.0000449 degrees north but 0.0000738 degrees east.
    const double dLng = 5.0 / (111320.0 * std::cos(52.5 * M_PI / 180.0));
    GeometryGroup<> grid;
    grid.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Integer division gives the row and the remainder the column: with 224 columns, cell 225
        // lies in row 1, column 1.
        const double lat = 52.5 + (i / columns) * dLat;
        const double lng = 13.4 + (i % columns) * dLng;
        Geometry<> cell;
        cell.kind = POLYGON;
        // The ring is closed explicitly, its fifth point repeating the first.
        cell.parts.push_back({{{lat, lng},
                               {lat + dLat * grow, lng},
                               {lat + dLat * grow, lng + dLng * grow},
                               {lat, lng + dLng * grow},
                               {lat, lng}},
                              {}});
        // Attributes repeat every five cells: cell 7 gets zone 2, rate 125 and the name "zone 2".
        cell.attributes.emplace("zone", AttributeValue::fromInteger(i % 5));
        cell.attributes.emplace("rate", AttributeValue(100.0 + (i % 5) * 12.5));
        cell.attributes.emplace("name", AttributeValue("zone " + std::to_string(i % 5)));
        grid.push_back(std::move(cell));
    }
    return grid;
}

std::string scratch(const std::string& name)
{
    // Only the shared directory is created, which is harmless if it exists; the named entry itself
    // is left to the caller.
    const auto dir = std::filesystem::temp_directory_path() / "tillora_geometry_bench";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

void BM_TotalUnionArea(benchmark::State& state)
{
    // At 1.3 a cell is 6.5 m wide on a 5 m spacing, overlapping the next by 1.5 m. For 10,000
    // cells the union is a square of about 501.5 m, roughly 251,500 square metres, a check for the
    // m2 counter.
    const GeometryGroup<> grid = zoneGrid(static_cast<int>(state.range(0)), 1.3);
    LatLngGroupList groups;
    // Each cell becomes a group of its own, so the overlaps lie between groups.
    for (const auto& cell : grid)
        groups.push_back(GeometryGroup<>{cell});
    double area = 0;
    for (auto _ : state)
        area = totalUnionArea(groups);
    state.counters["m2"] = area;
}
BENCHMARK(BM_TotalUnionArea)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_WriteZoneGridShapefile(benchmark::State& state)
{
    const GeometryGroup<> grid = zoneGrid(50000, 1.0);
    const std::string folder = scratch("zones_shp");
    for (auto _ : state)
        benchmark::DoNotOptimize(writeShapeFile(folder, grid, "zones"));
}
BENCHMARK(BM_WriteZoneGridShapefile)->Unit(benchmark::kMillisecond);

void BM_ReadZoneGridShapefile(benchmark::State& state)
{
    const std::string folder = scratch("zones_shp");
    // Writes its own input before timing, so it can run without the write benchmark. The last
    // argument must match the file name read below.
    writeShapeFile(folder, zoneGrid(50000, 1.0), "zones");
    for (auto _ : state)
        benchmark::DoNotOptimize(readShapeFile(folder + "/zones.shp", true));
}
BENCHMARK(BM_ReadZoneGridShapefile)->Unit(benchmark::kMillisecond);

void BM_WriteZoneGridGeoJson(benchmark::State& state)
{
    const GeometryGroup<> grid = zoneGrid(50000, 1.0);
    const std::string file = scratch("zones.geojson");
    for (auto _ : state) {
        // This runs inside the timed loop, so its cost counts too. On the first pass a missing
        // file is no error.
        std::filesystem::remove(file);
        benchmark::DoNotOptimize(writeGeoJson(file, grid));
    }
}
BENCHMARK(BM_WriteZoneGridGeoJson)->Unit(benchmark::kMillisecond);

void BM_ReadZoneGridGeoJson(benchmark::State& state)
{
    const std::string file = scratch("zones.geojson");
    // Clears what an earlier benchmark or run left, before the untimed write of the input.
    std::filesystem::remove(file);
    writeGeoJson(file, zoneGrid(50000, 1.0));
    for (auto _ : state)
        benchmark::DoNotOptimize(readShapeFile(file, true));
}
BENCHMARK(BM_ReadZoneGridGeoJson)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
