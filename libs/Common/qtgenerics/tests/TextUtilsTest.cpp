#include "qtgenerics/qthelpers/TextUtils.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

namespace {

using corv::qthelpers::elideText;

const QString ellipsis(QChar(0x2026));

QFontMetrics testMetrics()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    return QFontMetrics(font);
}

int wrappedLines(const QFontMetrics& metrics, const QString& text, int width)
{
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text);
    return bounds.height() / metrics.lineSpacing();
}

TEST(TextUtils, NormalizeAndSingleLine)
{
    EXPECT_EQ(corv::qthelpers::normalizeText(QStringLiteral("a\tb\r")), QStringLiteral("a    b\n"));
    EXPECT_EQ(corv::qthelpers::sanitizeReportText(QStringLiteral("\r\n\t")), QStringLiteral("\n\n    "));
    EXPECT_EQ(corv::qthelpers::toSingleLine(QStringLiteral("a\nb\rc")), QStringLiteral("a b c"));
}

TEST(ElideText, TextThatFitsInFewerLinesIsUnchanged)
{
    const QFontMetrics metrics = testMetrics();
    const QString text = QStringLiteral("alpha beta gamma delta");
    const int width = metrics.horizontalAdvance(QStringLiteral("alpha beta "));
    ASSERT_LE(wrappedLines(metrics, text, width), 3);
    for (int maxLines : {0, 3, 5}) {
        EXPECT_EQ(elideText(metrics, text, width, maxLines), text) << maxLines;
    }
    EXPECT_EQ(elideText(metrics, QStringLiteral("short"), 1000, 1), QStringLiteral("short"));
    EXPECT_EQ(elideText(metrics, QString(), 1000, 1), QString());
}

TEST(ElideText, LineFeedEndingTheLastAllowedLineGetsAnEllipsis)
{
    const QFontMetrics metrics = testMetrics();
    EXPECT_EQ(elideText(metrics, QStringLiteral("first\nsecond"), 1000, 1), QStringLiteral("first") + ellipsis);
    EXPECT_EQ(elideText(metrics, QStringLiteral("first\nsecond\nthird"), 1000, 2),
              QStringLiteral("first\nsecond") + ellipsis);
    EXPECT_EQ(elideText(metrics, QStringLiteral("first\nsecond"), 1000, 2), QStringLiteral("first\nsecond"));
}

TEST(ElideText, LongTextIsCutToTheLineCountAndWidth)
{
    const QFontMetrics metrics = testMetrics();
    const QString text =
        QStringLiteral("The quick brown fox jumps over the lazy dog while the farmer counts the rows of maize");
    const int width = metrics.horizontalAdvance(QStringLiteral("The quick brown fox"));
    for (int maxLines : {1, 2, 3}) {
        SCOPED_TRACE(maxLines);
        const QString result = elideText(metrics, text, width, maxLines);
        ASSERT_TRUE(result.endsWith(ellipsis)) << result.toStdString();
        const QString kept = result.chopped(1);
        EXPECT_TRUE(text.startsWith(kept)) << result.toStdString();
        // Qt's own word-wrapping layout needs no more lines than allowed.
        EXPECT_LE(wrappedLines(metrics, result, width), maxLines) << result.toStdString();
        EXPECT_GE(wrappedLines(metrics, result, width), maxLines) << "earlier lines stay whole";
    }
}

TEST(ElideText, WordWiderThanALineIsCut)
{
    const QFontMetrics metrics = testMetrics();
    const QString text = QStringLiteral("ab Pneumonoultramicroscopicsilicovolcanoconiosis cd");
    const int width = metrics.horizontalAdvance(QStringLiteral("Pneumono"));
    const QString result = elideText(metrics, text, width, 0);
    EXPECT_TRUE(result.startsWith(QStringLiteral("ab "))) << result.toStdString();
    EXPECT_TRUE(result.endsWith(ellipsis)) << result.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(result.mid(3)), width);
}

} // namespace
