// Trimming a large GeoTIFF to a field polygon: throughput in source megabytes per second and the
// peak resident memory of the process (the raster is never held whole). Compare with
//   gdalwarp -cutline <polygon> -crop_to_cutline -dstalpha <source> <output>
// on the source this benchmark leaves in the temporary folder.
#include "coordinates/Coordinates.h"
#include "geometryio/TileTrimmer.h"

#include "BenchRasters.h"

#include <benchmark/benchmark.h>
#include <cpl_string.h>
#include <gdal.h>
#include <ogr_srs_api.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <vector>

using namespace corv::geometry;
using corv::coordinates::CrsPoint;
using corv::coordinates::LatLng;

namespace {

constexpr int Size = 8192;  // pixels per side: 8192 x 8192 x 3 bytes = 192 MiB
constexpr double OriginX = 500000.0;
constexpr double OriginY = 5000000.0;

std::string scratch(const std::string& name)
{
    const auto dir = std::filesystem::temp_directory_path() / "tillora_geometry_bench";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// An RGB orthomosaic-like raster, tiled 256 x 256, deflate-compressed, in UTM 32N at 5 cm.
std::string largeRaster()
{
    const std::string path = scratch("large_rgb.tif");
    GDALAllRegister();
    if (std::filesystem::exists(path))
        return path;
    // A small block cache, so that making the source does not count in the trim's peak memory.
    GDALSetCacheMax64(64 << 20);
    tillora::bench::writeSyntheticRgbGeoTiff(path, Size, OriginX, OriginY, 0.05, true);
    return path;
}

// An irregular field covering most of the raster, 64 vertices.
GeometryGroup<> field()
{
    const corv::coordinates::ProjectedCoordinates utm("EPSG:32632");
    Geometry<> g;
    g.kind = POLYGON;
    std::vector<LatLng> ring;
    const double centre = Size * 0.05 / 2;
    for (int i = 0; i < 64; ++i) {
        const double angle = 2 * M_PI * i / 64;
        const double radius = centre * (0.85 + 0.1 * std::sin(5 * angle));
        ring.push_back(utm.metersToLatLng(CrsPoint(OriginX + centre + radius * std::cos(angle), OriginY - centre + radius * std::sin(angle))));
    }
    ring.push_back(ring.front());
    g.parts.push_back({ring, {}});
    return GeometryGroup<>{g};
}

void BM_TrimLargeGeoTiff(benchmark::State& state)
{
    const std::string source = largeRaster();
    const GeometryGroup<> group = field();
    const std::string output = scratch("large_trimmed.tif");
    {
        std::ofstream cut(scratch("large_cutline.geojson"));
        cut.precision(17);
        cut << R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},"geometry":{"type":"Polygon","coordinates":[[)";
        for (std::size_t i = 0; i < group[0].parts[0].outer.size(); ++i)
            cut << (i ? "," : "") << "[" << group[0].parts[0].outer[i].longitude << "," << group[0].parts[0].outer[i].latitude << "]";
        cut << "]]}}]}";
    }
    for (auto _ : state) {
        std::filesystem::remove(output);
        benchmark::DoNotOptimize(corv::geometryio::trimImage(output, source, group, {}, static_cast<bool>(state.range(0))));
    }
    const double megabytes = static_cast<double>(Size) * Size * 3 / (1024.0 * 1024.0);
    state.counters["MB/s"] = benchmark::Counter(megabytes * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakRSS_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_TrimLargeGeoTiff)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

BENCHMARK_MAIN();
