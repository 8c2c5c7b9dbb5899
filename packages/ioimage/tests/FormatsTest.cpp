/*
 * Exercises the helpers around image files: extension matching, band descriptions kept in XMP
 * packets and in GDAL's IMAGERY metadata domain, cloud-optimised copies, a version text stored in
 * a TIFF tag, and DNG opcode lists. Most checks write with one function, read back with its
 * counterpart, then feed in malformed input. Tests that need a real file make it with writeTiff in
 * the fixture's temporary folder. Two of them also hand the result to gdalinfo or tiffdump, so a
 * separate program confirms what reached the disk.
 */
#include "testing/Command.h"
#include "ioimage/Errors.h"
#include "ioimage/Formats.h"
#include "ioimage/gdal/DatasetInspection.h"
#include "ioimage/dng/OpcodeList.h"
#include "ioimage/metadata/ExifView.h"
#include "ioimage/tiff/PicsVersionTag.h"

#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal_priv.h>
#include <clocale>
#include <gtest/gtest.h>

using namespace kwarel::ioimage;

namespace {

// Builds a one-band byte raster in memory and has the GTiff driver copy it to path. No pixels are
// written, so the content is uniform and only the structure of the file matters to callers.
std::string writeTiff(const std::filesystem::path& path, int size = 64)
{
    GDALDataset* mem = GetGDALDriverManager()->GetDriverByName("MEM")->Create("", size, size, 1, GDT_Byte, nullptr);
    GDALDataset* out =
        GetGDALDriverManager()->GetDriverByName("GTiff")->CreateCopy(path.c_str(), mem, FALSE, nullptr, nullptr, nullptr);
    GDALClose(mem);
    // Closing flushes the file to disk; callers open it again by name straight after this returns.
    GDALClose(out);
    return path.string();
}

std::string run(const std::string& command) { return tillora::testing::runCommand(command); }

} // namespace

TEST(Formats, ExtensionTests)
{
    EXPECT_TRUE(isJpegPath("IMG.JPG"));
    EXPECT_TRUE(isJpegPath("photo.Jpeg"));
    EXPECT_FALSE(isJpegPath("photo.jpg.bak"));
    EXPECT_FALSE(isJpegPath("a.jpgx"));
    // A name made of nothing but ".png" has no extension, which is also how std::filesystem sees a
    // leading dot.
    EXPECT_FALSE(isPngPath(".png"));
    EXPECT_EQ(formatFromExtension("tile.TIFF"), ImageFormat::Tiff);
    EXPECT_TRUE(isJpeg2000Path("map.jp2"));
    // JPEG 2000 has its own predicate, but the extension lookup gives no format for it.
    EXPECT_FALSE(formatFromExtension("map.jp2"));
}

TEST(Formats, BandInfosThroughXmp)
{
    // One band with only a name, one with only a wavelength, and one with nothing set.
    const std::vector<BandInfo> bands = {{"Red", std::nullopt, std::nullopt}, {std::nullopt, 660u, std::nullopt}, {}};
    const std::string packet = bandInfosToXmp("", bands);
    const auto read = bandInfosFromXmp(packet);
    // The empty last band leaves no trace in the packet, so three bands go in and two come out.
    ASSERT_EQ(read.size(), 2u);
    // The round trip is not exact: the missing wavelength of a named band returns as 0, while the
    // missing name of the next band returns as unset.
    EXPECT_EQ(read[0], (BandInfo{"Red", 0u, std::nullopt}));
    EXPECT_EQ(read[1], (BandInfo{std::nullopt, 660u, std::nullopt}));
    // No band has a width, so its key is left out altogether instead of being written with blanks.
    EXPECT_EQ(packet.find("WavelengthFWHM"), std::string::npos);
    // Other keys survive a rewrite; an empty band list removes the band keys.
    auto view = metadata::emptyMetadata();
    view.decodeXmpPacket(packet);
    view.set("Xmp.kwarel.Other", std::string("kept"));
    const std::string cleared = bandInfosToXmp(view.encodeXmpPacket(), {});
    EXPECT_NE(cleared.find("kept"), std::string::npos);
    EXPECT_TRUE(bandInfosFromXmp(cleared).empty());
}

class CloudOptimizedTest : public tillora::testing::TempDirTest {};

TEST_F(CloudOptimizedTest, CopyIsCloudOptimisedAndCancellable)
{
    const auto source = writeTiff(tempDir / "in.tif", 600);
    const auto destination = (tempDir / "out.tif").string();
    int calls = 0;
    // The callback's result decides whether the copy goes on. ++calls > 0 is true on every call,
    // so this one counts without stopping anything.
    gdal::createCloudOptimizedCopy(source, destination, {{"COMPRESS", "DEFLATE"}}, [&](float) { return ++calls > 0; });
    EXPECT_GT(calls, 0);
    EXPECT_NE(run("gdalinfo '" + destination + "'").find("LAYOUT=COG"), std::string::npos);
    try {
        // Returning false at the first call cancels the copy, which surfaces as the same exception
        // and message as a destination that cannot be created.
        gdal::createCloudOptimizedCopy(source, (tempDir / "stopped.tif").string(), {}, [](float) { return false; });
        ADD_FAILURE() << "a stopped copy is an error";
    } catch (const FileAccessError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to create image " + (tempDir / "stopped.tif").string());
    }
    // A source that cannot be opened is a FileAccessError too. The last argument shows that an
    // empty callback is accepted.
    EXPECT_THROW(gdal::createCloudOptimizedCopy((tempDir / "none.tif").string(), destination, {}, {}), FileAccessError);
}

// A copy GDAL cannot write names the destination, and only that.
TEST_F(CloudOptimizedTest, FailedCopyNamesTheDestination)
{
    const auto source = writeTiff(tempDir / "in.tif", 64);
    // The parent folder is deliberately absent; the copy has to fail and not create it.
    const auto destination = (tempDir / "no-such-folder" / "out.tif").string();
    try {
        gdal::createCloudOptimizedCopy(source, destination, {}, {});
        ADD_FAILURE() << "a copy into a missing folder is an error";
    } catch (const FileAccessError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to create image " + destination);
    }
}

TEST_F(CloudOptimizedTest, PicsVersionTagRoundTripsAndTiffinfoSeesIt)
{
    const tiff::PicsVersion version{2, 0};
    const std::string text = tiff::picsVersionToXml(version);
    EXPECT_EQ(tiff::picsVersionFromXml(text), version);
    const auto path = writeTiff(tempDir / "tagged.tif");
    tiff::writePicsVersionTag(path, text);
    EXPECT_EQ(tiff::readPicsVersionTag(path), text);
    // 2>&1 folds tiffdump's stderr into the searched text, so the tag number is found on whichever
    // stream it appears.
    EXPECT_NE(run("tiffdump '" + path + "' 2>&1").find("65265"), std::string::npos);
    const auto notTiff = tempDir.writeFile("x.tif", "plain text");
    // Writing and reading treat a file that is not a TIFF differently: the write throws, the read
    // returns an empty text.
    EXPECT_THROW(tiff::writePicsVersionTag(notTiff.string(), text), std::runtime_error);
    EXPECT_EQ(tiff::readPicsVersionTag(notTiff.string()), "");
}

TEST(PicsVersion, MalformedTextsGiveNothing)
{
    const std::string full = tiff::picsVersionToXml({2, 0});
    // Cuts the valid text around its version number so that the cases below change nothing else.
    // find takes the first match, so "2.0" must not occur earlier in the text.
    const std::string prefix = full.substr(0, full.find("2.0"));
    const std::string suffix = full.substr(full.find("2.0") + 3);
    // In order: no minor part, a third part, an empty minor part, and a major part that is not a
    // number.
    for (const std::string value : {"2", "2.0.1", "2.", "x.1"})
        EXPECT_FALSE(tiff::picsVersionFromXml(prefix + value + suffix)) << value;
    // The number itself is valid here, but the text ends right behind it, so the unclosed element
    // is what gets rejected.
    EXPECT_FALSE(tiff::picsVersionFromXml(prefix + "2.0"));
    // A plus sign is accepted before either number.
    EXPECT_EQ(tiff::picsVersionFromXml(prefix + "+3.+4" + suffix), (tiff::PicsVersion{3, 4}));
}

TEST(DngOpcodes, SplitsAndRejectsTruncatedLists)
{
    // Appends v with its highest byte first, the byte order of opcode lists: 0x01030000 becomes 01
    // 03 00 00.
    auto be = [](std::vector<uint8_t>& out, uint32_t v) {
        for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(v >> shift));
    };
    std::vector<uint8_t> one;
    // The words are the opcode count, then for the single opcode its id, DNG version, flags and
    // parameter size in bytes, followed by those four parameter bytes.
    be(one, 1);
    be(one, 9);
    be(one, 0x01030000);
    be(one, 1);
    be(one, 4);
    be(one, 0xAABBCCDD);
    auto withExtra = one;
    // Ten bytes behind the last announced opcode must be ignored; the count decides where parsing
    // stops.
    withExtra.insert(withExtra.end(), 10, 0);
    const auto opcodes = dng::parseOpcodeList(withExtra);
    ASSERT_EQ(opcodes.size(), 1u);
    EXPECT_EQ(opcodes[0].id, 9u);
    EXPECT_EQ(opcodes[0].parameters, (std::vector<uint8_t>{0xAA, 0xBB, 0xCC, 0xDD}));
    // No bytes at all and a count of zero both mean an empty list, not an error.
    EXPECT_TRUE(dng::parseOpcodeList({}).empty());
    EXPECT_TRUE(dng::parseOpcodeList({0, 0, 0, 0}).empty());
    auto truncated = one;
    // Leaves three of the four announced parameter bytes.
    truncated.pop_back();
    EXPECT_THROW(dng::parseOpcodeList(truncated), InvalidArguments);
    auto twoAnnounced = one;
    // Index 3 is the low byte of the big-endian count, so the list now announces two opcodes and
    // holds one.
    twoAnnounced[3] = 2;
    EXPECT_THROW(dng::parseOpcodeList(twoAnnounced), InvalidArguments);
}

TEST(ImageryBandInfos, MicrometreItemsBecomeNanometresAndBack)
{
    GDALDataset* mem = GetGDALDriverManager()->GetDriverByName("MEM")->Create("", 4, 4, 2, GDT_Byte, nullptr);
    ASSERT_NE(mem, nullptr);
    // 0.55 micrometres times 1000 is 550 nanometres. Band 2 gets no item and still has an entry in
    // the result, so positions match band numbers.
    mem->GetRasterBand(1)->SetMetadataItem("CENTRAL_WAVELENGTH_UM", "0.55", "IMAGERY");
    const auto read = gdal::imageryBandInfos(mem);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].centralWavelength, 550u);
    EXPECT_FALSE(read[1].centralWavelength.has_value());

    BandInfo nir;
    nir.centralWavelength = 842u;
    // One description for a two-band dataset is accepted; 842 / 1000 is stored with six decimals.
    gdal::writeImageryBandInfos(mem, {nir});
    EXPECT_STREQ(mem->GetRasterBand(1)->GetMetadataItem("CENTRAL_WAVELENGTH_UM", "IMAGERY"), "0.842000");

    // A program whose C locale writes a decimal comma stores the same text.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8")) {
        nir.centralWavelength = 717u;
        nir.wavelengthFwhm = 10u;
        gdal::writeImageryBandInfos(mem, {nir});
        // setlocale acts on the whole process, so the C locale returns before the remaining checks
        // and later tests run.
        std::setlocale(LC_ALL, "C");
        EXPECT_STREQ(mem->GetRasterBand(1)->GetMetadataItem("CENTRAL_WAVELENGTH_UM", "IMAGERY"), "0.717000");
        EXPECT_STREQ(mem->GetRasterBand(1)->GetMetadataItem("FWHM_UM", "IMAGERY"), "0.010000");
    }

    struct Case {
        const char* text;
        const char* message;
    };
    // "green" holds no number and 1e999 exceeds the range of a double. The message is compared
    // exactly, and either standard exception base is accepted as its carrier.
    for (const Case& c : {Case{"green", "invalid stod argument"}, Case{"1e999", "stod argument out of range"}}) {
        mem->GetRasterBand(2)->SetMetadataItem("FWHM_UM", c.text, "IMAGERY");
        try {
            gdal::imageryBandInfos(mem);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    GDALClose(mem);
}
