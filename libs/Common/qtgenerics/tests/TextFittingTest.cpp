/*
 * Checks how text is measured against limits on width, height and line count, and how a font size
 * is chosen for a given width. Expected values come from Qt's own metrics for the same font
 * instead of fixed numbers, so they follow the installed font. Results are often measured a second
 * time to show that they hold.
 */
#include "qtgenerics/qthelpers/TextFitting.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

namespace {

using namespace corv::qthelpers;

// Sized in pixels, so the metrics do not depend on the screen's resolution.
QFont testFont(int pixelSize = 16)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

TEST(TextFitting, LinesHeightAndEmptyText)
{
    const QFontMetrics metrics(testFont());
    EXPECT_EQ(linesHeight(metrics, 3), 3 * metrics.lineSpacing());
    // Empty text still gets a width of 1 and the height of one line, although two lines were asked
    // for.
    EXPECT_EQ(textBoundingRect(QString(), metrics, 2, 100, 100, 0), QRect(0, 0, 1, metrics.lineSpacing()));
}

TEST(TextFitting, WithoutWordWrapTheRectIsClampedToTheLimits)
{
    const QFontMetrics metrics(testFont());
    const QString text = QStringLiteral("Hello world");
    const int advance = metrics.horizontalAdvance(text);
    QRect rect = textBoundingRect(text, metrics, 1, 1000, 1000, Qt::AlignLeft);
    EXPECT_EQ(rect.topLeft(), QPoint(0, 0));
    EXPECT_NEAR(rect.width(), advance, 1);
    EXPECT_EQ(rect.height(), metrics.height());

    // Both limits are smaller than the text needs, so the result is exactly the limits.
    rect = textBoundingRect(text, metrics, 1, advance / 2, 5, Qt::AlignLeft);
    EXPECT_EQ(rect.width(), advance / 2);
    EXPECT_EQ(rect.height(), 5);
}

TEST(TextFitting, WordWrapFindsANarrowWidthWithExactlyTheWantedLines)
{
    const QFontMetrics metrics(testFont());
    const QString text = QStringLiteral("alpha beta gamma delta epsilon zeta");
    const int singleLine = metrics.horizontalAdvance(text);
    for (int lines : {2, 3}) {
        SCOPED_TRACE(lines);
        const QRect rect = textBoundingRect(text, metrics, lines, 1000, 1000, Qt::TextWordWrap);
        EXPECT_LT(rect.width(), singleLine);
        // Wrapping the text again at the returned width has to give the wanted number of lines and
        // the same height.
        const QRect check = metrics.boundingRect(QRect(0, 0, rect.width(), 1000), Qt::TextWordWrap, text);
        EXPECT_EQ(check.height() / metrics.lineSpacing(), lines);
        EXPECT_EQ(rect.height(), check.height());
    }
}

TEST(TextFitting, WordWrapThatCannotReachTheLineCountKeepsToTheHeightLimit)
{
    const QFontMetrics metrics(testFont());
    const QString text = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa");
    // Only as wide as one of the longer words, so ten words cannot fit on two lines. The height is
    // then cut to two lines, though 1000 was allowed.
    const int narrow = metrics.horizontalAdvance(QStringLiteral("epsilon"));
    const QRect rect = textBoundingRect(text, metrics, 2, narrow, 1000, Qt::TextWordWrap);
    EXPECT_LE(rect.width(), narrow);
    EXPECT_EQ(rect.height(), 2 * metrics.lineSpacing());
}

TEST(TextFitting, SingleWordTakesItsAdvance)
{
    const QFontMetrics metrics(testFont());
    const QString word = QStringLiteral("Supercalifragilistic");
    const int advance = metrics.horizontalAdvance(word);
    // A single word offers no place to break, so asking for two lines does not make it narrower.
    EXPECT_EQ(textBoundingRect(word, metrics, 2, 1000, 1000, Qt::TextWordWrap).width(), advance);
    const QRect clamped = textBoundingRect(word, metrics, 2, advance / 2, 1000, Qt::TextWordWrap);
    EXPECT_EQ(clamped.width(), advance / 2);
    EXPECT_LE(clamped.height(), 2 * metrics.lineSpacing());
}

TEST(TextFitting, TextFitsChecksSizeAndLineCount)
{
    const QFontMetrics metrics(testFont());
    const QString text = QStringLiteral("alpha beta");
    const int advance = metrics.horizontalAdvance(text);
    const QRect roomy(0, 0, advance + 10, metrics.lineSpacing() * 3);
    EXPECT_TRUE(textFits(roomy, metrics, text, Qt::AlignLeft, 1));
    // The rectangle has room, but a limit of 0 lines rejects even a single line.
    EXPECT_FALSE(textFits(roomy, metrics, text, Qt::AlignLeft, 0));
    EXPECT_FALSE(textFits(QRect(0, 0, advance / 2, 100), metrics, text, Qt::AlignLeft, 3));
    // Wrapped into two lines it needs two lines of room.
    const QRect narrow(0, 0, metrics.horizontalAdvance(QStringLiteral("alpha ")) + 2, metrics.lineSpacing() * 3);
    EXPECT_TRUE(textFits(narrow, metrics, text, Qt::TextWordWrap, 2));
    EXPECT_FALSE(textFits(narrow, metrics, text, Qt::TextWordWrap, 1));
}

TEST(TextFitting, FittingPixelSize)
{
    const QFont font = testFont(20);
    const QString text = QStringLiteral("Field 12 - NDVI");
    // The search starts at the font's own size and does not go above it, however much room there
    // is.
    EXPECT_EQ(fittingPixelSize(text, 10000.0, font, 8), 20);

    const double width = QFontMetricsF(testFont(15)).horizontalAdvance(text);
    const int size = fitPixelSize(text, width, font, 8);
    // Stops here on a failed search, because testFont() needs a positive size.
    ASSERT_GT(size, 0);
    EXPECT_LE(size, 15);
    EXPECT_LE(QFontMetricsF(testFont(size)).horizontalAdvance(text), width);
    // One pixel larger no longer fits, so the result is the largest size that does.
    EXPECT_GT(QFontMetricsF(testFont(size + 1)).horizontalAdvance(text), width);

    // Even the minimum of 8 is too wide for 3 pixels, which is reported as -1.
    EXPECT_EQ(fittingPixelSize(text, 3.0, font, 8), -1);
}

TEST(TextFitting, FittingPixelSizeWithAMinimumOfZeroStillGivesUp)
{
    // A minimum of 0 or below must not walk the size to 0 and beyond, where QFont keeps the last size.
    const QFont font = testFont(20);
    // Half a pixel is too narrow at every size, so the search runs through all of them before it
    // gives up.
    EXPECT_EQ(fittingPixelSize(QStringLiteral("Field 12 - NDVI"), 0.5, font, 0), -1);
    EXPECT_EQ(fittingPixelSize(QStringLiteral("Field 12 - NDVI"), 0.5, font, -5), -1);
}

} // namespace
