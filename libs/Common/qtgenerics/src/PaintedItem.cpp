/*
 * Sizes and places a painted item. Box and offsets are kept in points, while `size_` is in pixels
 * and comes from the last layout; `rectIn` combines them with the anchor into a pixel rectangle.
 * An item must be laid out before its rectangle is asked for or a neighbour is placed by it, with
 * one dpi throughout.
 */
#include "qtgenerics/qthelpers/PaintedItem.h"

#include "qtgenerics/qthelpers/Units.h"

namespace corv::qthelpers {

PaintedItem::~PaintedItem() = default;

void PaintedItem::layoutWithPadding(QPainter* painter, const QMargins& padding, int dpi)
{
    layout(painter, dpi);
    const QMargins pixels = pointsToPixels(padding, dpi);
    // Two pixels are added beyond the padding: a width of 40 with 5 pixels on both sides becomes
    // 52.
    size_ = QSize(size_.width() + pixels.left() + pixels.right() + 2,
                  size_.height() + pixels.top() + pixels.bottom() + 2);
}

// Offsets count inwards from the anchored edges. QRect::right() is left + width - 1, so in a 100
// pixel wide reference at 0, a 20 pixel wide item anchored right without offset starts at 99 - 20
// = 79.
QRect PaintedItem::rectIn(const QRect& reference, int dpi) const
{
    const int x = pointsToPixels(offsetX_, dpi);
    const int y = pointsToPixels(offsetY_, dpi);
    const int width = size_.width();
    const int height = size_.height();
    QPoint topLeft(0, 0);
    switch (anchor_) {
    case TopLeft:
        topLeft = {reference.left() + x, reference.top() + y};
        break;
    case TopRight:
        topLeft = {reference.right() - x - width, reference.top() + y};
        break;
    case TopCenter:
        topLeft = {reference.left() + x + (reference.width() - width) / 2, reference.top() + y};
        break;
    case BottomLeft:
        topLeft = {reference.left() + x, reference.bottom() - y - height};
        break;
    case BottomRight:
        topLeft = {reference.right() - x - width, reference.bottom() - y - height};
        break;
    default:
        break;
    }
    return {topLeft, size_};
}

QSize PaintedItem::sizeInPoints(int dpi) const
{
    return pixelsToPoints(size_, dpi);
}

void PaintedItem::setPlacement(int anchor, int offsetX, int offsetY, const QSize& boxSize)
{
    anchor_ = anchor;
    offsetX_ = offsetX;
    offsetY_ = offsetY;
    boxSize_ = boxSize;
}

// Works in points: a neighbour 40 wide at offset 10 with spacing 5 gives offset 55. The return
// value is the neighbour's width, 40, whereas `placeBelow` returns the new offset.
int PaintedItem::placeRightOf(const PaintedItem& other, int dpi, int spacing)
{
    const int otherWidth = other.sizeInPoints(dpi).width();
    offsetX_ = otherWidth + other.offsetX_ + spacing;
    return otherWidth;
}

int PaintedItem::placeBelow(const PaintedItem& other, int dpi, int spacing)
{
    offsetY_ = other.sizeInPoints(dpi).height() + other.offsetY_ + spacing;
    return offsetY_;
}

} // namespace corv::qthelpers
