/*
 * Sorts annotations by palette colour once, at construction, so later colour changes do not show
 * in its answers.
 */
#include "kwproject/models/AnnotationColorFilter.h"

#include "kwproject/models/AnnotationItem.h"
#include "style/Annotation.h"

// rgb() ignores transparency, so a half-transparent item joins its opaque palette colour. Items of
// a colour outside the palette are in no group.
AnnotationColorFilter::AnnotationColorFilter(const QList<AnnotationItem*>& items)
{
    for (const QColor& color : style::annotation::Annotation::colorList()) {
        QList<AnnotationItem*> ofColor;
        for (AnnotationItem* item : items)
            if (item && item->color().rgb() == color.rgb())
                ofColor.append(item);
        byColor.insert(color.name(), ofColor);
    }
}

QList<AnnotationItem*> AnnotationColorFilter::itemsOfColor(const QColor& color) const
{
    return color.isValid() ? byColor.value(color.name()) : QList<AnnotationItem*>();
}

// Follows the palette's order, not the items'.
QList<QColor> AnnotationColorFilter::usedColors() const
{
    QList<QColor> used;
    for (const QColor& color : style::annotation::Annotation::colorList())
        if (!byColor.value(color.name()).isEmpty())
            used.append(color);
    return used;
}
