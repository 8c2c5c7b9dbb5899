// Band values under the pointer (a right-click's marker) on a 20,000 x 20,000 GeoTIFF, beside
// python-gdal reading the same pixel with ReadAsArray (the interpreter already started).
#include "tellan/controllers/MapMouseLocationIndicatorController.h"

#include "kwimage/ImageManager.h"
#include "kwproject/models/ImageLayer.h"

#include <benchmark/benchmark.h>
#include <gdal.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <memory>

namespace tellan::controllers {
// The location marker's band lookup, timed here on its own.
struct MapMouseLocationIndicatorBench {
    // The controller's function is called as a static member, so no controller object has to be
    // built for the benchmark.
    static QVariantList bandValues(AbstractLayer* layer, const QGeoCoordinate& coordinate)
    {
        return MapMouseLocationIndicatorController::bandValues(layer, coordinate);
    }
};
} // namespace tellan::controllers

namespace {

// A tiled, compressed RGB GeoTIFF of 20,000 x 20,000 pixels in WGS 84 / UTM 15N, made once.
QString bigGeoTiff()
{
    const QString path = QDir::tempPath() + "/tillora_bench_20000.tif";
    // The file stays in the temporary folder and later runs reuse it on its name alone. After
    // changing the gdal_create arguments, delete it or the change has no effect.
    if (QFileInfo::exists(path))
        return path;
    // Blocks until gdal_create ends. The extent is 2000 m for 20,000 pixels, so a pixel is 0.1 m,
    // and each burn value fills one band.
    QProcess::execute("gdal_create", {"-of", "GTiff", "-outsize", "20000", "20000", "-bands", "3", "-ot", "Byte",
                                      "-burn", "90", "-burn", "140", "-burn", "60", "-a_srs", "EPSG:32615",
                                      "-a_ullr", "580000", "5190000", "582000", "5188000", "-co", "TILED=YES",
                                      "-co", "COMPRESS=DEFLATE", path});
    return path;
}

struct Layer {
    std::shared_ptr<ImageManager> images = std::make_shared<ImageManager>();
    std::unique_ptr<ImageLayer> layer;
    bool open(const QString& path)
    {
        data::storage::Layer record;
        record.setUuid(QUuid::createUuid());
        record.setLayerType(0);
        // The layer is created before the image because the image is registered under the layer's
        // id. Both use the same ImageManager.
        layer = std::make_unique<ImageLayer>(record, images);
        return images->addGeoTiffImage(layer->id(), path);
    }
};

// Inside the raster: UTM 15N 580,000-582,000 E, 5,188,000-5,190,000 N spans 46.8405-46.8587 N,
// 91.9246-91.9505 W (gdaltransform).
QGeoCoordinate randomPoint(QRandomGenerator& random)
{
    // Latitudes run from 46.8425 to below 46.8565 and longitudes from -91.9480 to below -91.9280,
    // which leaves a margin on every side of the raster.
    return QGeoCoordinate(46.8425 + random.bounded(0.014), -91.9480 + random.bounded(0.020));
}

void BM_BandValuesUnderPointer(benchmark::State& state)
{
    // GDAL opens files only through registered drivers, so this comes before the layer is opened.
    GDALAllRegister();
    Layer layer;
    if (!layer.open(bigGeoTiff())) {
        state.SkipWithError("cannot open the GeoTIFF");
        return;
    }
    // A fixed seed repeats the same sequence of points in every run.
    QRandomGenerator random(7);
    int found = 0;
    for (auto _ : state) {
        const QVariantList bands = tellan::controllers::MapMouseLocationIndicatorBench::bandValues(layer.layer.get(), randomPoint(random));
        found += !bands.isEmpty();
        benchmark::DoNotOptimize(bands);
    }
    // Divides the count by the iterations, so 1.0 means every lookup returned values and 900 hits
    // in 1000 give 0.9.
    state.counters["with_values"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BandValuesUnderPointer)->Unit(benchmark::kMicrosecond);

// python-gdal's one-pixel ReadAsArray at the same kind of points, timed inside the interpreter.
void BM_PythonGdalOnePixel(benchmark::State& state)
{
    // The clock starts after the dataset and transformation are ready, and the script prints mean
    // seconds per point. Traditional axis order makes TransformPoint take longitude first. Pixel
    // indices invert the geotransform: x = 581000 is 1000 m from the left edge, so column 10000.
    const QString script = R"(
import sys, time, random
from osgeo import gdal, osr
ds = gdal.Open(sys.argv[1])
src = osr.SpatialReference(); src.ImportFromEPSG(4326); src.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
dst = osr.SpatialReference(); dst.ImportFromWkt(ds.GetProjection())
ct = osr.CoordinateTransformation(src, dst)
gt = ds.GetGeoTransform()
random.seed(7)
n = int(sys.argv[2])
start = time.perf_counter()
for i in range(n):
    lat = 46.8425 + random.random() * 0.014; lon = -91.9480 + random.random() * 0.020
    x, y, _ = ct.TransformPoint(lon, lat)
    col = int((x - gt[0]) / gt[1]); row = int((y - gt[3]) / gt[5])
    ds.ReadAsArray(col, row, 1, 1)
print((time.perf_counter() - start) / n)
)";
    const QString path = bigGeoTiff();
    for (auto _ : state) {
        QProcess python;
        python.start("/usr/bin/python3", {"-c", script, path, "2000"});
        if (!python.waitForFinished(600000) || python.exitCode() != 0) {
            state.SkipWithError("python-gdal failed");
            return;
        }
        const double seconds = python.readAllStandardOutput().trimmed().toDouble();
        // Reports the script's own measurement, which leaves out interpreter start. Each of the
        // three iterations already averages 2000 reads.
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_PythonGdalOnePixel)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // Constructed first and kept until main returns, so Qt code in the benchmarks has an
    // application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
