#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>

namespace corv::qthelpers {

// The largest pixel size, from the font's own downwards, at which `text` is no wider than
// `maxWidth`; -1 when the next size to try would fall below `minPixelSize`.
int fittingPixelSize(const QString& text, double maxWidth, const QFont& font, int minPixelSize);
inline int fitPixelSize(const QString& text, double maxWidth, const QFont& font, int minPixelSize)
{
    return fittingPixelSize(text, maxWidth, font, minPixelSize);
}

// `lines` times the metrics' line spacing.
int linesHeight(const QFontMetrics& metrics, int lines);

// The most compact rectangle at (0, 0) that holds `text` in `maxLines` lines no wider than
// `maxWidth` and no higher than `maxHeight`. With Qt::TextWordWrap in `flags` the narrowest width
// that still gives exactly `maxLines` lines is searched for.
QRect textBoundingRect(const QString& text, const QFontMetrics& metrics, int maxLines, int maxWidth, int maxHeight,
                       int flags);
inline QRect compactTextRect(const QString& text, const QFontMetrics& metrics, int maxLines, int maxWidth,
                             int maxHeight, int flags)
{
    return textBoundingRect(text, metrics, maxLines, maxWidth, maxHeight, flags);
}

// True when `text` laid out in `rect` with `flags` stays inside it in at most `maxLines` lines.
bool textFits(const QRect& rect, const QFontMetrics& metrics, const QString& text, int flags, int maxLines);

} // namespace corv::qthelpers
