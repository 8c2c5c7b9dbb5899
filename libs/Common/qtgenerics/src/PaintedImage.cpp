/*
 * Fits a picture into an optional box given in points and draws it at the item's anchor. `layout`
 * computes the pixel size that `paint` then uses through `rectIn`, so it must run first, with the
 * same dpi.
 */
#include "qtgenerics/qthelpers/PaintedImage.h"

#include "qtgenerics/qthelpers/Units.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace corv::qthelpers {

bool PaintedImage::isEmpty() const
{
    return image_.isNull();
}

void PaintedImage::layout(QPainter* /*painter*/, int dpi)
{
    // Without a box the picture keeps its own size.
    const QSize box = boxSize_.isValid() ? pointsToPixels(boxSize_, dpi) : image_.size();
    QSize scaled(0, 0);
    if (image_.isNull()) {
        // Nothing to fit (and no factor to compute); `isEmpty` tells callers.
    } else if (image_.size() == box) {
        scaled = image_.size();
    } else {
        // The tighter side decides: a 400x100 image in a 200x100 box gives min(1.0, 0.5) = 0.5 and
        // so 200x50.
        const double factor = std::min(static_cast<double>(box.height()) / image_.height(),
                                       static_cast<double>(box.width()) / image_.width());
        scaled = QSize(static_cast<int>(std::lround(image_.width() * factor)),
                       static_cast<int>(std::lround(image_.height() * factor)));
    }
    // Unless `fitToImage_` is set, the item takes at least the whole box, 200x100 in that example.
    size_ = fitToImage_ ? scaled : scaled.expandedTo(box);
}

void PaintedImage::paint(QPainter* painter, const QRect& reference, int dpi)
{
    if (image_.isNull()) {
        return;
    }
    painter->save();
    painter->drawImage(rectIn(reference, dpi), image_);
    painter->restore();
}

} // namespace corv::qthelpers
