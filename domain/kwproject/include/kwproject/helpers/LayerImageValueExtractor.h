#pragma once

#include "image/Image.h"

#include <QGeoCoordinate>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class AbstractLayerWithImage;

// The raster values of a layer under one map coordinate, one per band. Opens the layer's file for
// every query; holds nothing between queries.
class LayerImageValueExtractor {
public:
    struct BandValue {
        std::string name;
        std::variant<int, float> value;
    };
    using Values = std::optional<std::vector<BandValue>>;

    explicit LayerImageValueExtractor(AbstractLayerWithImage* layer) : layer(layer) {}

    void setSkipAlpha(bool value) { skipAlpha = value; }
    void setNoValueWhenTransparent(bool value) { noValueWhenTransparent = value; }
    // None outside the raster, at a transparent pixel (when asked) or where every band is NaN.
    Values valuesAt(const QGeoCoordinate& coordinate) const;

    // The values of the pixel (row, column) of the image.
    static Values extractBandsValues(const corv::image::ImageBase& image, bool interleavedRgba,
                                     std::pair<std::int64_t, std::int64_t> pixel, bool skipAlpha,
                                     bool noValueWhenTransparent);

private:
    AbstractLayerWithImage* layer;
    bool skipAlpha = false;
    bool noValueWhenTransparent = false;
};
