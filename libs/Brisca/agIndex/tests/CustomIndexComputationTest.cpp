/*
 * Runs custom formulas from GeoTIFF to GeoTIFF and compares the results with independent ones: the
 * built-in NDVI, gdal_calc.py and values burned in by gdal_create. The Landsat tests start from a
 * typed copy made by the fixture and skip when the shared data is absent. Rejected and cancelled
 * runs report a status and must leave no output file. Several checks read the files through GDAL's
 * command line tools, so they also cover what other programs see in the metadata.
 */
#include "agIndex/files/CustomIndexComputation.h"

#include "agIndex/files/IndexComputation.h"
#include "agIndex/formula/CustomFormula.h"
#include "IndexTestData.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using namespace corv;
using agIndex::CustomIndexStatus;
using tillora::testing::TempDirTest;

// Supplies the Landsat copy with band types and correction modes, so that formulas can name bands
// and the output's metadata can be traced back to the bands used.
class CustomIndexComputation : public TempDirTest {
protected:
    // One correction mode per band of the copy, as a multispectral orthomosaic lists them.
    static std::vector<std::string> l7Corrections()
    {
        return {"none", "camera", "sky_sensor_without_angle", "sky_sensor_with_angle_pose_from_camera",
                "sky_sensor_with_angle_pose_from_imu", "sky_sensor_with_provided_illumination_model"};
    }

    // Returns an empty path when the shared data is absent. GTEST_SKIP only works in a function
    // returning void, so each test has to check for the empty path and skip by itself before using
    // it.
    std::filesystem::path typedLandsat()
    {
        const auto l7 = tillora::testing::sharedData("satellite/L7_ETMs.tif");
        if (!l7)
            return {};
        const auto path = tempDir / "l7.tif";
        agindex_test::writeTypedCopy(*l7, path, agindex_test::l7Bands(), true, l7Corrections());
        return path;
    }
};

TEST_F(CustomIndexComputation, RejectedInputsCreateNothing)
{
    const auto notTiff = tempDir.writeFile("plain.tif", "not a raster");
    const auto out = tempDir / "out.tif";
    // The formula "1" is valid for any image, so the status can only come from the unreadable
    // input. These first checks need no shared data and run before the possible skip.
    EXPECT_EQ(agIndex::computeCustomIndex(out.string(), notTiff.string(), "1", {}).status,
              CustomIndexStatus::InputNotReadable);
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(agIndex::isReadableGeoTiff(notTiff.string()));

    const auto src = typedLandsat();
    if (src.empty())
        GTEST_SKIP() << "shared data is not present";
    EXPECT_TRUE(agIndex::isReadableGeoTiff(src.string()));
    // A band the image lacks, an operator without its right side, a separator outside a function
    // call, and an empty formula.
    for (const std::string formula : {"nir - rededge", "nir +", "(nir; red)", ""}) {
        const auto result = agIndex::computeCustomIndex(out.string(), src.string(), formula, {});
        EXPECT_EQ(result.status, CustomIndexStatus::InvalidFormula) << formula;
        EXPECT_EQ(result.gigapixels, 0.0);
        EXPECT_FALSE(std::filesystem::exists(out)) << formula;
    }
    // A virtual raster renamed ".tif" reads other files: it is not taken as a GeoTIFF.
    const auto disguised = tempDir.writeFile(
        "disguised.tif", "<VRTDataset rasterXSize=\"349\" rasterYSize=\"352\"><SRS>EPSG:32625</SRS>"
                         "<GeoTransform>288790, 28.5, 0, 9120760, 0, -28.5</GeoTransform><VRTRasterBand dataType=\"Byte\" band=\"1\">"
                         "<SimpleSource><SourceFilename>" + src.string() + "</SourceFilename><SourceBand>4</SourceBand>"
                         "</SimpleSource></VRTRasterBand></VRTDataset>");
    EXPECT_FALSE(agIndex::isReadableGeoTiff(disguised.string()));
    EXPECT_EQ(agIndex::computeCustomIndex(out.string(), disguised.string(), "gray", {}).status,
              CustomIndexStatus::InputNotReadable);
    // The built-in index reports an unreadable input by throwing, where the custom one returns a
    // status.
    EXPECT_THROW(agIndex::computeIndex(out.string(), disguised.string(), agIndex::NDVI, {}), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(out));

    // Input and formula are both good here, so RunFailed comes from the callback asking to stop.
    const auto cancelled = agIndex::computeCustomIndex(out.string(), src.string(), "nir", [](float) { return false; });
    EXPECT_EQ(cancelled.status, CustomIndexStatus::RunFailed);
    EXPECT_FALSE(std::filesystem::exists(out));
}

// The user's NDVI formula gives the built-in NDVI layer, pixel for pixel.
TEST_F(CustomIndexComputation, NdviFormulaEqualsTheBuiltInIndex)
{
    const auto src = typedLandsat();
    if (src.empty())
        GTEST_SKIP() << "shared data is not present";
    const auto custom = tempDir / "custom.tif";
    const auto builtIn = tempDir / "ndvi.tif";
    const auto result = agIndex::computeCustomIndex(custom.string(), src.string(), "(nir - red) / (nir + red)", {});
    ASSERT_EQ(result.status, CustomIndexStatus::Succeeded);
    // 349 * 352 is 122848 pixels, or about 0.000123 gigapixels.
    EXPECT_NEAR(result.gigapixels, 349.0 * 352.0 * 1e-9, 1e-12);
    EXPECT_GT(result.minutes, 0.0);
    ASSERT_TRUE(agIndex::computeIndex(builtIn.string(), src.string(), agIndex::NDVI, {}));
    imageio::GeoTiffReader a(custom.string()), b(builtIn.string());
    auto ia = a.read();
    auto ib = b.read();
    // pa and pb refer into the images held by ia and ib, which have to outlive the loop.
    const auto& pa = image::imageCast<float>(*ia).band(0).pixels;
    const auto& pb = image::imageCast<float>(*ib).band(0).pixels;
    ASSERT_EQ(pa.size(), pb.size());
    // NaN never equals itself, so masked pixels need the second condition. ASSERT stops at the
    // first difference instead of reporting up to 122848 of them.
    for (Eigen::Index i = 0; i < pa.size(); ++i)
        ASSERT_TRUE(pa.data()[i] == pb.data()[i] || (std::isnan(pa.data()[i]) && std::isnan(pb.data()[i]))) << i;
    ASSERT_EQ(a.metadataBandInfos().size(), 1u);
    EXPECT_EQ(a.metadataBandInfos()[0].type, image::BandType::Index);
    // Both list the corrections of the two bands they read (red, NIR), and GDAL sees the list in
    // the XMP packet.
    EXPECT_EQ(a.metadata().radiometricCorrections,
              (std::vector<std::string>{"sky_sensor_with_angle_pose_from_camera", "sky_sensor_without_angle"}));
    EXPECT_EQ(b.metadata().radiometricCorrections, a.metadata().radiometricCorrections);
    if (tillora::testing::hasCommand("gdalinfo")) {
        const auto xmp = tillora::testing::runCommand("gdalinfo -mdd xml:XMP " + custom.string());
        EXPECT_NE(xmp.find("RadiometricCorrection"), std::string::npos) << xmp;
        EXPECT_NE(xmp.find("<rdf:li>sky_sensor_without_angle</rdf:li>"), std::string::npos) << xmp;
        // The tags are part of the search because "camera" also ends the name of NIR's mode, which
        // is rightly present. The bare mode belongs to the second band, which the formula does not
        // read.
        EXPECT_EQ(xmp.find("<rdf:li>camera</rdf:li>"), std::string::npos) << xmp;
    }
    if (tillora::testing::hasCommand("gdalinfo")) {
        const auto statsA = tillora::testing::runCommand("gdalinfo -stats " + custom.string() + " | grep STATISTICS_");
        const auto statsB = tillora::testing::runCommand("gdalinfo -stats " + builtIn.string() + " | grep STATISTICS_");
        // Without this check, two commands that printed nothing would compare as equal.
        EXPECT_FALSE(statsA.empty());
        EXPECT_EQ(statsA, statsB);
    }
}

// Every operator and function against gdal_calc.py (numpy, single precision).
TEST_F(CustomIndexComputation, OperatorsAndFunctionsAgreeWithGdalCalc)
{
    const auto src = typedLandsat();
    if (src.empty())
        GTEST_SKIP() << "shared data is not present";
    if (!agindex_test::hasNumpy() || !std::filesystem::exists("/usr/bin/gdal_calc.py"))
        GTEST_SKIP() << "gdal_calc.py with numpy is not installed";
    // One expression in two notations: formula uses band names, decimal commas and semicolons,
    // calc uses numpy with A for NIR, B for red, C for green and D for blue.
    struct Case {
        std::string formula;
        std::string calc;
    };
    // float32() around the constants keeps numpy in single precision. 2^3^0,5 tests that powers
    // group from the right: 2^(3^0.5) is about 3.32, while (2^3)^0.5 would be about 2.83. The last
    // case divides by zero wherever NIR equals red.
    const std::vector<Case> cases = {
        {"(nir - red) / (nir + red)", "(A - B) / (A + B)"},
        {"nir * 2,5 - red ^ 2 / 100 + -green", "A * float32(2.5) - B ** 2 / float32(100) + -C"},
        {"log(nir) - exp(red / 100) + sqrt(green) * abs(blue - 80)",
         "log(A) - exp(B / float32(100)) + sqrt(C) * abs(D - float32(80))"},
        {"max(nir; red) - min(green; 70) / 2^3^0,5", "maximum(A, B) - minimum(C, float32(70)) / float32(2) ** (float32(3) ** float32(0.5))"},
        {"1 / (nir - red)", "float32(1) / (A - B)"},
    };
    int index = 0;
    for (const auto& c : cases) {
        const auto ours = tempDir / ("ours" + std::to_string(index) + ".tif");
        const auto peer = tempDir / ("peer" + std::to_string(index) + ".tif");
        ++index;
        ASSERT_EQ(agIndex::computeCustomIndex(ours.string(), src.string(), c.formula, {}).status,
                  CustomIndexStatus::Succeeded)
            << c.formula;
        // The script below stores bands 4, 3, 2 and 1 as 1 to 4, which fixes the letters A to D.
        // Float samples matter because numpy wraps byte arithmetic: 50 - 60 would give 246.
        // Setting out to None closes the dataset, so the file is complete before gdal_calc.py
        // opens it.
        const std::string s = src.string();
        // gdal_calc hands the bands over in their file type: it reads a float32 copy instead.
        const auto log = tillora::testing::runCommand(
            "cd " + tempDir.path().string() + " && " +
            "/usr/bin/python3 - <<'EOF'\n"
            "import numpy as np\nfrom osgeo import gdal\n"
            "src = gdal.Open('" + s + "')\n"
            "drv = gdal.GetDriverByName('GTiff')\n"
            "out = drv.Create('f32.tif', src.RasterXSize, src.RasterYSize, 4, gdal.GDT_Float32)\n"
            "for i, b in enumerate([4, 3, 2, 1]):\n"
            "    out.GetRasterBand(i + 1).WriteArray(src.GetRasterBand(b).ReadAsArray().astype(np.float32))\n"
            "out = None\nEOF\n");
        const std::string f32 = (tempDir / "f32.tif").string();
        const auto calcLog = tillora::testing::runCommand(
            "/usr/bin/gdal_calc.py --quiet --type=Float32 -A " + f32 + " --A_band=1 -B " + f32 + " --B_band=2 -C " +
            f32 + " --C_band=3 -D " + f32 + " --D_band=4 --hideNoData --overwrite --outfile=" + peer.string() +
            " --calc=\"" + c.calc + "\" 2>&1");
        // If gdal_calc.py fails there is no peer file, and the output of both commands explains
        // why.
        ASSERT_TRUE(std::filesystem::exists(peer)) << log << calcLog;
        // Our file marks pixels without a result by -10000 and the peer may hold infinities, so
        // both become NaN before comparing. The script prints the number of pixels where only one
        // side is NaN, the largest difference, and the number compared. Dividing by at least 1
        // makes the difference absolute for small values: at 0.5 the limit is 1e-6, at 200 it is
        // 2e-4.
        const std::string script = "import numpy as np\nfrom osgeo import gdal\n"
                                   "a = gdal.Open('" + ours.string() + "'); o = a.GetRasterBand(1).ReadAsArray()\n"
                                   "b = gdal.Open('" + peer.string() + "'); p = b.GetRasterBand(1).ReadAsArray()\n"
                                   "o = np.where(o == -10000, np.nan, o)\n"
                                   "p = np.where(np.isfinite(p), p, np.nan)\n"
                                   "both = ~np.isnan(o) & ~np.isnan(p)\n"
                                   "rel = np.abs(o[both] - p[both]) / np.maximum(1, np.abs(p[both]))\n"
                                   "print(int(np.sum(np.isnan(o) != np.isnan(p))), float(rel.max()), int(both.sum()))\n";
        std::istringstream result(agindex_test::python(script));
        // Starting values that fail the three checks, so a script that prints nothing cannot pass.
        int mismatch = -1, compared = 0;
        double maxRelative = 1;
        result >> mismatch >> maxRelative >> compared;
        EXPECT_EQ(mismatch, 0) << c.formula;
        EXPECT_LE(maxRelative, 1e-6) << c.formula;
        // Guards against an agreement that rests on few pixels: most of the 122848 must be valid
        // on both sides.
        EXPECT_GT(compared, 100000) << c.formula;
    }
}

// A seven-band GeoTIFF without band descriptions, made by GDAL: band 1 is the grey band GDAL
// says it is (ColorInterp=Gray), the others are named by their numbers, so an index can be
// written over them, and it holds the values GDAL burned in.
TEST_F(CustomIndexComputation, BandsWithoutDescriptionsAreUsedByTheirNumbers)
{
    if (!tillora::testing::hasCommand("gdal_create") || !tillora::testing::hasCommand("gdallocationinfo"))
        GTEST_SKIP() << "GDAL tools missing";
    const auto src = tempDir / "seven.tif";
    // Each band is constant, ten times its number, so the expected result is the same at any
    // pixel. The corners span 160 m by 80 m, which gives 10 m pixels for 16 x 8.
    tillora::testing::runCommand("gdal_create -q -of GTiff -outsize 16 8 -bands 7 -ot Byte -burn 10 -burn 20 -burn 30 "
                                 "-burn 40 -burn 50 -burn 60 -burn 70 -a_srs EPSG:32632 "
                                 "-a_ullr 500000 6000080 500160 6000000 " + src.string());
    ASSERT_TRUE(std::filesystem::exists(src));
    imageio::GeoTiffReader reader(src.string());
    // The numbers in the names count from 1 as GDAL does, so band_7 is the last band. The formula
    // below relies on these names.
    EXPECT_EQ(agIndex::bandVariableNames(reader.bandInfos()),
              (std::vector<std::string>{"gray", "band_2", "band_3", "band_4", "band_5", "band_6", "band_7"}));
    const std::string info = tillora::testing::runCommand("gdalinfo " + src.string());
    EXPECT_NE(info.find("Band 1 Block=16x8 Type=Byte, ColorInterp=Gray"), std::string::npos) << info;

    const auto out = tempDir / "difference.tif";
    const auto result = agIndex::computeCustomIndex(out.string(), src.string(), "(band_7 - band_2) / gray", {});
    ASSERT_EQ(result.status, CustomIndexStatus::Succeeded);
    // Reads column 3, row 3 with GDAL: (70 - 20) / 10 = 5. A name tied to the wrong band would
    // change the value.
    const std::string value = tillora::testing::runCommand("gdallocationinfo -valonly " + out.string() + " 3 3");
    EXPECT_NEAR(std::stod(value), (70.0 - 20.0) / 10.0, 1e-6) << value;
}
