// Per-cell network features over a raster: the cell order conversion, the feature store's merge
// and normalisation, the batch rule, cutting single cells beside a GDAL window read, and the
// whole computation with the shipped stand-in network beside a per-cell mean of the same patch.
#include "didar_adar/onnx/FeatureComputation.h"

#include "didar_adar/helpers/CommandLineOptionsHelper.h"
#include "didar_adar/onnx/MagicToolModelKey.h"
#include "imageio/TiffReader.h"
#include "common/helpers/SettingsBase.h"
#include "core/ApplicationPaths.h"
#include "common/utils/EncryptionUtils.h"
#include "kwarel_infer/ModelFile.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"
#include "utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gdal.h>
#include <ogr_srs_api.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <random>
#include <sstream>

using namespace corv::didaradar;
using corv::image::statistics::CellData;

namespace {

// The manager has an inference session that runs the network: a zero cell gives features.
bool runsTheNetwork(const didar_adar::utils::ONNXModelManager& manager)
{
    didar_adar::utils::ONNXModelRun run(manager, {{"input", kwarel::infer::TensorType::float32, {1, 3, 32, 32}}});
    run.run();
    try {
        return !run.output("output").data.empty();
    } catch (const std::out_of_range&) {
        return false;
    }
}

// The manager folders of the magic tool's network under the application's temporary folder.
QStringList modelFolders()
{
    const QFileInfo base(ApplicationPaths::systemTempPath());
    QStringList folders;
    for (const QString& name : QDir(base.path()).entryList({base.fileName() + "-onnx-*"}, QDir::Dirs))
        folders << base.path() + "/" + name;
    return folders;
}

// The model option as the command line gives it.
void giveModelOption(const QString& path)
{
    didar_adar::helpers::CommandLineOptionsHelper::instance()->getCommandLineOptions().first().second({path});
}

// The key the stand-in network is enciphered with (bytes 0..31).
const std::string kDevelopmentKey = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";

struct ScopedModelKey {
    ScopedModelKey() { kwarel::infer::setModelKey(kDevelopmentKey); }
    ~ScopedModelKey() { kwarel::infer::setModelKey(kDevelopmentKey); }
};

// An RGB GeoTIFF of width x height pixels of 10 cm with random colours; returns the pixels
// band-major.
std::vector<unsigned char> writeRgb(const std::string& path, int width, int height, unsigned seed)
{
    GDALAllRegister();
    GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), width, height, 3, GDT_Byte, nullptr);
    double transform[6] = {500000.0, 0.1, 0.0, 4000000.0, 0.0, -0.1};
    GDALSetGeoTransform(ds, transform);
    OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
    OSRImportFromEPSG(srs, 32616);
    GDALSetSpatialRef(ds, srs);
    OSRDestroySpatialReference(srs);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
    std::mt19937 rng(seed);
    for (auto& p : pixels)
        p = static_cast<unsigned char>(rng() % 256);
    const GDALColorInterp colours[] = {GCI_RedBand, GCI_GreenBand, GCI_BlueBand};
    for (int b = 0; b < 3; ++b) {
        GDALRasterBandH band = GDALGetRasterBand(ds, b + 1);
        GDALSetRasterColorInterpretation(band, colours[b]);
        EXPECT_EQ(GDALRasterIO(band, GF_Write, 0, 0, width, height,
                               pixels.data() + static_cast<std::size_t>(b) * width * height, width, height, GDT_Byte, 0,
                               0),
                  CE_None);
    }
    GDALClose(ds);
    return pixels;
}

// Band b's window of a GeoTIFF through GDAL (what gdal_translate -srcwin cuts).
std::vector<double> gdalWindow(const std::string& path, int band, int x, int y, int w, int h)
{
    std::vector<double> out(static_cast<std::size_t>(w) * h);
    GDALDatasetH ds = GDALOpen(path.c_str(), GA_ReadOnly);
    EXPECT_NE(ds, nullptr);
    EXPECT_EQ(GDALRasterIO(GDALGetRasterBand(ds, band), GF_Read, x, y, w, h, out.data(), w, h, GDT_Float64, 0, 0),
              CE_None);
    GDALClose(ds);
    return out;
}

Eigen::Matrix3d squareGrid(double cellPixels)
{
    Eigen::Matrix3d m = Eigen::Matrix3d::Identity();
    m(0, 0) = m(1, 1) = cellPixels;
    return m;
}

DidarAdarFeatures store(std::initializer_list<std::pair<CellKey, std::vector<float>>> rows)
{
    DidarAdarFeatures s;
    for (const auto& [cell, values] : rows)
        s.append(cell, values.data(), static_cast<std::int64_t>(values.size()), 1);
    return s;
}

} // namespace

TEST(CellOrder, ColumnRowAndRowColumnConvertBothWays)
{
    // A grid of 5 columns and 3 rows: the computation gets (3, 5); cell (column 4, row 2) is (2, 4) there.
    EXPECT_EQ(swapCellOrder({5, 3}), (std::pair<std::int64_t, std::int64_t>(3, 5)));
    EXPECT_EQ(swapCellOrder(swapCellOrder({4, 2})), (std::pair<std::int64_t, std::int64_t>(4, 2)));
    Eigen::Matrix3d m = Eigen::Matrix3d::Identity();
    m(0, 0) = 10.0; // column step 10 px
    m(1, 1) = 20.0; // row step 20 px
    const auto [er, ec] = corv::image::statistics::gridExtentInPixels(m, swapCellOrder({5, 3}));
    EXPECT_DOUBLE_EQ(er, 60.0);
    EXPECT_DOUBLE_EQ(ec, 50.0);
}

TEST(FeatureStore, MergeKeepsTheFirstRowOfACellAndNormalisesColumns)
{
    DidarAdarFeatures all;
    all.merge(DidarAdarFeatures{}); // an empty tile adds nothing
    EXPECT_EQ(all.features.size(), 0);
    all.merge(store({{{0, 0}, {1.0f, 5.0f}}, {{1, 0}, {3.0f, 5.0f}}}));
    all.merge(store({{{1, 0}, {9.0f, 5.0f}}, {{2, 1}, {7.0f, 5.0f}}}));
    ASSERT_EQ(all.features.rows(), 4);
    ASSERT_EQ(all.cells.size(), 4u);
    EXPECT_EQ(all.cellIndex.at({1, 0}), 1); // the later report of (1, 0) stays in the matrix only
    EXPECT_EQ(all.cellIndex.at({2, 1}), 3);
    EXPECT_EQ(all.cells[2], CellKey(1, 0));
    EXPECT_THROW(all.merge(store({{{3, 3}, {1.0f}}})), std::logic_error);

    all.normalise();
    const Eigen::VectorXd first = all.features.col(0);
    EXPECT_NEAR(first.mean(), 0.0, 1e-12);
    EXPECT_NEAR(first.maxCoeff() - first.minCoeff(), 1.0, 1e-12);
    EXPECT_TRUE((all.features.col(1).array() == 0.0).all()); // constant column: centred, divided by 1

    DidarAdarFeatures none;
    none.normalise(); // nothing to do, nothing thrown
    EXPECT_EQ(none.features.size(), 0);
}

TEST(FeatureStore, ResultIsHandedOverOnce)
{
    tillora::testing::TempDir dir;
    const std::string path = (dir.path() / "rgb.tif").string();
    writeRgb(path, 64, 64, 3);
    corv::imageio::GeoTiffReader reader(path);
    TileComputer computer(reader.geoImageTransformUnits(), squareGrid(32), {2, 2}, {64, 64}, 0, {-FLT_MAX, FLT_MAX});
    auto result = std::dynamic_pointer_cast<DidarAdarFeatures>(computer.result());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->size(), 0u);
    EXPECT_EQ(computer.result(), nullptr);
}

namespace corv::didaradar {
struct FeatureBatchesProbe {
    static std::size_t batchSize(std::int64_t cellSize, std::uint64_t availableBytes)
    {
        return NNFeatureComputer::batchSize(cellSize, availableBytes);
    }
};
} // namespace corv::didaradar

TEST(FeatureBatches, AFifthOfTheFreeMemoryAtTheCellCost)
{
    const std::uint64_t gib = 1ull << 30;
    // 1 GiB x 0.8 x 0.25 / (75 x 32^2 + 131072) = 1033.07.
    EXPECT_EQ(FeatureBatchesProbe::batchSize(32, gib), 1033u);
    EXPECT_EQ(FeatureBatchesProbe::batchSize(1000, gib), 2u);
    EXPECT_EQ(FeatureBatchesProbe::batchSize(32, 0), std::numeric_limits<std::size_t>::max());
}

TEST(GridCell, WritingACellEqualsTheSourceWindow)
{
    tillora::testing::TempDir dir;
    const std::string path = (dir.path() / "rgb.tif").string();
    writeRgb(path, 96, 64, 3);
    corv::imageio::GeoTiffReader reader(path);
    // 3 columns, 2 rows of 32 px cells.
    const std::string out = (dir.path() / "cell.tif").string();
    const auto infos = writeGridCell(reader, {3, 2}, squareGrid(32), {2, 1}, out, 0);
    // The rotated read adds an Alpha band of the covered pixels: all set inside the raster.
    ASSERT_EQ(infos.size(), 4u);
    GDALDatasetH written = GDALOpen(out.c_str(), GA_ReadOnly);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(GDALGetRasterXSize(written), 32);
    EXPECT_EQ(GDALGetRasterYSize(written), 32);
    double transform[6] = {};
    EXPECT_NE(GDALGetGeoTransform(written, transform), CE_None); // no georeference
    GDALClose(written);
    for (int band = 1; band <= 3; ++band)
        EXPECT_EQ(gdalWindow(out, band, 0, 0, 32, 32), gdalWindow(path, band, 64, 32, 32, 32)) << "band " << band;
    EXPECT_EQ(gdalWindow(out, 4, 0, 0, 32, 32), std::vector<double>(32 * 32, 255.0));
}

TEST(GridCell, CellsOutsideTheGridAreRefused)
{
    tillora::testing::TempDir dir;
    const std::string path = (dir.path() / "rgb.tif").string();
    writeRgb(path, 96, 64, 3);
    corv::imageio::GeoTiffReader reader(path);
    const std::string out = (dir.path() / "cell.tif").string();
    struct Case {
        std::pair<std::int64_t, std::int64_t> counts, cell;
    };
    for (const Case& c : {Case{{3, 2}, {3, 0}}, Case{{3, 2}, {0, 2}}, Case{{3, 2}, {-1, 0}}, Case{{3, 2}, {0, -1}},
                          Case{{0, 2}, {0, 0}}}) {
        try {
            writeCellTiff(reader, c.counts, squareGrid(32), c.cell, out, nullptr);
            ADD_FAILURE() << "no error for cell " << c.cell.first << ", " << c.cell.second;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()).rfind("cell coordinate outside of allowed range\ncell coord:  [", 0), 0u);
        }
        EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));
    }
}

TEST(Features, TooSmallCellsFailBeforeAnyTileIsRead)
{
    tillora::testing::TempDir dir;
    const std::string path = (dir.path() / "rgb.tif").string();
    writeRgb(path, 96, 64, 3);
    corv::imageio::GeoTiffReader reader(path);
    bool made = false;
    const TileComputerFactory factory = [&](auto&&...) -> std::shared_ptr<TileComputer> {
        made = true;
        return nullptr;
    };
    try {
        computeFeatures(reader, {3, 2}, squareGrid(31), 0, {-FLT_MAX, FLT_MAX}, {}, {4000, 4000}, 32, std::nullopt, {},
                        factory);
        ADD_FAILURE() << "no error";
    } catch (const std::domain_error& e) {
        EXPECT_STREQ(e.what(), "cell size must not be smaller than 32px but was (31\n31)");
    }
    EXPECT_FALSE(made);
}

// The stand-in network's features are the per-cell mean colours of the rendered patch, scaled to
// [0, 1]; after normalisation each column is centred and divided by its range.
TEST(Features, StandInNetworkGivesNormalisedMeanColoursOfEveryCell)
{
    ScopedModelKey key;
    tillora::testing::TempDir dir;
    const std::string path = (dir.path() / "rgb.tif").string();
    writeRgb(path, 160, 96, 9);
    const auto features =
        computeFeatures(path, {5, 3}, squareGrid(32), 0, {-FLT_MAX, FLT_MAX}, std::nullopt, {}, {}, {4000, 4000}, 32);
    ASSERT_TRUE(features);
    ASSERT_EQ(features->features.rows(), 15);
    ASSERT_EQ(features->features.cols(), 3);

    // Reference: the same patch rendering of the whole image, means per cell, normalised here.
    corv::imageio::GeoTiffReader reader(path);
    auto image = reader.read();
    const auto patch = didar_adar::utils::generateImagePatch(*image, std::nullopt, {});
    Eigen::MatrixXd expected(15, 3);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column) {
            const Eigen::Index k = features->cellIndex.at({column, row});
            for (int c = 0; c < 3; ++c)
                expected(k, c) = patch.band(static_cast<std::size_t>(c))
                                     .pixels.block(row * 32, column * 32, 32, 32)
                                     .cast<double>()
                                     .mean()
                                 / 255.0;
        }
    DidarAdarFeatures reference;
    reference.features = expected;
    reference.normalise();
    // The network sums in single precision; the normalisation divides by small ranges.
    EXPECT_LT((features->features - reference.features).cwiseAbs().maxCoeff(), 1e-4);
}

TEST(Features, AModelThatCannotLoadFailsBeforeAnyTile)
{
    ScopedModelKey key;
    tillora::testing::TempDir dir;
    const std::string path = (dir.path() / "rgb.tif").string();
    writeRgb(path, 64, 64, 1);
    const std::string bogus = (dir.path() / "bogus.eonnx").string();
    QFile file(QString::fromStdString(bogus));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a model");
    file.close();
    giveModelOption(QString::fromStdString(bogus));
    EXPECT_ANY_THROW(
        computeFeatures(path, {2, 2}, squareGrid(32), 0, {-FLT_MAX, FLT_MAX}, std::nullopt, {}, {}, {4000, 4000}, 32));
    didar_adar::helpers::CommandLineOptionsHelper::instance()->getCommandLineOptions().first().second({QString()});
}

// A network whose output holds fewer rows than the batch has cells (here always one) fails the
// run instead of reading past the output's end.
TEST(Features, AnOutputShorterThanTheBatchFailsTheRun)
{
    ScopedModelKey key;
    tillora::testing::TempDir dir;
    const std::string path = (dir.path() / "rgb.tif").string();
    writeRgb(path, 128, 64, 4);
    giveModelOption(QStringLiteral(DIDAR_ADAR_TEST_DATA "/short-output.eonnx"));
    std::ostringstream log;
    corv::utils::setLogConsoleStream(&log);
    bool failed = false;
    try {
        computeFeatures(path, {4, 2}, squareGrid(32), 0, {-FLT_MAX, FLT_MAX}, std::nullopt, {}, {}, {4000, 4000}, 32);
    } catch (const std::exception&) {
        failed = true; // the tiler's error for the failed tile
    }
    corv::utils::flushLog();
    corv::utils::setLogConsoleStream(nullptr);
    didar_adar::helpers::CommandLineOptionsHelper::instance()->getCommandLineOptions().first().second({QString()});
    EXPECT_TRUE(failed);
    EXPECT_NE(log.str().find("the network's output does not hold one row per cell of the batch"), std::string::npos)
        << log.str();

    // The same model is fine for a batch of one cell: the check is on the rows, not the model.
    giveModelOption(QStringLiteral(DIDAR_ADAR_TEST_DATA "/short-output.eonnx"));
    std::shared_ptr<DidarAdarFeatures> one;
    EXPECT_NO_THROW(one = computeFeatures(path, {1, 1}, squareGrid(32), 0, {-FLT_MAX, FLT_MAX}, std::nullopt, {}, {},
                                          {4000, 4000}, 32));
    didar_adar::helpers::CommandLineOptionsHelper::instance()->getCommandLineOptions().first().second({QString()});
    ASSERT_TRUE(one);
    EXPECT_EQ(one->size(), 1u);
}

// A network whose output holds one row more than the batch has cells is not the one the cells
// were cut for: its rows cannot be matched to the cells, and the run fails, also for one cell.
TEST(Features, AnOutputLongerThanTheBatchFailsTheRun)
{
    ScopedModelKey key;
    tillora::testing::TempDir dir;
    const std::string path = (dir.path() / "rgb.tif").string();
    writeRgb(path, 128, 64, 4);
    for (const std::pair<std::int32_t, std::int32_t> cells : {std::pair{4, 2}, std::pair{1, 1}}) {
        giveModelOption(QStringLiteral(DIDAR_ADAR_TEST_DATA "/long-output.eonnx"));
        std::ostringstream log;
        corv::utils::setLogConsoleStream(&log);
        bool failed = false;
        try {
            computeFeatures(path, cells, squareGrid(32), 0, {-FLT_MAX, FLT_MAX}, std::nullopt, {}, {}, {4000, 4000}, 32);
        } catch (const std::exception&) {
            failed = true; // the tiler's error for the failed tile
        }
        corv::utils::flushLog();
        corv::utils::setLogConsoleStream(nullptr);
        didar_adar::helpers::CommandLineOptionsHelper::instance()->getCommandLineOptions().first().second({QString()});
        EXPECT_TRUE(failed) << cells.first << " x " << cells.second;
        EXPECT_NE(log.str().find("the network's output does not hold one row per cell of the batch"), std::string::npos)
            << log.str();
    }
}

// Without a temporary folder the manager has no session: it says so once, every run of it fails
// (logged as an error, no outputs) and a feature run on it fails at its first batch.
TEST(ModelManager, WithoutATemporaryFolderEveryRunFails)
{
    ScopedModelKey key;
    tillora::testing::TempDir dir;
    const std::string path = (dir.path() / "rgb.tif").string();
    writeRgb(path, 64, 64, 5);
    // A regular file as the system temporary folder: nothing can be made inside it.
    const std::string blocker = (dir.path() / "not-a-folder").string();
    QFile file(QString::fromStdString(blocker));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray previous = qgetenv("TMPDIR");
    const bool hadPrevious = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", QByteArray::fromStdString(blocker));

    std::ostringstream log;
    corv::utils::setLogConsoleStream(&log);
    std::size_t outputs = 1;
    bool runOutputMissing = false;
    std::string featureError;
    {
        didar_adar::utils::ONNXModelManager manager(didar_adar::utils::kCellFeaturesModelName);
        kwarel::infer::TensorsMap inputs;
        inputs.emplace("input", kwarel::infer::Tensor(kwarel::infer::TensorType::float32, {1, 3, 32, 32}));
        outputs = manager.run(inputs).size();
        didar_adar::utils::ONNXModelRun run(manager, {{"input", kwarel::infer::TensorType::float32, {1, 3, 32, 32}}});
        run.run();
        try {
            run.output("output");
        } catch (const std::out_of_range&) {
            runOutputMissing = true;
        }
        try {
            computeFeatures(path, {2, 2}, squareGrid(32), 0, {-FLT_MAX, FLT_MAX}, std::nullopt, {}, {}, {4000, 4000},
                            32);
        } catch (const std::exception& e) {
            featureError = e.what();
        }
    }
    corv::utils::flushLog();
    corv::utils::setLogConsoleStream(nullptr);
    if (hadPrevious)
        qputenv("TMPDIR", previous);
    else
        qunsetenv("TMPDIR");

    EXPECT_EQ(outputs, 0u);
    EXPECT_TRUE(runOutputMissing);
    EXPECT_FALSE(featureError.empty()) << "the feature run on a manager without a session succeeded";
    const std::string text = log.str();
    EXPECT_NE(text.find("ONNXModelManager: Unable to create temporary folder"), std::string::npos) << text;
    EXPECT_NE(text.find("ONNXModelManager: No inference session"), std::string::npos) << text;
    EXPECT_EQ(text.find("Backend selected"), std::string::npos) << text;
    // Every failed run is an error line.
    std::size_t errors = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find("No inference session") != std::string::npos) {
            ++errors;
            EXPECT_NE(line.find("ERROR"), std::string::npos) << line;
        }
    EXPECT_GE(errors, 3u);
}

// A repeated input name keeps the first description; unknown names are refused.
TEST(ModelManager, RunInputsAndUnknownNames)
{
    didar_adar::utils::ONNXModelManager manager(didar_adar::utils::kCellFeaturesModelName);
    didar_adar::utils::ONNXModelRun run(manager, {{"input", kwarel::infer::TensorType::float32, {1, 3, 32, 32}},
                                                  {"input", kwarel::infer::TensorType::float32, {9}}});
    // Shaped by the first: a block filling the first one's whole {1, 3, 32, 32} fits.
    const std::vector<float> whole(3 * 32 * 32, 0.0f);
    EXPECT_NO_THROW(run.fillInput("input", 0, 0, 0, whole.data(), 3 * 32 * 32));
    EXPECT_THROW(run.output("output"), std::out_of_range); // nothing ran yet
    EXPECT_THROW(run.fillInput("nothing", 0, 0, 0, nullptr, 0), std::out_of_range);
    const std::vector<float> ones(32 * 32, 1.0f);
    EXPECT_THROW(run.fillInput("input", 3, 1, 0, ones.data(), 32 * 32), std::out_of_range); // past the end
    for (int c = 0; c < 3; ++c)
        run.fillInput("input", 0, 3, c, ones.data(), 32 * 32);
    run.run();
    const auto& out = run.output("output");
    ASSERT_EQ(out.shape, (std::vector<std::uint64_t>{1, 3}));
    EXPECT_NEAR(reinterpret_cast<const float*>(out.data.data())[2], 1.0f, 1e-6f);
}

// A large batch has one output row per cell, in the cells' order, with each cell's own features,
// equal to the rows of the same cells run alone.
TEST(ModelManager, ALargeBatchKeepsTheCellOrder)
{
    ScopedModelKey key;
    didar_adar::utils::ONNXModelManager manager(didar_adar::utils::kCellFeaturesModelName);
    ASSERT_TRUE(runsTheNetwork(manager));
    const std::uint64_t n = 4099, s = 8;
    std::vector<float> values(n * 3 * s * s);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    for (auto& v : values)
        v = uniform(rng);
    didar_adar::utils::ONNXModelRun run(manager, {{"input", kwarel::infer::TensorType::float32, {n, 3, s, s}}});
    run.fillInput("input", 0, 0, 0, values.data(), static_cast<std::int32_t>(values.size()));
    run.run();
    const auto& out = run.output("output");
    ASSERT_EQ(out.shape, (std::vector<std::uint64_t>{n, 3}));
    const float* features = reinterpret_cast<const float*>(out.data.data());
    double worst = 0.0;
    for (std::uint64_t i = 0; i < n; ++i)
        for (std::uint64_t c = 0; c < 3; ++c) {
            double mean = 0.0;
            for (std::uint64_t k = 0; k < s * s; ++k)
                mean += values[(i * 3 + c) * s * s + k];
            worst = std::max(worst, std::abs(mean / (s * s) - features[i * 3 + c]));
        }
    EXPECT_LT(worst, 1e-6);
    // Cells spread over the batch, run alone, give the same bits.
    for (const std::uint64_t i : {0ull, 1024ull, 1025ull, 2050ull, 3073ull, 3074ull, 3075ull, 4098ull}) {
        didar_adar::utils::ONNXModelRun one(manager, {{"input", kwarel::infer::TensorType::float32, {1, 3, s, s}}});
        one.fillInput("input", 0, 0, 0, values.data() + i * 3 * s * s, static_cast<std::int32_t>(3 * s * s));
        one.run();
        const float* alone = reinterpret_cast<const float*>(one.output("output").data.data());
        for (std::uint64_t c = 0; c < 3; ++c)
            EXPECT_EQ(alone[c], features[i * 3 + c]) << "cell " << i << " band " << c;
    }
}

TEST(ModelManager, TheTemporaryCopyGoesWithTheManager)
{
    const QStringList before = modelFolders();
    QString folder;
    {
        didar_adar::utils::ONNXModelManager manager(didar_adar::utils::kCellFeaturesModelName);
        ASSERT_TRUE(runsTheNetwork(manager));
        for (const QString& candidate : modelFolders())
            if (!before.contains(candidate))
                folder = candidate;
        ASSERT_FALSE(folder.isEmpty());
        EXPECT_TRUE(QFile::exists(folder + "/" + didar_adar::utils::kCellFeaturesModelName));
    }
    EXPECT_FALSE(QFile::exists(folder));
}

TEST(ModelManager, TheConfiguredModelKeyDeciphersTheShippedNetwork)
{
    // No key in the process: only the enciphered setting holds it.
    kwarel::infer::clearModelKey();
    common::helpers::SettingsBase().setValue(
        "Segmentation", "ModelKey", EncryptionUtils::encrypt("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"));
    const bool loaded = runsTheNetwork(didar_adar::utils::ONNXModelManager(didar_adar::utils::kCellFeaturesModelName));
    common::helpers::SettingsBase().remove("Segmentation", "ModelKey");
    kwarel::infer::setModelKey("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    EXPECT_TRUE(loaded);
}

// Before any work the tool says what keeps its network from opening and where the key is given;
// a given key (white space ignored) is kept enciphered.
TEST(ModelManager, MissingKeyIsSaidBeforeAnyWorkAndAGivenKeyProvidesIt)
{
    ScopedModelKey restore;
    kwarel::infer::clearModelKey();
    common::helpers::SettingsBase().remove("Segmentation", "ModelKey");
    const QString missing = didar_adar::utils::magicToolModelProblem();
    EXPECT_TRUE(missing.contains("no model key is configured")) << missing.toStdString();
    EXPECT_TRUE(missing.contains("Give the 64 hexadecimal digits of the model key below")) << missing.toStdString();
    EXPECT_FALSE(missing.contains("--")) << missing.toStdString();

    tillora::testing::TempDir dir;
    struct Case {
        const char* text;
        bool stored;
    };
    for (const Case& c : {Case{"not a key", false}, Case{"0011", false},
                          Case{" 000102030405060708090a0b0c0d0e0f 101112131415161718191a1b1c1d1e1f \n", true}}) {
        QString why;
        EXPECT_EQ(didar_adar::utils::storeModelKey(QString::fromLatin1(c.text), &why), c.stored) << c.text;
        EXPECT_EQ(why.isEmpty(), c.stored) << why.toStdString();
    }

    // Stored enciphered, never as the digits; a later start reads it back from the setting.
    const QByteArray stored = common::helpers::SettingsBase().value("Segmentation", "ModelKey").toByteArray();
    EXPECT_FALSE(stored.contains("000102030405"));
    EXPECT_EQ(EncryptionUtils::decrypt(stored), QByteArray(kDevelopmentKey.c_str()));
    kwarel::infer::clearModelKey();
    EXPECT_EQ(didar_adar::utils::magicToolModelProblem(), QString());
    EXPECT_TRUE(runsTheNetwork(didar_adar::utils::ONNXModelManager(didar_adar::utils::kCellFeaturesModelName)));

    // A model named with "onnxmodel" that is missing or not enciphered is named as the reason.
    giveModelOption(QString::fromStdString((dir.path() / "gone.eonnx").string()));
    EXPECT_TRUE(didar_adar::utils::magicToolModelProblem().contains("does not exist"));
    const QString plain = QString::fromStdString((dir.path() / "plain.onnx").string());
    QFile plainFile(plain);
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.write("not enciphered at all");
    plainFile.close();
    giveModelOption(plain);
    EXPECT_TRUE(didar_adar::utils::magicToolModelProblem().contains("not an enciphered model"));
    didar_adar::helpers::CommandLineOptionsHelper::instance()->getCommandLineOptions().first().second({QString()});
    common::helpers::SettingsBase().remove("Segmentation", "ModelKey");
}

// The installation's deployment key (the first line of its file, read at start) opens the shipped
// network with no key given; a key the user gives replaces it, and a file whose line is no key
// gives none. The installation's own file holds the development key.
TEST(ModelManager, TheDeploymentKeyOpensTheNetworkUntilTheUserGivesOne)
{
    ScopedModelKey restore;
    common::helpers::SettingsBase().remove("Segmentation", "ModelKey");
    tillora::testing::TempDir dir;
    const auto write = [&](const char* name, const QByteArray& text) {
        const QString path = QString::fromStdString((dir.path() / name).string());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    };
    const auto opens = [] {
        try {
            return runsTheNetwork(didar_adar::utils::ONNXModelManager(didar_adar::utils::kCellFeaturesModelName));
        } catch (const std::exception&) {
            return false;  // no key, or one that does not decipher it
        }
    };
    struct Case {
        const char* name;
        QByteArray text;
        bool kept;
    };
    for (const Case& c : {Case{"good", QByteArray(kDevelopmentKey.c_str()) + "\nwhat it is\n", true},
                          Case{"short", "0011\n", false}, Case{"empty", "", false}}) {
        SCOPED_TRACE(c.name);
        kwarel::infer::clearModelKey();
        EXPECT_EQ(didar_adar::utils::readDeploymentModelKey(write(c.name, c.text)), c.kept);
        EXPECT_EQ(didar_adar::utils::magicToolModelProblem().isEmpty(), c.kept)
            << didar_adar::utils::magicToolModelProblem().toStdString();
        EXPECT_EQ(opens(), c.kept);
    }
    kwarel::infer::clearModelKey();
    EXPECT_FALSE(didar_adar::utils::readDeploymentModelKey(QString::fromStdString((dir.path() / "gone").string())));
    EXPECT_FALSE(didar_adar::utils::magicToolModelProblem().isEmpty());

    // The user's key wins over the deployment key: a well-formed but wrong one no longer opens it.
    ASSERT_TRUE(didar_adar::utils::readDeploymentModelKey(write("again", kDevelopmentKey.c_str())));
    QString why;
    EXPECT_FALSE(didar_adar::utils::storeModelKey("not a key", &why));
    EXPECT_FALSE(why.isEmpty());
    ASSERT_TRUE(didar_adar::utils::storeModelKey(QString(64, QLatin1Char('0')), &why));
    didar_adar::utils::installConfiguredModelKey();
    EXPECT_FALSE(opens()) << "the user's key replaces the deployment key";
    ASSERT_TRUE(didar_adar::utils::storeModelKey(QString::fromStdString(kDevelopmentKey), &why));
    EXPECT_TRUE(opens());
    common::helpers::SettingsBase().remove("Segmentation", "ModelKey");
    didar_adar::utils::readDeploymentModelKey(QString());

    // What this repository installs beside the program.
    QFile shipped(QStringLiteral(TILLORA_SOURCE_SHARE_DIR "/modelKey"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(shipped.readLine().trimmed(), QByteArray(kDevelopmentKey.c_str()));
}
