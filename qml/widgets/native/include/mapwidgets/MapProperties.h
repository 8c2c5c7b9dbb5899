/*
 * Holds the style values that QML binds to and that the map nodes read through plain pointers.
 * Each class declares its properties and signals by hand and lets one macro generate the getters
 * and setters, which share detail::assign() as their change test. The signals carry no value, so a
 * receiver reads the getter again. The types are anonymous in QML: they are reached through the
 * properties of the map items and not created by name.
 */
#pragma once

#include <QColor>
#include <QGeoRectangle>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cmath>

// The styling groups of the map items drawn in the scene graph. Plain value holders: a write that
// changes the value stores it and emits the property's signal once; nothing is clamped.
namespace mapwidgets {

namespace detail {
template<typename T>
bool assign(T& member, const T& value)
{
    // Exact comparison, with no tolerance for doubles. NaN never equals itself, so writing NaN
    // counts as a change each time. Colours also compare by colour model, so the same red given as
    // RGB and as HSV differs.
    if (member == value)
        return false;
    member = value;
    return true;
}
} // namespace detail

// Needs a member m_<name> and a signal <name>Changed in the class; a missing one fails to compile.
// It leaves the class in a public section, so whatever follows must state its own access. The
// value is stored before the signal goes out, so a slot reads the new value, and a slot that
// writes the same value back ends there without a second signal. A type containing a comma cannot
// be passed as the first argument.
#define MAPWIDGETS_PROPERTY_SETTER(Type, name, Setter)                                              \
public:                                                                                            \
    Type name() const { return m_##name; }                                                         \
    void Setter(const Type& value)                                                                 \
    {                                                                                              \
        if (detail::assign(m_##name, value))                                                       \
            emit name##Changed();                                                                  \
    }

// The dashed frame around a map item; sizes in pixels of the map view.
class DashedBoundingBoxProperties : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double dashSize READ dashSize WRITE setDashSize NOTIFY dashSizeChanged)
    Q_PROPERTY(double gapSize READ gapSize WRITE setGapSize NOTIFY gapSizeChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(double margin READ margin WRITE setMargin NOTIFY marginChanged)
    Q_PROPERTY(QGeoRectangle customBoundingBox READ customBoundingBox WRITE setCustomBoundingBox NOTIFY
                   customBoundingBoxChanged)
    MAPWIDGETS_PROPERTY_SETTER(QColor, color, setColor)
    MAPWIDGETS_PROPERTY_SETTER(double, dashSize, setDashSize)
    MAPWIDGETS_PROPERTY_SETTER(double, gapSize, setGapSize)
    MAPWIDGETS_PROPERTY_SETTER(double, width, setWidth)
    MAPWIDGETS_PROPERTY_SETTER(bool, visible, setVisible)
    MAPWIDGETS_PROPERTY_SETTER(double, margin, setMargin)
    MAPWIDGETS_PROPERTY_SETTER(QGeoRectangle, customBoundingBox, setCustomBoundingBox)

public:
    // Explicit, so that a QObject pointer never silently converts into a property group.
    explicit DashedBoundingBoxProperties(QObject* parent = nullptr) : QObject(parent) {}

signals:
    void colorChanged();
    void dashSizeChanged();
    void gapSizeChanged();
    void marginChanged();
    void widthChanged();
    void visibleChanged();
    void customBoundingBoxChanged();

private:
    QColor m_color = QColor(0xFF, 0xFF, 0xFF);
    // With the gap below, one dash period is 5.2 + 5.2 = 10.4 pixels, half of it drawn.
    double m_dashSize = 5.2;
    double m_gapSize = 5.2;
    double m_width = 3.0;
    // Off by default: DashedBoundingBoxNode hides itself until this is set to true.
    bool m_visible = false;
    double m_margin = 0.0;
    // A default-constructed rectangle is invalid, so isValid() can tell an unset box from a real
    // one.
    QGeoRectangle m_customBoundingBox;
};

// The outline of a polygon.
class MapBorderProperties : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double dashSize READ dashSize WRITE setDashSize NOTIFY dashSizeChanged)
    Q_PROPERTY(double dashGapSize READ dashGapSize WRITE setDashGapSize NOTIFY dashGapSizeChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY highlightColorChanged)
    Q_PROPERTY(bool highlightEnabled READ highlightEnabled WRITE setHighlightEnabled NOTIFY highlightEnabledChanged)
    MAPWIDGETS_PROPERTY_SETTER(double, width, setWidth)
    MAPWIDGETS_PROPERTY_SETTER(QColor, color, setColor)
    MAPWIDGETS_PROPERTY_SETTER(double, dashSize, setDashSize)
    MAPWIDGETS_PROPERTY_SETTER(double, dashGapSize, setDashGapSize)
    MAPWIDGETS_PROPERTY_SETTER(QColor, highlightColor, setHighlightColor)
    MAPWIDGETS_PROPERTY_SETTER(bool, highlightEnabled, setHighlightEnabled)

public:
    explicit MapBorderProperties(QObject* parent = nullptr) : QObject(parent) {}

signals:
    void colorChanged();
    void dashSizeChanged();
    void dashGapSizeChanged();
    void highlightColorChanged();
    void highlightEnabledChanged();
    void widthChanged();

private:
    // Equals the starting lineWidth of MapPolygonBorderMaterial, but the two are separate values.
    double m_width = 2.0;
    QColor m_color = QColor(Qt::black);
    double m_dashSize = 0.0;
    double m_dashGapSize = 0.0;
    QColor m_highlightColor = QColor(Qt::white);
    // Off here, while MapPolygonBorderMaterial starts with its highlight on, so the flag has to be
    // copied over before it has an effect. The material's highlightWidth has no counterpart in
    // this group.
    bool m_highlightEnabled = false;
};

// The look of a point mark.
class MapPointProperties : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY highlightColorChanged)
    Q_PROPERTY(bool highlightEnabled READ highlightEnabled WRITE setHighlightEnabled NOTIFY highlightEnabledChanged)
    Q_PROPERTY(int highlightWidth READ highlightWidth WRITE setHighlightWidth NOTIFY highlightWidthChanged)
    MAPWIDGETS_PROPERTY_SETTER(double, radius, setRadius)
    MAPWIDGETS_PROPERTY_SETTER(QColor, color, setColor)
    MAPWIDGETS_PROPERTY_SETTER(QColor, highlightColor, setHighlightColor)
    MAPWIDGETS_PROPERTY_SETTER(bool, highlightEnabled, setHighlightEnabled)
    MAPWIDGETS_PROPERTY_SETTER(int, highlightWidth, setHighlightWidth)

public:
    // KwfMultiPoint names this class in QML_EXTENDED, so the QML engine builds an instance through
    // this constructor and passes the extended item as parent. Keep it callable with a single
    // QObject pointer.
    explicit MapPointProperties(QObject* parent = nullptr) : QObject(parent) {}

signals:
    void colorChanged();
    void highlightColorChanged();
    void highlightEnabledChanged();
    void radiusChanged();
    void highlightWidthChanged();

private:
    // Half of the 4.0 that MapPointMaterial starts with, so an uncopied radius shows up as marks
    // of double size.
    double m_radius = 2.0;
    QColor m_color = QColor(Qt::black);
    QColor m_highlightColor = QColor(Qt::white);
    bool m_highlightEnabled = false;
    // An int, unlike the double in MapPointMaterial: a C++ call with 2.5 stores 2, and since that
    // equals the default, no signal follows.
    int m_highlightWidth = 2;
};

#undef MAPWIDGETS_PROPERTY_SETTER

} // namespace mapwidgets
