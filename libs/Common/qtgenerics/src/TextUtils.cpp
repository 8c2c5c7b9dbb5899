/*
 * Prepares text for display: two helpers replace control characters one by one, and the third
 * shortens text to a width and a number of lines. The shortening walks the Unicode line-break
 * positions and simulates greedy wrapping with the font metrics. It inserts no line feeds, so the
 * result still has to be word-wrapped when drawn.
 */
#include "qtgenerics/qthelpers/TextUtils.h"

#include <QTextBoundaryFinder>

namespace corv::qthelpers {

QString normalizeText(const QString& text)
{
    QString result = text;
    result.replace(QLatin1Char('\t'), QStringLiteral("    "));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

QString toSingleLine(const QString& text)
{
    QString result = text;
    result.replace(QLatin1Char('\n'), QLatin1Char(' '));
    result.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return result;
}

QString elideText(const QFontMetrics& metrics, const QString& text, int maxWidth, int maxLines)
{
    const auto widthOf = [&metrics](const QString& candidate) { return metrics.size(0, candidate).width(); };
    const auto elided = [&metrics, maxWidth](const QString& line) {
        return metrics.elidedText(line, Qt::ElideRight, maxWidth);
    };

    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype lineStart = 0;
    qsizetype segmentStart = 0;
    qsizetype boundary = finder.toNextBoundary();
    // Counts lines ended by a feed or by overflow; if the text runs out before the limit, it is
    // returned unchanged.
    int lines = 0;

    for (;;) {
        if (boundary < 0) {
            return text;
        }
        QString line = text.mid(lineStart, boundary - lineStart);
        const QString segment = text.mid(segmentStart, boundary - segmentStart);
        const qsizetype feedInSegment = segment.indexOf(QLatin1Char('\n'));
        const bool endsAtFeed = feedInSegment >= 0;
        qsizetype feedPosition = -1;
        QString word = segment;
        if (endsAtFeed) {
            feedPosition = segmentStart + feedInSegment;
            word = segment.left(feedInSegment);
            line = text.mid(lineStart, feedPosition - lineStart);
            boundary = feedPosition;
        }

        const bool lineFits = widthOf(line) <= maxWidth;
        if (lineFits && !endsAtFeed) {
            segmentStart = boundary;
            boundary = finder.toNextBoundary();
            continue;
        }

        ++lines;
        // A maxLines of zero or less means no line limit.
        if (maxLines > 0 && lines >= maxLines) {
            const QString cut = elided(line);
            QString result = text.left(lineStart) + cut;
            // A fitting line gets no ellipsis from elidedText, so hidden text after the feed must
            // be marked here. With one line allowed, "ab cd\nef" gives "ab cd…", while "ab cd\n"
            // gives "ab cd".
            if (endsAtFeed && cut == line && feedPosition + 1 < text.size()) {
                result += QChar(0x2026);
            }
            return result;
        }
        if (widthOf(word) > maxWidth) {
            // A word that fits no line.
            return text.left(lineStart) + elided(line);
        }

        if (endsAtFeed) {
            // Undo the shortening of boundary to the feed, so the scan resumes at the real break
            // position.
            boundary = finder.position();
            if (lineFits) {
                lineStart = feedPosition + 1;
                segmentStart = feedPosition + 1;
            } else {
                lineStart = segmentStart;
            }
        } else {
            // The overflowing segment opens the next line and is measured again.
            lineStart = segmentStart;
        }
    }
}

} // namespace corv::qthelpers
