/*
 * Keeps the null-terminated list of drivers that openDataset allows GDAL to try; being static, its
 * pointers stay valid.
 */
#include "ioimage/gdal/ImageDrivers.h"

namespace kwarel::ioimage::gdal {

const std::vector<const char*>& allowedImageDrivers()
{
    static const std::vector<const char*> drivers = {"GTiff", "COG", "PNG", "JPEG", "WEBP", "JP2OpenJPEG",
                                                     "BMP",   "GIF", "PNM", nullptr};
    return drivers;
}

} // namespace kwarel::ioimage::gdal
