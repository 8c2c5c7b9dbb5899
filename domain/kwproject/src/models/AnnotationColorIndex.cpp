/*
 * Answers which annotations have a colour and how much area they cover. The lists come from a map
 * that rebuild() fills, so they are empty before its first call and stale after a colour change
 * until the next. The area sums walk the items themselves and need no rebuild.
 */
#include "kwproject/models/AnnotationColorIndex.h"

#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/GeometryItem.h"
#include "style/Annotation.h"

#include <cmath>

AnnotationColorIndex::AnnotationColorIndex(const QList<AnnotationItem*>& items) : items(items) {}

void AnnotationColorIndex::rebuild()
{
    byColor.clear();
    for (const QColor& color : style::annotation::Annotation::colorList()) {
        QList<AnnotationItem*> ofColor;
        for (AnnotationItem* item : items)
            if (item && item->color() == color)
                ofColor.append(item);
        byColor.insert(color.name(), ofColor);
    }
}

QList<AnnotationItem*> AnnotationColorIndex::itemsOfColor(const QColor& color) const
{
    return color.isValid() ? byColor.value(color.name()) : QList<AnnotationItem*>();
}

// Results follow the order of the given colours; a colour named twice contributes its items twice.
QList<AnnotationItem*> AnnotationColorIndex::itemsWithColors(const QList<QColor>& colors) const
{
    QList<AnnotationItem*> result;
    for (const QColor& color : colors)
        result << itemsOfColor(color);
    return result;
}

// Points, lines and missing geometry count as 0.0, so callers can add up mixed items without
// checking them.
double AnnotationColorIndex::itemArea(const AnnotationItem* item)
{
    const GeometryItem* geometry = item ? item->geometry() : nullptr;
    if (!geometry)
        return 0.0;
    const auto type = geometry->type();
    return type == application::GeometryType::POLYGON || type == application::GeometryType::MULTIPOLYGON
               ? geometry->sizeInMetric()
               : 0.0;
}

double AnnotationColorIndex::roundedArea(double squareMeters)
{
    return MeasurementSystemHelper::roundAreaToDisplayed(squareMeters, true);
}

// With round set, each item's area is rounded before it is added, so the sum matches the rounded
// figures of the single items.
double AnnotationColorIndex::measureWithColor(const QColor& color, bool round) const
{
    double sum = 0.0;
    for (const AnnotationItem* item : items)
        if (item && item->color() == color)
            sum += round ? roundedArea(itemArea(item)) : itemArea(item);
    return sum;
}

double AnnotationColorIndex::measureWithColors(const QList<QColor>& colors, bool round) const
{
    double total = 0.0;
    for (const QColor& color : colors) {
        const double sum = measureWithColor(color, false);
        total += round ? roundedArea(sum) : sum;
    }
    return total;
}
