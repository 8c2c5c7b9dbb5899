/*
 * Runs computeIndex on GeoTIFFs in a temporary directory and reads the results back, so band
 * choice, scaling, masking and file metadata are tested together. Synthetic sources come from
 * writeRaster, whose pixel values follow a formula the test can repeat, and readBand returns the
 * pixels of a result. The Landsat test compares with a numpy script run as a separate process, and
 * the MicaSense test with fixed means. The scale that computeIndex needs for kinds such as TGI is
 * also checked directly through indexScale on an open reader.
 */
#include "agIndex/files/IndexComputation.h"
#include "files/IndexComputationSteps.h"

#include "IndexTestData.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <sstream>

using namespace corv;
using agindex_test::BandInfo;
using agindex_test::BandType;
using tillora::testing::TempDirTest;

namespace {

// A small georeferenced raster of the given bands, every band filled by f(band, row, col).
template <class T, class F>
std::filesystem::path writeRaster(const std::filesystem::path& path, const std::vector<BandInfo>& bands,
                                  std::int64_t rows, std::int64_t cols, F&& f,
                                  const std::vector<std::string>& radiometricCorrections = {})
{
    image::Image<T> img;
    img.resizeFilled(bands.size(), rows, cols, true, T(0));
    img.setBandInfos(bands);
    for (std::size_t b = 0; b < bands.size(); ++b)
        for (std::int64_t r = 0; r < rows; ++r)
            for (std::int64_t c = 0; c < cols; ++c)
                img.band(b).pixels(r, c) = static_cast<T>(f(b, r, c));
    Eigen::Matrix3d matrix;
    // Pixel-to-map transform with half-unit pixels and the origin at 500000, 5000000. The row step
    // is negative because rows run downwards: column 2, row 4 maps to 500001, 4999998.
    matrix << 0.5, 0, 500000, 0, -0.5, 5000000, 0, 0, 1;
    imageio::TiffWriterOptions options;
    options.radiometricCorrections = radiometricCorrections;
    imageio::GeoTiffWriter writer(path.string(), "EPSG:32615", matrix, rows, cols, bands, image::pixelTypeOf<T>(),
                                  options);
    writer.write(img, 0, 0);
    writer.flush(false, true);
    return path;
}

std::vector<float> readBand(const std::filesystem::path& path)
{
    imageio::GeoTiffReader reader(path.string());
    auto img = reader.read();
    // The reference points into img, so the pixels are copied into the returned vector while img
    // is still alive. They keep the matrix's storage order, which the NDVI test relies on being
    // row by row when it reads r * 30 + c.
    const auto& band = image::imageCast<float>(*img).band(0).pixels;
    return {band.data(), band.data() + band.size()};
}

} // namespace

class IndexComputation : public TempDirTest {};

TEST_F(IndexComputation, KindsTheBandsCannotGiveCreateNothing)
{
    const auto rgb = writeRaster<std::uint8_t>(tempDir / "rgb.tif",
                                               {BandInfo(BandType::Red), BandInfo(BandType::Green), BandInfo(BandType::Blue)},
                                               8, 8, [](auto b, auto r, auto c) { return 10 * b + r + c; });
    // The first three kinds lack a band they need, while 17 and -1 are no kinds at all.
    // computeIndex answers both situations with false, although requiredBandIndices throws for 17.
    for (const std::int32_t type : std::vector<std::int32_t>{agIndex::NDRE, agIndex::NDVI, agIndex::THERMAL, 17, -1}) {
        const auto out = tempDir / ("out" + std::to_string(type) + ".tif");
        EXPECT_FALSE(agIndex::computeIndex(out.string(), rgb.string(), type, {})) << type;
        // The return value alone is not enough: a refused kind must not leave an empty or partial
        // file behind.
        EXPECT_FALSE(std::filesystem::exists(out)) << type;
    }
    // NDMI needs a SWIR band between 1500 and 1800 nm; without one no all-zero layer is made.
    const auto swir = writeRaster<std::uint16_t>(tempDir / "swir.tif",
                                                 {BandInfo(BandType::Nir), BandInfo(BandType::Swir, 1400),
                                                  BandInfo(BandType::Swir, 2190)},
                                                 8, 8, [](auto b, auto, auto) { return 100 + b; });
    // NIR and two SWIR bands are present by type, so this refusal rests on the wavelengths 1400
    // and 2190 alone.
    EXPECT_FALSE(agIndex::computeIndex((tempDir / "ndmi.tif").string(), swir.string(), agIndex::NDMI, {}));
    EXPECT_FALSE(std::filesystem::exists(tempDir / "ndmi.tif"));
    // The same file still gives the plain SWIR band, since that kind does not ask for the NDMI
    // wavelength range.
    EXPECT_TRUE(agIndex::computeIndex((tempDir / "swirband.tif").string(), swir.string(), agIndex::SWIR_BAND, {}));
}

TEST_F(IndexComputation, NdviFileHasOneIndexBandAndTheSourceGeoreference)
{
    // Red changes with the row and NIR with the column, so a transposed or shifted output would
    // give wrong values. Columns 0 to 4 are transparent. At row 10, column 20 Red is 110 and NIR
    // 320, which gives 210 / 430, about 0.488.
    const auto src = writeRaster<std::uint16_t>(
        tempDir / "src.tif", {BandInfo(BandType::Red), BandInfo(BandType::Nir), BandInfo(BandType::Alpha)}, 40, 30,
        [](auto b, auto r, auto c) { return b == 2 ? (c < 5 ? 0 : 65535) : (b == 0 ? 100 + r : 300 + c); });
    const auto out = tempDir / "ndvi.tif";
    std::vector<float> fractions;
    ASSERT_TRUE(agIndex::computeIndex(out.string(), src.string(), agIndex::NDVI, [&](float f) {
        fractions.push_back(f);
        // Returning true lets the computation go on; the cancellation test returns false from the
        // same callback.
        return true;
    }));
    ASSERT_FALSE(fractions.empty());
    EXPECT_FLOAT_EQ(fractions.back(), 1.0f);
    imageio::GeoTiffReader reader(out.string());
    EXPECT_EQ(reader.pixelType(), image::Float32);
    // The alpha band of the source does not become a band of the output. Transparency survives as
    // masked values in the single index band.
    ASSERT_EQ(reader.metadataBandInfos().size(), 1u);
    EXPECT_EQ(reader.metadataBandInfos()[0].type, BandType::Index);
    EXPECT_EQ(reader.height(), 40);
    EXPECT_EQ(reader.width(), 30);
    const auto values = readBand(out);
    for (std::int64_t r = 0; r < 40; ++r)
        for (std::int64_t c = 0; c < 30; ++c) {
            const float v = values[r * 30 + c];
            if (c < 5) {
                // A masked pixel may reach the test as NaN or as the file's no-data value -10000,
                // and both are accepted.
                EXPECT_TRUE(std::isnan(v) || v == -10000.0f);
            } else {
                const float n = 300.0f + c, red = 100.0f + r;
                EXPECT_NEAR(v, (n - red) / (n + red), 1e-6);
            }
        }
    // An independent reader confirms the header. Without gdalinfo this part is passed over and the
    // checks above still count.
    if (tillora::testing::hasCommand("gdalinfo")) {
        const auto info = tillora::testing::runCommand("gdalinfo -json " + out.string());
        const auto at = info.find("\"noDataValue\":");
        ASSERT_NE(at, std::string::npos) << info;
        // The searched key is 14 characters long, quotes and colon included, so the number starts
        // right after it.
        EXPECT_EQ(std::stod(info.substr(at + 14)), -10000.0);
        EXPECT_NE(info.find("\"type\":\"Float32\""), std::string::npos);
        EXPECT_NE(info.find("32615"), std::string::npos);
        EXPECT_NE(info.find("500000.0"), std::string::npos);
    }
}

TEST_F(IndexComputation, CancellingDiscardsTheOutput)
{
    const auto src = writeRaster<std::uint8_t>(tempDir / "src.tif", {BandInfo(BandType::Red), BandInfo(BandType::Nir)},
                                               2100, 1100, [](auto b, auto r, auto) { return b + r % 7; });
    const auto out = tempDir / "cancelled.tif";
    // Atomic, so that the count stays correct even if the callback runs on more than one thread.
    std::atomic<int> calls{0};
    EXPECT_FALSE(agIndex::computeIndex(out.string(), src.string(), agIndex::NDVI, [&](float) {
        ++calls;
        return false;
    }));
    // Just a lower bound: the test does not fix how many progress calls may still arrive before
    // the cancellation takes effect.
    EXPECT_GE(calls.load(), 1);
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(IndexComputation, TgiScaleIsThePowerOfTwoAboveTheBandMaxima)
{
    struct Case {
        std::uint16_t maximum;
        float scale;
    };
    // A maximum of 256 is already a power of two and stays, while 257 moves on to 512. The value 1
    // shows that the scale starts at 1.
    for (const Case c : {Case{255, 256.0f}, Case{256, 256.0f}, Case{257, 512.0f}, Case{40000, 65536.0f}, Case{1, 1.0f}}) {
        // A single Green pixel carries the maximum and the rest is 0, so one pixel must be enough
        // to set the scale. The file is written anew for each case under the same name.
        const auto src = writeRaster<std::uint16_t>(
            tempDir / "tgi.tif", {BandInfo(BandType::Red), BandInfo(BandType::Green), BandInfo(BandType::Blue)}, 4, 4,
            [&](auto b, auto r, auto col) { return b == 1 && r == 0 && col == 0 ? c.maximum : std::uint16_t(0); });
        imageio::GeoTiffReader reader(src.string());
        EXPECT_EQ(agIndex::indexScale(reader, agIndex::TGI), c.scale) << c.maximum;
        // NDVI is a ratio in which a common scale cancels out, so no maximum is looked up for it.
        EXPECT_EQ(agIndex::indexScale(reader, agIndex::NDVI), agIndex::kUnusedScale);
    }
}

// Transparent pixels do not count for the scale, as for the file's band statistics.
TEST_F(IndexComputation, TgiScaleSkipsTransparentPixels)
{
    const auto src = writeRaster<std::uint16_t>(
        tempDir / "alpha.tif",
        {BandInfo(BandType::Red), BandInfo(BandType::Green), BandInfo(BandType::Blue), BandInfo(BandType::Alpha)}, 300,
        400, [](auto b, auto r, auto c) {
            if (b == 3)
                return r == 7 && c == 9 ? 0 : 65535;
            // The one transparent pixel hides 60000 in Green, which would push the scale to 65536.
            // The visible maxima are 49 for Red, 199 for Green and 349 for Blue, so TGI gets 512.
            return b == 1 && r == 7 && c == 9 ? 60000 : static_cast<int>(b * 150 + (r + c) % 50);
        });
    imageio::GeoTiffReader reader(src.string());
    EXPECT_EQ(agIndex::indexScale(reader, agIndex::TGI), 512.0f);
    // The reference is taken from the reader's own band statistics. These must skip the
    // transparent pixel too: 349 gives 512 below, whereas 60000 would not.
    float expected = 0;
    for (std::size_t band = 0; band < 3; ++band)
        expected = std::max(expected, static_cast<float>(reader.bandMinMax(band, {}).second));
    // Blue's 349 must stay out of this scale; Green's 199 is the largest value left and leads to
    // 256.
    EXPECT_EQ(agIndex::indexScale(reader, agIndex::MCARI), 256.0f); // without NIR: Red and Green count
    EXPECT_EQ(agIndex::detail::powerOfTwoScale(expected), 512.0f);
}

// Every kind the typed Landsat copy offers, against numpy in single precision.
TEST_F(IndexComputation, LandsatKindsAgreeWithNumpy)
{
    TILLORA_REQUIRE_SHARED_DATA(l7, "satellite/L7_ETMs.tif");
    if (!agindex_test::hasNumpy())
        GTEST_SKIP() << "numpy with GDAL bindings is not installed";
    const auto src = tempDir / "l7.tif";
    agindex_test::writeTypedCopy(l7, src, agindex_test::l7Bands());
    const auto available = agIndex::availableIndices(agindex_test::l7Bands(), true);
    // Kinds 1 and 5 are missing for lack of a red-edge band, and 9 for lack of a thermal one. The
    // flag true adds the single-band kinds to the list.
    EXPECT_EQ(available, (std::vector<std::int32_t>{0, 2, 3, 4, 6, 7, 8, 10, 11, 13, 14, 15, 16}));
    for (const auto type : available)
        ASSERT_TRUE(agIndex::computeIndex((tempDir / ("idx_" + std::to_string(type) + ".tif")).string(), src.string(),
                                          type, {}))
            << type;
    // For each kind the script prints its number, the largest difference, the count of pixels
    // where just one side is NaN, and the mean and NaN count of numpy's own result. Constants are
    // wrapped in float32 to keep the arithmetic in single precision. No-data values become NaN
    // before the comparison. The raw string is closed twice to insert paths, and Python fills the
    // %d with the kind, matching the idx_ files written above. The scale loop doubles from 1: a
    // maximum of 300 ends at 512.
    const std::string script = R"(
import faulthandler; faulthandler.enable()
import numpy as np
from osgeo import gdal
f = np.float32
ds = gdal.Open(')" + src.string() + R"(')
B, G, R, N, S, S2 = [ds.GetRasterBand(i + 1).ReadAsArray().astype(f) for i in range(6)]
def nd(a, b): return (a - b) / np.maximum(a + b, f(1e-5))
def scale(*bands):
    m = max(float(b.max()) for b in bands); s = 1.0
    while 0.99999 * m > s: s *= 2
    return f(1) / f(s)
with np.errstate(all='ignore'):
    d = G + R - B
    d = np.where(np.abs(d) < f(1e-5), np.where(d < 0, f(-1e-5), f(1e-5)), d)
    expected = {0: nd(N, R), 2: np.clip((G - R) / d, -1, 1), 3: (G - R * f(0.39) - B * f(0.61)) * scale(R, G, B),
                4: np.clip((N - G) / (N - R), -1, 1), 6: nd(N, B), 7: nd(N, G),
                8: ((N - R) * f(2.5) - (N - G) * f(1.3)) * f(1.2) * scale(N, R, G), 10: nd(N, S),
                11: N, 13: R, 14: G, 15: B, 16: S}
for t, e in sorted(expected.items()):
    out = gdal.Open(')" + (tempDir / "idx_").string() + R"(%d.tif' % t)
    o = out.GetRasterBand(1).ReadAsArray()
    o = np.where(o == -10000, np.nan, o)
    nan_mismatch = int(np.sum(np.isnan(o) != np.isnan(e)))
    both = ~np.isnan(o) & ~np.isnan(e)
    print(t, float(np.max(np.abs(o[both] - e[both]))), nan_mismatch, float(np.nanmean(e)), int(np.sum(np.isnan(e))))
)";
    const std::string output = agindex_test::python(script);
    std::istringstream lines(output);
    std::map<int, double> means;
    std::map<int, int> nans;
    int t = 0, mismatch = 0, nanCount = 0;
    double diff = 0, mean = 0;
    int rows = 0;
    // Reading stops at the first token that is not a number, such as an error text from Python.
    while (lines >> t >> diff >> mismatch >> mean >> nanCount) {
        ++rows;
        // The tolerance is absolute and also covers kinds 11 and 13 to 16, whose expected values
        // are the source bands, so these must be written without scaling.
        EXPECT_LE(diff, 1e-6) << "type " << t;
        EXPECT_EQ(mismatch, 0) << "type " << t;
        means[t] = mean;
        nans[t] = nanCount;
    }
    // Catches a script that broke off early, since the loop above would then just have checked
    // fewer kinds.
    ASSERT_EQ(rows, 13) << output;
    // These means come from numpy's side. They pin the input and the formulas, so that an error
    // shared by both computations does not go unnoticed.
    EXPECT_NEAR(means[0], -0.0643, 5e-5);
    EXPECT_NEAR(means[10], -0.1320, 5e-5);
    EXPECT_NEAR(means[3], -0.0227, 5e-5);
    // Kind 4 divides without a guard, so a pixel with equal NIR, Green and Red is 0 / 0 and stays
    // NaN.
    EXPECT_EQ(nans[4], 117);
}

// The five MicaSense bands of one capture, stacked under a made-up georeference.
TEST_F(IndexComputation, MicaSenseStackMeans)
{
    TILLORA_REQUIRE_SHARED_DATA(first, "micasense_rededge/IMG_0001_1.tif");
    // The order must follow the file numbers 1 to 5, because band b - 1 of the stack is filled
    // from file b. NIR therefore stands before the red edge.
    const std::vector<BandInfo> bands = {BandInfo(BandType::Blue, 475), BandInfo(BandType::Green, 560),
                                         BandInfo(BandType::Red, 668), BandInfo(BandType::Nir, 840),
                                         BandInfo(BandType::RedEdge, 717)};
    image::Image<std::uint16_t> stack;
    for (int b = 1; b <= 5; ++b) {
        auto path = first;
        path.replace_filename("IMG_0001_" + std::to_string(b) + ".tif");
        imageio::TiffReader reader(path.string());
        auto img = reader.read();
        auto& band = image::imageCast<std::uint16_t>(*img).band(0);
        // The image size is known once the first file has been read, so the stack is allocated
        // here and not before the loop.
        if (b == 1)
            stack.resizeFilled(5, img->rows(), img->cols(), true, 0);
        stack.band(static_cast<std::size_t>(b - 1)).pixels = band.pixels;
    }
    stack.setBandInfos(bands);
    Eigen::Matrix3d matrix;
    matrix << 0.05, 0, 500000, 0, -0.05, 5000000, 0, 0, 1;
    const auto src = tempDir / "stack.tif";
    {
        // The writer has a block of its own, so it is destroyed before computeIndex opens the
        // file.
        imageio::GeoTiffWriter writer(src.string(), "EPSG:32632", matrix, stack.rows(), stack.cols(), bands,
                                      image::UInt16, {});
        writer.write(stack, 0, 0);
        writer.flush(false, true);
    }
    struct Case {
        std::int32_t type;
        double mean;
    };
    for (const Case c : {Case{agIndex::NDVI, 0.1921}, Case{agIndex::NDRE, 0.0490}, Case{agIndex::TGI, 0.0391}}) {
        const auto out = tempDir / ("mica" + std::to_string(c.type) + ".tif");
        ASSERT_TRUE(agIndex::computeIndex(out.string(), src.string(), c.type, {}));
        const auto values = readBand(out);
        double sum = 0;
        std::size_t n = 0;
        // The mean covers valid pixels alone. If there were none, 0 / 0 would give NaN and the
        // comparison below would fail.
        for (const float v : values)
            if (!std::isnan(v) && v != -10000.0f) {
                sum += v;
                ++n;
            }
        EXPECT_NEAR(sum / static_cast<double>(n), c.mean, 5e-5) << c.type;
    }
    imageio::GeoTiffReader reader(src.string());
    // This scale means that the brightest Blue, Green or Red pixel lies above 32768, since the
    // next lower power of two did not suffice.
    EXPECT_EQ(agIndex::indexScale(reader, agIndex::TGI), 65536.0f);
}

TEST(IndexBandDescriptions, UsedBandsSortedOnceOrTheShortListUnchanged)
{
    using List = std::vector<std::string>;
    struct Case {
        List source;
        // Positions in source, in any order and possibly repeated.
        std::vector<std::size_t> used;
        List expected;
    };
    // Sorting is by text, so "NIR" comes before "Red" whatever the positions. Two bands with the
    // same text give one entry. In {1, 5, 0} the 5 stops the walk, so "Blue" at position 0 is not
    // reached.
    const std::vector<Case> cases = {
        {{"Blue", "Green", "Red", "NIR"}, {2, 3}, {"NIR", "Red"}},
        {{"Blue", "Green", "Red", "NIR"}, {3, 2, 3}, {"NIR", "Red"}},
        {{"Red", "Red", "NIR"}, {0, 1}, {"Red"}},
        // A used band past the list's end ends the collection.
        {{"Blue", "Green"}, {1, 5, 0}, {"Green"}},
        {{"Blue", "Green"}, {}, {}},
        // None or one: taken over whatever the index reads.
        {{"NIR"}, {0, 1, 2}, {"NIR"}},
        {{}, {0, 1}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(agIndex::indexBandDescriptions(c.source, c.used), c.expected) << c.source.size() << " " << c.used.size();
}

TEST_F(IndexComputation, OutputListsTheCorrectionsOfTheBandsItReads)
{
    // One entry per band in file order, with four different texts, so that the output shows which
    // bands were read.
    const std::vector<std::string> corrections = {"none", "camera", "sky_sensor_without_angle",
                                                  "sky_sensor_with_angle_pose_from_camera"};
    const auto src = writeRaster<std::uint16_t>(
        tempDir / "bgrn.tif",
        {BandInfo(BandType::Blue), BandInfo(BandType::Green), BandInfo(BandType::Red), BandInfo(BandType::Nir)}, 6, 6,
        [](auto b, auto r, auto c) { return 100 * (b + 1) + r + c; }, corrections);
    // The source itself must carry the list, otherwise the checks on the outputs below would mean
    // nothing.
    ASSERT_EQ(imageio::GeoTiffReader(src.string()).metadata().radiometricCorrections, corrections);

    const auto ndvi = tempDir / "ndvi.tif";
    ASSERT_TRUE(agIndex::computeIndex(ndvi.string(), src.string(), agIndex::NDVI, {}));
    imageio::GeoTiffReader reader(ndvi.string());
    // NIR's text comes first although Red precedes NIR in the file: the two differ after "with",
    // where the underscore sorts before the letter o.
    EXPECT_EQ(reader.metadata().radiometricCorrections,
              (std::vector<std::string>{"sky_sensor_with_angle_pose_from_camera", "sky_sensor_without_angle"}));
    // The list does not disturb the band itself.
    ASSERT_EQ(reader.metadataBandInfos().size(), 1u);
    EXPECT_EQ(reader.metadataBandInfos()[0].type, BandType::Index);

    const auto vari = tempDir / "vari.tif";
    ASSERT_TRUE(agIndex::computeIndex(vari.string(), src.string(), agIndex::VARI, {}));
    // VARI reads Blue, Green and Red. "none" is listed like the other texts, and the correction of
    // the unused NIR band is absent.
    EXPECT_EQ(imageio::GeoTiffReader(vari.string()).metadata().radiometricCorrections,
              (std::vector<std::string>{"camera", "none", "sky_sensor_without_angle"}));

    // A one-band source keeps its single correction whatever the index.
    const auto nir = writeRaster<std::uint16_t>(
        tempDir / "nir.tif", {BandInfo(BandType::Nir)}, 4, 4, [](auto, auto r, auto c) { return 10 + r + c; },
        {"camera"});
    const auto nirBand = tempDir / "nirband.tif";
    ASSERT_TRUE(agIndex::computeIndex(nirBand.string(), nir.string(), agIndex::NIR_BAND, {}));
    EXPECT_EQ(imageio::GeoTiffReader(nirBand.string()).metadata().radiometricCorrections,
              (std::vector<std::string>{"camera"}));
}
