/*
 * Gives the radiometry tests their shared set-up and turns sample files into the structures the
 * code under test takes. A global test environment starts the image library before the first test
 * and shuts it down after the last. The other functions build file names, read image information
 * and position from metadata, and load an image as 8-bit grey for target detection. Those that
 * read files or metadata rely on that environment being up.
 */
#include "RadiometryTestSupport.h"

#include "ioimage/Library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <numbers>

namespace radiometry_test {
namespace {

class IoimageEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        kwarel::ioimage::initialize();
        // Exiv2 resolves XMP keys through a registry of prefixes, so this one is registered before
        // any test reads keys under it.
        Exiv2::XmpProperties::registerNs("http://micasense.com/DLS/1.0/", "DLS");
    }
    void TearDown() override { kwarel::ioimage::deinitialize(); }
};

// The initialiser runs before main, early enough for the environment to be known when the tests
// start. GoogleTest takes ownership of the object, so it is not deleted here.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new IoimageEnvironment);

// Degrees, minutes and seconds become one signed number: 47, 30, 36 gives 47 + 0.5 + 0.01 = 47.51,
// negative for S or W. A missing reference counts as positive. The value must have three parts.
double degreesOf(const kwarel::ioimage::metadata::ExifView& view, const std::string& key, const std::string& refKey)
{
    const auto parts = view.get<std::vector<double>>(key);
    double value = parts[0] + parts[1] / 60.0 + parts[2] / 3600.0;
    const auto ref = view.getOptionalString(refKey).value_or("N");
    if (ref == "S" || ref == "W") value = -value;
    return value;
}

} // namespace

// Capture 0, band 4 gives IMG_0000_4.tif. The zeros are fixed, so capture has to be a single
// digit.
std::filesystem::path micasenseFile(const std::filesystem::path& folder, int capture, int band)
{
    return folder / ("IMG_000" + std::to_string(capture) + "_" + std::to_string(band) + ".tif");
}

kwarel::radiometry::ImageInfo imageInfoFromMetadata(const kwarel::ioimage::metadata::ExifView& view)
{
    kwarel::radiometry::ImageInfo info;
    info.pixelType = 2;
    info.width = view.get<int>("Exif.Image.ImageWidth");
    info.height = view.get<int>("Exif.Image.ImageLength");
    info.bandCount = 1;
    kwarel::radiometry::BandInfo band;
    band.name = view.getOptionalString("Xmp.Camera.BandName");
    // A missing key leaves the field at its default, so tests also see bands without wavelength or
    // width. Fractions are rounded to whole numbers.
    if (view.hasKey("Xmp.Camera.CentralWavelength"))
        band.centralWavelength = static_cast<uint32_t>(std::lround(view.get<double>("Xmp.Camera.CentralWavelength")));
    if (view.hasKey("Xmp.Camera.WavelengthFWHM"))
        band.fwhm = static_cast<uint32_t>(std::lround(view.get<double>("Xmp.Camera.WavelengthFWHM")));
    info.bands = {band};
    if (const auto text = view.getOptionalString("Exif.Photo.DateTimeOriginal")) {
        std::tm tm{};
        // The capture time is marked as present only if the whole pattern parses. timegm reads the
        // fields as UTC, so the result does not depend on the time zone of the machine.
        if (strptime(text->c_str(), "%Y:%m:%d %H:%M:%S", &tm)) {
            info.captureTime = static_cast<double>(timegm(&tm));
            info.hasCaptureTime = true;
            info.timeZoneState = 1;
        }
    }
    return info;
}

// Latitude comes first, and both are in radians.
kwarel::radiometry::Location locationFromMetadata(const kwarel::ioimage::metadata::ExifView& view)
{
    const double toRadians = std::numbers::pi / 180.0;
    return {degreesOf(view, "Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef") * toRadians,
            degreesOf(view, "Exif.GPSInfo.GPSLongitude", "Exif.GPSInfo.GPSLongitudeRef") * toRadians};
}

kwarel::ioimage::metadata::ExifView fixtureMetadata() { return kwarel::ioimage::metadata::emptyMetadata(); }

} // namespace radiometry_test

#include "ioimage/converters/Conversions.h"
#include "ioimage/readers/ImageReaderDriver.h"

namespace radiometry_test {

kwarel::reflectancetarget::GreyImage greyImage(const std::string& path)
{
    const auto image = kwarel::ioimage::readers::readImage({path, 0});
    const auto parameters = kwarel::ioimage::converters::defaultPixelRangeAndWeights(image->properties());
    const auto grey = kwarel::ioimage::converters::toLuminance(*image, parameters, true);
    // Rounding and limiting must come before the cast: a float outside 0-255 has no defined
    // conversion to uint8_t, and a bare cast would cut 254.6 down to 254.
    return grey.array().round().cwiseMax(0.0f).cwiseMin(255.0f).cast<uint8_t>().matrix();
}

} // namespace radiometry_test
