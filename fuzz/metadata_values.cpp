// Numeric values of photo metadata as the readers convert them: the input (after its first byte,
// which chooses the way in) is one value's text, put where XMP and EXIF numbers are read.
//   0: XMP properties read as numbers, through the typed reads and the photo record's parser;
//   1: EXIF tags given as text (Exiv2 reads it after the tag's type), then the same reads;
//   2: a whole XMP packet into the photo record;
//   3: the text as a rational for page metadata, and as a reflectance target's marker text.

#include "FuzzSupport.h"

#include "ExifParser.h"

#include "imageio/Metadata.h"
#include "ioimage/Library.h"
#include "ioimage/metadata/ExifView.h"
#include "ioimage/metadata/PageMetadata.h"
#include "ioimage/spectral/MarkerIdPattern.h"
#include "ioimage/spectral/SpectralTables.h"
#include "utils/Log.h"

#include <exception>
#include <string>
#include <vector>

namespace {

using kwarel::ioimage::metadata::ExifView;

const char* const kXmpKeys[] = {
    "Xmp.drone-dji.GimbalYawDegree",   "Xmp.drone-dji.GimbalPitchDegree", "Xmp.drone-dji.GimbalRollDegree",
    "Xmp.drone-dji.RelativeAltitude",  "Xmp.drone-dji.AbsoluteAltitude",  "Xmp.Camera.Yaw",
    "Xmp.Camera.CentralWavelength",    "Xmp.Camera.WavelengthFWHM",       "Xmp.Camera.AccurateDownscale",
    "Xmp.Camera.IrradianceYaw",        "Xmp.Camera.BandName",             "Xmp.Camera.ExposureTimes",
};
const char* const kExifKeys[] = {
    "Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSAltitude",  "Exif.GPSInfo.GPSTimeStamp", "Exif.Photo.FocalLength",
    "Exif.Photo.FNumber",       "Exif.Image.ImageWidth",     "Exif.Photo.ISOSpeedRatings", "Exif.Photo.LensModel",
    "Exif.GPSInfo.GPSDateStamp", "Exif.Photo.FocalPlaneXResolution",
};

template <typename T>
void read(const ExifView& view, const std::string& key)
{
    try {
        (void)view.get<T>(key);
    } catch (const std::exception&) {
        // A value that does not convert is reported by an exception of the library.
    }
}

void readAll(const ExifView& view, const std::string& key)
{
    read<int>(view, key);
    read<unsigned int>(view, key);
    read<float>(view, key);
    read<double>(view, key);
    read<std::vector<int>>(view, key);
    read<std::vector<float>>(view, key);
    read<std::vector<double>>(view, key);
    read<std::vector<std::string>>(view, key);
    try {
        (void)view.getOptionalDouble(key);
    } catch (const std::exception&) {
        // Absent or rejected keys give nothing; a value that does not convert is an exception.
    }
}

void parseRecord(const ExifView& view)
{
    corv::image::Metadata record;
    try {
        corv::imageio::exif::parseExifData(view, record);
        corv::imageio::exif::parseXmpData(view, record);
    } catch (const std::exception&) {
    }
}

void setAll(ExifView& view, const char* const* keys, std::size_t count, const std::string& text)
{
    for (std::size_t i = 0; i < count; ++i) {
        try {
            view.set(keys[i], text);
        } catch (const std::exception&) {
            // Exiv2 refuses text that its type for the tag cannot hold.
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kwarel::ioimage::initialize();
    kwarel::ioimage::setExiv2LogHandler([](int, const std::string&) {});
    corv::utils::setLogLevel(-1);  // the readers' warnings about each malformed value
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto input = tillora::fuzz::select(data, size, 4);
    const std::string text(reinterpret_cast<const char*>(input.data), input.size);
    switch (input.variant) {
    case 0:
    case 1: {
        ExifView view = kwarel::ioimage::metadata::emptyMetadata();
        if (input.variant == 0)
            setAll(view, kXmpKeys, std::size(kXmpKeys), text);
        else
            setAll(view, kExifKeys, std::size(kExifKeys), text);
        for (const char* key : kXmpKeys) readAll(view, key);
        for (const char* key : kExifKeys) readAll(view, key);
        parseRecord(view);
        break;
    }
    case 2: {
        corv::image::Metadata record;
        try {
            (void)corv::imageio::readXmpPacket(text, record);
        } catch (const std::exception&) {
        }
        break;
    }
    default: {
        (void)kwarel::ioimage::metadata::decimalToRational(text);
        for (const auto& layout : kwarel::ioimage::spectral::reflectanceTargets())
            for (const auto& marker : layout.markers)
                (void)kwarel::ioimage::spectral::markerIdMatches(marker.idPattern, text);
        break;
    }
    }
    return 0;
}
