// Annotations grouped by palette colour for the report pages: counts, item lists and areas per
// colour (only areas count; rounding per item or per colour).
#include "kwproject/models/AnnotationColorIndex.h"

#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/VisualGeometryFactory.h"
#include "style/Annotation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The area and rounding rules the index measures with.
struct AnnotationColorIndexTestAccess {
    static double itemArea(const AnnotationItem* item) { return AnnotationColorIndex::itemArea(item); }
    static double roundedArea(double squareMeters) { return AnnotationColorIndex::roundedArea(squareMeters); }
};

namespace {

using Record = corv::geometry::Geometry<>;

// A rectangle of the given size in degrees at 55° N (about 64 m x 111 m per 0.001°).
Record rectangle(double south, double west, double size)
{
    Record record;
    record.kind = corv::geometry::POLYGON;
    record.parts = {{{{south, west}, {south + size, west}, {south + size, west + size}, {south, west + size}, {south, west}}, {}}};
    return record;
}

Record point()
{
    Record record;
    record.kind = corv::geometry::POINT;
    record.parts = {{{{55.0, 9.0}}, {}}};
    return record;
}

std::unique_ptr<AnnotationItem> annotation(Record record, const QColor& color)
{
    std::unique_ptr<AnnotationItem> item(qobject_cast<AnnotationItem*>(
        VisualGeometryFactory::createLayerItem(std::move(record), nullptr, geometry::VisualGeometryType::ANNOTATION)));
    item->setColor(color);
    return item;
}

} // namespace

TEST(AnnotationColorIndex, CountsItemListsAndAreasByColour)
{
    const QList<QColor> palette = style::annotation::Annotation::colorList();
    ASSERT_EQ(palette.size(), 10);
    const QColor first = palette.at(0);
    const QColor second = palette.at(1);
    const QColor foreign("#123456");
    ASSERT_FALSE(palette.contains(foreign));
    // A palette colour with another alpha is another colour.
    QColor translucent = first;
    translucent.setAlphaF(0.5);

    std::vector<std::unique_ptr<AnnotationItem>> owned;
    owned.push_back(annotation(rectangle(55.0, 9.0, 0.001), first));
    owned.push_back(annotation(rectangle(55.01, 9.0, 0.0005), first));
    owned.push_back(annotation(point(), first));
    owned.push_back(annotation(rectangle(55.02, 9.0, 0.001), second));
    owned.push_back(annotation(rectangle(55.03, 9.0, 0.001), foreign));
    owned.push_back(annotation(rectangle(55.04, 9.0, 0.001), translucent));
    QList<AnnotationItem*> items;
    for (const auto& item : owned)
        items << item.get();

    AnnotationColorIndex index(items);
    EXPECT_EQ(index.countWithColor(first), 0);  // the groups start empty
    EXPECT_TRUE(index.itemsWithColors({first}).isEmpty());
    index.rebuild();
    EXPECT_EQ(index.countWithColor(first), 3); // not the translucent one
    EXPECT_EQ(index.countWithColor(second), 1);
    EXPECT_EQ(index.countWithColor(foreign), 0);  // in no group
    EXPECT_EQ(index.itemsWithColors({second, first}), (QList<AnnotationItem*>{items[3], items[0], items[1], items[2]}));
    EXPECT_TRUE(index.itemsWithColors({foreign}).isEmpty());
    // A colour outside the palette is in no group but its areas can still be measured.

    // Points add nothing; areas are those of the geometry.
    const double a = owned[0]->geometry()->sizeInMetric();
    const double b = owned[1]->geometry()->sizeInMetric();
    ASSERT_GT(a, 1000.0);
    EXPECT_DOUBLE_EQ(AnnotationColorIndexTestAccess::itemArea(owned[2].get()), 0.0);
    EXPECT_DOUBLE_EQ(index.measureWithColor(first, false), a + b);
    EXPECT_DOUBLE_EQ(index.measureWithColors({first, second}, false), a + b + owned[3]->geometry()->sizeInMetric());
    EXPECT_DOUBLE_EQ(index.measureWithColor(foreign, false), owned[4]->geometry()->sizeInMetric());
    EXPECT_DOUBLE_EQ(index.measureWithColor(translucent, false), owned[5]->geometry()->sizeInMetric());
    // Rounded: three decimals in the display unit, per item or per colour.
    EXPECT_NEAR(index.measureWithColor(first, true), AnnotationColorIndexTestAccess::roundedArea(a) + AnnotationColorIndexTestAccess::roundedArea(b), 1e-6);
    EXPECT_NEAR(index.measureWithColors({first}, true), AnnotationColorIndexTestAccess::roundedArea(a + b), 1e-6);
    ASSERT_EQ(MeasurementSystemHelper::areaUnitFor(a), MeasurementSystemHelper::HECTARES);
    const double inUnit = AnnotationColorIndexTestAccess::roundedArea(a) / 10000.0;
    EXPECT_NEAR(inUnit * 1000.0, std::round(inUnit * 1000.0), 1e-6);
}

TEST(AnnotationColorIndex, RebuildRegroupsByTheColoursTheItemsHaveNow)
{
    const QList<QColor> palette = style::annotation::Annotation::colorList();
    std::unique_ptr<AnnotationItem> area = annotation(rectangle(55.0, 9.0, 0.001), palette.at(0));
    AnnotationColorIndex index({area.get()});
    index.rebuild();
    EXPECT_EQ(index.countWithColor(palette.at(0)), 1);
    area->setColor(palette.at(2));
    EXPECT_EQ(index.countWithColor(palette.at(2)), 0); // the groups describe the colours when grouped
    index.rebuild();
    EXPECT_EQ(index.countWithColor(palette.at(0)), 0);
    EXPECT_EQ(index.itemsWithColors({palette.at(2)}), (QList<AnnotationItem*>{area.get()}));
}
