/*
 * Follows image reading from the choice of a driver down to single samples, for the GDAL reader
 * and the JPEG reader. Helpers write small rasters whose values follow from band, row and column,
 * and sample8 and sample16 look samples up through the buffer's layout, so one expectation works
 * for interleaved and band-sequential memory alike. Tests on real photos compare decoders with
 * each other, with djpeg, or a region with the whole image. A driver that returns nothing lets the
 * next one try, while an exception ends the read; many tests turn on that difference. One test
 * changes process-wide GDAL and PROJ settings and puts them back.
 */
#include "ioimage/Errors.h"
#include "ioimage/gdal/DatasetInspection.h"
#include "ioimage/gdal/GdalSetup.h"
#include "ioimage/readers/ImageReaderDriver.h"
#include "ioimage/readers/ImageReaderGDAL.h"
#include "ioimage/readers/ImageReaderJpegTurbo.h"

#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal_priv.h>
#include <ogr_srs_api.h>
#include <gtest/gtest.h>
#include <tiffio.h>

#include <algorithm>
#include <cstdlib>

using namespace kwarel::ioimage;
using namespace kwarel::ioimage::readers;

namespace {

// A small raster written with GDAL itself: band b holds value (b + 1) * 100 + row * width + col.
std::string writeRaster(const std::filesystem::path& path, const char* driverName, GDALDataType type, int width,
                        int height, int bands, char** options = nullptr, bool georeferenced = false)
{
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName);
    // The raster is filled in memory first and then copied, because CreateCopy is the way of
    // writing that the GTiff, PNG and JPEG drivers have in common.
    GDALDataset* mem = GetGDALDriverManager()->GetDriverByName("MEM")->Create("", width, height, bands, type, nullptr);
    for (int b = 1; b <= bands; ++b) {
        std::vector<double> values(static_cast<size_t>(width * height));
        // Bands count from 1, so the first starts at 200 and the third at 400. GDAL converts the
        // doubles to the band's type on writing, and byte bands stop at 255.
        for (int i = 0; i < width * height; ++i) values[static_cast<size_t>(i)] = (b + 1) * 100 + i;
        if (mem->GetRasterBand(b)->RasterIO(GF_Write, 0, 0, width, height, values.data(), width, height, GDT_Float64,
                                            0, 0) != CE_None)
            return {};
    }
    if (georeferenced) {
        // GDAL's order: x origin, pixel width, row rotation, y origin, column rotation, pixel
        // height. The height is negative because rows run southwards.
        double gt[6] = {500000, 10, 0, 4000000, 0, -10};
        mem->SetGeoTransform(gt);
        OGRSpatialReference srs;
        srs.importFromEPSG(32633);
        mem->SetSpatialRef(&srs);
    }
    // FALSE asks for a non-strict copy, which lets the driver adapt what its format cannot hold
    // exactly.
    GDALDataset* out = driver->CreateCopy(path.c_str(), mem, FALSE, options, nullptr, nullptr);
    GDALClose(mem);
    // The file is complete only once its dataset is closed, and callers read it by path right
    // after this.
    GDALClose(out);
    return path.string();
}

// The pages differ in width (4 and 5) and in fill value (10 and 20), so a test can tell which one
// was read.
std::string writeTwoPageTiff(const std::filesystem::path& path)
{
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    for (int page = 0; page < 2; ++page) {
        const int width = 4 + page, height = 3;
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        std::vector<uint8_t> row(static_cast<size_t>(width), static_cast<uint8_t>(10 * (page + 1)));
        for (int r = 0; r < height; ++r) TIFFWriteScanline(tiff, row.data(), static_cast<uint32_t>(r), 0);
        // Ends the current page and begins a new, empty one, which is why the tags are set again
        // on each pass.
        TIFFWriteDirectory(tiff);
    }
    TIFFClose(tiff);
    return path.string();
}

// Looks up one 16-bit sample by logical channel: channelsOrder gives the stored position,
// channelOffset its first byte. In a band-sequential image of 100 by 50 pixels, channel 2, row 1,
// column 3 lies at 20000 + 200 + 6 = 20206.
uint16_t sample16(const Image& image, int channel, int row, int col)
{
    const auto& layout = image.buffer().layout();
    const uint8_t* at = image.buffer().data() + layout.channelOffset(layout.channelsOrder[channel]) +
                        row * layout.rowStride + col * layout.pixelStep();
    return *reinterpret_cast<const uint16_t*>(at);
}

// The same lookup for one-byte samples. In an interleaved image 48 pixels wide with order 2, 1, 0
// and four bytes per pixel, channel 0, row 1, column 3 lies at 2 + 192 + 12 = 206.
uint8_t sample8(const Image& image, int channel, int row, int col)
{
    const auto& layout = image.buffer().layout();
    return image.buffer().data()[layout.channelOffset(layout.channelsOrder[channel]) + row * layout.rowStride +
                                 col * layout.pixelStep()];
}

// Has a fixed priority and declines every request, noting its name when a whole image is asked
// for. Several drivers share one list, so the list shows the order in which they were tried. The
// list is borrowed and must outlive the drivers.
class RecordingDriver : public detail::IImageReaderDriver {
public:
    RecordingDriver(int32_t priority, std::string name, std::vector<std::string>* calls)
        : priority_(priority), name_(std::move(name)), calls_(calls)
    {
    }
    int32_t priority(const ImagePath&, ReadOptions, const std::optional<ImageFormat>&) const override
    {
        return priority_;
    }
    std::optional<ImagePtr> readRegion(const ImagePath&, const ImageRegion&, ReadOptions) const override
    {
        // Region requests are declined without leaving a note.
        return std::nullopt;
    }
    std::optional<ImagePtr> read(const ImagePath&, ReadOptions) const override
    {
        calls_->push_back(name_);
        return std::nullopt;
    }

private:
    int32_t priority_;
    std::string name_;
    std::vector<std::string>* calls_;
};

} // namespace

TEST(ReaderSelection, EmptyListAndDecliningDriversEndInNoSuitableReader)
{
    // With no driver to ask, the outcome is the same exception as when all of them decline.
    EXPECT_THROW(openImage(makeDriverList(), {"/x.tif", 0}, ReadOptions::None, std::nullopt), FormatNotSupported);
    std::vector<std::string> calls;
    auto drivers = makeDriverList();
    // The list is deliberately not sorted by priority. Two drivers share priority 5 to show what
    // happens on a tie, and one has 0, which means it cannot take the image.
    drivers->push_back(std::make_unique<RecordingDriver>(5, "a", &calls));
    drivers->push_back(std::make_unique<RecordingDriver>(0, "never", &calls));
    drivers->push_back(std::make_unique<RecordingDriver>(9, "b", &calls));
    drivers->push_back(std::make_unique<RecordingDriver>(5, "c", &calls));
    try {
        openImage(drivers, {"/x.tif", 0}, ReadOptions::None, std::nullopt);
        FAIL();
    } catch (const FormatNotSupported& error) {
        // The drivers never look at the path, yet the message still gives the reason, so this
        // relies on /x.tif being absent.
        EXPECT_STREQ(error.what(), "ImageReader: Could not find suitable reader for \"/x.tif\": no such file");
    }
    // Highest priority first, then the tie in the order of insertion; the driver with priority 0
    // is not asked.
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "c"}));
}

class GdalReaderTest : public tillora::testing::TempDirTest {};

TEST_F(GdalReaderTest, ReadsBandSequentialWithItsOwnSampleType)
{
    const auto path = writeRaster(tempDir / "rgb16.tif", "GTiff", GDT_UInt16, 100, 50, 3);
    const auto image = readImage({path, 0});
    EXPECT_EQ(image->properties().pixelType, PixelType::UInt16);
    EXPECT_EQ(image->properties().channels, 3);
    const auto& layout = image->buffer().layout();
    EXPECT_EQ(layout.memoryOrder, MemoryOrder::BandSequential);
    // 100 samples of two bytes; with 50 rows and 3 bands that makes 200 * 50 * 3 = 30000 bytes
    // below.
    EXPECT_EQ(layout.rowStride, 200);
    EXPECT_EQ(image->buffer().length(), 30000);
    // Channel 2 is the third band, which starts at 400; row 1, column 3 adds 1 * 100 + 3.
    EXPECT_EQ(sample16(*image, 2, 1, 3), 400 + 103);
    EXPECT_FALSE(image->properties().georeference);
}

TEST_F(GdalReaderTest, TwelveBitSamplesAndUnsupportedTypes)
{
    // NBITS makes the GTiff driver store 12 bits per sample although the band type stays UInt16,
    // so the reader has to look beyond the type to report UInt12.
    const char* nbits[] = {"NBITS=12", nullptr};
    const auto twelve = writeRaster(tempDir / "12.tif", "GTiff", GDT_UInt16, 8, 8, 1, const_cast<char**>(nbits));
    EXPECT_EQ(readImage({twelve, 0})->properties().pixelType, PixelType::UInt12);
    const auto signedSamples = writeRaster(tempDir / "s16.tif", "GTiff", GDT_Int16, 8, 8, 1);
    // The reader declines signed samples instead of throwing, which leaves other drivers their
    // turn. Only when none takes the file does readImage throw.
    EXPECT_FALSE(ImageReaderGDAL().read({signedSamples, 0}, ReadOptions::None));
    EXPECT_THROW(readImage({signedSamples, 0}), FormatNotSupported);
}

TEST_F(GdalReaderTest, RegionsAreCheckedAndKeepTheirCorner)
{
    const auto path = writeRaster(tempDir / "r.tif", "GTiff", GDT_Byte, 10, 6, 1);
    ImageReaderGDAL reader;
    // The region is x, y, width, height, and its corner is kept in the properties so that a tile
    // can be placed in the full image.
    const auto region = reader.readRegion({path, 0}, {2, 1, 4, 3}, ReadOptions::Region);
    ASSERT_TRUE(region);
    EXPECT_EQ((*region)->properties().topLeftCorner, (std::array<int32_t, 2>{2, 1}));
    // The first sample of the region is row 1, column 2 of the file: 200 + 10 + 2 = 212.
    EXPECT_EQ(sample8(**region, 0, 0, 0), static_cast<uint8_t>(200 + 1 * 10 + 2));
    // A region that ends exactly at the border is valid. The next one ends at 1 + 10 = 11 in an
    // image 10 wide and is rejected, not clipped.
    EXPECT_TRUE(reader.readRegion({path, 0}, {0, 0, 10, 6}, ReadOptions::Region));
    EXPECT_THROW(reader.readRegion({path, 0}, {1, 0, 10, 6}, ReadOptions::Region), InvalidArguments);
    EXPECT_THROW(reader.readRegion({path, 0}, {0, 0, 11, 6}, ReadOptions::Region), InvalidArguments);
}

TEST_F(GdalReaderTest, GeoreferenceOnlyWhenAsked)
{
    const auto path = writeRaster(tempDir / "geo.tif", "GTiff", GDT_Float32, 4, 4, 1, nullptr, true);
    // The file has a georeference, but a plain read leaves it out; it has to be requested through
    // the options.
    EXPECT_FALSE(readImage({path, 0})->properties().georeference);
    const auto image = openImage(defaultDrivers(), {path, 0}, ReadOptions::Georeference, std::nullopt);
    ASSERT_TRUE(image->properties().georeference);
    EXPECT_NE(image->properties().georeference->coordinateSystem.find("32633"), std::string::npos);
    // GDAL lists the origin first, while the matrix keeps it in the last column: item 0 moves to
    // (0, 2) and item 5, the pixel height, to (1, 1).
    EXPECT_DOUBLE_EQ(image->properties().georeference->affineTransformation(0, 2), 500000.0);
    EXPECT_DOUBLE_EQ(image->properties().georeference->affineTransformation(1, 1), -10.0);
}

TEST_F(GdalReaderTest, PagesOfMultiPageFiles)
{
    const auto two = writeTwoPageTiff(tempDir / "two.tif");
    const auto list = pages(two);
    ASSERT_EQ(list.size(), 2u);
    // Width 5 identifies the second page.
    EXPECT_EQ(list[1].width, 5);
    EXPECT_EQ(readImage({two, 1})->properties().width, 5);
    try {
        // Pages count from 0, so 2 is one past the end. The message repeats the number as it was
        // passed.
        readImage({two, 2});
        FAIL();
    } catch (const FileAccessError& error) {
        EXPECT_EQ(std::string(error.what()), "Image \"" + two + "\" does not have a page 2");
    }
    const auto single = writeRaster(tempDir / "one.tif", "GTiff", GDT_Byte, 3, 3, 1);
    EXPECT_EQ(readImage({single, 3})->properties().width, 3);  // a single page ignores the page number
}

TEST_F(GdalReaderTest, MissingAndUnreadableFiles)
{
    try {
        // A missing file is an exception even from a single driver, since no other driver could do
        // better.
        ImageReaderGDAL().read({(tempDir / "missing.tif").string(), 0}, ReadOptions::None);
        FAIL();
    } catch (const FileAccessError& error) {
        EXPECT_NE(std::string(error.what()).find("Cannot access file \""), std::string::npos);
    }
    const auto text = tempDir.writeFile("notes.tif", "not an image");
    // This file exists but is no image, so the driver merely declines and readImage reports the
    // failure.
    EXPECT_FALSE(ImageReaderGDAL().read({text.string(), 0}, ReadOptions::None));
    EXPECT_THROW(readImage({text.string(), 0}), FormatNotSupported);
}

TEST_F(GdalReaderTest, VirtualRastersAreNotOpened)
{
    // A file that would make GDAL read another file on its behalf is refused.
    const auto target = writeRaster(tempDir / "secret.tif", "GTiff", GDT_Byte, 2, 2, 1);
    // GDAL recognises a virtual raster by its content, so the .tif name alone would not keep it
    // from being opened.
    const auto vrt = tempDir.writeFile(
        "x.tif", "<VRTDataset rasterXSize=\"2\" rasterYSize=\"2\"><VRTRasterBand dataType=\"Byte\" band=\"1\">"
                 "<SimpleSource><SourceFilename>" + target + "</SourceFilename><SourceBand>1</SourceBand>"
                 "</SimpleSource></VRTRasterBand></VRTDataset>");
    EXPECT_FALSE(gdal::openDataset(vrt.string(), gdal::ReadOnly));
}

TEST_F(GdalReaderTest, DatasetPathsWithEitherSeparatorOpenTheSameFile)
{
    const std::string forward = writeRaster(tempDir / "sep.tif", "GTiff", GDT_Byte, 3, 2, 1);
    std::string backward = forward;
    // On systems where a backslash is an ordinary file name character, this path opens only if
    // openDataset treats it as a separator.
    std::replace(backward.begin(), backward.end(), '/', '\\');
    for (const std::string& path : {forward, backward}) {
        const auto dataset = gdal::openDataset(path, gdal::ReadOnly);
        ASSERT_TRUE(dataset) << path;
        EXPECT_EQ(GDALGetRasterXSize(dataset.get()), 3) << path;
        EXPECT_EQ(GDALGetRasterYSize(dataset.get()), 2) << path;
    }
    // openDataset reports a missing file with an empty handle, unlike ImageReaderGDAL::read, which
    // throws.
    EXPECT_FALSE(gdal::openDataset((tempDir / "missing.tif").string(), gdal::ReadOnly));
}

TEST_F(GdalReaderTest, FormatDetection)
{
    EXPECT_EQ(openImageFile(writeRaster(tempDir / "a.tif", "GTiff", GDT_Byte, 2, 2, 1)).format(), ImageFormat::Tiff);
    EXPECT_EQ(openImageFile(writeRaster(tempDir / "a.png", "PNG", GDT_Byte, 2, 2, 1)).format(), ImageFormat::Png);
    EXPECT_EQ(openImageFile(writeRaster(tempDir / "a.jpg", "JPEG", GDT_Byte, 8, 8, 3)).format(), ImageFormat::Jpeg);
}

TEST(GdalSetup, MetadataItemsAndSubdatasetNames)
{
    GDALDataset* mem = GetGDALDriverManager()->GetDriverByName("MEM")->Create("", 1, 1, 1, GDT_Byte, nullptr);
    // Only entries with exactly one equals sign count, which drops "Y" and "Z=2=3". Of the two X
    // entries the first wins, leaving a single item.
    const char* items[] = {"X=1", "Y", "Z=2=3", "X=4", nullptr};
    mem->SetMetadata(const_cast<char**>(items), "D");
    const auto map = gdal::metadataItems(mem, "D");
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(map.at("X"), "1");
    // GDAL describes each subdataset with a NAME and a DESC entry, so these four lines stand for
    // two subdatasets, and only the NAME values are returned.
    const char* subdatasets[] = {"SUBDATASET_1_NAME=P", "SUBDATASET_1_DESC=p", "SUBDATASET_2_NAME=Q",
                                 "SUBDATASET_2_DESC=q", nullptr};
    mem->SetMetadata(const_cast<char**>(subdatasets), "SUBDATASETS");
    EXPECT_EQ(gdal::subdatasetNames(mem), (std::vector<std::string>{"P", "Q"}));
    EXPECT_EQ(gdal::subdatasetCount(mem), 2);
    GDALClose(mem);
    // No options become a null pointer, which GDAL's functions take as an empty list.
    EXPECT_EQ(gdal::toStringList({}).get(), nullptr);
}

// The shell sets the data folder and the PROJ folders through these at start-up; the process-wide
// values are put back afterwards.
TEST(GdalSetup, DataDirectoryProjSearchPathsAndCacheAreProcessWide)
{
    const std::optional<std::string> dataBefore = gdal::dataDirectory();
    const int64_t cacheBefore = gdal::cacheMax();
    // The returned list belongs to the caller. It is kept until the old paths have been set again,
    // then freed.
    char** projBefore = OSRGetPROJSearchPaths();

    gdal::setDataDirectory("/opt/tillora/share/gdal");
    EXPECT_EQ(gdal::dataDirectory(), std::optional<std::string>("/opt/tillora/share/gdal"));
    // The setter works through GDAL's own configuration option, so code that asks GDAL directly
    // sees the same folder. The folder does not have to exist for this.
    EXPECT_STREQ(CPLGetConfigOption("GDAL_DATA", nullptr), "/opt/tillora/share/gdal");

    gdal::setProjSearchPaths({"/opt/tillora/share/proj", "/opt/tillora/share/proj/grid-files"});
    char** proj = OSRGetPROJSearchPaths();
    // The count is asserted before the entries are indexed; their order matters because PROJ
    // searches the folders in turn.
    ASSERT_EQ(CSLCount(proj), 2);
    EXPECT_STREQ(proj[0], "/opt/tillora/share/proj");
    EXPECT_STREQ(proj[1], "/opt/tillora/share/proj/grid-files");
    CSLDestroy(proj);

    // 96 MiB, or 100663296 bytes. The setting and the getter both work in bytes.
    gdal::setCacheMax(int64_t{96} << 20);
    EXPECT_EQ(gdal::cacheMax(), int64_t{96} << 20);

    gdal::setCacheMax(cacheBefore);
    OSRSetPROJSearchPaths(projBefore);
    CSLDestroy(projBefore);
    // A null value removes the option, which is the right state to return to if no folder was set
    // before.
    CPLSetConfigOption("GDAL_DATA", dataBefore ? dataBefore->c_str() : nullptr);
    EXPECT_EQ(gdal::dataDirectory(), dataBefore);
}

class JpegReaderTest : public tillora::testing::TempDirTest {};

TEST_F(JpegReaderTest, PrioritiesFollowFormatExtensionPageAndOptions)
{
    ImageReaderJpegTurbo jpeg;
    const auto jpg = writeRaster(tempDir / "p.jpg", "JPEG", GDT_Byte, 8, 8, 3);
    // PNG content under a .jpg name, to show that the content of a readable file outweighs its
    // extension.
    const auto pngNamedJpg = writeRaster(tempDir / "fake.jpg", "PNG", GDT_Byte, 2, 2, 1);
    struct Case {
        std::string path;
        uint32_t page;
        ReadOptions options;
        std::optional<ImageFormat> hint;
        int32_t expected;
    };
    // 99 takes the image ahead of lower priorities, 1 is a last resort for JPEG content under an
    // unlisted extension, and 0 declines. A hint is believed without opening the file, so a real
    // JPEG hinted as TIFF gives 0. A page other than the first or a request for the georeference
    // also gives 0. Without a hint, a file that cannot be opened is judged by its extension, as
    // the last row shows.
    const Case cases[] = {
        {jpg, 0, ReadOptions::None, std::nullopt, 99},
        {"/nowhere/X.JPEG", 0, ReadOptions::None, ImageFormat::Jpeg, 99},
        {"/nowhere/x.jpe", 0, ReadOptions::None, ImageFormat::Jpeg, 1},
        {jpg, 0, ReadOptions::None, ImageFormat::Tiff, 0},
        {pngNamedJpg, 0, ReadOptions::None, std::nullopt, 0},
        {jpg, 1, ReadOptions::None, std::nullopt, 0},
        {jpg, 0, ReadOptions::Georeference, std::nullopt, 0},
        {"/nowhere/unopenable.jpg", 0, ReadOptions::None, std::nullopt, 99},
    };
    for (const auto& c : cases) EXPECT_EQ(jpeg.priority({c.path, c.page}, c.options, c.hint), c.expected) << c.path;
}

TEST_F(JpegReaderTest, MissingFileAndUndecodableContent)
{
    ImageReaderJpegTurbo jpeg;
    try {
        // As with the GDAL reader, a missing file throws, while content that cannot be decoded
        // only makes the reader decline.
        jpeg.read({(tempDir / "missing.jpg").string(), 0}, ReadOptions::None);
        FAIL();
    } catch (const FileAccessError& error) {
        EXPECT_NE(std::string(error.what()).find("Cannot get file size of \""), std::string::npos);
    }
    const auto garbage = tempDir.writeFile("g.jpg", "definitely not a jpeg");
    EXPECT_FALSE(jpeg.read({garbage.string(), 0}, ReadOptions::None));
}

TEST(JpegReader, RealPhotoDecodesLikeGdal)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "webodm_fixtures/tiny_drone_image.jpg");
    // Calls the reader directly, so driver selection cannot quietly hand the photo to GDAL.
    const auto fast = ImageReaderJpegTurbo().read({photo.string(), 0}, ReadOptions::None);
    ASSERT_TRUE(fast);
    const auto& image = **fast;
    EXPECT_EQ(image.properties().width, 48);
    EXPECT_EQ(image.properties().height, 36);
    const auto& layout = image.buffer().layout();
    EXPECT_EQ(layout.memoryOrder, MemoryOrder::PixelInterleaved);
    // Pixels are stored as blue, green, red and a fill byte, so logical channel 0, red, is found
    // at byte 2.
    EXPECT_EQ(layout.channelsOrder, (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(layout.rowStride, 48 * 4);
    // The fourth byte of each pixel is always 255. The flat index i * 4 + 3 works because rows of
    // 48 * 4 = 192 bytes follow each other without padding.
    for (int64_t i = 0; i < 48 * 36; ++i) ASSERT_EQ(image.buffer().data()[i * 4 + 3], 255);
    const auto reference = ImageReaderGDAL().read({photo.string(), 0}, ReadOptions::None);
    ASSERT_TRUE(reference);
    // The two buffers are laid out differently, so they are compared sample by sample through the
    // layout. Counting gives one figure for the whole image instead of a message per sample.
    int differing = 0;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 36; ++r)
            for (int k = 0; k < 48; ++k)
                differing += sample8(image, c, r, k) != sample8(**reference, c, r, k);
    EXPECT_EQ(differing, 0);
}

TEST(JpegReader, RealDronePhotoSize)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0018.JPG");
    // Unlike the test above, this goes through driver selection, so the priorities take part in
    // the result.
    const auto image = readImage({photo.string(), 0});
    EXPECT_EQ(image->properties().channels, 3);
    EXPECT_EQ(image->buffer().layout().bandStride, 4);  // went through the fast decoder
    EXPECT_EQ(image->buffer().length(), image->properties().width * image->properties().height * 4);
}

TEST(GdalReader, RealMultispectralBand)
{
    TILLORA_REQUIRE_SHARED_DATA(band, "micasense_rededge/IMG_0000_1.tif");
    const auto image = readImage({band.string(), 0});
    EXPECT_EQ(image->properties().pixelType, PixelType::UInt16);
    EXPECT_EQ(image->properties().channels, 1);
    EXPECT_EQ(image->properties().width, 1280);
    EXPECT_EQ(image->properties().height, 960);
}

TEST(FormatDetection, DjiThermalJpegsAreRecognisedByTheirSegments)
{
    TILLORA_REQUIRE_SHARED_DATA(visible, "brighton_beach/DJI_0018.JPG");
    // The maker's name alone must not turn a photo into a thermal one.
    EXPECT_EQ(openImageFile(visible.string()).format(), ImageFormat::Jpeg);  // a DJI visible photo
    TILLORA_REQUIRE_SHARED_DATA(small, "webodm_fixtures/tiny_drone_image.jpg");
    std::string bytes = tillora::testing::readFile(small);
    // After the start marker: an APP1 naming DJI and an APP3 segment as the thermal cameras write.
    const std::string app1 = std::string("\xFF\xE1\x00\x0B", 4) + std::string("Exif\0\0DJI", 9);
    // A segment's size field counts itself: 0x0006 is 2 + 4 bytes here and 0x000B is 2 + 9 for the
    // APP1. The explicit string lengths keep the zero bytes, which would otherwise end the
    // literals.
    const std::string app3 = std::string("\xFF\xE3\x00\x06", 4) + std::string(4, '\x01');
    // Offset 2 lies directly behind the two-byte start marker, ahead of the photo's own segments.
    bytes.insert(2, app1 + app3);
    tillora::testing::TempDir dir;
    const auto thermal = dir.writeFile("thermal.jpg", bytes);
    EXPECT_EQ(openImageFile(thermal.string()).format(), ImageFormat::DjiRadiometricJpeg);
    // Priority 0 keeps the plain JPEG reader away from thermal files even though their extension
    // is .jpg.
    EXPECT_EQ(readers::ImageReaderJpegTurbo().priority({thermal.string(), 0}, ReadOptions::None, std::nullopt), 0);
}

TEST(JpegReader, PixelsMatchDjpegWithTheIntegerDct)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0020.JPG");
    if (std::system("command -v djpeg >/dev/null 2>&1") != 0) GTEST_SKIP() << "djpeg is not installed";
    tillora::testing::TempDir dir;
    const auto ppm = dir / "reference.ppm";
    // The integer DCT is requested by name because the DCT method affects rounding, and the
    // comparison below allows no difference at all.
    ASSERT_EQ(std::system(("djpeg -dct int -pnm -outfile '" + ppm.string() + "' '" + photo.string() + "'").c_str()), 0);
    const std::string reference = tillora::testing::readFile(ppm);
    const auto image = ImageReaderJpegTurbo().read({photo.string(), 0}, ReadOptions::None);
    ASSERT_TRUE(image);
    const int64_t width = (*image)->properties().width, height = (*image)->properties().height;
    // Binary PPM: "P6\n<w> <h>\n255\n" followed by RGB triplets.
    const std::string header = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    // Comparing the header also proves that both decoders agree on the image size, which the index
    // arithmetic below depends on.
    ASSERT_EQ(reference.compare(0, header.size(), header), 0);
    int64_t differing = 0;
    // The PPM holds red, green, blue per pixel, matching sample8's logical channels. Its bytes are
    // cast to uint8_t because a signed char would turn 255 into -1 and count as a difference.
    for (int64_t r = 0; r < height; ++r)
        for (int64_t c = 0; c < width; ++c)
            for (int k = 0; k < 3; ++k)
                differing += static_cast<uint8_t>(reference[header.size() + (r * width + c) * 3 + k]) !=
                             sample8(**image, k, static_cast<int>(r), static_cast<int>(c));
    EXPECT_EQ(differing, 0);
}

// Tiled feature extraction reads photos by regions; a region of a JPEG must come back with the
// pixels of the whole decode at that place.
TEST(JpegReader, RegionOfRealPhotoMatchesTheWholeImage)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0018.JPG");
    const auto whole = readImage({photo.string(), 0});
    const int32_t width = static_cast<int32_t>(whole->properties().width);
    const int32_t height = static_cast<int32_t>(whole->properties().height);
    // Starts at column 16, row 7 and reaches the right edge, but ends two rows above the bottom,
    // since 7 + height - 9 is height - 2.
    const ImageRegion region{16, 7, width - 16, height - 9};
    const auto part = readImage({photo.string(), 0}, region, width, height);
    ASSERT_EQ(part->properties().width, region.width);
    ASSERT_EQ(part->properties().height, region.height);
    ASSERT_EQ(part->properties().channels, 3);
    int64_t differing = 0;
    // Checks every seventh row and fifth column to keep the run short. Position (r, c) of the part
    // corresponds to (r + 7, c + 16) of the whole image.
    for (int r = 0; r < region.height; r += 7)
        for (int c = 0; c < region.width; c += 5)
            for (int k = 0; k < 3; ++k)
                differing += sample8(*part, k, r, c) != sample8(*whole, k, r + region.y, c + region.x);
    EXPECT_EQ(differing, 0);
}
