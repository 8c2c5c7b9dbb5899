/*
 * Translates a colour mode into its display name and gradient colours, and turns a histogram and a
 * colour map into conversion tables and a table of levels into an image. ColorModeRenderer offers
 * the name and gradient functions as methods and adds no logic. Input that cannot be converted
 * gives an empty result, not an exception, so callers have to test for it.
 */
#include "kwimage/ColorModes.h"

#include "agIndex/ColorMapping.h"
#include "kwimage/ColorMapData.h"

#include <QColor>
#include <QCoreApplication>

namespace helpers::colormode {

QString displayNameFromMode(application::ColorMode mode)
{
    switch (mode) {
    case application::ColorMode::GRAYSCALE: return QCoreApplication::translate("helpers::colormode", "Grayscale");
    case application::ColorMode::RED_GREEN: return QCoreApplication::translate("helpers::colormode", "Red-Green");
    case application::ColorMode::GLOW: return QCoreApplication::translate("helpers::colormode", "Glow");
    // Any value without a case above, INVALID included, is named Turbo.
    default: return QCoreApplication::translate("helpers::colormode", "Turbo");
    }
}

QVariantList gradientColorsFromMode(application::ColorMode mode)
{
    QVariantList colors;
    // The enumerator's number selects the ramp, so renumbering ColorMode would change the colours.
    for (const auto& stop : corv::agIndex::colorRampStops(static_cast<std::int32_t>(mode)))
        colors.append(QVariant::fromValue(QColor(stop[0], stop[1], stop[2])));
    return colors;
}

ColorConversion computeColorConversion(const corv::image::Histogram<std::uint64_t>& histogram,
                                       const ColorMapData& colorMap)
{
    const double lo = colorMap.userSetMinValue();
    const double hi = colorMap.userSetMaxValue();
    // The user range must lie inside the histogram range.
    if (histogram.min > lo || hi > histogram.max)
        return {};
    std::pair<double, double> range{lo, hi};
    const bool equalize = colorMap.equalizationMode() == application::ColorMapEqualizationMode::ENABLED;
    auto [table, probabilities] = corv::image::histogramConversion(histogram, range, equalize, 256);
    if (table.buckets.empty())
        return {};
    // Both results are labelled with the full histogram range, not the user range the conversion
    // was made for.
    table.min = probabilities.min = histogram.min;
    table.max = probabilities.max = histogram.max;
    return {std::move(table), std::move(probabilities)};
}

QImage colorConversionShaderImage(const std::vector<float>& table)
{
    if (table.empty())
        return {};
    // One pixel wide with a row per table entry. The level sits in the red channel; green and blue
    // stay 0 and alpha is opaque.
    QImage image(1, static_cast<int>(table.size()), QImage::Format_ARGB32);
    for (int i = 0; i < image.height(); ++i)
        // A level a rounding step outside [0, 1] would make the colour invalid (drawn black).
        image.setPixel(0, i, QColor::fromRgbF(std::clamp(table[static_cast<std::size_t>(i)], 0.0f, 1.0f), 0, 0).rgba());
    return image;
}

QString ColorModeRenderer::displayNameFromMode(application::ColorMode mode) const
{
    // The qualifier selects the free function; the bare name would find this method and recurse.
    return colormode::displayNameFromMode(mode);
}

QVariantList ColorModeRenderer::gradientColorsFromMode(application::ColorMode mode) const
{
    return colormode::gradientColorsFromMode(mode);
}

} // namespace helpers::colormode
