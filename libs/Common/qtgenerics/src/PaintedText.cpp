/*
 * Measures text in a style's font and draws it, with or without a filled background. `setText`
 * stores the normalized text, `layout` derives the pixel size and, when eliding, the shortened
 * text, and `drawText` picks one of the two texts. After a change of text or box, `layout` must
 * therefore run again before painting.
 */
#include "qtgenerics/qthelpers/PaintedText.h"

#include "qtgenerics/qthelpers/Painting.h"
#include "qtgenerics/qthelpers/TextUtils.h"
#include "qtgenerics/qthelpers/Units.h"

#include <QPainter>

namespace corv::qthelpers {

QSharedPointer<PaintedText> PaintedText::create(const TextStyle& style, int pointSize)
{
    auto item = QSharedPointer<PaintedText>::create();
    QFont font(style.family, pointSize);
    // QFont holds substitutions in one table for the whole application, not in this font object.
    QFont::insertSubstitutions(style.family, style.familySubstitutions);
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    font.setItalic(style.italic);
    item->font_ = font;
    item->color_ = style.color;
    item->alignment_ = Qt::AlignLeft;
    return item;
}

void PaintedText::setText(const QString& text)
{
    text_ = normalizeText(text);
}

bool PaintedText::isEmpty() const
{
    return text_.isEmpty();
}

void PaintedText::layout(QPainter* painter, int dpi)
{
    // Both ways of measuring below go by the painter's current font, which stays set afterwards.
    painter->setFont(font_);
    // With `elide_` set, `drawText` reads `elidedText_`, so the branch without a box has to fill
    // it as well.
    if (!boxSize_.isValid()) {
        // No box: the text's natural size, one line per line feed, nothing elided.
        elidedText_ = text_;
        // In a rectangle of width 0 the wrap flags would break the text wherever they allow it, so
        // they are masked out.
        const int flags = alignment_ & ~int(Qt::TextWordWrap | Qt::TextWrapAnywhere);
        size_ = painter->boundingRect(QRect(0, 0, 0, 0), flags, text_).size();
        return;
    }
    const QRect box(QPoint(0, 0), pointsToPixels(boxSize_, dpi));
    const QString* laidOut = &text_;
    if (elide_) {
        elidedText_ = elideText(painter->fontMetrics(), text_, box.width(), maxLines_);
        laidOut = &elidedText_;
    }
    size_ = painter->boundingRect(box, alignment_, *laidOut).size();
}

void PaintedText::drawText(QPainter* painter, const QRect& rect) const
{
    painter->save();
    painter->setFont(font_);
    painter->setPen(color_);
    painter->setBrush(color_);
    painter->drawText(rect, alignment_, elide_ ? elidedText_ : text_);
    painter->restore();
}

void PaintedText::paint(QPainter* painter, const QRect& reference, int dpi)
{
    drawText(painter, rectIn(reference, dpi));
}

// Expects `size_` to include the padding, as `layoutWithPadding` leaves it. `anchorPoint` and
// `padding` are in points, while `radius` is passed on unconverted.
void PaintedText::paintWithBackground(QPainter* painter, const QPoint& anchorPoint, const QColor& background,
                                      const QMargins& padding, int radius, int dpi)
{
    const int px = pointsToPixels(anchorPoint.x(), dpi);
    const int py = pointsToPixels(anchorPoint.y(), dpi);
    // A reference rectangle whose anchored edges pass through the point, so that the anchored
    // corner of the item lands on it.
    QRect reference;
    // QRect's right() is left + width - 1, and bottom() likewise, hence the + 1: px = 50 gives
    // right() = 50, and a 20 pixel wide item without offset starts at 30 and ends just before 50.
    switch (anchor_) {
    case TopLeft:
        reference = QRect(px, py, 0, 0);
        break;
    case TopRight:
        reference = QRect(0, py, px + 1, 0);
        break;
    case BottomLeft:
        reference = QRect(px, 0, 0, py + 1);
        break;
    default:
        reference = QRect(0, 0, px + 1, py + 1);
        break;
    }
    const QRect area = rectIn(reference, dpi);
    if (background.alpha() > 0) {
        fillRect(painter, background, area, radius);
    }
    const QMargins inset = pointsToPixels(padding, dpi);
    drawText(painter, QRect(area.x() + inset.left(), area.y() + inset.top(), area.width() - inset.left() - inset.right(),
                            area.height() - inset.top() - inset.bottom()));
}

} // namespace corv::qthelpers
