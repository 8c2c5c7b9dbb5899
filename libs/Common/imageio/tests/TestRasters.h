#pragma once

#include "image/Image.h"

#include <Eigen/Core>

#include <cstdint>
#include <string>
#include <vector>

namespace imageio_test {

// WKT of UTM zone 32N (metres).
std::string utm32Wkt();
// 0.5 m pixels with the top-left corner at (500000, 5000000).
Eigen::Matrix3d utmMatrix();

// Raster written directly through GDAL (not through the code under test).
struct RasterSpec {
    int rows = 16;
    int cols = 16;
    int bands = 1;
    int gdalType = 1; // GDT_Byte
    int blockX = 0;   // 0: strips
    int blockY = 0;
    bool georeferenced = true;
    bool geographic = false;
    std::vector<int> colourInterpretations;
    std::vector<double> noData; // per band; empty: none
};
// Pixel (r, c) of band b holds value(b, r, c).
void writeRaster(const std::string& path, const RasterSpec& spec, double (*value)(int band, int row, int col));

double gradient(int band, int row, int col);
// Pseudo-random 0..199: resampling methods give visibly different overviews of it.
double noise(int band, int row, int col);

// Every overview level of every band, read through GDAL as doubles; empty when the file does not open.
std::vector<std::vector<std::vector<double>>> overviewPixels(const std::string& path);

// Run a command line; its standard output.
std::string run(const std::string& command);

template <class T>
corv::image::Image<T> makeTestImage(std::int64_t rows, std::int64_t cols, const std::vector<corv::image::BandType>& types,
                                    double (*value)(int band, int row, int col))
{
    corv::image::Image<T> image;
    image.resize(types.size(), rows, cols, true);
    for (std::size_t b = 0; b < types.size(); ++b) {
        image.band(b).type = types[b];
        for (std::int64_t r = 0; r < rows; ++r)
            for (std::int64_t c = 0; c < cols; ++c)
                image.band(b).pixels(r, c) = static_cast<T>(value(static_cast<int>(b), static_cast<int>(r), static_cast<int>(c)));
    }
    return image;
}

} // namespace imageio_test
