#include "TestRasters.h"

#include "imageio/Io.h"
#include "imageio/TiffReader.h"
#include "ioimage/JpegStream.h"
#include "testing/LogCapture.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

using namespace corv;
using corv::image::BandType;
using imageio_test::gradient;
using imageio_test::makeTestImage;

namespace {

class ImageFilesTest : public tillora::testing::TempDirTest {
protected:
    std::string path(const std::string& name) const { return (tempDir / name).string(); }
};

std::vector<BandType> typesOf(const image::ImageBase& image)
{
    std::vector<BandType> types;
    for (const auto& b : image.bandInfos())
        types.push_back(b.type);
    return types;
}

} // namespace

TEST(ImageFiles, TiffPaths)
{
    EXPECT_TRUE(imageio::isTiffPath("A.TIF"));
    EXPECT_TRUE(imageio::isTiffPath("dir/b.Tiff"));
    EXPECT_FALSE(imageio::isTiffPath("c.tif.bak"));
    EXPECT_FALSE(imageio::isTiffPath("d.png"));
}

TEST_F(ImageFilesTest, ThreeChannelPngReadsBlueFirst)
{
    cv::Mat m(4, 5, CV_8UC3, cv::Scalar(10, 20, 30)); // OpenCV order: blue, green, red
    ASSERT_TRUE(cv::imwrite(path("c.png"), m));
    auto image = imageio::readImage(path("c.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(typesOf(*image), (std::vector<BandType>{BandType::Blue, BandType::Green, BandType::Red}));
    EXPECT_EQ(image::imageCast<std::uint8_t>(*image).band(2).pixels(1, 1), 30);

    // Grey with alpha, written by GDAL's PNG driver (OpenCV writes no two-channel PNG).
    imageio_test::RasterSpec spec;
    spec.bands = 2;
    spec.georeferenced = false;
    imageio_test::writeRaster(path("ga.tif"), spec, gradient);
    imageio_test::run("gdal_translate -q -of PNG '" + path("ga.tif") + "' '" + path("ga.png") + "'");
    auto two = imageio::readImage(path("ga.png"));
    ASSERT_TRUE(two);
    // OpenCV 4.6 expands grey with alpha to blue, green, red and alpha on decoding.
    EXPECT_EQ(typesOf(*two), (std::vector<BandType>{BandType::Blue, BandType::Green, BandType::Red, BandType::Alpha}));
}

TEST_F(ImageFilesTest, RgbImageWrittenAsPngHasRightColours)
{
    auto image = makeTestImage<std::uint8_t>(6, 7, {BandType::Red, BandType::Green, BandType::Blue},
                                             [](int band, int, int) { return band == 0 ? 200.0 : band == 1 ? 100.0 : 50.0; });
    ASSERT_TRUE(imageio::writeImage(image, path("rgb.png")));
    const cv::Mat m = cv::imread(path("rgb.png"), cv::IMREAD_UNCHANGED);
    ASSERT_EQ(m.channels(), 3);
    EXPECT_EQ(m.at<cv::Vec3b>(2, 2)[2], 200); // red in OpenCV's third channel
    EXPECT_EQ(m.at<cv::Vec3b>(2, 2)[0], 50);
    // A viewer independent of OpenCV agrees: GDAL's PNG driver reports red first.
    GDALDatasetH ds = GDALOpen(path("rgb.png").c_str(), GA_ReadOnly);
    ASSERT_NE(ds, nullptr);
    double v = 0;
    const CPLErr read = GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Read, 2, 2, 1, 1, &v, 1, 1, GDT_Float64, 0, 0);
    GDALClose(ds);
    ASSERT_EQ(read, CE_None);
    EXPECT_EQ(v, 200);
    auto back = imageio::readImage(path("rgb.png"));
    ASSERT_TRUE(back);
    // The XMP band names written beside the picture (red first, as in the file) name the bands
    // they describe: OpenCV's blue-first bands keep their own pixels under their own names.
    EXPECT_EQ(typesOf(*back), (std::vector<BandType>{BandType::Blue, BandType::Green, BandType::Red}));
    const auto& typed = dynamic_cast<const image::Image<std::uint8_t>&>(*back);
    EXPECT_EQ(typed.band(2).pixels(2, 2), 200);
    EXPECT_EQ(typed.band(0).pixels(2, 2), 50);
}

TEST_F(ImageFilesTest, BandCountLimitsOfPictureFormats)
{
    const auto five = makeTestImage<std::uint8_t>(
        4, 4, {BandType::Red, BandType::Green, BandType::Blue, BandType::Nir, BandType::RedEdge}, gradient);
    EXPECT_FALSE(imageio::writeImage(five, path("five.jpg")));
    ASSERT_TRUE(imageio::writeImage(five, path("five.tif")));
    auto back = imageio::readImage(path("five.tif"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->bandCount(), 5u);
    const auto gray = makeTestImage<std::uint16_t>(4, 4, {BandType::Gray}, gradient);
    ASSERT_TRUE(imageio::writeImage(gray, path("g16.png")));
    auto g = imageio::readImage(path("g16.png"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->pixelType(), image::UInt16);
}

TEST_F(ImageFilesTest, UnreadableAndUnsupportedPictures)
{
    std::ofstream(path("empty.png")).close();
    std::ofstream(path("junk.png")) << "not a picture";
    {
        // A picture that does not decode gives nothing and no log line of its own: the caller
        // reports it (imageReadFailure gives the reason).
        tillora::testing::LogCapture log(4);
        EXPECT_FALSE(imageio::readImage(path("missing.png")));
        EXPECT_FALSE(imageio::readImage(path("empty.png")));
        EXPECT_FALSE(imageio::readImage(path("junk.png")));
        EXPECT_TRUE(imageio::readImageFileAsMat(path("missing"), -1).empty());
        EXPECT_TRUE(imageio::readImageFileAsMat(path("junk.png"), -1).empty());
        EXPECT_EQ(log.text(), "");
    }
    EXPECT_EQ(imageio::imageReadFailure(path("missing.png")), "the file could not be opened");
    EXPECT_EQ(imageio::imageReadFailure(path("empty.png")), "the file is empty");
    EXPECT_THAT(imageio::imageReadFailure(path("junk.png")), ::testing::StartsWith("its pixels could not be decoded"));
}

TEST_F(ImageFilesTest, ReadRasterIntoBufferChecksCapacityAndBands)
{
    imageio_test::RasterSpec spec;
    spec.rows = 100;
    spec.cols = 200;
    spec.gdalType = GDT_Float32;
    imageio_test::writeRaster(path("f.tif"), spec, gradient);
    std::vector<float> buffer(100 * 200);
    try {
        imageio::readRasterIntoBuffer(path("f.tif"), 2, 1, 0, 79999, buffer.data());
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Not enough space in buffer to load image. 78.125 kB needed but only 78.124 kB available");
    }
    imageio::readRasterIntoBuffer(path("f.tif"), 2, 1, 0, 80000, buffer.data());
    EXPECT_EQ(buffer[5 * 200 + 7], static_cast<float>(gradient(0, 5, 7)));

    spec.bands = 3;
    spec.gdalType = GDT_Byte;
    imageio_test::writeRaster(path("rgb.tif"), spec, gradient);
    std::vector<std::uint8_t> interleaved(100 * 200 * 3);
    imageio::readRasterIntoBuffer(path("rgb.tif"), 0, 3, 3 * 200, static_cast<std::int64_t>(interleaved.size()),
                                  interleaved.data());
    EXPECT_EQ(interleaved[(5 * 200 + 7) * 3 + 2], gradient(2, 5, 7));
    // A three-band file into a one-sample-per-pixel buffer would write past it.
    std::vector<std::uint8_t> single(100 * 200);
    EXPECT_THROW(imageio::readRasterIntoBuffer(path("rgb.tif"), 0, 1, 0, static_cast<std::int64_t>(single.size()),
                                               single.data()),
                 std::runtime_error);
    EXPECT_THROW(imageio::readRasterIntoBuffer(path("none.tif"), 0, 1, 0, 10, single.data()), std::runtime_error);
}

// A picture is read from its own file only, and never into rows narrower than its own: a virtual
// raster or a /vsi path would make GDAL read other files or URLs, a wider picture would run each
// row into the next. Nothing is written into the buffer when refused.
TEST_F(ImageFilesTest, ReadRasterIntoBufferRefusesOtherFilesAndNarrowRows)
{
    imageio_test::RasterSpec spec;
    spec.rows = 4;
    spec.cols = 10;
    spec.bands = 3;
    spec.gdalType = GDT_Byte;
    imageio_test::writeRaster(path("rgb.tif"), spec, gradient);
    const auto refusal = [](const std::string& file, std::int64_t line) {
        std::vector<std::uint8_t> guard(1024, 5);
        try {
            imageio::readRasterIntoBuffer(file, 0, 4, line, static_cast<std::int64_t>(guard.size()), guard.data());
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(std::all_of(guard.begin(), guard.end(), [](std::uint8_t v) { return v == 5; })) << file;
            return std::string(e.what());
        }
        return std::string("read");
    };
    EXPECT_EQ(refusal(path("rgb.tif"), 4 * 12), "read");
    EXPECT_EQ(refusal(path("rgb.tif"), 4 * 8),
              "Image at " + path("rgb.tif") + " is 10 pixels wide but the buffer rows hold 8");

    const std::string vrt = path("rgb.vrt");
    GDALDatasetH source = GDALOpen(path("rgb.tif").c_str(), GA_ReadOnly);
    ASSERT_NE(source, nullptr);
    GDALClose(GDALCreateCopy(GDALGetDriverByName("VRT"), vrt.c_str(), source, FALSE, nullptr, nullptr, nullptr));
    GDALClose(source);
    GDALDatasetH plain = GDALOpen(vrt.c_str(), GA_ReadOnly);
    ASSERT_NE(plain, nullptr) << "GDAL itself reads the virtual raster";
    GDALClose(plain);
    EXPECT_EQ(refusal(vrt, 4 * 12), "Could not open image at: " + vrt);
    const std::string zipped = "/vsizip/" + path("none.zip") + "/rgb.tif";
    EXPECT_EQ(refusal(zipped, 4 * 12), "Could not open image at: " + zipped);
}

TEST(ImageFilesReal, DronePhotoDecodes)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0019.JPG");
    auto image = imageio::readImage(photo.string());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->cols(), 4000);
    EXPECT_EQ(image->rows(), 2250);
    EXPECT_EQ(image->bandCount(), 3u);
}

// A drone photo cut short anywhere after its header is refused, not decoded with grey rows; its
// whole copy still reads (OpenCV itself only warns "Premature end of JPEG file").
TEST(ImageFilesReal, TruncatedJpegIsRefused)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0019.JPG");
    std::ifstream in(photo.string(), std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 100000u);
    EXPECT_TRUE(kwarel::ioimage::jpegStreamComplete(bytes.data(), bytes.size()));
    // The photo's own image ends at 94 % of the file; a preview image follows it.
    for (const double share : {0.3, 0.5, 0.9}) {
        const auto cut = static_cast<std::size_t>(share * static_cast<double>(bytes.size()));
        EXPECT_FALSE(kwarel::ioimage::jpegStreamComplete(bytes.data(), cut)) << share;
        EXPECT_FALSE(cv::imdecode(std::vector<unsigned char>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)),
                                  cv::IMREAD_UNCHANGED)
                         .empty())
            << "OpenCV decodes the cut file: the check is ours";
        const auto path = (std::filesystem::temp_directory_path() / ("cut_" + std::to_string(cut) + ".jpg")).string();
        {
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(cut));
        }
        EXPECT_FALSE(imageio::readImage(path)) << share;
        std::filesystem::remove(path);
    }
    // Cut inside the preview after it, the photo itself is whole.
    EXPECT_TRUE(kwarel::ioimage::jpegStreamComplete(bytes.data(), bytes.size() - 1000));
    // Not a JPEG: not judged here.
    const unsigned char png[] = {0x89, 'P', 'N', 'G'};
    EXPECT_TRUE(kwarel::ioimage::jpegStreamComplete(png, sizeof png));
}

namespace {

// The first error line GDAL's own gdalinfo prints for the file when it reads every pixel, without
// its "ERROR 1: " prefix.
std::string firstGdalinfoError(const std::string& path)
{
    const std::string out = imageio_test::run("gdalinfo -checksum '" + path + "' 2>&1");
    const std::string prefix = "ERROR 1: ";
    const auto at = out.find(prefix);
    if (at == std::string::npos)
        return {};
    const auto end = out.find('\n', at);
    return out.substr(at + prefix.size(), end == std::string::npos ? std::string::npos : end - at - prefix.size());
}

void writeHead(const std::string& source, const std::string& destination, double share)
{
    std::ifstream in(source, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream out(destination, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(share * static_cast<double>(bytes.size())));
}

} // namespace

// A TIFF band cut short says why it does not read, in libtiff's words as gdalinfo prints them: a
// band whose directory came last (as the five-band camera writes it) cannot be opened, one whose
// directory comes first (as GDAL writes it) opens and its pixels end early.
TEST_F(ImageFilesTest, TiffCutShortSaysWhyInLibtiffsWords)
{
    TILLORA_REQUIRE_SHARED_DATA(band, "micasense_rededge/IMG_0001_5.tif");
    imageio_test::RasterSpec spec;
    spec.rows = 200;
    spec.cols = 200;
    spec.gdalType = GDT_UInt16;
    imageio_test::writeRaster(path("strips.tif"), spec, gradient);
    struct Case {
        std::string source;
        double share;
        std::string prefix; // empty: the file reads
    };
    const Case cases[] = {
        {band.string(), 1.0, ""},
        {band.string(), 0.5, "it could not be opened as a TIFF: "},
        {path("strips.tif"), 1.0, ""},
        {path("strips.tif"), 0.5, "its pixels could not be read: "},
        {path("strips.tif"), 0.02, "its pixels could not be read: "},
    };
    int k = 0;
    for (const Case& c : cases) {
        const std::string cut = path("cut" + std::to_string(k++) + ".tif");
        writeHead(c.source, cut, c.share);
        const std::string why = imageio::imageReadFailure(cut);
        if (c.prefix.empty()) {
            EXPECT_EQ(why, "") << cut;
            continue;
        }
        const std::string gdal = firstGdalinfoError(cut);
        ASSERT_FALSE(gdal.empty()) << cut;
        EXPECT_EQ(why, c.prefix + gdal) << cut;
        EXPECT_FALSE(imageio::readImage(cut)) << cut;
    }
}

TEST(ImageFilesReal, MultispectralTiffHasItsBandFromXmp)
{
    TILLORA_REQUIRE_SHARED_DATA(file, "micasense_rededge/IMG_0001_5.tif");
    auto image = imageio::readImage(file.string());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelType(), image::UInt16);
    ASSERT_EQ(image->bandCount(), 1u);
    EXPECT_EQ(image->bandInfos()[0].type, BandType::RedEdge);
    EXPECT_EQ(image->bandInfos()[0].centralWavelength, 717);
}
