#include "../src/ReadLimits.h"

#include "ioimage/Errors.h"
#include "ioimage/gdal/DatasetInspection.h"
#include "ioimage/readers/ImageReaderDriver.h"
#include "ioimage/readers/ImageReaderJpegTurbo.h"

#include "testing/Command.h"
#include "testing/DamagedPhotos.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace kwarel::ioimage;
using namespace kwarel::ioimage::readers;

namespace {

void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// True when djpeg warns about the file or fails on it.
bool djpegComplains(const std::filesystem::path& path)
{
    const auto output = tillora::testing::runCommandChecked("djpeg -dct int -outfile /dev/null '" + path.string() +
                                                            "' 2>&1");
    return !output || !output->empty();
}

std::string refusalOf(const std::filesystem::path& path)
{
    try {
        readImage({path.string(), 0});
    } catch (const FormatError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return std::string("other error: ") + error.what();
    }
    return {};
}

class DamagedPhotosTest : public tillora::testing::TempDirTest {};

} // namespace

// Damaged copies of a real photo: refused exactly where djpeg warns or fails, with the file and the
// cause in the message, whichever driver reads them first.
TEST_F(DamagedPhotosTest, RefusedExactlyWhereDjpegComplains)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0021.JPG");
    if (!tillora::testing::hasCommand("djpeg")) GTEST_SKIP() << "djpeg is not installed";
    const std::string original = tillora::testing::readFile(photo);
    const size_t size = original.size();
    struct Damage {
        const char* name;
        std::string bytes;
    };
    std::string flipped = original, zeroed = original, markers = original;
    for (size_t at = size / 3; at < size - 10; at += 40001) flipped[at] = static_cast<char>(flipped[at] ^ 0x5A);
    std::fill(zeroed.begin() + static_cast<std::ptrdiff_t>(size / 2),
              zeroed.begin() + static_cast<std::ptrdiff_t>(size / 2 + 4096), '\0');
    markers[size / 2] = '\xFF';
    markers[size / 2 + 1] = '\xD9';  // an end marker in the middle of the scan
    const Damage damages[] = {
        {"intact", original},
        {"truncated_half", original.substr(0, size / 2)},
        {"truncated_tail", original.substr(0, size - 2000)},
        {"flipped_bits", flipped},
        {"zeroed_block", zeroed},
        {"end_in_scan", markers},
    };
    for (const auto& damage : damages) {
        for (const char* extension : {".JPG", ".dat"}) {  // the fast decoder first, GDAL first
            const auto path = tempDir / (std::string(damage.name) + extension);
            SCOPED_TRACE(path.filename().string());
            writeBytes(path, damage.bytes);
            const bool complains = djpegComplains(path);
            const std::string refusal = refusalOf(path);
            EXPECT_EQ(!refusal.empty(), complains) << "refusal: " << refusal;
            if (!refusal.empty()) {
                EXPECT_NE(refusal.find(path.string()), std::string::npos) << refusal;
                EXPECT_EQ(refusal.find("other error"), std::string::npos) << refusal;
            }
        }
    }
    EXPECT_TRUE(refusalOf(photo).empty());
    // The fast decoder leaves a damaged photo to GDAL, whose refusal carries libjpeg's cause.
    const std::string truncated = refusalOf(tempDir / "truncated_half.JPG");
    EXPECT_NE(truncated.find("Premature end of JPEG file"), std::string::npos) << truncated;
}

// Headers that claim far more pixels than the file could hold are refused before anything is
// allocated or decoded, by both drivers, with a clear error instead of std::bad_alloc.
TEST_F(DamagedPhotosTest, ClaimedSizeBeyondTheFileIsRefused)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0021.JPG");
    const std::string original = tillora::testing::readFile(photo);
    struct Case {
        int width, height;
        const char* extension;
    };
    for (const Case& c : {Case{20000, 20000, ".jpg"}, Case{60000, 60000, ".jpg"}, Case{20000, 20000, ".dat"},
                          Case{60000, 60000, ".dat"}}) {
        const auto path = tempDir / ("big_" + std::to_string(c.width) + c.extension);
        SCOPED_TRACE(path.filename().string());
        writeBytes(path, tillora::testing::withClaimedJpegSize(original, c.width, c.height));
        const std::string refusal = refusalOf(path);
        EXPECT_NE(refusal.find("too large"), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(path.string()), std::string::npos) << refusal;
    }
    // A photo of ordinary size in a small file (a plain picture compresses well) still decodes.
    TILLORA_REQUIRE_SHARED_DATA(tiny, "webodm_fixtures/tiny_drone_image.jpg");
    const auto small = tempDir / "small.jpg";
    writeBytes(small, tillora::testing::withClaimedJpegSize(tillora::testing::readFile(tiny), 48, 36));
    EXPECT_TRUE(refusalOf(small).empty());
}

// The fast decoder itself never throws for content it cannot decode: a cut-short photo and a
// header that claims more pixels than its file holds give an empty result, for GDAL to try next.
TEST_F(DamagedPhotosTest, FastDecoderLeavesWhatItCannotDecodeToTheNextDriver)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0021.JPG");
    const std::string original = tillora::testing::readFile(photo);
    const auto truncated = tempDir / "cut.jpg";
    writeBytes(truncated, original.substr(0, original.size() / 2));
    const auto claimed = tempDir / "claimed.jpg";
    writeBytes(claimed, tillora::testing::withClaimedJpegSize(original, 60000, 60000));
    const ImageReaderJpegTurbo jpeg;
    for (const auto& path : {truncated, claimed}) {
        SCOPED_TRACE(path.filename().string());
        std::optional<ImagePtr> image;
        EXPECT_NO_THROW(image = jpeg.read({path.string(), 0}, ReadOptions::None));
        EXPECT_FALSE(image.has_value());
    }
    EXPECT_TRUE(jpeg.read({photo.string(), 0}, ReadOptions::None).has_value());
}

TEST_F(DamagedPhotosTest, NoReaderNamesTheFileAndTheCause)
{
    const auto empty = tempDir.writeFile("empty.tif", "");
    const auto text = tempDir.writeFile("notes.tif", "not an image at all");
    struct Case {
        std::filesystem::path path;
        const char* cause;
    };
    for (const Case& c : {Case{empty, "empty file"}, Case{text, "format not allowed or not recognised"}}) {
        try {
            readImage({c.path.string(), 0});
            ADD_FAILURE() << c.path;
        } catch (const FormatNotSupported& error) {
            EXPECT_EQ(std::string(error.what()),
                      "ImageReader: Could not find suitable reader for \"" + c.path.string() + "\": " + c.cause);
        }
    }
}

// A file GDAL cannot open is refused with its path and GDAL's own last error message.
TEST_F(DamagedPhotosTest, UnopenedFileCarriesGdalsMessage)
{
    const auto empty = tempDir.writeFile("empty.JPG", "");
    const auto text = tempDir.writeFile("notes.JPG", "not an image at all");
    const auto folder = tempDir / "folder.JPG";
    std::filesystem::create_directory(folder);
    for (const auto& path : {tempDir / "missing.JPG", folder, empty, text}) {
        CPLErrorReset();
        EXPECT_EQ(GDALOpenEx(path.string().c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY, nullptr, nullptr, nullptr),
                  nullptr);
        const std::string gdalMessage = CPLGetLastErrorMsg();
        try {
            openImageFile(path.string());
            ADD_FAILURE() << path;
        } catch (const FileAccessError& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to open image '" + path.string() + "' for reading: " + gdalMessage);
        }
    }
}

// A TIFF cut short inside its pixel data opens, and its read fails with the reader's text, the file
// and GDAL's cause.
TEST_F(DamagedPhotosTest, TiffCutShortInItsPixelsNamesTheReadFailure)
{
    GDALDataset* mem = GetGDALDriverManager()->GetDriverByName("MEM")->Create("", 256, 256, 1, GDT_Byte, nullptr);
    const auto whole = (tempDir / "whole.tif").string();
    GDALClose(GetGDALDriverManager()->GetDriverByName("GTiff")->CreateCopy(whole.c_str(), mem, FALSE, nullptr, nullptr,
                                                                          nullptr));
    GDALClose(mem);
    const std::string bytes = tillora::testing::readFile(whole);
    ASSERT_GT(bytes.size(), 256u * 256u);
    const auto cut = tempDir / "cut.tif";
    writeBytes(cut, bytes.substr(0, bytes.size() / 2));
    const std::string refusal = refusalOf(cut);
    EXPECT_EQ(refusal.rfind("Error reading image contents", 0), 0u) << refusal;
    EXPECT_NE(refusal.find("\"" + cut.string() + "\""), std::string::npos) << refusal;
}

// The format is told from the first bytes, as GDAL would tell it.
TEST_F(DamagedPhotosTest, FormatFromMagicBytesAgreesWithGdal)
{
    GDALDataset* mem = GetGDALDriverManager()->GetDriverByName("MEM")->Create("", 16, 16, 3, GDT_Byte, nullptr);
    const char* bigTiff[] = {"BIGTIFF=YES", nullptr};
    struct Case {
        const char* file;
        const char* driver;
        char** options;
        ImageFormat format;
    };
    for (const Case& c : {Case{"a.tif", "GTiff", nullptr, ImageFormat::Tiff},
                          Case{"b.tif", "GTiff", const_cast<char**>(bigTiff), ImageFormat::Tiff},
                          Case{"c.png", "PNG", nullptr, ImageFormat::Png},
                          Case{"d.bin", "JPEG", nullptr, ImageFormat::Jpeg}}) {
        const auto path = (tempDir / c.file).string();
        GDALClose(GetGDALDriverManager()->GetDriverByName(c.driver)->CreateCopy(path.c_str(), mem, FALSE, c.options,
                                                                               nullptr, nullptr));
        EXPECT_EQ(identifyImageFormat(path), c.format) << c.file;
        EXPECT_EQ(openImageFile(path).format(), c.format) << c.file;
    }
    GDALClose(mem);
    // A file of no image format, or none at all, is no format and does not open.
    EXPECT_EQ(identifyImageFormat(tempDir.writeFile("t.jpg", "text").string()), std::nullopt);
    EXPECT_EQ(identifyImageFormat((tempDir / "missing.jpg").string()), std::nullopt);
    EXPECT_THROW(openImageFile(tempDir.writeFile("t.jpg", "text").string()), FileAccessError);
    EXPECT_THROW(openImageFile((tempDir / "missing.jpg").string()), FileAccessError);
    // A drone's photo (its APP1 names DJI) is a plain JPEG both ways.
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0021.JPG");
    EXPECT_EQ(identifyImageFormat(photo.string()), ImageFormat::Jpeg);
    EXPECT_EQ(openImageFile(photo.string()).format(), ImageFormat::Jpeg);
}

// Two hundred damaged copies of a small real photo (cut short, bits flipped in the scan, header
// bytes overwritten, chosen by a fixed seed): every refusal agrees with djpeg's verdict, whichever
// driver is tried first, and names the file.
TEST_F(DamagedPhotosTest, ManyDamagedCopiesAgreeWithDjpeg)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "webodm_fixtures/tiny_drone_image.jpg");
    if (!tillora::testing::hasCommand("djpeg")) GTEST_SKIP() << "djpeg is not installed";
    const std::string original = tillora::testing::readFile(photo);
    size_t scan = original.find("\xFF\xDA", 2);
    for (size_t at = 2; at + 4 < original.size();) {  // the real start of scan, past the Exif thumbnail
        const auto marker = static_cast<unsigned char>(original[at + 1]);
        if (marker == 0xDA) {
            scan = at;
            break;
        }
        at += 2 + ((static_cast<unsigned char>(original[at + 2]) << 8) | static_cast<unsigned char>(original[at + 3]));
    }
    ASSERT_NE(scan, std::string::npos);
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    int refused = 0, disagreements = 0;
    for (int i = 0; i < 200; ++i) {
        std::string bytes = original;
        if (i < 50) {
            bytes.resize(scan + next(static_cast<uint32_t>(original.size() - scan - 2)));
        } else if (i < 170) {
            const uint32_t flips = 1 + next(8);
            for (uint32_t k = 0; k < flips; ++k) {
                const size_t at = scan + 20 + next(static_cast<uint32_t>(original.size() - scan - 22));
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << next(8)));
            }
        } else {
            const size_t at = scan - 1 - next(600);  // tables and frame header before the scan
            bytes[at] = static_cast<char>(next(256));
        }
        const auto path = tempDir / ("damaged_" + std::to_string(i) + (i % 2 ? ".jpg" : ".bin"));
        writeBytes(path, bytes);
        const bool complains = djpegComplains(path);
        std::string refusal;
        try {
            readImage({path.string(), 0});
        } catch (const std::exception& error) {
            refusal = error.what();
        }
        refused += !refusal.empty();
        // Every refusal names the file, whichever reader or check gave it.
        if (!refusal.empty()) { EXPECT_NE(refusal.find(path.string()), std::string::npos) << refusal; }
        if (!refusal.empty() != complains) {
            ++disagreements;
            ADD_FAILURE() << path.filename() << ": djpeg " << (complains ? "complains" : "is silent") << ", reader "
                          << (refusal.empty() ? "accepts" : "refuses: " + refusal);
        }
    }
    EXPECT_EQ(disagreements, 0);
    EXPECT_GT(refused, 50);  // the damage is real
}

// The bounds themselves: small pictures always pass, larger ones need a file of 1/64 byte per
// pixel, and nothing passes that the machine's memory could not hold.
TEST(ReadLimits, ClaimedPixelsAndDecodedBytes)
{
    struct Case {
        int64_t width, height;
        uint64_t fileSize;
        bool accepted;
    };
    for (const Case& c : {Case{4096, 4096, 100, true}, Case{5000, 5000, 390625, true}, Case{5000, 5000, 390624, false},
                          Case{20000, 20000, 3880652, false}, Case{4000, 2250, 3600000, true}}) {
        bool accepted = true;
        try {
            checkClaimedPixels("p.jpg", c.width, c.height, c.fileSize);
        } catch (const FormatError& error) {
            accepted = false;
            EXPECT_NE(std::string(error.what()).find("\"p.jpg\": too large for its file"), std::string::npos);
        }
        EXPECT_EQ(accepted, c.accepted) << c.width << " x " << c.height << " in " << c.fileSize;
    }
    EXPECT_NO_THROW(checkDecodedBytes("p.jpg", 4000, 2250, 36000000));
    EXPECT_THROW(checkDecodedBytes("p.jpg", 1 << 30, 1 << 20, int64_t{1} << 52), FormatError);
    EXPECT_THROW(checkDecodedBytes("p.jpg", 0, 10, 0), FormatError);
}
