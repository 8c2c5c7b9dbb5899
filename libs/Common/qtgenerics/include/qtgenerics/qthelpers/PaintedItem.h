#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QPainter;

namespace corv::qthelpers {

// Building block of report pages and map snapshots: placed by an anchor corner and offsets in
// points, measured for a painter and resolution (`layout`, sizes in device pixels), then drawn into
// a reference rectangle (`paint`).
class PaintedItem {
public:
    enum Anchor : int {
        TopLeft = 0,
        TopRight = 1,
        TopCenter = 2,
        BottomLeft = 3,
        BottomRight = 4,
    };

    struct Placement {
        int anchor = TopLeft;
        int offsetX = 0;
        int offsetY = 0;
        QSize boxSize;
    };

    PaintedItem() = default;
    PaintedItem(const PaintedItem&) = default;
    PaintedItem& operator=(const PaintedItem&) = default;
    virtual ~PaintedItem();

    virtual void paint(QPainter* painter, const QRect& reference, int dpi) = 0;
    // Measures the item: sets `size` in device pixels for `dpi`.
    virtual void layout(QPainter* painter, int dpi) = 0;
    virtual bool isEmpty() const = 0;

    // The map decorations' name for layout.
    void updateSize(QPainter* painter, int dpi) { layout(painter, dpi); }
    // `layout`, then the padding (points) around it plus one pixel on every side.
    void layoutWithPadding(QPainter* painter, const QMargins& padding, int dpi);
    // The map renderer's name for layoutWithPadding.
    void layout(QPainter* painter, const QMargins& padding, int dpi) { layoutWithPadding(painter, padding, dpi); }

    // The item's rectangle of `size`, placed in `reference` by the anchor; right and bottom edges
    // are the reference's last column and row.
    QRect rectIn(const QRect& reference, int dpi) const;

    QSize size() const { return size_; }
    void setSize(const QSize& pixels) { size_ = pixels; }
    QSize sizeInPoints(int dpi) const;

    int offsetX() const { return offsetX_; }
    int offsetY() const { return offsetY_; }
    QSize boxSize() const { return boxSize_; }

    Placement placement() const { return {anchor_, offsetX_, offsetY_, boxSize_}; }
    void setPlacement(int anchor, int offsetX, int offsetY, const QSize& boxSize);
    void setPlacement(int anchor, int offsetX, int offsetY, int boxWidth, int boxHeight)
    {
        setPlacement(anchor, offsetX, offsetY, QSize(boxWidth, boxHeight));
    }
    void setAnchor(int anchor) { anchor_ = anchor; }
    void setOffsetX(int points) { offsetX_ = points; }
    void setOffsetY(int points) { offsetY_ = points; }
    void setOffsets(int x, int y)
    {
        offsetX_ = x;
        offsetY_ = y;
    }
    void setBoxSize(const QSize& points) { boxSize_ = points; }

    // Puts this item to the right of `other` with `spacing` points between them; returns the other's
    // width in points.
    int placeRightOf(const PaintedItem& other, int dpi, int spacing);
    // Puts this item below `other` with `spacing` points between them; returns the new y offset.
    int placeBelow(const PaintedItem& other, int dpi, int spacing);

protected:
    int anchor_ = TopLeft;
    int offsetX_ = 0;  // points
    int offsetY_ = 0;  // points
    QSize boxSize_;    // points; invalid until set
    QSize size_;       // device pixels; invalid until measured
};

// The report sections' free forms of placeRightOf and placeBelow.
inline int placeRightOf(PaintedItem& item, const PaintedItem& reference, int spacing, int dpi)
{
    return item.placeRightOf(reference, dpi, spacing);
}
inline int placeBelow(PaintedItem& item, const PaintedItem& reference, int spacing, int dpi)
{
    return item.placeBelow(reference, dpi, spacing);
}

} // namespace corv::qthelpers
