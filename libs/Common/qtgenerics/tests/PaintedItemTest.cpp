/*
 * Checks where painted items land and how large they become, using in-memory pages of a chosen
 * resolution. Placement is tested first with an item of fixed size, then text and pictures go
 * through the whole path: set the content and box, call layout() with a painter and dpi to get a
 * size in pixels, then paint, and compare the touched pixels with that size. Offsets, boxes and
 * margins are given in points and results are in pixels, so the dpi passed to layout, rectIn and
 * paint has to be the page's own. A painter is ended before its image is examined.
 */
#include "qtgenerics/qthelpers/PaintedImage.h"
#include "qtgenerics/qthelpers/PaintedText.h"
#include "qtgenerics/qthelpers/Units.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

using namespace corv::qthelpers;

// QImage stores its resolution as whole dots per metre, so page() has to convert: 72 dpi is 72 /
// 0.0254 = 2834.6, stored as 2835.
constexpr double metresPerInch = 0.0254;

// A transparent page whose painter reports `dpi` as its resolution.
QImage page(int width, int height, int dpi)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels; without this fill paintedBounds() could count
    // leftovers as painted.
    image.fill(Qt::transparent);
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / metresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

// The smallest rectangle holding every pixel that is not transparent.
QRect paintedBounds(const QImage& image)
{
    // Starts as a null rectangle, and uniting null with another rectangle gives the other one. An
    // image without any painted pixel therefore returns null, which callers test with isNull().
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// The size is in points, so the height in pixels follows the resolution of the device painted on:
// 12 points are 12 pixels at 72 dpi and 50 at 300 dpi.
QFont dejaVu(int pointSize)
{
    return QFont(QStringLiteral("DejaVu Sans"), pointSize);
}

// An item whose pixel size is preset instead of measured. Its layout() changes nothing, so
// placement can be checked with exact numbers and without fonts or a painter.
class FixedItem : public PaintedItem {
public:
    explicit FixedItem(QSize pixels) { setSize(pixels); }
    void paint(QPainter*, const QRect&, int) override {}
    void layout(QPainter*, int) override {}
    bool isEmpty() const override { return false; }
};

// One row of the anchor table: offsets are in points, while topLeft is the expected corner in
// pixels at the given dpi.
struct AnchorCase {
    int anchor;
    int offsetX;
    int offsetY;
    int dpi;
    QPoint topLeft;
};

TEST(PaintedItem, AnchorsPlaceTheItemInTheReference)
{
    const QRect reference(0, 0, 500, 300);
    // Right and bottom anchors count from the reference's last column and row, not from its width
    // and height: 499 - 100 = 399 and 299 - 50 = 249. Offsets move the item inwards, so at 300 dpi
    // the bottom right case gives 399 - 42 = 357 and 249 - 83 = 166. With dpi 0 an offset is taken
    // as pixels, 200 + 10 = 210. An unknown anchor ignores the offsets and yields the origin.
    const AnchorCase cases[] = {
        {PaintedItem::TopLeft, 0, 0, 72, {0, 0}},
        {PaintedItem::TopRight, 0, 0, 72, {399, 0}}, // right edge is column 499
        {PaintedItem::TopCenter, 0, 0, 72, {200, 0}},
        {PaintedItem::BottomLeft, 0, 0, 72, {0, 249}},
        {PaintedItem::BottomRight, 0, 0, 72, {399, 249}},
        {PaintedItem::TopLeft, 10, 20, 300, {42, 83}}, // 41.67 -> 42, 83.33 -> 83
        {PaintedItem::BottomRight, 10, 20, 300, {357, 166}},
        {PaintedItem::TopCenter, 10, 0, 0, {210, 0}},
        {7, 10, 20, 72, {0, 0}}, // unknown anchor
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "anchor " << c.anchor << " dpi " << c.dpi);
        FixedItem item(QSize(100, 50));
        // The box of 1 x 1 differs from the item's 100 x 50 on purpose: rectIn() has to use the
        // item's own size, not the box.
        item.setPlacement(c.anchor, c.offsetX, c.offsetY, QSize(1, 1));
        EXPECT_EQ(item.rectIn(reference, c.dpi), QRect(c.topLeft, QSize(100, 50)));
    }
    // The other cases start at the origin; here the reference is moved, and its corner has to be
    // carried into the result.
    FixedItem shifted(QSize(100, 50));
    shifted.setAnchor(PaintedItem::TopLeft);
    EXPECT_EQ(shifted.rectIn(QRect(30, 40, 500, 300), 72).topLeft(), QPoint(30, 40));
}

TEST(PaintedItem, PlacementNextToOtherItems)
{
    FixedItem logo(QSize(300, 150)); // 72 x 36 points at 300 dpi
    logo.setPlacement(PaintedItem::TopLeft, 20, 10, 72, 36);
    FixedItem title(QSize(10, 10));
    // The return value is the logo's width in points, 300 * 72 / 300 = 72, while the offset that
    // gets stored also includes the logo's own offset and the gap.
    EXPECT_EQ(title.placeRightOf(logo, 300, 8), 72);
    EXPECT_EQ(title.offsetX(), 72 + 20 + 8);
    // Here the return value is the new offset itself, 36 + 10 + 4 = 50, the same number that
    // offsetY() reports.
    EXPECT_EQ(title.placeBelow(logo, 300, 4), 36 + 10 + 4);
    EXPECT_EQ(title.offsetY(), 50);
    // The free function takes the gap before the dpi, the reverse of the member function. With no
    // gap the result is 36 + 10 = 46.
    EXPECT_EQ(placeBelow(title, logo, 0, 300), 46);
    EXPECT_EQ(logo.sizeInPoints(300), QSize(72, 36));
    // A dpi of 0 leaves the pixel size unconverted.
    EXPECT_EQ(logo.sizeInPoints(0), QSize(300, 150));
    const PaintedItem::Placement placement = logo.placement();
    EXPECT_EQ(placement.offsetX, 20);
    EXPECT_EQ(placement.boxSize, QSize(72, 36));
}

TEST(PaintedText, TextIsNormalisedAndCreatedFromAStyle)
{
    PaintedText text;
    EXPECT_TRUE(text.isEmpty());
    // The default alignment of 1 is the value of Qt::AlignLeft, without word wrap.
    EXPECT_EQ(text.alignment(), 1);
    // A tab becomes four spaces and a carriage return becomes a line feed, so layout meets neither
    // of them.
    text.setText(QStringLiteral("a\tb\r"));
    EXPECT_EQ(text.text(), QStringLiteral("a    b\n"));
    EXPECT_FALSE(text.isEmpty());

    TextStyle style;
    style.weight = 700;
    style.family = QStringLiteral("Tillora Report Sans");
    style.italic = true;
    style.familySubstitutions = {QStringLiteral("DejaVu Sans")};
    style.color = QColor("#084564");
    const QSharedPointer<PaintedText> item = PaintedText::create(style, 9);
    EXPECT_EQ(item->font().family(), style.family);
    EXPECT_EQ(item->font().pointSize(), 9);
    EXPECT_EQ(item->font().weight(), QFont::Bold);
    EXPECT_TRUE(item->font().italic());
    EXPECT_EQ(item->color(), style.color);
    EXPECT_EQ(item->alignment(), int(Qt::AlignLeft));
    EXPECT_FALSE(item->elide());
    EXPECT_EQ(item->maxLines(), 0);
    // Substitutions belong to the whole process, not to one font, so they can be looked up by
    // family name after create() has registered them.
    EXPECT_TRUE(QFont::substitutes(style.family).contains(QStringLiteral("DejaVu Sans"), Qt::CaseInsensitive));
    // font().family() still reports the requested name; QFontInfo tells which font was really
    // matched. This needs DejaVu Sans to be installed.
    EXPECT_EQ(QFontInfo(item->font()).family(), QStringLiteral("DejaVu Sans")) << "the substitute is used";
}

TEST(PaintedText, LayoutAndPaintAgreeWithTheRenderedText)
{
    for (int dpi : {72, 300}) {
        SCOPED_TRACE(dpi);
        QImage image = page(pointsToPixels(400, dpi), pointsToPixels(200, dpi), dpi);
        QPainter painter(&image);
        PaintedText text;
        text.setFont(dejaVu(12));
        text.setColor(Qt::black);
        text.setAlignment(Qt::AlignLeft | Qt::TextWordWrap);
        text.setText(QStringLiteral("Prescription map of field 12, spring application"));
        text.setPlacement(PaintedItem::BottomRight, 10, 10, QSize(150, 100));
        // Layout has to come before rectIn(), which places the item by the size measured here.
        text.layout(&painter, dpi);

        // Measured in device pixels of this resolution: about the same size in points.
        const QSize points = text.sizeInPoints(dpi);
        EXPECT_LE(points.width(), 150);
        EXPECT_GT(points.height(), 12); // wrapped into more than one line
        EXPECT_LT(points.height(), 60);

        const QRect reference = image.rect();
        const QRect expected = text.rectIn(reference, dpi);
        text.paint(&painter, reference, dpi);
        painter.end();
        const QRect drawn = paintedBounds(image);
        ASSERT_FALSE(drawn.isNull());
        // One pixel of slack on each side, because the edges of glyphs may reach slightly past the
        // measured rectangle.
        EXPECT_TRUE(expected.adjusted(-1, -1, 1, 1).contains(drawn))
            << "drawn " << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
        // The item ends just before the offset from the reference's last column.
        EXPECT_EQ(expected.right(), reference.right() - pointsToPixels(10, dpi) - 1);
    }
}

TEST(PaintedText, SizesAtDifferentResolutionsMatchInPoints)
{
    QSize inPoints[2];
    int index = 0;
    for (int dpi : {72, 288}) {
        // Nothing is painted here, so a tiny page is enough; it only supplies the resolution for
        // the font metrics.
        QImage image = page(10, 10, dpi);
        QPainter painter(&image);
        PaintedText text;
        text.setFont(dejaVu(20));
        text.setText(QStringLiteral("NDVI 0.82"));
        text.setBoxSize(QSize(500, 100));
        text.layout(&painter, dpi);
        inPoints[index++] = text.sizeInPoints(dpi);
    }
    // Glyph advances are rounded at each resolution, so the sizes agree within a few points rather
    // than exactly.
    EXPECT_NEAR(inPoints[0].width(), inPoints[1].width(), 3);
    EXPECT_NEAR(inPoints[0].height(), inPoints[1].height(), 2);
}

TEST(PaintedText, ElidedLayoutKeepsToTheLineLimit)
{
    QImage image = page(10, 10, 72);
    QPainter painter(&image);
    PaintedText text;
    text.setFont(dejaVu(12));
    text.setAlignment(Qt::AlignLeft | Qt::TextWordWrap);
    text.setText(QStringLiteral("one two three four five six seven eight nine ten eleven twelve thirteen"));
    // The box is tall enough for many lines, which leaves the limit of two lines as the reason for
    // eliding.
    text.setBoxSize(QSize(80, 300));
    text.setElide(true);
    text.setMaxLines(2);
    text.layout(&painter, 72);
    EXPECT_TRUE(text.elidedText().endsWith(QChar(0x2026))) << text.elidedText().toStdString();
    // Built for the image, so that the metrics use the same resolution as the layout.
    const QFontMetrics metrics(dejaVu(12), &image);
    EXPECT_LE(text.size().height(), 2 * metrics.lineSpacing());
}

TEST(PaintedText, LayoutWithPaddingAndWithoutBox)
{
    QImage image = page(10, 10, 144);
    QPainter painter(&image);
    PaintedText text;
    text.setFont(dejaVu(10));
    text.setText(QStringLiteral("line one\nline two"));
    text.layout(&painter, 144); // no box: natural size, one line per line feed
    const QSize natural = text.size();
    const QFontMetrics metrics(dejaVu(10), &image);
    EXPECT_EQ(natural.height(), metrics.boundingRect(QRect(), 0, text.text()).height());
    EXPECT_GE(natural.width(), metrics.horizontalAdvance(QStringLiteral("line one")));

    text.layoutWithPadding(&painter, QMargins(4, 1, 4, 0), 144);
    // The margins are points: at 144 dpi 4 + 4 becomes 8 + 8 pixels and 1 + 0 becomes 2 + 0. Two
    // more pixels are added in each direction, so the item grows by 18 x 4.
    EXPECT_EQ(text.size(), natural + QSize(8 + 8 + 2, 2 + 0 + 2));
}

TEST(PaintedText, PaintWithBackgroundPutsTheAnchoredCornerOnThePoint)
{
    struct Case {
        int anchor;
        QPoint point;
        QPoint corner; // the item's anchored outer corner, in pixels at 72 dpi
    };
    const Case cases[] = {
        {PaintedItem::TopLeft, {10, 10}, {10, 10}},
        {PaintedItem::BottomRight, {150, 90}, {150, 90}},
        {PaintedItem::TopRight, {150, 10}, {150, 10}},
        {PaintedItem::BottomLeft, {10, 90}, {10, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anchor);
        QImage image = page(200, 100, 72);
        QPainter painter(&image);
        PaintedText text;
        text.setFont(dejaVu(8));
        text.setColor(Qt::white);
        text.setText(QStringLiteral("© contributors"));
        text.setAnchor(c.anchor);
        text.layoutWithPadding(&painter, QMargins(4, 0, 4, 0), 72);
        text.paintWithBackground(&painter, c.point, QColor(0, 0, 255, 200), QMargins(4, 0, 4, 0), 0, 72);
        painter.end();
        const QRect drawn = paintedBounds(image);
        // The background covers the item's whole area, so the painted bounds show the padded item
        // and not just its glyphs.
        EXPECT_EQ(drawn.size(), text.size());
        switch (c.anchor) {
        case PaintedItem::TopLeft: EXPECT_EQ(drawn.topLeft(), c.corner); break;
        // Right and bottom anchors: the item's outer edge (one past its last pixel) is on the point.
        case PaintedItem::BottomRight: EXPECT_EQ(drawn.bottomRight() + QPoint(1, 1), c.corner); break;
        case PaintedItem::TopRight: EXPECT_EQ(drawn.topRight() + QPoint(1, 0), c.corner); break;
        case PaintedItem::BottomLeft: EXPECT_EQ(drawn.bottomLeft() + QPoint(0, 1), c.corner); break;
        }
    }

    // A fully transparent background paints only the text.
    QImage image = page(200, 100, 72);
    QPainter painter(&image);
    PaintedText text;
    text.setFont(dejaVu(8));
    text.setText(QStringLiteral("x"));
    text.layout(&painter, 72);
    text.paintAt(&painter, QPoint(50, 50), Qt::transparent, QMargins(), 0, 72);
    painter.end();
    // Only glyph pixels count now, so the bounds may be narrower than the layout but not wider.
    EXPECT_LT(paintedBounds(image).width(), text.size().width() + 1);
    EXPECT_EQ(qAlpha(image.pixel(50, 50)), 0) << "no background at the corner";
}

TEST(PaintedImage, FitsIntoTheBox)
{
    QImage picture(200, 100, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    PaintedImage item;
    EXPECT_TRUE(item.isEmpty());
    EXPECT_TRUE(item.fitToImage());
    item.setImage(picture);
    EXPECT_FALSE(item.isEmpty());
    item.setBoxSize(QSize(100, 100));

    QImage canvas = page(100, 100, 72);
    QPainter painter(&canvas);
    item.layout(&painter, 72);
    // The box is 100 x 100 pixels at 72 dpi, and the smaller factor wins: min(100 / 200, 100 /
    // 100) = 0.5 gives 100 x 50.
    EXPECT_EQ(item.size(), QSize(100, 50));
    item.paint(&painter, canvas.rect(), 72);
    painter.end();
    EXPECT_EQ(paintedBounds(canvas), QRect(0, 0, 100, 50));

    item.setFitToImage(false);
    QImage stretched = page(100, 100, 72);
    QPainter second(&stretched);
    // The size is computed in layout(), so a changed fit setting takes effect with a new call.
    item.layout(&second, 72);
    EXPECT_EQ(item.size(), QSize(100, 100));
    item.paint(&second, stretched.rect(), 72);
    second.end();
    EXPECT_EQ(paintedBounds(stretched), QRect(0, 0, 100, 100)) << "drawn stretched";

    // At 144 dpi the box is 200 x 200 pixels: the picture already fits its width.
    item.setFitToImage(true);
    QImage fine = page(10, 10, 144);
    QPainter third(&fine);
    item.layout(&third, 144);
    EXPECT_EQ(item.size(), QSize(200, 100));
    // A picture exactly the size of the box keeps its size; rounding is half away from zero.
    item.setImage(QImage(3, 7, QImage::Format_ARGB32));
    item.setBoxSize(QSize(2, 2)); // factor min(4/7, 4/3) at 144 dpi: 1.714 x 4 -> 2 x 4
    item.layout(&third, 144);
    EXPECT_EQ(item.size(), QSize(2, 4));
    item.setImage(QImage(144, 72, QImage::Format_ARGB32));
    item.setBoxSize(QSize(72, 36));
    item.layout(&third, 144);
    EXPECT_EQ(item.size(), QSize(144, 72));
}

TEST(PaintedImage, NullImageLaysOutEmpty)
{
    PaintedImage item;
    item.setBoxSize(QSize(10, 10));
    QImage canvas = page(20, 20, 72);
    QPainter painter(&canvas);
    item.layout(&painter, 72);
    // An explicit 0 x 0, unlike a default QSize, which is -1 x -1. Painting afterwards has to
    // leave the page untouched.
    EXPECT_EQ(item.size(), QSize(0, 0));
    item.paint(&painter, canvas.rect(), 72);
    painter.end();
    EXPECT_TRUE(paintedBounds(canvas).isNull());
}

} // namespace
