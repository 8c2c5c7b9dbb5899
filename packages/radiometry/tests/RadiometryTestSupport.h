#pragma once

#include "radiometry/SensorInfo.h"
#include "radiometry/Types.h"

#include "ioimage/metadata/ExifView.h"

#include <filesystem>
#include <string>

namespace radiometry_test {

// A band file of the MicaSense RedEdge sample: capture 0 (panel) or 1 (flight), band 1-5.
std::filesystem::path micasenseFile(const std::filesystem::path& folder, int capture, int band);

// The image record a caller builds from a single-band 16-bit file's metadata: size, band
// name and wavelengths, capture time in UTC.
kwarel::radiometry::ImageInfo imageInfoFromMetadata(const kwarel::ioimage::metadata::ExifView& view);
kwarel::radiometry::Location locationFromMetadata(const kwarel::ioimage::metadata::ExifView& view);

// An empty metadata view with the DLS namespace known, for fixtures.
kwarel::ioimage::metadata::ExifView fixtureMetadata();

} // namespace radiometry_test

#include "reflectancetarget/Markers.h"
#include "kwarel_calibration_types/SensorParameters.h"
#include "MakerSample.h"

namespace radiometry_test {


// The grey 8-bit image that target examination makes of an image file.
kwarel::reflectancetarget::GreyImage greyImage(const std::string& path);

} // namespace radiometry_test

#include <exception>

namespace radiometry_test {

// The message of the exception a call throws, or "no error".
template <typename Call>
std::string errorOf(Call call)
{
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

} // namespace radiometry_test
