#pragma once

// Typed copies of the shared rasters for the index tests: L7_ETMs.tif carries no band types and
// the MicaSense bands are separate files, so the tests write GeoTIFFs whose bands say what they are.

#include "image/BandType.h"
#include "imageio/TiffReader.h"
#include "imageio/TiffWriter.h"
#include "testing/Command.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace agindex_test {

using corv::image::BandInfo;
using corv::image::BandType;

inline std::vector<BandInfo> l7Bands()
{
    // The writer keeps wavelengths only when every band has one.
    return {BandInfo(BandType::Blue, 485),  BandInfo(BandType::Green, 560), BandInfo(BandType::Red, 660),
            BandInfo(BandType::Nir, 835),   BandInfo(BandType::Swir, 1648), BandInfo(BandType::Swir, 2206)};
}

// Copies the raster with other band records (and optionally another tiling and per-band
// radiometric corrections).
inline void writeTypedCopy(const std::filesystem::path& source, const std::filesystem::path& target,
                           const std::vector<BandInfo>& bands, bool tiled = true,
                           const std::vector<std::string>& radiometricCorrections = {})
{
    corv::imageio::GeoTiffReader reader(source.string());
    auto image = reader.readGeolocated();
    image->image()->setBandInfos(bands);
    corv::imageio::TiffWriterOptions options;
    options.tiled = tiled;
    options.radiometricCorrections = radiometricCorrections;
    corv::imageio::GeoTiffWriter writer(target.string(), image->units(), bands, image->image()->pixelType(),
                                        options);
    writer.write(*image->image(), 0, 0);
    writer.flush(false, true);
}

// Runs a Python snippet with the system interpreter (numpy and GDAL's bindings); its standard output.
inline std::string python(const std::string& script)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("agindex_check_" + std::to_string(::getpid()) + ".py");
    {
        std::FILE* f = std::fopen(file.c_str(), "w");
        std::fputs(script.c_str(), f);
        std::fclose(f);
    }
    auto out = tillora::testing::runCommand("/usr/bin/python3 " + file.string() + " 2>&1");
    std::filesystem::remove(file);
    return out;
}

inline bool hasNumpy()
{
    return tillora::testing::runCommand("/usr/bin/python3 -c 'import numpy; from osgeo import gdal; print(1)' 2>/dev/null")
               .rfind("1", 0) == 0;
}

} // namespace agindex_test
