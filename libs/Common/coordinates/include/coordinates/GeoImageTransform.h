#pragma once

#include "coordinates/Coordinates.h"

#include <Eigen/Core>

#include <cstdint>
#include <string>
#include <utility>

namespace corv::geoimage {

// The plain georeference of a raster: its CRS text, the 3 x 3 matrix from homogeneous pixel
// corners (col, row, 1) to CRS coordinates, and its size. From a GDAL geotransform GT the matrix
// is [GT1 GT2 GT0; GT4 GT5 GT3; 0 0 1].
class GeoImageTransformUnits {
public:
    GeoImageTransformUnits(std::string crs, const Eigen::Matrix3d& matrix);
    GeoImageTransformUnits(std::string crs, const Eigen::Matrix3d& matrix, std::int64_t rows, std::int64_t cols);
    GeoImageTransformUnits(const GeoImageTransformUnits&) = default;
    GeoImageTransformUnits& operator=(const GeoImageTransformUnits&) = default;
    GeoImageTransformUnits(GeoImageTransformUnits&&) = default;
    GeoImageTransformUnits& operator=(GeoImageTransformUnits&&) = default;
    virtual ~GeoImageTransformUnits() = default;

    std::string crs() const { return crs_; }
    Eigen::Matrix3d matrix() const { return matrix_; }

protected:
    std::string crs_;
    Eigen::Matrix3d matrix_;

public:
    std::int64_t rows = 0;
    std::int64_t cols = 0;
};

// The matrix of a GDAL geotransform (six doubles).
Eigen::Matrix3d matrixFromGeoTransform(const double geoTransform[6]);

// A georeference that converts pixels to CRS coordinates, metres and WGS 84. Safe to use from
// several threads: members are fixed after construction and conversions lock the coordinates.
class GeoImageTransform : public GeoImageTransformUnits {
public:
    // Empty CRS, an all-zero matrix, size 0 x 0, the default UTM 32N system and unit factor 1.
    GeoImageTransform();
    // Fails with the coordinate-system errors when the CRS cannot be read or is not projected.
    explicit GeoImageTransform(const GeoImageTransformUnits& units);
    GeoImageTransform(const GeoImageTransform&) = default;
    GeoImageTransform& operator=(const GeoImageTransform&) = default;
    GeoImageTransform(GeoImageTransform&&) = default;
    GeoImageTransform& operator=(GeoImageTransform&&) = default;
    ~GeoImageTransform() override = default;

    const coordinates::ProjectedCoordinates& coordinates() const { return coordinates_; }
    // Metres per CRS unit.
    double unitFactor() const { return unitFactor_; }

    // Positions are continuous pixel corners: (row + 0.5, col + 0.5) is the centre of a pixel.
    Eigen::Vector2d pixelToCrs(double row, double col) const;
    Eigen::Vector2d pixelToMeters(double row, double col) const;
    coordinates::LatLng pixelToLatLng(double row, double col) const;
    coordinates::LatLng centerLatLng() const;
    // Metres points of the outer top-left and bottom-right corners, in that order.
    std::pair<Eigen::Vector2d, Eigen::Vector2d> boundsInMeters() const;
    // (col, row). A matrix that cannot be inverted throws std::domain_error.
    Eigen::Vector2d latLngToPixel(const coordinates::LatLng& position) const;
    // (col, row), rounded half away from zero.
    std::pair<std::int64_t, std::int64_t> latLngToPixelIndex(const coordinates::LatLng& position) const;
    // (row, col), rounded half away from zero.
    std::pair<std::int64_t, std::int64_t> latLngToRowCol(const coordinates::LatLng& position) const;
    double pixelSizeInMeters() const;

private:
    coordinates::ProjectedCoordinates coordinates_;
    double unitFactor_ = 1.0;
};

// Side of a square pixel of the same area, in CRS units; positive for mirrored rasters too.
double pixelSize(const Eigen::Matrix3d& matrix);
double pixelSizeOfMatrix(const Eigen::Matrix3d& matrix);

// Matrix of a window whose top-left corner is source pixel (col, row) and whose pixels are
// `scale` source pixels wide.
Eigen::Matrix3d offsetAndScaleTransform(const Eigen::Matrix3d& matrix, const Eigen::Vector2d& offsetColRow,
                                        double scale);
Eigen::Matrix3d offsetAndScaleTransform(const Eigen::Matrix3d& matrix, std::int64_t rowOffset,
                                        std::int64_t colOffset, double scale);

// Signed angle in degrees from the image's up direction to true north, counter-clockwise positive;
// the matrix maps pixels to metres of the given system.
double angleToNorth(const Eigen::Matrix3d& matrix, const coordinates::ProjectedCoordinates& coordinates);
double northAngle(const Eigen::Matrix3d& matrix, const coordinates::ProjectedCoordinates& coordinates);

} // namespace corv::geoimage
