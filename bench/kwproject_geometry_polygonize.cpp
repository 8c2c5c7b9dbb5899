// The valid area of a 15-megapixel orthomosaic (a grey band and an alpha band holding a ragged
// disc, in UTM 32N): polygonize plus area, beside GDALPolygonize (what gdal_polygonize.py runs)
// into an in-memory layer plus OGR areas on the same band.
#include "kwproject/helpers/geometry/AreaHelpers.h"
#include "BenchRasters.h"

#include <benchmark/benchmark.h>
#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <QTemporaryDir>

#include <cmath>
#include <random>
#include <vector>

namespace {
constexpr int kSide = 3870; // 14.98 megapixels

// Writes the raster on the first call and returns the same path afterwards, so both benchmarks
// read one file. The folder is a static declared before the path, because the lambda that makes
// the file needs it; it is removed at program exit.
const std::string& orthomosaic()
{
    static QTemporaryDir dir;
    static const std::string path = [] {
        GDALAllRegister();
        const std::string file = dir.path().toStdString() + "/ortho_15mp.tif";
        GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
        GDALDataset* dataset = driver->Create(file.c_str(), kSide, kSide, 2, GDT_Byte, nullptr);
        // Pixels are 0.05 m wide, so the raster covers 193.5 m on each side. The negative last
        // value makes rows run from north to south.
        const double transform[6] = {500000.0, 0.05, 0.0, 5600000.0, 0.0, -0.05};
        dataset->SetGeoTransform(const_cast<double*>(transform));
        OGRSpatialReference utm;
        utm.importFromEPSG(32632);
        dataset->SetSpatialRef(&utm);
        // Marks the second band as alpha in the file, so that a reader can tell it from image
        // data.
        dataset->GetRasterBand(2)->SetColorInterpretation(GCI_AlphaBand);
        std::mt19937 random(5);
        std::uniform_real_distribution<double> wobble(-6.0, 6.0);
        // One radius for each half degree, about 1625 pixels give or take 6. The disc measures
        // roughly 81 m in radius, so an area near 20,750 square metres is to be expected.
        std::vector<double> radius(720);
        for (double& r : radius)
            r = kSide * 0.42 + wobble(random);
        std::vector<unsigned char> grey(kSide, 120);
        std::vector<unsigned char> alpha(kSide);
        const double centre = kSide / 2.0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const double dx = x - centre, dy = y - centre;
                const double angle = std::atan2(dy, dx) + M_PI;
                // The angle lies between 0 and 2π, and the full turn would give sector 720, one
                // past the end; the modulo folds it back to 0. A pixel straight to the right of
                // the centre has the angle π and falls in sector 360.
                const auto sector = static_cast<std::size_t>(angle / (2 * M_PI) * 720.0) % 720;
                alpha[static_cast<std::size_t>(x)] = std::hypot(dx, dy) < radius[sector] ? 255 : 0;
            }
            tillora::bench::checkRasterIO(
                dataset->GetRasterBand(1)->RasterIO(GF_Write, 0, y, kSide, 1, grey.data(), kSide, 1, GDT_Byte, 0, 0),
                "write the grey band");
            tillora::bench::checkRasterIO(
                dataset->GetRasterBand(2)->RasterIO(GF_Write, 0, y, kSide, 1, alpha.data(), kSide, 1, GDT_Byte, 0, 0),
                "write the alpha band");
        }
        // Closing flushes the rows to disk and must come before anyone opens the returned path.
        GDALClose(dataset);
        return file;
    }();
    return path;
}

void BM_PolygonizeAndArea15MP(benchmark::State& state)
{
    const std::string& path = orthomosaic();
    for (auto _ : state) {
        const auto area = helpers::area::calculateArea(path, 15.0);
        benchmark::DoNotOptimize(area);
    }
    // One more call outside the timed loop supplies the counter; -1 stands for no result.
    state.counters["area_m2"] = helpers::area::calculateArea(path, 15.0).value_or(-1.0);
}
BENCHMARK(BM_PolygonizeAndArea15MP)->Unit(benchmark::kMillisecond);

void BM_PolygonizeAndArea15MPGdal(benchmark::State& state)
{
    const std::string& path = orthomosaic();
    double largest = 0.0;
    for (auto _ : state) {
        // Opening the raster and creating the layer belong to the timed work.
        GDALDataset* source = static_cast<GDALDataset*>(GDALOpen(path.c_str(), GA_ReadOnly));
        GDALDriver* memory = GetGDALDriverManager()->GetDriverByName("Memory");
        GDALDataset* vectors = memory->Create("", 0, 0, 0, GDT_Unknown, nullptr);
        OGRLayer* layer = vectors->CreateLayer("footprint", const_cast<OGRSpatialReference*>(source->GetSpatialRef()), wkbPolygon, nullptr);
        OGRFieldDefn field("DN", OFTInteger);
        layer->CreateField(&field);
        // The band serves as both source and mask. GDAL leaves out pixels whose mask is zero, so
        // only the opaque area becomes polygons. Field 0, created just before, receives the pixel
        // value.
        GDALRasterBand* alpha = source->GetRasterBand(2);
        GDALPolygonize(alpha, alpha, layer, 0, nullptr, nullptr, nullptr);
        double total = 0.0;
        layer->ResetReading();
        while (OGRFeature* feature = layer->GetNextFeature()) {
            // The area of a polygon excludes its holes, and separate regions add up.
            if (const OGRGeometry* g = feature->GetGeometryRef())
                total += g->toPolygon()->get_Area();
            OGRFeature::DestroyFeature(feature);
        }
        // Overwritten in each iteration, so the counter shows the summed area from the last one.
        largest = total;
        GDALClose(vectors);
        GDALClose(source);
        benchmark::DoNotOptimize(total);
    }
    state.counters["area_m2"] = largest;
}
BENCHMARK(BM_PolygonizeAndArea15MPGdal)->Unit(benchmark::kMillisecond);

} // namespace
