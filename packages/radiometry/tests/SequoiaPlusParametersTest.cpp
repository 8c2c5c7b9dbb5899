/*
 * Checks the reader of camera parameter files by writing small GeoTIFFs and reading them back.
 * writeParameterFile builds a file whose band count, mark, block width and serial number can each
 * be spoiled, and the tests expect either four parameter sets keyed by serial number and band name
 * or one fixed error text. The file must be closed by GDAL before its metadata is edited, and each
 * test removes the files it wrote.
 */
#include "radiometry/Errors.h"
#include "radiometry/SequoiaPlusParameters.h"

#include "ioimage/metadata/ExifView.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

using namespace kwarel::radiometry;
using namespace kwarel::radiometry::optical;

namespace {

// An eight-band float file: per band pair a dark pattern and a header row with two blocks.
std::string writeParameterFile(const std::string& name, int bandCount, float mark, float blockWidth,
                               const std::string& serial)
{
    // The process id keeps test processes that run side by side from writing the same file, and
    // the remove clears one left from an earlier run.
    const std::string path = testing::TempDir() + "/" + std::to_string(getpid()) + "_" + name;
    std::filesystem::remove(path);
    auto* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    {
        // The inner scope destroys the dataset, which writes it out and closes it. The serial
        // number is added afterwards to the finished file.
        std::unique_ptr<GDALDataset> data(driver->Create(path.c_str(), 40, 13, bandCount, GDT_Float32, nullptr));
        for (int b = 1; b <= bandCount; ++b) {
            std::vector<float> values(40 * 13, 0.25f);
            // Odd bands stay at 0.25 throughout. Even bands get a header in row 0 and two blocks
            // below it: columns 0 to 15 hold 5, and the columns beside them keep 0.25.
            if (b % 2 == 0) {
                values[0] = 0.1f;        // dark offset / 1000
                values[1] = 0.02f;       // temperature coefficient
                values[2] = 0.00003f;    // sensitivity scale / 100000
                values[3] = blockWidth;  // block width / 100
                values[4] = 0.12f;       // block height / 100
                values[39] = mark;
                for (int r = 1; r <= 12; ++r)
                    for (int c = 0; c < 16; ++c) values[r * 40 + c] = 5.0f;
            }
            if (data->GetRasterBand(b)->RasterIO(GF_Write, 0, 0, 40, 13, values.data(), 40, 13, GDT_Float32, 0, 0) != CE_None)
                ADD_FAILURE();
        }
    }
    if (!serial.empty()) {
        auto view = kwarel::ioimage::metadata::readMetadata(path);
        view.set("Exif.Photo.BodySerialNumber", serial);
        kwarel::ioimage::metadata::writeMetadata(view, path);
    }
    return path;
}

// Catches just the library's Error, so another exception type escapes and fails the test.
std::string errorOf(auto call)
{
    try {
        call();
    } catch (const Error& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST(SequoiaPlusParameterFile, ReadsFourBands)
{
    const auto path = writeParameterFile("sequoia_ok.tif", 8, 1.42f, 0.16f, "SN1");
    EXPECT_EQ(readBodySerialNumber(path), "SN1");
    const auto table = readSequoiaPlusParameterFile(path);
    ASSERT_EQ(table.size(), 4u);
    for (const char* band : {"Green", "Red", "Red edge", "NIR"}) {
        // The four band pairs hold the same numbers, so this loop shows that each name has an
        // entry, not which pair it came from.
        const auto& p = table.at({"SN1", band});
        // The header values are scaled back on reading: 0.1 * 1000 is 100, and 0.00003 * 100000 is
        // 3. Block values of 5 come out as 5e-4, a factor of 1/10000.
        EXPECT_NEAR(p.darkOffset, 100.0, 1e-4);
        EXPECT_EQ(p.deltaExposurePattern.rows(), 12);
        EXPECT_EQ(p.deltaExposurePattern.cols(), 16);
        EXPECT_FLOAT_EQ(p.deltaExposurePattern(0, 0), 5e-4f);
        EXPECT_FLOAT_EQ(p.vignettingPattern(0, 0), 0.25f);
        EXPECT_NEAR(p.sensitivityScale, 3.0, 1e-5);
        EXPECT_TRUE(isUsable(p));
    }
    std::filesystem::remove(path);
}

TEST(SequoiaPlusParameterFile, RejectedFiles)
{
    // Each case spoils one property and keeps the others valid. 1.4200001f is the float next to
    // 1.42f, so the mark has to match exactly.
    const struct {
        const char* name;
        int bands;
        float mark;
        float width;
        const char* serial;
    } cases[] = {{"seven.tif", 7, 1.42f, 0.16f, "SN1"},
                 {"noserial.tif", 8, 1.42f, 0.16f, ""},
                 {"mark.tif", 8, 1.4200001f, 0.16f, "SN1"},
                 {"toowide.tif", 8, 1.42f, 0.25f, "SN1"}};  // 2 x 25 columns exceed the band
    for (const auto& c : cases) {
        const auto path = writeParameterFile(c.name, c.bands, c.mark, c.width, c.serial);
        EXPECT_EQ(errorOf([&] { readSequoiaPlusParameterFile(path); }), "Incorrect format of parameter file " + path)
            << c.name;
        std::filesystem::remove(path);
    }
    // rfind with position 0 tests for a prefix, which leaves the reason after it open.
    EXPECT_EQ(errorOf([] { readSequoiaPlusParameterFile("/nonexistent/file.tif"); }).rfind("Unable to read parameter file: ", 0), 0u);
    // An unreadable file gives an empty serial number here and not an exception.
    EXPECT_EQ(readBodySerialNumber("/nonexistent/file.tif"), "");
}
