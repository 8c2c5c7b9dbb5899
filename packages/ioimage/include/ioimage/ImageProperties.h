#pragma once

#include "ioimage/PixelType.h"

#include <Eigen/Core>

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace kwarel::ioimage {

struct BasicImageProperties {
    PixelType pixelType = PixelType::UInt8;
    int64_t width = 0;
    int64_t height = 0;
    int64_t channels = 0;
};

// Pixel (column, row) -> (x, y) of the coordinate system: x = m00 c + m01 r + m02, y = m10 c + m11 r + m12.
using AffineTransformation = Eigen::Matrix<double, 2, 3>;

struct Georeference {
    std::string coordinateSystem;  // definition text as the file gives it; never empty here
    AffineTransformation affineTransformation = AffineTransformation::Identity();
};

struct ImageProperties : BasicImageProperties {
    std::array<int32_t, 2> topLeftCorner{0, 0};  // column, row inside the full image
    std::optional<Georeference> georeference;

    // The georeference is not compared.
    friend bool operator==(const ImageProperties& a, const ImageProperties& b)
    {
        return a.pixelType == b.pixelType && a.width == b.width && a.height == b.height && a.channels == b.channels &&
               a.topLeftCorner == b.topLeftCorner;
    }
};

std::ostream& operator<<(std::ostream& out, const BasicImageProperties& properties);
std::ostream& operator<<(std::ostream& out, const Georeference& georeference);
std::ostream& operator<<(std::ostream& out, const ImageProperties& properties);

// Rows (s, 0, x) and (0, -s, y): square pixels, rows running southwards.
AffineTransformation northUpAffine(double x, double y, double pixelSize);

} // namespace kwarel::ioimage
