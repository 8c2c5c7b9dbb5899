#include "TestRasters.h"

#include "imageio/Metadata.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace corv;
using ::testing::HasSubstr;

TEST(MetadataKeys, DroneJpegExifAndDjiXmp)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0019.JPG");
    image::Metadata m;
    ASSERT_TRUE(imageio::readImageMetadata(photo.string(), m, true));
    EXPECT_EQ(m.make, "DJI");
    EXPECT_EQ(m.model, "FC300S");
    EXPECT_EQ(m.width, 4000);
    EXPECT_EQ(m.height, 2250);
    EXPECT_NEAR(m.focalLength, 3.61, 1e-9);
    EXPECT_EQ(m.focalLength35mm, 20.0);
    EXPECT_EQ(m.captureDateTime, "2016:06:23 16:32:06");
    EXPECT_EQ(m.gpsLatitudeRef, "N");
    EXPECT_EQ(m.gpsLatitude, "46/1 50/1 336864/10000");
    EXPECT_EQ(m.gpsLongitudeRef, "W");
    EXPECT_NEAR(m.gpsAltitude, 198.609, 1e-9);
    EXPECT_NEAR(m.yaw, 42.8, 1e-9);
    EXPECT_NEAR(m.pitch, -89.9, 1e-9);
    EXPECT_TRUE(m.bandNames.empty());
}

TEST(MetadataKeys, MultispectralBandAndCameraKeysWhateverTheNamespaceUri)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "micasense_rededge");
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
    ASSERT_TRUE(imageio::readImageMetadata((dir / "IMG_0001_3.tif").string(), exifOnly, false));
    EXPECT_TRUE(exifOnly.bandNames.empty());
    EXPECT_EQ(exifOnly.make, "MicaSense");
}

TEST(MetadataKeys, MissingFileIsReportedAsFalse)
{
    image::Metadata m;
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

    image::Metadata back;
    ASSERT_TRUE(imageio::readXmpPacket(packet, back));
    EXPECT_EQ(back.bandNames, m.bandNames);
    EXPECT_EQ(back.centralWavelengths, m.centralWavelengths);
    EXPECT_EQ(back.wavelengthFwhms, (std::vector<std::int32_t>{14, 0})); // negative becomes 0
    EXPECT_EQ(back.tiffMetadata.radiometricCorrections, m.tiffMetadata.radiometricCorrections);
    EXPECT_EQ(back.tiffMetadata.acquisitionTimeUtc, 1625061909);
    EXPECT_FLOAT_EQ(back.tiffMetadata.acquisitionDuration, 0.004f);
    EXPECT_EQ(back.tiffMetadata.manufacturerAndModel, m.tiffMetadata.manufacturerAndModel);

    m.tiffMetadata.radiometricCorrections = {"one", "two"};
    std::string listPacket;
    ASSERT_TRUE(imageio::writeXmpPacket(m, listPacket));
    EXPECT_THAT(listPacket, HasSubstr("<rdf:li>two</rdf:li>"));
}

TEST(MetadataKeys, NoAcquisitionKeysWithoutTimes)
{
    image::Metadata m;
    std::string packet;
    ASSERT_TRUE(imageio::writeXmpPacket(m, packet));
    EXPECT_THAT(packet, ::testing::Not(HasSubstr("Acquisition")));
    m.tiffMetadata.acquisitionDateTimeUnknownZone = "2020:01:01 10:00:00";
    ASSERT_TRUE(imageio::writeXmpPacket(m, packet));
    EXPECT_THAT(packet, HasSubstr("AcquisitionDateTimeUnknownZone"));
    EXPECT_THAT(packet, HasSubstr("AcquisitionDuration"));
}

TEST(MetadataKeys, WavelengthsReplaceEarlierLists)
{
    image::Metadata m;
    m.centralWavelengths = {0};
    std::string packet;
    image::Metadata source;
    source.bandNames = {"Band"};
    source.centralWavelengths = {720};
    ASSERT_TRUE(imageio::writeXmpPacket(source, packet));
    ASSERT_TRUE(imageio::readXmpPacket(packet, m));
    EXPECT_EQ(m.centralWavelengths, std::vector<std::int32_t>{720});
}

TEST(MetadataKeys, UndecodablePacketLeavesTheRecord)
{
    image::Metadata m;
    m.bandNames = {"kept"};
    EXPECT_FALSE(imageio::readXmpPacket("<x:xmpmeta><broken", m));
    EXPECT_EQ(m.bandNames, std::vector<std::string>{"kept"});
    std::string packet = "<not xmp";
    EXPECT_FALSE(imageio::writeXmpPacket(m, packet));
    EXPECT_EQ(packet, "<not xmp");
}

TEST(MetadataKeys, WrittenIntoAPictureFileAndReadByExiv2)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "webodm_fixtures");
    tillora::testing::TempDir temp;
    std::filesystem::path jpeg;
    for (const auto& e : std::filesystem::directory_iterator(photo))
        if (e.path().extension() == ".jpg" || e.path().extension() == ".JPG")
            jpeg = e.path();
    if (jpeg.empty())
        GTEST_SKIP() << "no JPEG fixture";
    const auto copy = temp / "p.jpg";
    std::filesystem::copy_file(jpeg, copy);
    image::Metadata m;
    m.bandNames = {"Red", "Green", "Blue"};
    m.tiffMetadata.manufacturerAndModel = {"Acme"};
    ASSERT_TRUE(imageio::writeImageMetadata(copy.string(), m));
    const std::string exiv = imageio_test::run("exiv2 -PXkv '" + copy.string() + "' 2>/dev/null");
    EXPECT_THAT(exiv, HasSubstr("Xmp.Camera.BandName"));
    EXPECT_THAT(exiv, HasSubstr("Xmp.kwarel.ManufacturerAndModel"));
    image::Metadata back;
    ASSERT_TRUE(imageio::readImageMetadata(copy.string(), back, true));
    EXPECT_EQ(back.bandNames, m.bandNames);
    EXPECT_FALSE(imageio::writeImageMetadata((temp / "missing.jpg").string(), m));
}
