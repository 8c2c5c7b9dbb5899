#include "style/Annotation.h"

#include <QCoreApplication>

namespace style::annotation {
namespace {

const char* const kColorNames[] = {
    QT_TRANSLATE_NOOP("style::annotation::Annotation", "Yellow"),
    QT_TRANSLATE_NOOP("style::annotation::Annotation", "Blue"),
    QT_TRANSLATE_NOOP("style::annotation::Annotation", "Turquoise"),
    QT_TRANSLATE_NOOP("style::annotation::Annotation", "Purple"),
    QT_TRANSLATE_NOOP("style::annotation::Annotation", "Red"),
    QT_TRANSLATE_NOOP("style::annotation::Annotation", "Orange"),
    QT_TRANSLATE_NOOP("style::annotation::Annotation", "Magenta"),
    QT_TRANSLATE_NOOP("style::annotation::Annotation", "Fuchsia"),
    QT_TRANSLATE_NOOP("style::annotation::Annotation", "Neon green"),
    QT_TRANSLATE_NOOP("style::annotation::Annotation", "Bright green"),
};

// Made during static initialisation and kept until exit, parented to one static object.
QObject g_owner;
const QList<ColorItem*> g_items = [] {
    const std::pair<const char*, int> palette[] = {
        {"#ff4081", 6}, {"#e040fb", 7}, {"#7c4dff", 3}, {"#40c4ff", 1}, {"#18ffff", 2},
        {"#6fff4b", 9}, {"#69f0ae", 8}, {"#ffe600", 0}, {"#ffab40", 5}, {"#ff5252", 4},
    };
    QList<ColorItem*> items;
    for (const auto& [color, index] : palette)
        items.append(new ColorItem(index, QColor(color), &g_owner));
    return items;
}();

} // namespace

QString colorName(int colorIndex)
{
    if (colorIndex < 0 || colorIndex >= int(std::size(kColorNames)))
        return {};
    return QCoreApplication::translate("style::annotation::Annotation", kColorNames[colorIndex]);
}

QColor defaultColor() { return QColor(0x40, 0xC4, 0xFF); }

ColorItem* findColorItem(const QColor& color)
{
    for (ColorItem* item : g_items)
        if (item->color() == color)
            return item;
    return nullptr;
}

QList<ColorItem*> Annotation::colorObjectsList() { return g_items; }

QList<QColor> Annotation::colorList()
{
    QList<QColor> colors;
    for (const ColorItem* item : g_items)
        colors.append(item->color());
    return colors;
}

} // namespace style::annotation

ColorItem::ColorItem(int colorIndex, QColor color, QObject* parent)
    : QObject(parent), m_colorIndex(colorIndex), m_color(std::move(color))
{
}

QString ColorItem::colorNameTitleCase() const { return style::annotation::colorName(m_colorIndex); }
