#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// One annotation colour with its translated name.
class ColorItem : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString colorNameTitleCase READ colorNameTitleCase CONSTANT)
    Q_PROPERTY(QColor color READ color CONSTANT)
public:
    ColorItem(int colorIndex, QColor color, QObject* parent = nullptr);
    QString colorNameTitleCase() const;
    const QColor& color() const { return m_color; }

private:
    int m_colorIndex;
    QColor m_color;
};

namespace style::annotation {

// The ten annotation colours, in palette order; one process-wide list.
class Annotation : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(StyleAnnotation)
    Q_PROPERTY(QList<QColor> colorList READ colorList CONSTANT)
    Q_PROPERTY(QList<ColorItem*> colorObjectsList READ colorObjectsList CONSTANT)
public:
    using QObject::QObject;
    static QList<QColor> colorList();
    static QList<ColorItem*> colorObjectsList();
};

// Translated name of a colour index (context "style::annotation::Annotation"); empty when unknown.
QString colorName(int colorIndex);
QColor defaultColor();
// The first list item of that colour (compared by value), else null.
ColorItem* findColorItem(const QColor& color);

} // namespace style::annotation

namespace style {
// The same colour under the name the annotation sharing code uses.
inline QColor defaultAnnotationColor() { return annotation::defaultColor(); }
} // namespace style
