#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The dark palette's base colours; QML's Theme gives them semantic names, native renderers
// (map layers, labels, PDF reports) read them directly.
class DarkPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor neutralDarkest READ neutralDarkest CONSTANT)
    Q_PROPERTY(QColor neutralDarker READ neutralDarker CONSTANT)
    Q_PROPERTY(QColor neutralAlmostDarker READ neutralAlmostDarker CONSTANT)
    Q_PROPERTY(QColor neutralDark READ neutralDark CONSTANT)
    Q_PROPERTY(QColor neutralAlmostDark READ neutralAlmostDark CONSTANT)
    Q_PROPERTY(QColor neutralBarelyDark READ neutralBarelyDark CONSTANT)
    Q_PROPERTY(QColor hoverDark READ hoverDark CONSTANT)
    Q_PROPERTY(QColor hoverLight READ hoverLight CONSTANT)
    Q_PROPERTY(QColor neutralAlmostLight READ neutralAlmostLight CONSTANT)
    Q_PROPERTY(QColor neutralLight READ neutralLight CONSTANT)
    Q_PROPERTY(QColor neutralLightest READ neutralLightest CONSTANT)
    Q_PROPERTY(QColor selectionLight READ selectionLight CONSTANT)
    Q_PROPERTY(QColor primaryBlue READ primaryBlue CONSTANT)
    Q_PROPERTY(QColor hoverPrimaryBlue READ hoverPrimaryBlue CONSTANT)
    Q_PROPERTY(QColor dataHoverFuchsiaColor READ dataHoverFuchsiaColor CONSTANT)
    Q_PROPERTY(QColor selectionDark READ selectionDark CONSTANT)
public:
    using QObject::QObject;
    static QColor neutralDarkest() { return QColor(0x12, 0x12, 0x12); }
    static QColor neutralDarker() { return QColor(0x21, 0x21, 0x21); }
    static QColor neutralAlmostDarker() { return QColor(0x2A, 0x2A, 0x2A); }
    static QColor neutralDark() { return QColor(0x30, 0x30, 0x30); }
    static QColor neutralAlmostDark() { return QColor(0x42, 0x42, 0x42); }
    static QColor neutralBarelyDark() { return QColor(0x88, 0x88, 0x88); }
    static QColor hoverDark() { return QColor(0x63, 0x63, 0x63); }
    static QColor hoverLight() { return QColor(0xC9, 0xC9, 0xC9); }
    static QColor neutralAlmostLight() { return QColor(0xDA, 0xDA, 0xDA); }
    static QColor neutralLight() { return QColor(0xF2, 0xF2, 0xF2); }
    static QColor neutralLightest() { return QColor(0xFF, 0xFF, 0xFF); }
    static QColor selectionLight() { return QColor(0xB6, 0xD2, 0xEF); }
    static QColor primaryBlue() { return QColor(0x00, 0x91, 0xEA); }
    static QColor hoverPrimaryBlue() { return QColor(0x00, 0xAA, 0xFF); }
    static QColor dataHoverFuchsiaColor() { return QColor(0xFB, 0x40, 0xF4); }
    static QColor selectionDark() { return QColor(0x38, 0x53, 0x6D); }
};

namespace style {

// Boundaries and obstacles on the map.
class Boundary : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(StyleBoundary)
    Q_PROPERTY(QColor color READ color CONSTANT)
public:
    using QObject::QObject;
    static QColor color() { return QColor(0xFB, 0x40, 0xF4); }
};

// Pointer shapes over map items.
class CursorShape : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(StyleCursorShape)
    Q_PROPERTY(Qt::CursorShape clickableMapItem READ clickableMapItem CONSTANT)
    Q_PROPERTY(Qt::CursorShape draggableMapItem READ draggableMapItem CONSTANT)
    Q_PROPERTY(Qt::CursorShape holdingMapItem READ holdingMapItem CONSTANT)
    Q_PROPERTY(Qt::CursorShape addingMapItem READ addingMapItem CONSTANT)
    Q_PROPERTY(Qt::CursorShape defaultShape READ defaultShape CONSTANT)
public:
    using QObject::QObject;
    static Qt::CursorShape clickableMapItem() { return Qt::PointingHandCursor; }
    static Qt::CursorShape draggableMapItem() { return Qt::OpenHandCursor; }
    static Qt::CursorShape holdingMapItem() { return Qt::ClosedHandCursor; }
    static Qt::CursorShape addingMapItem() { return Qt::CrossCursor; }
    static Qt::CursorShape defaultShape() { return Qt::ArrowCursor; }
};

// Targeted-operation drawing on the map; not a QML type.
class TargetedOperation : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    static QColor boundaryColor() { return QColor(0x48, 0xED, 0xDD); }
    static QColor emptyCellsColor() { return QColor(0xFF, 0x52, 0x52); }
};

inline QColor dataRedColor() { return QColor(0xFF, 0x52, 0x52); }
inline QColor reportDarkBlueColor() { return QColor(0x08, 0x45, 0x64); }
inline QColor reportLightColor() { return QColor(0xEE, 0xF4, 0xF7); }

} // namespace style
