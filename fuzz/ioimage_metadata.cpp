// EXIF/XMP blocks and image headers of photos and rasters a user imports.

#include "FuzzSupport.h"

#include "ioimage/Library.h"
#include "ioimage/gdal/DatasetInspection.h"
#include "ioimage/metadata/ExifView.h"

#include <exception>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kwarel::ioimage::initialize();
    kwarel::ioimage::setExiv2LogHandler([](int, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using tillora::fuzz::startsWith;
    // Named as an importer would find it, so that real files serve as seeds unchanged.
    const char* name = "photo.dng";
    if (startsWith(data, size, "\xFF\xD8"))
        name = "photo.jpg";
    else if (startsWith(data, size, "II*") || startsWith(data, size, std::string_view("MM\0*", 4)))
        name = "raster.tif";
    else if (startsWith(data, size, "\x89PNG"))
        name = "photo.png";
    const std::string path = tillora::fuzz::Scratch::instance().write(name, data, size).string();
    try {
        const auto exif = kwarel::ioimage::metadata::readMetadata(path);
        (void)exif.getOptionalString("Exif.Image.Model");
        (void)exif.getOptionalDouble("Exif.Photo.FocalLength");
        (void)exif.getOptionalDouble("Xmp.drone-dji.GimbalYawDegree");
    } catch (const std::exception&) {
        // Unreadable metadata is reported to the caller by an exception of the library.
    }
    try {
        (void)kwarel::ioimage::pages(path);
        (void)kwarel::ioimage::bandInfos(path);
    } catch (const std::exception&) {
    }
    return 0;
}
