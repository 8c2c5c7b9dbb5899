// The painted map line: its pen properties, path rules and the clipping of very long segments.

#include "mapwidgets/KwfMapLine.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

// The segment list that paint() draws, read from the item.
class KwfMapLineTestAccess {
public:
    // Forwards to the item's own segments(), so the clipping test compares computed coordinates
    // and needs no painter.
    static QList<QLineF> segments(const KwfMapLine& line) { return line.segments(); }
};

namespace {

// Returns the same item on each call, resized and open again. Path and colours stay as the last
// caller left them, and the caller must not delete the pointer.
KwfMapLine* line(double width, double height)
{
    static KwfMapLine item; // one item is enough; each test sets what it uses
    item.setWidth(width);
    item.setHeight(height);
    item.setClosed(false);
    return &item;
}

// Wraps each point in a QVariant, the element type of the list that setPath() takes.
QVariantList points(std::initializer_list<QPointF> list)
{
    QVariantList v;
    for (const QPointF& p : list)
        v.append(p);
    return v;
}

} // namespace

TEST(KwfMapLine, PlacementAndDefaults)
{
    KwfMapLine item;
    EXPECT_EQ(item.lineWidth(), 2);
    EXPECT_EQ(item.capStyle(), Qt::SquareCap);
    EXPECT_EQ(item.lineStyle(), Qt::SolidLine);
    EXPECT_TRUE(item.dashPattern().isEmpty());
    item.setWidth(800);
    // The item centres itself on x = 0 by moving to minus half its width: 800 gives -400. The
    // second width below shows that this follows later changes too.
    EXPECT_DOUBLE_EQ(item.x(), -400);
    item.setWidth(1000);
    EXPECT_DOUBLE_EQ(item.x(), -500);
}

TEST(KwfMapLine, DashPatternSwitchesToCustomDashes)
{
    KwfMapLine item;
    QSignalSpy style(&item, &KwfMapLine::lineStyleChanged);
    QSignalSpy dashes(&item, &KwfMapLine::dashPatternChanged);
    item.setDashPattern({4, 2});
    EXPECT_EQ(item.lineStyle(), Qt::CustomDashLine);
    // The style has changed to custom dashes, yet lineStyleChanged is not emitted.
    EXPECT_EQ(style.count(), 0);
    // The same numbers as doubles instead of ints count as equal, so no second signal arrives.
    item.setDashPattern({4.0, 2.0});
    EXPECT_EQ(dashes.count(), 1);
    item.setDashPattern({QString("x"), 2});
    EXPECT_EQ(item.dashPattern().first().toDouble(), 0.0);
}

TEST(KwfMapLine, PathRules)
{
    KwfMapLine item;
    QSignalSpy spy(&item, &KwfMapLine::pathChanged);
    item.setPath({});
    // An empty path set on an item that has none is not announced.
    EXPECT_EQ(spy.count(), 0);
    item.setPath(points({{1, 1}}));
    item.setPath(points({{1, 1}}));
    EXPECT_EQ(spy.count(), 2); // replaced and announced even when equal
    item.setPath({QString("not a point")});
    EXPECT_EQ(item.path().first().toPointF(), QPointF(0, 0));
}

struct SegmentCase {
    const char* name;
    QVariantList path;
    // True adds a segment from the last point back to the first.
    bool closed;
    QList<QLineF> expected;
};

TEST(KwfMapLine, SegmentsAndClipping)
{
    // A 1000 x 800 item: its centre is (500, 400) in item coordinates.
    const std::vector<SegmentCase> cases = {
        {"empty", {}, false, {}},
        {"one point, open", points({{0, 0}}), false, {}},
        {"one point, closed: a dot", points({{0, 0}}), true, {QLineF(500, 400, 500, 400)}},
        {"two points, closed: there and back", points({{0, 0}, {10, 0}}), true,
         {QLineF(500, 400, 510, 400), QLineF(510, 400, 500, 400)}},
        {"6000 px to the right: clipped at the right edge", points({{0, 0}, {6000, 0}}), false,
         {QLineF(500, 400, 1000, 400)}},
        {"4000 px: drawn whole", points({{0, 0}, {4000, 0}}), false, {QLineF(500, 400, 4500, 400)}},
        {"10000 px across: between the left and right edges", points({{-5000, 0}, {5000, 0}}), false,
         {QLineF(0, 400, 1000, 400)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KwfMapLine* item = line(1000, 800);
        item->setClosed(c.closed);
        // Setting one point first makes the empty case a real change, as an empty path set on an
        // empty one is ignored. The other cases set the same path twice.
        item->setPath(c.path.isEmpty() ? points({{0, 0}}) : c.path);
        item->setPath(c.path);
        EXPECT_EQ(KwfMapLineTestAccess::segments(*item), c.expected);
    }
}

TEST(KwfMapLine, PaintsWithItsPen)
{
    KwfMapLine item;
    item.setWidth(100);
    item.setHeight(100);
    item.setLineColor(Qt::red);
    item.setLineWidth(4);
    // Offsets are from the centre (50, 50), so the stroke runs from x = 10 to 90. At 4 px wide it
    // covers rows 48 to 51, which leaves row 45 black.
    item.setPath(points({{-40, 0}, {40, 0}}));
    QImage image(100, 100, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the black checks below depend on this fill.
    image.fill(Qt::black);
    QPainter painter(&image);
    item.paint(&painter);
    painter.end();
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 49), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 45), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(95, 50), QColor(Qt::black)); // square caps reach 2 px beyond x = 90
}
