/*
 * Draws polygons, lines, points, rectangles and icons onto transparent canvases and probes single
 * pixels for the result. Probe points are chosen well inside a fill, on an outline or in a gap, so
 * that small differences in rasterising don't decide a test. Most polygon tests share one square
 * with a hole inside it and another hole apart from it. Textures and icon files are written to a
 * temporary directory by the fixtures and read back by path through the drawing functions.
 */
#include "qtgenerics/qthelpers/Painting.h"

#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>

namespace {

using namespace corv::qthelpers;

// Cleared to transparent because a new QImage is uninitialised; an untouched pixel can then be
// told from a painted one by its alpha.
QImage blankCanvas(int width = 200, int height = 200)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The value includes alpha, so comparing it with qRgb(), which sets alpha to 255, also proves that
// the pixel is opaque.
QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y);
}

bool isTransparent(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 0;
}

// The rings are open: the last point does not repeat the first. innerHole lies fully within the
// square, and outsideHole shares no point with it.
const QPolygonF square = QPolygonF(QList<QPointF>{{0, 0}, {100, 0}, {100, 100}, {0, 100}});
const QPolygonF innerHole = QPolygonF(QList<QPointF>{{40, 40}, {60, 40}, {60, 60}, {40, 60}});
const QPolygonF outsideHole = QPolygonF(QList<QPointF>{{140, 140}, {180, 140}, {180, 180}, {140, 180}});

TEST(Painting, PolygonsNeedEnoughPoints)
{
    QImage image = blankCanvas();
    QPainter painter(&image);
    // Two points make no area and one point makes no line, so these calls have to leave the canvas
    // exactly as it was.
    drawFilledPolygon(&painter, QPolygonF(QList<QPointF>{{0, 0}, {100, 100}}), Qt::red);
    drawPolygonWithHoles(&painter, QPolygonF(QList<QPointF>{{0, 0}, {100, 100}}), QList<QPolygonF>{}, Qt::red,
                         Qt::blue, 3);
    drawPolyline(&painter, QPolygonF(QList<QPointF>{{5, 5}}), Qt::red, 3);
    painter.end();
    EXPECT_EQ(image, blankCanvas());

    // A new painter on the same image is possible because the first one was ended.
    QPainter second(&image);
    drawPolyline(&second, QPolygonF(QList<QPointF>{{10, 50}, {190, 50}}), Qt::red, 3);
    fillPolygon(&second, QList<QPointF>{{10, 100}, {190, 100}, {100, 190}}, Qt::green);
    drawPoints(&second, QList<QPointF>{{20, 20}}, Qt::blue, 7);
    second.end();
    EXPECT_EQ(at(image, 100, 50), qRgb(255, 0, 0));
    // A line of width 3 along y = 50 reaches only about a pixel and a half to each side, so row 45
    // stays clear.
    EXPECT_TRUE(isTransparent(image, 100, 45));
    EXPECT_EQ(at(image, 100, 130), QColor(Qt::green).rgb());
    EXPECT_EQ(at(image, 20, 20), qRgb(0, 0, 255));
    EXPECT_EQ(at(image, 22, 20), qRgb(0, 0, 255)) << "round dot of width 7";
    // A dot of width 7 has a radius of 3.5: two pixels from the centre is inside it, six is
    // outside.
    EXPECT_TRUE(isTransparent(image, 26, 20));
}

TEST(Painting, HolesInsideAreCutOutHolesOutsideOnlyOutlined)
{
    QImage image = blankCanvas();
    QPainter painter(&image);
    // Unusual pen and brush values, so that a drawing function that left its own behind would be
    // noticed below.
    painter.setPen(QPen(Qt::magenta, 9));
    painter.setBrush(Qt::cyan);
    drawPolygonWithHoles(&painter, square, {innerHole, outsideHole}, Qt::red, Qt::blue, 3);
    // The caller's painter state is back.
    EXPECT_EQ(painter.pen(), QPen(Qt::magenta, 9));
    EXPECT_EQ(painter.brush(), QBrush(Qt::cyan));
    EXPECT_FALSE(painter.hasClipping());
    painter.end();

    EXPECT_EQ(at(image, 20, 20), qRgb(255, 0, 0));
    EXPECT_TRUE(isTransparent(image, 50, 50)) << "intersecting hole is cut out";
    // x = 40 is the hole's left edge. The outline is centred on the edge, so it covers this column
    // although the hole beside it is cut out.
    EXPECT_EQ(at(image, 40, 50), qRgb(0, 0, 255)) << "hole outline";
    EXPECT_EQ(at(image, 100, 50), qRgb(0, 0, 255)) << "outer outline";
    EXPECT_EQ(at(image, 140, 160), qRgb(0, 0, 255)) << "outline of the outside hole";
    EXPECT_TRUE(isTransparent(image, 160, 160)) << "an outside hole is not filled";
}

TEST(Painting, TransparentOutlineDrawsNoOutline)
{
    QImage image = blankCanvas();
    // Holes are passed as point lists here, which exercises the other form of the arguments.
    QPainter painter(&image);
    drawPolygon(&painter, square, QList<QList<QPointF>>{QList<QPointF>(outsideHole.begin(), outsideHole.end())},
                Qt::red, QColor(0, 0, 255, 0), 3);
    painter.end();
    EXPECT_EQ(at(image, 50, 50), qRgb(255, 0, 0));
    // On the left edge of the outside hole, where a visible outline colour would have left blue.
    EXPECT_TRUE(isTransparent(image, 140, 160));
}

TEST(Painting, InvalidFillColourFillsNothing)
{
    QImage image = blankCanvas();
    QPainter painter(&image);
    // An invalid QColor still carries the components of opaque black, so a fill that didn't check
    // validity would paint black. Both calls share one canvas: neither may fill, and only the
    // first has a visible outline.
    drawPolygonWithHoles(&painter, square, {}, QColor(), Qt::blue, 1);
    drawTexturedPolygon(&painter, square, {innerHole}, QColor(), Qt::transparent, QString(), QString(), true, 1);
    painter.end();
    EXPECT_TRUE(isTransparent(image, 50, 50));
    EXPECT_TRUE(isTransparent(image, 20, 20));
    EXPECT_EQ(at(image, 100, 50), qRgb(0, 0, 255)) << "the outline is still drawn";
}

TEST(Painting, CallerClipIsKeptAfterwards)
{
    QImage image = blankCanvas();
    QPainter painter(&image);
    painter.setClipRect(QRect(0, 0, 30, 30));
    drawPolygonWithHoles(&painter, square, {}, Qt::red, Qt::blue, 1);
    EXPECT_TRUE(painter.hasClipping());
    // Checking the rectangle as well as the flag matters, since clipping to the polygon could
    // otherwise remain active under the same flag.
    EXPECT_EQ(painter.clipBoundingRect().toRect(), QRect(0, 0, 30, 30));
}

// Provides textures as real files, because the drawing functions take a path and not an image.
class TexturedPolygon : public tillora::testing::TempDirTest {
protected:
    // A tile of one colour makes the probed value independent of where the tiling starts. The file
    // type follows from the name's extension.
    QString texture(const QColor& color, const char* name)
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(color);
        const QString path = QString::fromStdString((tempDir.path() / name).string());
        // EXPECT rather than ASSERT, since ASSERT can only be used in functions that return void.
        EXPECT_TRUE(image.save(path));
        return path;
    }
};

TEST_F(TexturedPolygon, FillsOutsideOrInsideTheHolesWithTheChosenTexture)
{
    const QString green = texture(Qt::green, "outside.png");
    const QString yellow = texture(Qt::yellow, "holes.png");

    QImage outside = blankCanvas();
    QPainter painter(&outside);
    // With true the ring without its holes gets the first texture, and the hole stays empty.
    drawTexturedPolygon(&painter, square, {innerHole}, Qt::red, Qt::transparent, green, yellow, true, 1);
    painter.end();
    EXPECT_EQ(at(outside, 20, 20), QColor(Qt::green).rgb());
    EXPECT_TRUE(isTransparent(outside, 50, 50));

    QImage holes = blankCanvas();
    QPainter second(&holes);
    // With false it is the reverse: the hole gets the second texture and the ring around it stays
    // empty. The outside hole is only outlined.
    drawPolygonWithHoles(&second, square, QList<QPolygonF>{innerHole, outsideHole}, Qt::red, Qt::blue, green, yellow,
                         false, 1);
    second.end();
    EXPECT_EQ(at(holes, 50, 50), QColor(Qt::yellow).rgb());
    EXPECT_TRUE(isTransparent(holes, 20, 20));
    EXPECT_TRUE(isTransparent(holes, 160, 160)) << "holes outside the ring are not filled";
    EXPECT_EQ(at(holes, 140, 160), qRgb(0, 0, 255));

    // Rings given as point lists work the same.
    QImage fromLists = blankCanvas();
    QPainter fourth(&fromLists);
    const QList<QPointF> outerRing(square.begin(), square.end());
    const QList<QList<QPointF>> holeRings{QList<QPointF>(innerHole.begin(), innerHole.end())};
    drawPolygonWithHoles(&fourth, outerRing, holeRings, Qt::red, Qt::blue, green, yellow, false, 1);
    fourth.end();
    EXPECT_EQ(at(fromLists, 50, 50), QColor(Qt::yellow).rgb());
    EXPECT_TRUE(isTransparent(fromLists, 20, 20));
    EXPECT_EQ(at(fromLists, 40, 50), qRgb(0, 0, 255));

    // An unreadable texture leaves the solid fill colour.
    QImage solid = blankCanvas();
    QPainter third(&solid);
    drawTexturedPolygon(&third, square, {}, Qt::red, Qt::transparent, QStringLiteral("/nonexistent.png"), yellow,
                        true, 1);
    third.end();
    // Red shows that the fill fell back to the colour; the second texture is not used in its
    // place.
    EXPECT_EQ(at(solid, 20, 20), qRgb(255, 0, 0));
}

TEST(Painting, FillRectPlainAndRounded)
{
    QImage image = blankCanvas();
    QPainter painter(&image);
    fillRect(&painter, Qt::red, QRect(0, 0, 100, 100), 0);
    fillRect(&painter, Qt::blue, 100, 100, 100, 100, 30);
    painter.end();
    EXPECT_EQ(at(image, 0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(at(image, 99, 99), qRgb(255, 0, 0));
    // The corner's arc has its centre at (130, 130) and a radius of 30. This pixel is about 41
    // away from it and so lies outside.
    EXPECT_TRUE(isTransparent(image, 101, 101)) << "rounded corner";
    EXPECT_EQ(at(image, 150, 150), qRgb(0, 0, 255));
    // The middle of the top edge lies between the two arcs and is filled right up to the border.
    EXPECT_EQ(at(image, 150, 100), qRgb(0, 0, 255));
}

TEST(Painting, TintedImageKeepsAlpha)
{
    // The pixels cover a dark, an empty, a half transparent and a white source. Dark and white
    // both have to end as pure red, so only the alpha of the icon counts.
    QImage icon(4, 1, QImage::Format_ARGB32);
    icon.setPixel(0, 0, qRgba(10, 20, 30, 255));
    icon.setPixel(1, 0, qRgba(0, 0, 0, 0));
    icon.setPixel(2, 0, qRgba(200, 200, 200, 128));
    icon.setPixel(3, 0, qRgba(255, 255, 255, 255));
    // Converted to a known format before the pixel values are compared.
    const QImage tinted = tintedImage(icon, QColor(255, 0, 0)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(tinted.size(), icon.size());
    EXPECT_EQ(tinted.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(tinted.pixel(1, 0)), 0);
    EXPECT_EQ(qAlpha(tinted.pixel(2, 0)), 128);
    EXPECT_EQ(qRed(tinted.pixel(2, 0)), 255);
    EXPECT_EQ(qGreen(tinted.pixel(2, 0)), 0);
    EXPECT_EQ(tinted.pixel(3, 0), qRgba(255, 0, 0, 255));
}

class IconImage : public tillora::testing::TempDirTest {};

TEST_F(IconImage, RendersSvgAtTheRequestedSize)
{
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
        R"(<rect x="0" y="0" width="10" height="10" fill="#00ff00"/></svg>)";
    const auto path = tempDir.writeFile("leaf.svg", svg);
    // The drawing is 10 x 10, so a result of 32 x 32 shows that it was scaled to the requested
    // size.
    const QImage image = iconImage(QString::fromStdString(path.string()), QSize(32, 32));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(32, 32));
    // QColor built from a QRgb ignores alpha, so this compares the colour alone.
    EXPECT_EQ(QColor(image.pixel(16, 16)), QColor(0, 255, 0));

    // A missing file gives a null image, which callers can test for.
    EXPECT_TRUE(iconImage(QString::fromStdString((tempDir.path() / "missing.svg").string()), QSize(32, 32)).isNull());
}

} // namespace
