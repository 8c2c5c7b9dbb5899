#pragma once

#include "qtgenerics/qthelpers/PaintedItem.h"

#include <QImage>

namespace corv::qthelpers {

// A picture fitted into the item's box (points), keeping its proportions.
class PaintedImage : public PaintedItem {
public:
    PaintedImage() = default;

    void paint(QPainter* painter, const QRect& reference, int dpi) override;
    void layout(QPainter* painter, int dpi) override;
    using PaintedItem::layout;
    bool isEmpty() const override;

    void setImage(const QImage& image) { image_ = image; }
    const QImage& image() const { return image_; }

    // On: the measured size is the fitted picture; off: at least the box in each dimension, and
    // the picture is stretched to it.
    void setFitToImage(bool fit) { fitToImage_ = fit; }
    bool fitToImage() const { return fitToImage_; }
    bool keepAspectRatio() const { return fitToImage_; }

private:
    QImage image_;
    bool fitToImage_ = true;
};

} // namespace corv::qthelpers
