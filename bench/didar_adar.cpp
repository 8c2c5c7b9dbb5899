// The magic tool beside the tools a user could run instead:
//   BM_PredictCells/N    train on 6 marked cells and predict all N cells (3 features, as the
//                           shipped network gives), as each label change does;
//   BM_SvmTools/N           svm-train + svm-predict (libsvm-tools) on the same rows and parameters;
//   BM_MergedPolygons       the merged-polygon GeoJSON of a 2,000 x 2,000-cell prediction;
//   BM_GdalPolygonize       gdal_polygonize.py of the same mask as a GeoTIFF on the same grid;
//   BM_NetworkBatches       the network alone on four batches of 15,625 cells of 32 x 32 (one 4,000-pixel
//                           tile of 32-pixel cells each), the peer being onnxruntime-node on the same
//                           model and batches (cvThreads: the threads OpenCV's loops are given);
//   BM_OrtNodeBatches       the peer: onnxruntime-node (npm; NODE_PATH from $TILLORA_ORT_NODE_PATH)
//                           on the same model (plain, from resources/make_cell_features_model.py)
//                           and the same batches;
//   BM_FeaturesRgb8000      network features of every 32-pixel cell of an 8,000 x 8,000 RGB
//                           GeoTIFF (cells/s, peak resident memory);
//   BM_FeaturesExDsm1       the same on the fieldimager surface model EX_DSM1 through its colour
//                           map, 1 m cells of 32 pixels (from $TILLORA_SHARED_DATA).
// The machine is shared: figures are rough.
#include "didar_adar/onnx/FeatureComputation.h"
#include "didar_adar/utils/ImageUtils.h"
#include "didar_adar/utils/Svm.h"
#include "../domain/didar_adar/src/utils/SvmGamma.h"
#include "imageio/TiffReader.h"
#include "ioimage/Library.h"
#include "kwarel_infer/ModelFile.h"
#include "kwimage/GridDefinition.h"

#include "BenchMemory.h"
#include "BenchRasters.h"

#include <benchmark/benchmark.h>
#include <opencv2/core/utility.hpp>
#include <cpl_string.h>
#include <gdal.h>
#include <ogr_srs_api.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include <cfloat>
#include <filesystem>
#include <random>

namespace {

// Only the folder is created here, not the file. Files stay after the run, and the raster
// benchmarks count on that to skip writing their inputs again.
std::string scratch(const std::string& name)
{
    const auto dir = std::filesystem::temp_directory_path() / "tillora_didar_adar_bench";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// index ties a cell's grid position to its row in features, and labels uses the same positions, so
// a label finds its features through index.
struct Cells {
    Eigen::MatrixXd features;
    didar_adar::utils::CellIndex index;
    std::unordered_map<corv::image::PixelCoordT, bool> labels;
};

// N cells of a square grid with three features from two overlapping clouds; 3 + 3 marked.
Cells cells(int n)
{
    Cells out;
    // The fixed seed gives BM_PredictCells and BM_SvmTools identical rows for the same n.
    std::mt19937 rng(3);
    std::normal_distribution<double> noise(0.0, 0.25);
    out.features.resize(n, 3);
    // Rounding up makes room for all n cells: 10,000 gives 100 x 100, while 100,000 gives a side
    // of 317 with 315 full rows and 145 cells in the last one.
    const int side = static_cast<int>(std::ceil(std::sqrt(n)));
    for (int i = 0; i < n; ++i) {
        // Odd rows centre on 0.3 and even ones on -0.3. With a deviation of 0.25 the clouds
        // overlap, so the classes aren't perfectly separable.
        const double centre = (i % 2) ? 0.3 : -0.3;
        for (int j = 0; j < 3; ++j)
            out.features(i, j) = centre + noise(rng);
        out.index[{i % side, i / side}] = i;
    }
    // The marked cells are the first six, labelled by the same odd/even rule that chose their
    // cloud. n must be at least 6, or a label would have no entry in index.
    for (int i = 0; i < 6; ++i)
        out.labels[corv::image::PixelCoordT(i % side, i / side)] = (i % 2) == 1;
    return out;
}

void BM_PredictCells(benchmark::State& state)
{
    const Cells data = cells(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(didar_adar::predictCells(data.features, data.labels, data.index));
}
BENCHMARK(BM_PredictCells)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Writes the sparse text form that the libsvm tools read, for example "1 1:0.31 2:0.12 3:0.45".
// Feature numbers start at 1, hence j + 1.
void writeSvmFile(const std::string& path, const Eigen::MatrixXd& x, const std::vector<double>& y)
{
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::WriteOnly);
    // Declared after file, so it is destroyed first and flushes its buffer while the file is still
    // open.
    QTextStream out(&file);
    // Seventeen significant digits bring a double back unchanged, so the tools work on the very
    // values that predictCells gets.
    out.setRealNumberPrecision(17);
    for (Eigen::Index i = 0; i < x.rows(); ++i) {
        out << y[static_cast<std::size_t>(i)];
        for (Eigen::Index j = 0; j < x.cols(); ++j)
            out << ' ' << (j + 1) << ':' << x(i, j);
        out << '\n';
    }
}

void BM_SvmTools(benchmark::State& state)
{
    const QString train = QStandardPaths::findExecutable("svm-train"), predict = QStandardPaths::findExecutable("svm-predict");
    if (train.isEmpty() || predict.isEmpty()) {
        state.SkipWithError("libsvm-tools not installed");
        return;
    }
    const Cells data = cells(static_cast<int>(state.range(0)));
    // The six rows must match the number of labels that cells() makes, since the loop below writes
    // one row per label.
    Eigen::MatrixXd x(6, 3);
    std::vector<double> y;
    int k = 0;
    // The map has no defined order, but a row and its label are added in the same step, so
    // x.row(k) and y[k] belong together whatever the order.
    for (auto it = data.labels.cbegin(); it != data.labels.cend(); ++it, ++k) {
        x.row(k) = data.features.row(data.index.at({it->first.x(), it->first.y()}));
        y.push_back(it->second ? 1.0 : -1.0);
    }
    const std::string trainFile = scratch("train.svm"), allFile = scratch("all.svm"), model = scratch("model"),
                      out = scratch("out");
    writeSvmFile(trainFile, x, y);
    // The file format demands a label on each row. The zeros are placeholders that don't influence
    // the predictions, only the accuracy figure that svm-predict works out.
    writeSvmFile(allFile, data.features, std::vector<double>(static_cast<std::size_t>(data.features.rows()), 0.0));
    // Gamma comes from the six training rows alone, computed by the library's own function and
    // passed with full precision so that the tool trains with the same kernel width.
    const QString gamma = QString::number(didar_adar::utils::svmGamma(x), 'g', 17);
    // Each pass times two complete processes, including their start-up and file reading and
    // writing.
    for (auto _ : state) {
        QProcess a;
        a.start(train, {"-s", "0", "-t", "2", "-g", gamma, "-c", "1", "-e", "0.001", "-m", "200", "-h", "1", "-q",
                        QString::fromStdString(trainFile), QString::fromStdString(model)});
        // Training has to finish before predicting starts, because the second process reads the
        // model file of the first. The -1 removes QProcess's default 30 s limit, which a slow run
        // could exceed.
        a.waitForFinished(-1);
        QProcess b;
        b.start(predict, {"-q", QString::fromStdString(allFile), QString::fromStdString(model), QString::fromStdString(out)});
        b.waitForFinished(-1);
    }
}
BENCHMARK(BM_SvmTools)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

constexpr int GridCells = 2000;

// A raster whose extent the 2,000 x 2,000 grid of 1 m cells covers, and that grid.
struct Grid {
    std::string raster;
    std::unique_ptr<corv::image::GridDefinition> definition;
    QImage mask;
};

// Raster, grid and mask are made once, on first use, and shared by both polygon benchmarks, so
// they work on the same mask.
Grid& grid()
{
    static Grid g = [] {
        Grid out;
        out.raster = scratch("grid_base.tif");
        // A raster left by an earlier run is reused as it is. After changing the arguments of the
        // writer, delete the old file or the change has no effect.
        if (!std::filesystem::exists(out.raster))
            tillora::bench::writeSyntheticRgbGeoTiff(out.raster, 2000, 500000.0, 5000000.0, 1.0, false);
        corv::imageio::GeoTiffReader reader(out.raster);
        out.definition = std::make_unique<corv::image::GridDefinition>(reader.geoImageTransformUnits(), 1.0);
        const int n = out.definition->numberOfCells();
        out.mask = QImage(n, n, QImage::Format_RGB32);
        out.mask.fill(Qt::black);
        // Blobs of several sizes with holes: what a classification of a field looks like.
        std::mt19937 rng(9);
        std::uniform_int_distribution<int> pos(0, n - 1), radius(3, 40);
        // Every fifth disc is painted black and so cuts into those drawn before it, while later
        // red ones may cover it again; the result depends on the drawing order. A cell counts as
        // marked when its red value is 1.
        for (int b = 0; b < 3000; ++b) {
            const int cx = pos(rng), cy = pos(rng), r = radius(rng);
            for (int y = std::max(0, cy - r); y < std::min(n, cy + r); ++y)
                for (int x = std::max(0, cx - r); x < std::min(n, cx + r); ++x)
                    if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                        out.mask.setPixel(x, y, (b % 5 == 0) ? qRgb(0, 0, 0) : qRgb(1, 0, 0));
        }
        return out;
    }();
    return g;
}

void BM_MergedPolygons(benchmark::State& state)
{
    Grid& g = grid();
    for (auto _ : state) {
        // The function chooses the file name and returns it, so the file is removed by that path
        // in each pass; the removal is part of the measured time.
        const QString path = didar_adar::utils::writePredictionsGeoJson(g.mask, false, *g.definition,
                                                                        QStringLiteral("didar_adar_bench"), "bench");
        QFile::remove(path);
    }
    state.counters["cells"] = static_cast<double>(g.mask.width()) * g.mask.height();
}
BENCHMARK(BM_MergedPolygons)->Unit(benchmark::kSecond)->Iterations(3);

void BM_GdalPolygonize(benchmark::State& state)
{
    const QString tool = QStandardPaths::findExecutable("gdal_polygonize.py");
    if (tool.isEmpty()) {
        state.SkipWithError("gdal_polygonize.py not installed");
        return;
    }
    Grid& g = grid();
    // The mask on the grid's georeference: cell (x, y) at grid origin + (x, y) cell steps.
    const std::string mask = scratch("mask.tif");
    const int n = g.mask.width();
    GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), mask.c_str(), n, n, 1, GDT_Byte, nullptr);
    const Eigen::Matrix3d& m = g.definition->gridToPixelMatrix();
    const auto& t = g.definition->transform();
    corv::imageio::GeoTiffReader reader(g.raster);
    double base[6];
    GDALDatasetH src = GDALOpen(g.raster.c_str(), GA_ReadOnly);
    GDALGetGeoTransform(src, base);
    // The projection text belongs to src, so it must be handed to ds before src is closed.
    GDALSetProjection(ds, GDALGetProjectionRef(src));
    GDALClose(src);
    (void)t;
    // Chains grid to pixel to map coordinates. With base[0] = 500000, a pixel size of 1 and m(0,
    // 2) = -10, the grid's left edge falls at 499990. The raster's rotation terms base[2] and
    // base[4] aren't used, so this holds for an unrotated raster only.
    double transform[6] = {base[0] + m(0, 2) * base[1], m(0, 0) * base[1], m(0, 1) * base[1],
                           base[3] + m(1, 2) * base[5], m(1, 0) * base[5], m(1, 1) * base[5]};
    GDALSetGeoTransform(ds, transform);
    std::vector<unsigned char> row(static_cast<std::size_t>(n));
    // Written row by row, so one row of n bytes is all the buffer needed. Any non-zero red becomes
    // 1, the rest 0.
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x)
            row[static_cast<std::size_t>(x)] = qRed(g.mask.pixel(x, y)) ? 1 : 0;
        tillora::bench::checkRasterIO(
            GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Write, 0, y, n, 1, row.data(), n, 1, GDT_Byte, 0, 0), "write the mask");
    }
    // Closing flushes the mask to disk; the external tool opens it by name and would otherwise
    // find an incomplete file.
    GDALClose(ds);
    const QString out = QString::fromStdString(scratch("polygons.geojson"));
    for (auto _ : state) {
        QFile::remove(out);
        QProcess process;
        // The raster also serves as its own mask: zero cells are left out, so polygons come only
        // from marked cells.
        process.start(tool, {"-q", QString::fromStdString(mask), "-mask", QString::fromStdString(mask), "-f", "GeoJSON", out});
        process.waitForFinished(-1);
    }
}
BENCHMARK(BM_GdalPolygonize)->Unit(benchmark::kSecond)->Iterations(3);

void BM_NetworkBatches(benchmark::State& state)
{
    const didar_adar::utils::ONNXModelManager manager(didar_adar::utils::kCellFeaturesModelName);
    const std::uint64_t batch = 15625, s = 32;
    // 15,625 x 3 x 32 x 32 makes 48,000,000 floats, or 192 MB, and the count still fits the 32-bit
    // length passed to fillInput.
    std::vector<float> values(batch * 3 * s * s);
    // A repeating ramp from 0 to about 0.98. Its period of 251 shares no factor with 32, so
    // neighbouring pixel rows don't start at the same value.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<float>(i % 251) / 255.0f;
    // As the peer: one input tensor filled once, one warm-up run, then the four batches per
    // iteration (the feature computation's filling from the patch is in BM_FeaturesRgb8000).
    didar_adar::utils::ONNXModelRun run(manager, {{"input", kwarel::infer::TensorType::float32, {batch, 3, s, s}}});
    run.fillInput("input", 0, 0, 0, values.data(), static_cast<std::int32_t>(values.size()));
    run.run();
    for (auto _ : state)
        for (int b = 0; b < 4; ++b) {
            run.run();
            benchmark::DoNotOptimize(run.output("output").data.data());
        }
    // kIsRate divides by the total time but doesn't multiply by the iterations, so they are put in
    // by hand: 62,500 cells per pass.
    state.counters["cells/s"] = benchmark::Counter(4.0 * batch * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["cvThreads"] = cv::getNumThreads();
}
BENCHMARK(BM_NetworkBatches)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FeaturesRgb8000(benchmark::State& state)
{
    const std::string path = scratch("rgb_8000.tif");
    if (!std::filesystem::exists(path))
        tillora::bench::writeSyntheticRgbGeoTiff(path, 8000, 500000.0, 5000000.0, 0.05, false);
    // The matrix maps cells to pixels: cell 1 starts at pixel 32, and the last of the 250 per side
    // starts at 7968 and ends at the raster's edge.
    Eigen::Matrix3d m = Eigen::Matrix3d::Identity();
    m(0, 0) = m(1, 1) = 32.0;
    const std::int32_t n = 8000 / 32;
    std::size_t count = 0;
    // Reset after the raster is written, so peakMiB doesn't include the memory used for making it.
    tillora::bench::resetPeakRss();
    for (auto _ : state) {
        // This call gives the widest finite value range and no colour map, where BM_FeaturesExDsm1
        // passes the limits and colours of its surface.
        const auto features = corv::didaradar::computeFeatures(path, {n, n}, m, 0, {-FLT_MAX, FLT_MAX},
                                                              std::nullopt, {}, {}, {4000, 4000}, 32);
        // A failed computation gives a count of 0, so it shows up as zero cells and not as an
        // error.
        count = features ? features->size() : 0;
    }
    state.counters["cells"] = static_cast<double>(count);
    state.counters["cells/s"] = benchmark::Counter(static_cast<double>(count) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peakMiB"] = tillora::bench::statusMiB("VmHWM:");
}
BENCHMARK(BM_FeaturesRgb8000)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_OrtNodeBatches(benchmark::State& state)
{
    const QString modules = qEnvironmentVariable("TILLORA_ORT_NODE_PATH");
    const QString node = QStandardPaths::findExecutable("node");
    // The search is limited to /usr/bin, so another python3 that comes first on PATH isn't picked.
    const QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
    if (modules.isEmpty() || node.isEmpty() || python.isEmpty()) {
        state.SkipWithError("needs node, /usr/bin/python3 with python3-onnx and TILLORA_ORT_NODE_PATH");
        return;
    }
    const QString script = QStringLiteral(TILLORA_SOURCE_DIR "/domain/didar_adar/resources");
    const QString model = QString::fromStdString(scratch("cell_features.onnx"));
    QProcess make;
    // With -c, sys.argv[1] is the first argument after the code: the folder that holds the module.
    // sys.argv[2] is where the model goes. This runs before the loop and is rewritten on each
    // call.
    make.start(python, {"-c", "import sys; sys.path.insert(0, sys.argv[1]); import make_cell_features_model as m; "
                              "open(sys.argv[2], 'wb').write(m.cell_features().SerializeToString())",
                        script, model});
    make.waitForFinished(60000);
    double cellsPerSecond = 0.0;
    for (auto _ : state) {
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Set in a copy of the environment, so only the child process sees it.
        env.insert("NODE_PATH", modules);
        run.setProcessEnvironment(env);
        run.start(node, {QStringLiteral(TILLORA_SOURCE_DIR "/bench/didar_adar_ort.js"), model, "3"});
        run.waitForFinished(600000);
        const QByteArray out = run.readAllStandardOutput();
        // The key with its closing quote and colon is 16 characters long, hence at + 16 below.
        // From cellsPerSecond":12500,"x" the text up to the comma is 12500. The figure must be
        // followed by a comma, since a closing brace would make the conversion return 0.
        const auto at = out.indexOf("cellsPerSecond\":");
        if (run.exitCode() != 0 || at < 0) {
            state.SkipWithError(("onnxruntime-node failed: " + run.readAllStandardError()).constData());
            return;
        }
        cellsPerSecond = out.mid(at + 16).split(',').first().toDouble();
        // The time is worked out from the script's own rate, which keeps node's start-up out of
        // it: 12,500 cells/s gives 62,500 / 12,500 = 5 s. The lower bound prevents a division by
        // zero when the rate reads 0.
        state.SetIterationTime(4.0 * 15625.0 / std::max(cellsPerSecond, 1e-9));
    }
    state.counters["cells/s"] = cellsPerSecond;
}
BENCHMARK(BM_OrtNodeBatches)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_FeaturesExDsm1(benchmark::State& state)
{
    const QString root = qEnvironmentVariable("TILLORA_SHARED_DATA");
    const std::string source = (root + "/fieldimager_dsm/EX_DSM1.tif").toStdString();
    if (root.isEmpty() || !std::filesystem::exists(source)) {
        state.SkipWithError("needs $TILLORA_SHARED_DATA/fieldimager_dsm/EX_DSM1.tif");
        return;
    }
    // A private copy: opening a raster in place may write side files beside it.
    const std::string path = scratch("EX_DSM1.tif");
    // Overwriting is needed because the benchmark library may call this function several times
    // while it settles the iteration count, and copying onto an existing file would otherwise
    // fail.
    std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing);
    const corv::image::GridDefinition grid(corv::imageio::GeoTiffReader(path).geoImageTransformUnits(), 1.0);
    didar_adar::utils::IndexColorMapData colors;
    // These limits reappear as the value range passed to computeFeatures; change both places
    // together.
    colors.colorConversion.min = colors.renderMin = 330.769;
    colors.colorConversion.max = colors.renderMax = 331.499;
    // An even ramp of 256 steps from 0 to 1.
    for (int i = 0; i < 256; ++i)
        colors.colorConversion.buckets.push_back(static_cast<float>(i) / 255.0f);
    colors.colorMode = application::ColorMode::RED_GREEN;
    const corv::didaradar::PatchRendering rendering{colors, {}};
    const std::int32_t n = grid.numberOfCells();
    std::size_t count = 0;
    // Placed after the copy and the colour table, so the peak is that of the feature computation
    // on top of what is already resident.
    tillora::bench::resetPeakRss();
    for (auto _ : state) {
        const auto features = corv::didaradar::computeFeatures(path, {n, n}, grid.gridToPixelMatrix(), 0,
                                                              {330.769f, 331.499f}, rendering.colorMap,
                                                              rendering.composite, {}, {4000, 4000}, 32);
        count = features ? features->size() : 0;
    }
    state.counters["cells"] = static_cast<double>(count);
    state.counters["cells/s"] = benchmark::Counter(static_cast<double>(count) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peakMiB"] = tillora::bench::statusMiB("VmHWM:");
}
BENCHMARK(BM_FeaturesExDsm1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// The set-up calls come before RunSpecifiedBenchmarks because the benchmarks open rasters and
// models themselves. Qt takes its own options from argc and argv first, then the benchmark library
// takes its flags. deinitialize comes last, once no benchmark can use the image library any more.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    kwarel::ioimage::initialize();
    GDALAllRegister();
    // The shipped stand-in network is enciphered with the development key.
    kwarel::infer::setModelKey("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kwarel::ioimage::deinitialize();
    return 0;
}
