#pragma once

#include "common/enums/ApplicationEnums.h"
#include "image/Histogram.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <vector>

class ColorMapData;

// The three extra values the map shader receives for the TURBO mode.
struct TurboColorModeData {
    Q_GADGET
    Q_PROPERTY(double widthInMeters MEMBER widthInMeters CONSTANT)
    Q_PROPERTY(double heightInMeters MEMBER heightInMeters CONSTANT)
    Q_PROPERTY(double altitudeScale MEMBER altitudeScale CONSTANT)
public:
    double widthInMeters = 0.0;
    double heightInMeters = 0.0;
    double altitudeScale = 0.0;

    friend bool operator==(const TurboColorModeData&, const TurboColorModeData&) = default;
};
Q_DECLARE_METATYPE(TurboColorModeData)

namespace helpers::colormode {

// Level table (cumulative levels in [0, 1]) and the per-bin probabilities it came from, both over
// the histogram's [min, max]. Empty: min = DBL_MAX, max = -DBL_MAX, no values.
struct ColorConversion {
    corv::image::Histogram<float> table;
    corv::image::Histogram<float> probabilities;

    bool empty() const { return table.buckets.empty(); }
};

QString displayNameFromMode(application::ColorMode mode);
QVariantList gradientColorsFromMode(application::ColorMode mode);

// Empty when the colour map's user range does not lie inside the histogram's range or the
// histogram has no spread.
ColorConversion computeColorConversion(const corv::image::Histogram<std::uint64_t>& histogram,
                                       const ColorMapData& colorMap);
// A 1 x N ARGB32 image whose red channel carries the table; null for an empty table.
QImage colorConversionShaderImage(const std::vector<float>& table);

// The two mode questions, invokable from QML.
class ColorModeRenderer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE QString displayNameFromMode(application::ColorMode mode) const;
    Q_INVOKABLE QVariantList gradientColorsFromMode(application::ColorMode mode) const;
};

} // namespace helpers::colormode
