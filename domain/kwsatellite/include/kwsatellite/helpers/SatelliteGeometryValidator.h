#pragma once

#include "kwsatellite/SatelliteEnums.h"

#include <QGeoRectangle>

#include <memory>

class GeometryItem;

namespace kwsatellite::helpers {

// The size limits of an area of interest for one resolution. Areas in square metres, lengths in
// metres. Stateless: usable from any thread.
class SatelliteGeometryValidator {
public:
    // Flag bits set by validate.
    static constexpr int kBoundingBoxInvalid = 2;
    static constexpr int kAreaTooLarge = 4;

    virtual ~SatelliteGeometryValidator() = default;
    // False, with a flag bit set, when the item's area or bounding box is outside the limits.
    virtual bool validate(const GeometryItem& item, int& flags) const;
    virtual bool isBoundingBoxValid(const GeometryItem& item) const = 0;
    virtual bool isAreaTooLarge(double area) const = 0;
    virtual bool isAreaTooSmall(double area) const;
    virtual double minimumArea() const = 0;
    virtual double boundingBoxUnit() const { return 5.0; }

    // The area the minimum-area buffer aims at: the minimum with half a percent of margin.
    double minimumAreaWithMargin() const { return minimumArea() * 1.005; }
};

// High resolution: limits from the service settings, a minimum billed area of 100 ha.
class HDGeometryValidator : public SatelliteGeometryValidator {
public:
    bool isBoundingBoxValid(const GeometryItem& item) const override;
    bool isAreaTooLarge(double area) const override;
    double minimumArea() const override { return 1000000.0; }

private:
    friend struct GeometryValidatorTestAccess; // tests try boxes of exact sides
    bool isBoxValid(const QGeoRectangle& box) const;
};

// Standard resolution: below 10,000 ha, box sides strictly between 10 m and 12,500 m.
class SDGeometryValidator : public SatelliteGeometryValidator {
public:
    bool isBoundingBoxValid(const GeometryItem& item) const override;
    bool isAreaTooLarge(double area) const override;
    double minimumArea() const override { return 0.0; }

private:
    friend struct GeometryValidatorTestAccess;
    bool isBoxValid(const QGeoRectangle& box) const;
};

std::unique_ptr<SatelliteGeometryValidator> createGeometryValidator(Resolution resolution);

} // namespace kwsatellite::helpers
