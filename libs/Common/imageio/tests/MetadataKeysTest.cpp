/*
 * Holds the image metadata record to what photos, TIFF bands and XMP packets store, both on
 * reading and on writing. Shared sample files give known tag values, while crafted copies in a
 * temporary directory and packets built in memory bring in values out of range, damaged pixels and
 * repeated properties. Tests of writing mostly read the result back into a fresh record, so that a
 * key has to agree in both directions. In places exiftool or exiv2 reads the same file as an
 * independent witness.
 */
#include "TestRasters.h"

#include "imageio/Metadata.h"
#include "ioimage/metadata/ExifView.h"
#include "testing/Command.h"
#include "testing/DecimalCommaLocale.h"
#include "testing/SharedData.h"
#include "testing/SmallStack.h"
#include "testing/TempDir.h"

#include <gmock/gmock.h>
#include <clocale>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <thread>

using namespace corv;
using ::testing::HasSubstr;

TEST(MetadataKeys, DroneJpegExifAndDjiXmp)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0019.JPG");
    image::Metadata m;
    // The last argument asks for XMP as well as Exif; the yaw and pitch below come from the
    // drone's XMP.
    ASSERT_TRUE(imageio::readImageMetadata(photo.string(), m, true));
    EXPECT_EQ(m.make, "DJI");
    EXPECT_EQ(m.model, "FC300S");
    EXPECT_EQ(m.width, 4000);
    EXPECT_EQ(m.height, 2250);
    EXPECT_NEAR(m.focalLength, 3.61, 1e-9);
    EXPECT_EQ(m.focalLength35mm, 20.0);
    EXPECT_EQ(m.captureDateTime, "2016:06:23 16:32:06");
    EXPECT_EQ(m.gpsLatitudeRef, "N");
    // The latitude stays the Exif text of three rationals: 46 degrees, 50 minutes and 336864 /
    // 10000 = 33.6864 seconds. The hemisphere is kept apart in gpsLatitudeRef, so the text alone
    // carries no sign.
    EXPECT_EQ(m.gpsLatitude, "46/1 50/1 336864/10000");
    EXPECT_EQ(m.gpsLongitudeRef, "W");
    EXPECT_NEAR(m.gpsAltitude, 198.609, 1e-9);
    EXPECT_NEAR(m.yaw, 42.8, 1e-9);
    EXPECT_NEAR(m.pitch, -89.9, 1e-9);
    EXPECT_TRUE(m.bandNames.empty());
}

// A drone photo whose gimbal angles no number holds (30,000 digits, a rational beyond every range)
// is read on a worker's small stack: those angles are skipped, its other tags stay. exiftool reads
// the crafted value as written.
TEST(MetadataKeys, HostileGimbalAnglesOfADronePhotoAreSkipped)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0019.JPG");
    tillora::testing::TempDir dir;
    const std::string digits(30000, '7');
    // The first five values must be skipped, which leaves the angle at 0: 30,000 digits and 1e400
    // overflow a double, and nan is no angle. The last two show what still has to be read, a
    // rational with spaces around it (125 / 10 = 12.5) and a plain negative decimal.
    const struct {
        std::string yaw;
        double expected;
    } cases[] = {{digits, 0.0}, {"-" + digits, 0.0}, {digits + "/7", 0.0}, {"1e400", 0.0}, {"nan", 0.0},
                 {" 125/10 ", 12.5}, {"-17.25", -17.25}};
    int n = 0;
    for (const auto& c : cases) {
        // A new copy for each case keeps one case's tags out of the next and leaves the shared
        // photo untouched.
        const auto crafted = dir.path() / ("crafted" + std::to_string(n++) + ".jpg");
        std::filesystem::copy_file(photo, crafted);
        auto view = kwarel::ioimage::metadata::readMetadata(crafted.string());
        view.set("Xmp.drone-dji.GimbalYawDegree", c.yaw);
        view.set("Xmp.drone-dji.GimbalPitchDegree", c.yaw);
        kwarel::ioimage::metadata::writeMetadata(view, crafted.string());
        // The record is new in each round, as an angle left from an earlier case would hide a
        // skipped one.
        image::Metadata m;
        // Parsing whose stack use grew with the number of digits would overflow here. ASSERT_TRUE
        // leaves only the lambda, so the checks below run even when the read fails.
        tillora::testing::runOnSmallStack([&] { ASSERT_TRUE(imageio::readImageMetadata(crafted.string(), m, true)); });
        EXPECT_DOUBLE_EQ(m.yaw, c.expected) << c.yaw.substr(0, 40);
        EXPECT_DOUBLE_EQ(m.pitch, c.expected) << c.yaw.substr(0, 40);
        EXPECT_EQ(m.gpsLatitude, "46/1 50/1 336864/10000");
        EXPECT_EQ(m.model, "FC300S");
        // The counter has already been raised, so 1 means the first case, the plain 30,000 digits.
        // The check shows that the long value really reached the file, without which the skipping
        // would prove nothing.
        if (n == 1 && tillora::testing::hasCommand("exiftool")) {
            EXPECT_EQ(tillora::testing::runCommand("exiftool -s3 -XMP-drone-dji:GimbalYawDegree " + crafted.string()),
                      digits + "\n");
        }
    }
}

TEST(MetadataKeys, MultispectralBandAndCameraKeysWhateverTheNamespaceUri)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "micasense_rededge");
    // Each file holds a single band, so each list in the record must have exactly one entry.
    // Wavelength and width are in nanometres.
    struct Case {
        const char* file;
        const char* name;
        int wavelength;
        int fwhm;
    } cases[] = {{"IMG_0000_1.tif", "Blue", 475, 20}, {"IMG_0000_4.tif", "NIR", 840, 40},
                 {"IMG_0001_5.tif", "Red edge", 717, 10}};
    for (const auto& c : cases) {
        image::Metadata m;
        ASSERT_TRUE(imageio::readImageMetadata((dir / c.file).string(), m, true)) << c.file;
        EXPECT_EQ(m.make, "MicaSense");
        EXPECT_EQ(m.model, "RedEdge");
        EXPECT_EQ(m.serialNumber, "1777777");
        // 266.666667 pixels per millimetre means a pixel of 1 / 266.666667 = 0.00375 mm. A second
        // unit conversion would change this number.
        EXPECT_NEAR(m.focalPlaneXResolution, 266.666667, 1e-3); // already in pixels per millimetre
        EXPECT_EQ(m.bandNames, std::vector<std::string>{c.name});
        EXPECT_EQ(m.centralWavelengths, std::vector<std::int32_t>{c.wavelength});
        EXPECT_EQ(m.wavelengthFwhms, std::vector<std::int32_t>{c.fwhm});
        EXPECT_EQ(m.width, 1280);
        EXPECT_EQ(m.height, 960);
    }
    image::Metadata capture;
    ASSERT_TRUE(imageio::readImageMetadata((dir / "IMG_0001_3.tif").string(), capture, true));
    EXPECT_EQ(capture.captureId, "g2R43Qr5m7EeTFGbkh1W");
    EXPECT_EQ(capture.captureDateTime, "2017:10:19 20:42:10");

    // Without `full` only Exif is read.
    image::Metadata exifOnly;
    // The same file was read in full just above. The make is an Exif tag and is still found,
    // whereas the band names come from XMP and stay empty.
    ASSERT_TRUE(imageio::readImageMetadata((dir / "IMG_0001_3.tif").string(), exifOnly, false));
    EXPECT_TRUE(exifOnly.bandNames.empty());
    EXPECT_EQ(exifOnly.make, "MicaSense");
}

TEST(MetadataKeys, MissingFileIsReportedAsFalse)
{
    image::Metadata m;
    // A value set beforehand shows that a failed read leaves the record as it was, with or without
    // XMP.
    m.make = "kept";
    EXPECT_FALSE(imageio::readImageMetadata("/nonexistent/picture.jpg", m, true));
    EXPECT_FALSE(imageio::readImageMetadata("/nonexistent/picture.jpg", m, false));
    EXPECT_EQ(m.make, "kept");
}

TEST(MetadataKeys, PacketRoundTripOfTheSystemKeys)
{
    image::Metadata m;
    m.bandNames = {"Red", "NIR"};
    m.centralWavelengths = {668, 840};
    // No width can be negative; the -3 is there to show what reading makes of it.
    m.wavelengthFwhms = {14, -3};
    m.tiffMetadata.radiometricCorrections = {"one"};
    m.tiffMetadata.acquisitionTimeUtc = 1625061909; // 2021-06-30 14:05:09 UTC
    m.tiffMetadata.acquisitionDuration = 0.004f;
    m.tiffMetadata.manufacturerAndModel = {"Acme", "X1"};
    std::string packet;
    ASSERT_TRUE(imageio::writeXmpPacket(m, packet));
    EXPECT_THAT(packet, HasSubstr("2021:06:30 14:05:09"));
    EXPECT_THAT(packet, HasSubstr("0.004000"));
    EXPECT_THAT(packet, HasSubstr("<kwarel:RadiometricCorrection>one</kwarel:RadiometricCorrection>"));

    // The packet is read into an empty record, so each value compared below must have come from
    // the text.
    image::Metadata back;
    ASSERT_TRUE(imageio::readXmpPacket(packet, back));
    EXPECT_EQ(back.bandNames, m.bandNames);
    EXPECT_EQ(back.centralWavelengths, m.centralWavelengths);
    EXPECT_EQ(back.wavelengthFwhms, (std::vector<std::int32_t>{14, 0})); // negative becomes 0
    EXPECT_EQ(back.tiffMetadata.radiometricCorrections, m.tiffMetadata.radiometricCorrections);
    EXPECT_EQ(back.tiffMetadata.acquisitionTimeUtc, 1625061909);
    EXPECT_FLOAT_EQ(back.tiffMetadata.acquisitionDuration, 0.004f);
    EXPECT_EQ(back.tiffMetadata.manufacturerAndModel, m.tiffMetadata.manufacturerAndModel);

    // A single entry was written as plain text inside the element, and a second one turns the
    // property into an rdf list. Reading has to accept the plain form too, as the round trip above
    // shows.
    m.tiffMetadata.radiometricCorrections = {"one", "two"};
    std::string listPacket;
    ASSERT_TRUE(imageio::writeXmpPacket(m, listPacket));
    EXPECT_THAT(listPacket, HasSubstr("<rdf:li>two</rdf:li>"));
}

// The packet of an index raster as stored files hold it: beside the record's keys, the list of
// the source bands the index was made of, which the GeoTIFF writer and reader keep themselves.
const char* const kStoredIndexPacket = "<?xpacket begin=\"\xef\xbb\xbf\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
    R"(<x:xmpmeta xmlns:x="adobe:ns:meta/" x:xmptk="XMP Core 4.4.0-Exiv2">
   <rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
      <rdf:Description rdf:about="" xmlns:Camera="http://ns.kwarel.com/camera/1.0/">
         <Camera:BandName><rdf:Seq><rdf:li>Index</rdf:li></rdf:Seq></Camera:BandName>
         <Camera:AcquisitionDuration>162.000000</Camera:AcquisitionDuration>
      </rdf:Description>
      <rdf:Description rdf:about="" xmlns:kwarel="http://ns.kwarel.com/kwarel/1.0/">
         <kwarel:AcquisitionDateTimeUTC>2014:10:19 18:22:12</kwarel:AcquisitionDateTimeUTC>
         <kwarel:BandDescription><rdf:Seq><rdf:li>Green</rdf:li><rdf:li>Red</rdf:li></rdf:Seq></kwarel:BandDescription>
      </rdf:Description>
   </rdf:RDF>
</x:xmpmeta>
<?xpacket end="w"?>)";

// The record writes its own keys and no other, reads none but its own, and leaves the packet's
// other properties in place.
TEST(MetadataKeys, TheRecordWritesAndReadsOnlyItsOwnKeys)
{
    image::Metadata m;
    m.bandNames = {"Index"};
    std::string packet;
    ASSERT_TRUE(imageio::writeXmpPacket(m, packet));
    EXPECT_THAT(packet, HasSubstr("<rdf:li>Index</rdf:li>"));
    // The list of source bands is not a key of this record, so a packet started from nothing must
    // not hold one.
    EXPECT_THAT(packet, ::testing::Not(HasSubstr("BandDescription")));
    EXPECT_THAT(packet, ::testing::Not(HasSubstr("NIR")));

    image::Metadata stored;
    ASSERT_TRUE(imageio::readXmpPacket(kStoredIndexPacket, stored));
    // Green and Red stand in the packet under another property and must not be taken for band
    // names.
    EXPECT_EQ(stored.bandNames, (std::vector<std::string>{"Index"}));
    EXPECT_EQ(stored.tiffMetadata.acquisitionTimeUtc, 1413742932); // 2014-10-19 18:22:12 UTC
    EXPECT_TRUE(stored.tiffMetadata.radiometricCorrections.empty());

    // writeXmpPacket updates the text it is given, and an empty string starts a new packet.
    // Starting from the stored packet is therefore what lets the test see whether foreign
    // properties survive.
    std::string rewritten = kStoredIndexPacket;
    ASSERT_TRUE(imageio::writeXmpPacket(stored, rewritten));
    EXPECT_THAT(rewritten, HasSubstr("BandDescription"));
    EXPECT_THAT(rewritten, HasSubstr("<rdf:li>Green</rdf:li>"));
}

TEST(MetadataKeys, NoAcquisitionKeysWithoutTimes)
{
    image::Metadata m;
    std::string packet;
    ASSERT_TRUE(imageio::writeXmpPacket(m, packet));
    EXPECT_THAT(packet, ::testing::Not(HasSubstr("Acquisition")));
    // This one time is enough to bring in the acquisition keys, the duration included, although no
    // duration is set here. The call below reuses the packet written above and adds the keys to
    // it.
    m.tiffMetadata.acquisitionDateTimeUnknownZone = "2020:01:01 10:00:00";
    ASSERT_TRUE(imageio::writeXmpPacket(m, packet));
    EXPECT_THAT(packet, HasSubstr("AcquisitionDateTimeUnknownZone"));
    EXPECT_THAT(packet, HasSubstr("AcquisitionDuration"));
}

// The duration is written with six decimals and a point, also where the C locale writes a comma.
TEST(MetadataKeys, DurationTextDoesNotDependOnTheCLocale)
{
    image::Metadata m;
    m.tiffMetadata.acquisitionTimeUtc = 1625061909;
    m.tiffMetadata.acquisitionDuration = 0.004f;
    tillora::testing::TempDir dir;
    // The result tells whether a decimal-comma locale is in force. If not, the test still runs
    // under the C locale, and the failure text says which of the two it was.
    const bool decimalComma = tillora::testing::useDecimalCommaLocale((dir.path() / "locales").string());
    std::string packet;
    const bool written = imageio::writeXmpPacket(m, packet);
    // The locale belongs to the whole process, so it is set back before the first assertion: a
    // failing ASSERT_TRUE returns at once and would leave the comma to later tests.
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(written);
    EXPECT_THAT(packet, HasSubstr("0.004000")) << (decimalComma ? "decimal-comma locale" : "C locale");
    image::Metadata back;
    ASSERT_TRUE(imageio::readXmpPacket(packet, back));
    EXPECT_FLOAT_EQ(back.tiffMetadata.acquisitionDuration, 0.004f);
}

TEST(MetadataKeys, WavelengthsReplaceEarlierLists)
{
    image::Metadata m;
    // The entry must be gone after the read: the result is {720}, not {0, 720}.
    m.centralWavelengths = {0};
    std::string packet;
    image::Metadata source;
    source.bandNames = {"Band"};
    source.centralWavelengths = {720};
    ASSERT_TRUE(imageio::writeXmpPacket(source, packet));
    ASSERT_TRUE(imageio::readXmpPacket(packet, m));
    EXPECT_EQ(m.centralWavelengths, std::vector<std::int32_t>{720});
}

// Wavelengths and GPS times that no int holds leave what the record had (no conversion beyond the
// range of int), a plain list replaces it.
TEST(MetadataKeys, WavelengthsAndTimesBeyondAnyIntAreRefused)
{
    // The 7 is what the record held before. 1e38 and 3e9 exceed the largest 32-bit integer,
    // 2147483647, and one such entry refuses the whole list, so the valid 450 beside 3e9 is not
    // taken either. A negative value is not refused but becomes 0, however large it is, and 560.4
    // gives 560.
    const struct {
        std::string wavelengths;
        std::vector<std::int32_t> expected;
    } cases[] = {{"1e38", {7}}, {"450, 3e9", {7}}, {"-1e30", {0}}, {"450, 560.4", {450, 560}}};
    for (const auto& c : cases) {
        auto view = kwarel::ioimage::metadata::emptyMetadata();
        view.set("Xmp.Camera.CentralWavelength", c.wavelengths);
        image::Metadata m;
        m.centralWavelengths = {7};
        ASSERT_TRUE(imageio::readXmpPacket(view.encodeXmpPacket(), m));
        EXPECT_EQ(m.centralWavelengths, c.expected) << c.wavelengths;
    }
    tillora::testing::TempDir dir;
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0019.JPG");
    const auto crafted = dir.path() / "crafted.jpg";
    std::filesystem::copy_file(photo, crafted);
    auto view = kwarel::ioimage::metadata::readMetadata(crafted.string());
    // The date is valid, so only the time can be at fault: its 4000000000 hours fit no 32-bit
    // integer. The time then stays 0 while the other tags, such as the model, are still read.
    view.set("Exif.GPSInfo.GPSDateStamp", std::string("2016:06:23"));
    view.set("Exif.GPSInfo.GPSTimeStamp", std::string("4000000000/1 0/1 0/1"));
    kwarel::ioimage::metadata::writeMetadata(view, crafted.string());
    image::Metadata m;
    ASSERT_TRUE(imageio::readImageMetadata(crafted.string(), m, true));
    EXPECT_EQ(m.gpsTimeUtc, 0);
    EXPECT_EQ(m.model, "FC300S");
}

TEST(MetadataKeys, UndecodablePacketLeavesTheRecord)
{
    image::Metadata m;
    m.bandNames = {"kept"};
    EXPECT_FALSE(imageio::readXmpPacket("<x:xmpmeta><broken", m));
    EXPECT_EQ(m.bandNames, std::vector<std::string>{"kept"});
    // Writing has to decode the given packet first, to keep the properties it does not own. When
    // that fails, the caller's text must come back unchanged, not half rewritten or emptied.
    std::string packet = "<not xmp";
    EXPECT_FALSE(imageio::writeXmpPacket(m, packet));
    EXPECT_EQ(packet, "<not xmp");
}

TEST(MetadataKeys, WrittenIntoAPictureFileAndReadByExiv2)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "webodm_fixtures");
    tillora::testing::TempDir temp;
    std::filesystem::path jpeg;
    // Directory order is unspecified and the last match wins, so the checks below must hold for
    // whichever JPEG is picked.
    for (const auto& e : std::filesystem::directory_iterator(photo))
        if (e.path().extension() == ".jpg" || e.path().extension() == ".JPG")
            jpeg = e.path();
    if (jpeg.empty())
        GTEST_SKIP() << "no JPEG fixture";
    // The test writes into the file, so it works on a copy and the shared fixture stays as it is.
    const auto copy = temp / "p.jpg";
    std::filesystem::copy_file(jpeg, copy);
    image::Metadata m;
    m.bandNames = {"Red", "Green", "Blue"};
    m.tiffMetadata.manufacturerAndModel = {"Acme"};
    ASSERT_TRUE(imageio::writeImageMetadata(copy.string(), m));
    // The exiv2 program reads the file separately from the code under test, so an error made alike
    // in writing and reading would still show. Its warnings are dropped so that only the keys are
    // searched.
    const std::string exiv = imageio_test::run("exiv2 -PXkv '" + copy.string() + "' 2>/dev/null");
    EXPECT_THAT(exiv, HasSubstr("Xmp.Camera.BandName"));
    EXPECT_THAT(exiv, HasSubstr("Xmp.kwarel.ManufacturerAndModel"));
    image::Metadata back;
    ASSERT_TRUE(imageio::readImageMetadata(copy.string(), back, true));
    EXPECT_EQ(back.bandNames, m.bandNames);
    EXPECT_FALSE(imageio::writeImageMetadata((temp / "missing.jpg").string(), m));
}

namespace {

// The photo with its frame header's width and height set to zero: no decoder will take the pixels.
std::string withoutPixelSize(std::string bytes)
{
    // Walks the segments: the Exif thumbnail inside APP1 has a frame header of its own.
    for (size_t at = 2; at + 9 < bytes.size();) {
        // The walk starts at 2, past the two-byte start-of-image marker, and expects a marker at
        // each step. Another byte means that the chain of segments is lost, and the loop ends in
        // the failure below.
        if (static_cast<unsigned char>(bytes[at]) != 0xFF)
            break;
        // 0xC0 is the baseline frame header. A photo with another kind of frame, such as a
        // progressive one, is not changed and ends in the failure below.
        if (static_cast<unsigned char>(bytes[at + 1]) == 0xC0) {
            // After the marker (2 bytes), the length (2) and the sample precision (1) come height
            // and width with two bytes each, at offsets 5 to 8. The loop condition keeps offset 9,
            // the exclusive end, inside the data.
            std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at + 5),
                      bytes.begin() + static_cast<std::ptrdiff_t>(at + 9), '\0');
            return bytes;
        }
        // The length is big-endian and counts its own two bytes but not the marker, hence the
        // extra 2. Length bytes 0x00 0x10 mean 16, so the walk moves on by 18. The casts keep
        // bytes above 0x7F from turning negative where char is signed.
        at += 2 + ((static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]));
    }
    // ASSERT macros and FAIL return without a value and cannot be used in a function that returns
    // a string. The failure is recorded and the bytes go back unchanged.
    ADD_FAILURE() << "no frame header";
    return bytes;
}

} // namespace

// A photo whose pixels cannot be read keeps the tags that Exiv2 reads (the values of exiftool -n)
// and says why it is damaged; a sound photo says nothing.
TEST(MetadataKeys, DamagedPhotoKeepsItsTags)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0019.JPG");
    tillora::testing::TempDir dir;
    const auto damaged = dir.writeFile("damaged.jpg", withoutPixelSize(tillora::testing::readFile(photo)));
    image::Metadata m;
    // The read counts as successful although the pixels are unusable; a caller learns of the harm
    // from the damage text, not from the return value.
    ASSERT_TRUE(imageio::readImageMetadata(damaged.string(), m, true));
    EXPECT_EQ(m.gpsLatitude, "46/1 50/1 336864/10000");
    EXPECT_EQ(m.gpsLongitudeRef, "W");
    EXPECT_NEAR(m.gpsAltitude, 198.609, 1e-9);
    EXPECT_NEAR(m.focalLength, 3.61, 1e-9);
    EXPECT_NEAR(m.yaw, 42.8, 1e-9);
    // The size is 0 because the frame header no longer gives one, while the tags above it come
    // from segments that were not touched.
    EXPECT_EQ(m.width, 0);
    EXPECT_THAT(m.damage, HasSubstr("damaged.jpg"));

    image::Metadata sound;
    ASSERT_TRUE(imageio::readImageMetadata(photo.string(), sound, true));
    EXPECT_TRUE(sound.damage.empty());
    EXPECT_EQ(sound.width, 4000);
}

// Packets that name a property twice (the XMP toolkit's error 203) are read with the first of each,
// as exiftool reads them.
TEST(MetadataKeys, RepeatedXmpPropertiesAreReadTolerantly)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "webodm_fixtures");
    for (const char* file : {"tiny_drone_image.jpg", "tiny_drone_image_2.jpg"}) {
        SCOPED_TRACE(file);
        image::Metadata m;
        ASSERT_TRUE(imageio::readImageMetadata((dir / file).string(), m, true));
        EXPECT_EQ(m.bandNames, (std::vector<std::string>{"Red", "Green", "Blue"}));
        EXPECT_EQ(m.centralWavelengths, (std::vector<std::int32_t>{635, 525, 455}));
        EXPECT_EQ(m.wavelengthFwhms, (std::vector<std::int32_t>{90, 110, 90}));
        EXPECT_NE(m.yaw, 0.0);
        EXPECT_NE(m.pitch, 0.0);
        EXPECT_NE(m.roll, 0.0);
        // Without exiftool the fixed expectations above still hold for this file, and only the
        // comparison of the angles is left out.
        if (!tillora::testing::hasCommand("exiftool"))
            continue;
        // The options give bare numbers without tag names, in the order asked for, which the
        // extraction into yaw, pitch and roll below relies on.
        const auto peer = imageio_test::run("exiftool -n -s3 -XMP:Yaw -XMP:Pitch -XMP:Roll '" + (dir / file).string() + "'");
        std::istringstream values(peer);
        double yaw = 0, pitch = 0, roll = 0;
        ASSERT_TRUE(values >> yaw >> pitch >> roll) << peer;
        EXPECT_NEAR(m.yaw, yaw, 1e-9);
        EXPECT_NEAR(m.pitch, pitch, 1e-9);
        EXPECT_NEAR(m.roll, roll, 1e-9);
    }
    // A packet given as text is repaired the same way.
    const std::string packet = R"(<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">)"
                               R"(<rdf:Description xmlns:Camera="http://pix4d.com/camera/1.0/" Camera:Yaw="12.5">)"
                               R"(<Camera:Yaw>99</Camera:Yaw><Camera:Pitch>-3 &amp; more</Camera:Pitch><Camera:Pitch>4</Camera:Pitch>)"
                               R"(</rdf:Description></rdf:RDF></x:xmpmeta>)";
    image::Metadata fromText;
    ASSERT_TRUE(imageio::readXmpPacket(packet, fromText));
    // Yaw stands in the packet twice, as the attribute 12.5 and as the element 99, and the
    // attribute comes first.
    EXPECT_EQ(fromText.yaw, 12.5);
}

// Photos read on many threads at once give what one thread gives, whatever their namespaces.
TEST(MetadataKeys, ParallelReadsAgreeWithSerialOnes)
{
    TILLORA_REQUIRE_SHARED_DATA(dji, "brighton_beach/DJI_0019.JPG");
    TILLORA_REQUIRE_SHARED_DATA(mica, "micasense_rededge/IMG_0000_4.tif");
    TILLORA_REQUIRE_SHARED_DATA(sensefly, "webodm_fixtures/tiny_drone_image.jpg");
    const std::vector<std::string> files = {dji.string(), mica.string(), sensefly.string()};
    // Joins tags from Exif and XMP into one text, so that a single comparison notices a difference
    // in any of them. A failed read gives a text of its own and so counts as a mismatch against a
    // good one.
    auto summary = [](const std::string& file) {
        image::Metadata m;
        if (!imageio::readImageMetadata(file, m, true))
            return std::string("failed");
        std::ostringstream text;
        text << m.make << '|' << m.gpsLatitude << '|' << m.yaw << '|' << m.width << '|';
        for (const auto& name : m.bandNames)
            text << name << ',';
        for (auto w : m.centralWavelengths)
            text << w << ',';
        return text.str();
    };
    // The reference texts are complete before the first thread starts and are only read
    // afterwards, so the threads can share them without a lock.
    std::vector<std::string> serial;
    for (const auto& file : files)
        serial.push_back(summary(file));
    std::vector<std::thread> threads;
    // Each thread writes only its own element, so no lock is needed. With vector<bool> this would
    // not hold, as neighbouring elements may share a byte there.
    std::vector<int> mismatches(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 30; ++i) {
                // The thread number shifts the starting point, so that different files are read at
                // the same time: threads 0, 1 and 2 begin with files 0, 1 and 2, and thread 3
                // begins with file 0 again.
                const std::size_t k = static_cast<std::size_t>(t + i) % files.size();
                mismatches[static_cast<std::size_t>(t)] += summary(files[k]) != serial[k];
            }
        });
    // The counts may be read only after the joins; before them a thread could still be adding to
    // its own.
    for (auto& thread : threads)
        thread.join();
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(mismatches[static_cast<std::size_t>(t)], 0) << "thread " << t;
}
