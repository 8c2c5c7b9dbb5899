#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

class AnnotationItem;

// The annotations grouped by the colours of the annotation palette: for each palette colour, the
// items of that colour in item order, keyed by the colour's name ("#rrggbb"). Items of colours
// outside the palette are in no group. Describes the items it was made from and is not updated.
class AnnotationColorIndex {
public:
    // The groups start empty; `rebuild` makes them.
    explicit AnnotationColorIndex(const QList<AnnotationItem*>& items);
    // Regroups the items by the palette colours they have now.
    void rebuild();

    // The items of the colours, colour by colour in the given order.
    QList<AnnotationItem*> itemsWithColors(const QList<QColor>& colors) const;
    int countWithColor(const QColor& color) const { return int(itemsOfColor(color).size()); }
    // Summed area (square metres) of the area annotations of the colour, each item rounded (three
    // decimals in its display unit) when asked; any colour, also one outside the palette.
    double measureWithColor(const QColor& color, bool round) const;
    // Summed area over the colours, each colour's sum rounded once when asked.
    double measureWithColors(const QList<QColor>& colors, bool round) const;

private:
    friend struct AnnotationColorIndexTestAccess;
    // The items of one colour (compared by value); empty for a colour with none or outside the palette.
    QList<AnnotationItem*> itemsOfColor(const QColor& color) const;
    // The area of an area annotation in square metres (0 for points, lines and multi-points).
    static double itemArea(const AnnotationItem* item);
    // The value rounded to three decimals in the area unit chosen for it, back in square metres.
    static double roundedArea(double squareMeters);

    QHash<QString, QList<AnnotationItem*>> byColor;
    QList<AnnotationItem*> items;
};

// The annotation models know the index by this name.
using AnnotationColorFilter = AnnotationColorIndex;
