#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

class AnnotationItem;

// The annotations grouped by the colours of the annotation palette: for each palette colour, the
// items of that colour in item order, keyed by the colour's name ("#rrggbb"). Items of colours
// outside the palette are in no group. Describes the items it was made from and is not updated.
class AnnotationColorFilter {
public:
    explicit AnnotationColorFilter(const QList<AnnotationItem*>& items);

    // The items of one colour (compared by value); empty for a colour with none or outside the palette.
    QList<AnnotationItem*> itemsOfColor(const QColor& color) const;
    // The palette colours that have items, in palette order.
    QList<QColor> usedColors() const;
    const QHash<QString, QList<AnnotationItem*>>& itemsByColorName() const { return byColor; }

private:
    QHash<QString, QList<AnnotationItem*>> byColor;
};
