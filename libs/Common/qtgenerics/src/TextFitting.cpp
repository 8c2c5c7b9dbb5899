#include "qtgenerics/qthelpers/TextFitting.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>

namespace corv::qthelpers {

// The header's fitPixelSize is the legend's name for this.
int fittingPixelSize(const QString& text, double maxWidth, const QFont& font, int minPixelSize)
{
    QFont candidate(font);
    int pixelSize = QFontInfo(font).pixelSize();
    for (;;) {
        candidate.setPixelSize(pixelSize);
        if (QFontMetricsF(candidate).horizontalAdvance(text) <= maxWidth) {
            return pixelSize;
        }
        // Also stops before pixel size 0: QFont ignores setPixelSize(0 or less), so with a minimum
        // of 0 or below the text would never get narrower and this loop would never end.
        if (pixelSize - 1 < minPixelSize || pixelSize - 1 < 1) {
            return -1;
        }
        --pixelSize;
    }
}

int linesHeight(const QFontMetrics& metrics, int lines)
{
    return lines * metrics.lineSpacing();
}

// The header's compactTextRect is the report tables' name for this.
QRect textBoundingRect(const QString& text, const QFontMetrics& metrics, int maxLines, int maxWidth, int maxHeight,
                       int flags)
{
    const int spacing = metrics.lineSpacing();
    if (text.isEmpty()) {
        return {0, 0, 1, spacing};
    }
    const int heightLimit = std::min(maxHeight, maxLines * spacing);

    if ((flags & Qt::TextWordWrap) == 0) {
        const QRect bounds = metrics.boundingRect(QRect(0, 0, maxWidth, heightLimit), flags, text);
        return {0, 0, std::min(bounds.width(), maxWidth), std::min(bounds.height(), heightLimit)};
    }

    const int wrapFlags = flags | Qt::TextWordWrap;
    const auto measure = [&](int width) { return metrics.boundingRect(QRect(0, 0, width, heightLimit), wrapFlags, text); };
    const auto linesOf = [spacing](const QRect& bounds) { return spacing > 0 ? bounds.height() / spacing : 0; };

    int width = -1;
    int height = -1;
    // Narrowest width found by bisection at which the text takes exactly maxLines lines; a few
    // pixels of tolerance absorb the leading of the last line.
    constexpr int heightTolerance = 3;
    int low = 1;
    int high = maxWidth;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const QRect bounds = measure(middle);
        const int lines = linesOf(bounds);
        if (lines == maxLines && bounds.height() <= heightLimit + heightTolerance) {
            width = middle;
            height = bounds.height();
            break;
        }
        if (lines >= maxLines) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    if (width < 0) {
        const QRect bounds = measure(maxWidth);
        width = std::min(bounds.width(), maxWidth);
        const int neededLines = spacing > 0 ? (bounds.height() + spacing - 1) / spacing : 0;
        height = neededLines > maxLines ? heightLimit : bounds.height();
    }
    if (!text.trimmed().contains(QLatin1Char(' '))) {
        width = std::min(metrics.horizontalAdvance(text), maxWidth);
        height = std::min(measure(width).height(), heightLimit);
    }
    return {0, 0, width, height};
}

bool textFits(const QRect& rect, const QFontMetrics& metrics, const QString& text, int flags, int maxLines)
{
    const QRect bounds = metrics.boundingRect(rect, flags, text);
    const int spacing = metrics.lineSpacing();
    const int lines = spacing > 0 ? bounds.height() / spacing : 0;
    return bounds.width() <= rect.width() && bounds.height() <= rect.height() && lines <= maxLines;
}

} // namespace corv::qthelpers
