#pragma once

#include "qtgenerics/qthelpers/PaintedItem.h"
#include "qtgenerics/qthelpers/TextStyle.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSharedPointer>
#include <QString>

namespace corv::qthelpers {

// A text laid out in the item's box (wrapping width and height in points), optionally elided to
// a number of lines.
class PaintedText : public PaintedItem {
public:
    PaintedText() = default;

    // An item in the style's font at `pointSize`, coloured and left-aligned.
    static QSharedPointer<PaintedText> create(const TextStyle& style, int pointSize);

    void paint(QPainter* painter, const QRect& reference, int dpi) override;
    void layout(QPainter* painter, int dpi) override;
    using PaintedItem::layout;
    bool isEmpty() const override;

    // Draws the text (elided when eliding is on) into `rect` in the item's font and colour.
    void drawText(QPainter* painter, const QRect& rect) const;

    // Draws the item with its anchored corner on `anchorPoint` (points), over a background
    // (skipped when fully transparent; rounded when `radius` > 0), the text inset by `padding`
    // (points).
    void paintWithBackground(QPainter* painter, const QPoint& anchorPoint, const QColor& background,
                             const QMargins& padding, int radius, int dpi);
    // The map renderer's name for paintWithBackground.
    void paintAt(QPainter* painter, const QPoint& anchorPoint, const QColor& background, const QMargins& padding,
                 int radius, int dpi)
    {
        paintWithBackground(painter, anchorPoint, background, padding, radius, dpi);
    }

    // Stores the text with tabs as four blanks and carriage returns as line feeds.
    void setText(const QString& text);
    void setColor(const QColor& color) { color_ = color; }
    void setFont(const QFont& font) { font_ = font; }
    void setAlignment(int alignment) { alignment_ = alignment; }
    void setElide(bool elide) { elide_ = elide; }
    void setMaxLines(int maxLines) { maxLines_ = maxLines; }

    const QString& text() const { return text_; }
    const QString& elidedText() const { return elidedText_; }
    const QFont& font() const { return font_; }
    const QColor& color() const { return color_; }
    int alignment() const { return alignment_; }
    bool elide() const { return elide_; }
    int maxLines() const { return maxLines_; }

private:
    QString text_;
    QString elidedText_;
    QFont font_;
    QColor color_;
    int alignment_ = 1; // Qt::AlignLeft
    bool elide_ = false;
    int maxLines_ = 0; // 0: no limit
};

} // namespace corv::qthelpers
