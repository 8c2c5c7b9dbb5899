/*
 * Carries the tool bar's side of geometry editing: button ids travel from QML to the controller,
 * and display state travels back through an observable settings object. A press reaches
 * EditableGeometryItemController::buttonClicked as a ButtonId, and the active implementation
 * answers by writing values whose change signals refresh the QML bindings. Most values share one
 * macro-made getter and setter. Adding holes and sub-polygons works differently: each combines a
 * switchable request with a lock that, once set, stays set for the life of the object.
 */
#pragma once

#include <QGeoCoordinate>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The buttons of the geometry editing tool bar.
namespace editingToolEnums {
// Gives the namespace a meta-object, which Q_ENUM_NS needs. With unscoped registration turned off
// below, QML has to name the enum as well, as in EditingToolEnums.ButtonId.DELETE.
Q_NAMESPACE
QML_NAMED_ELEMENT(EditingToolEnums)
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class ButtonId : int { ADD_HOLE = 0, ADD_SUB_POLYGON = 1, DELETE = 2, CANCEL = 3, ACCEPT = 4, MEASUREMENT = 5 };
Q_ENUM_NS(ButtonId)
} // namespace editingToolEnums

// What the editing tool bar shows, written by the controller implementation that owns it.
// Compare-and-notify values, plus two one-way switches that turn adding holes and sub-polygons off.
class EditableGeometryEditingToolsSettings : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(EditingToolsSettings)
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(QGeoCoordinate anchorCoordinate READ anchorCoordinate WRITE setAnchorCoordinate NOTIFY anchorCoordinateChanged)
    Q_PROPERTY(bool acceptButtonEnabled READ acceptButtonEnabled WRITE setAcceptButtonEnabled NOTIFY acceptButtonEnabledChanged)
    Q_PROPERTY(bool addingHoleEnabled READ addingHoleEnabled NOTIFY addingHoleEnabledChanged)
    Q_PROPERTY(bool addingHoleVisible READ addingHoleVisible WRITE setAddingHoleVisible NOTIFY addingHoleVisibleChanged)
    Q_PROPERTY(bool addingSubPolygonEnabled READ addingSubPolygonEnabled NOTIFY addingSubPolygonEnabledChanged)
    Q_PROPERTY(QGeoCoordinate dragableArrowPosition READ dragableArrowPosition WRITE setDragableArrowPosition NOTIFY
                   dragableArrowPositionChanged)
    Q_PROPERTY(bool dragableArrowCentered READ dragableArrowCentered WRITE setDragableArrowCentered NOTIFY
                   dragableArrowCenteredChanged)
    Q_PROPERTY(bool dragableArrowVisible READ dragableArrowVisible WRITE setDragableArrowVisible NOTIFY
                   dragableArrowVisibleChanged)
    Q_PROPERTY(bool measurementsVisible READ measurementsVisible WRITE setMeasurementsVisible NOTIFY measurementsVisibleChanged)
    Q_PROPERTY(bool measurementsEnabled READ measurementsEnabled WRITE setMeasurementsEnabled NOTIFY measurementsEnabledChanged)
    Q_PROPERTY(bool removingSelectedEnabled READ removingSelectedEnabled WRITE setRemovingSelectedEnabled NOTIFY
                   removingSelectedEnabledChanged)
    Q_PROPERTY(bool removingSelectedVisible READ removingSelectedVisible WRITE setRemovingSelectedVisible NOTIFY
                   removingSelectedVisibleChanged)
    Q_PROPERTY(bool removingOnAcceptButton READ removingOnAcceptButton WRITE setRemovingOnAcceptButton NOTIFY
                   removingOnAcceptButtonChanged)
    Q_PROPERTY(bool colorPickerVisible READ colorPickerVisible WRITE setColorPickerVisible NOTIFY colorPickerVisibleChanged)
    Q_PROPERTY(bool isVisible READ isVisible WRITE setIsVisible NOTIFY isVisibleChanged)

public:
    explicit EditableGeometryEditingToolsSettings(QObject* parent = nullptr) : QObject(parent) {}

// The setter stores before it emits, so a slot that reads the getter sees the new value, and an
// equal value emits nothing. The macro does not declare name##Changed: a new value also needs its
// signal in the list below and its Q_PROPERTY above. Each expansion ends in a private section,
// which is why public: is repeated after the last one.
#define EDITING_TOOLS_VALUE(Type, name, Setter, initial)                                            \
public:                                                                                            \
    Type name() const { return m_##name; }                                                         \
    void Setter(const Type& value)                                                                 \
    {                                                                                              \
        if (m_##name == value)                                                                     \
            return;                                                                                \
        m_##name = value;                                                                          \
        emit name##Changed();                                                                      \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    Type m_##name = initial;

    // Both coordinates start invalid, meaning no position yet. Two invalid coordinates compare
    // equal, so clearing an anchor that is already empty emits nothing. Likewise isVisible starts
    // true, so setIsVisible(true) on a new object is silent.
    EDITING_TOOLS_VALUE(QGeoCoordinate, anchorCoordinate, setAnchorCoordinate, QGeoCoordinate())
    EDITING_TOOLS_VALUE(bool, acceptButtonEnabled, setAcceptButtonEnabled, false)
    EDITING_TOOLS_VALUE(bool, addingHoleVisible, setAddingHoleVisible, false)
    EDITING_TOOLS_VALUE(QGeoCoordinate, dragableArrowPosition, setDragableArrowPosition, QGeoCoordinate())
    EDITING_TOOLS_VALUE(bool, dragableArrowCentered, setDragableArrowCentered, true)
    EDITING_TOOLS_VALUE(bool, dragableArrowVisible, setDragableArrowVisible, false)
    EDITING_TOOLS_VALUE(bool, measurementsVisible, setMeasurementsVisible, false)
    EDITING_TOOLS_VALUE(bool, measurementsEnabled, setMeasurementsEnabled, false)
    EDITING_TOOLS_VALUE(bool, removingSelectedEnabled, setRemovingSelectedEnabled, false)
    EDITING_TOOLS_VALUE(bool, removingSelectedVisible, setRemovingSelectedVisible, false)
    EDITING_TOOLS_VALUE(bool, removingOnAcceptButton, setRemovingOnAcceptButton, false)
    EDITING_TOOLS_VALUE(bool, colorPickerVisible, setColorPickerVisible, false)
    EDITING_TOOLS_VALUE(bool, isVisible, setIsVisible, true)
#undef EDITING_TOOLS_VALUE

public:
    // The lock wins over the request: with m_addingHoleEnabled true and m_holesDisabled true the
    // result is false.
    bool addingHoleEnabled() const { return m_addingHoleEnabled && !m_holesDisabled; }
    // Stores the request even while the lock is set; the getter then still answers false.
    void setAddingHoleEnabled(bool enabled);
    bool addingSubPolygonEnabled() const { return m_addingSubPolygonEnabled && !m_subPolygonsDisabled; }
    void setAddingSubPolygonEnabled(bool enabled);
    // Nothing in this class clears the lock again, so adding holes stays off until the settings
    // object is replaced by a new one.
    Q_INVOKABLE void disableAddingHole();
    Q_INVOKABLE void disableAddingSubPolygon();

signals:
    void anchorCoordinateChanged();
    void acceptButtonEnabledChanged();
    // Has two sources, the request setter and the lock, and can fire when the combined value stays
    // the same. Listeners should read the getter instead of assuming a flip. The same holds for
    // addingSubPolygonEnabledChanged.
    void addingHoleEnabledChanged();
    void addingHoleVisibleChanged();
    void addingSubPolygonEnabledChanged();
    void dragableArrowPositionChanged();
    void dragableArrowCenteredChanged();
    void dragableArrowVisibleChanged();
    void measurementsVisibleChanged();
    void measurementsEnabledChanged();
    void removingSelectedEnabledChanged();
    void removingSelectedVisibleChanged();
    void removingOnAcceptButtonChanged();
    void colorPickerVisibleChanged();
    void isVisibleChanged();

private:
    // The request alone, without the lock; read it through addingHoleEnabled() to get the
    // effective state.
    bool m_addingHoleEnabled = false;
    bool m_addingSubPolygonEnabled = false;
    // Set by disableAddingHole() and kept apart from the request, so a later
    // setAddingHoleEnabled(true) cannot undo it.
    bool m_holesDisabled = false;
    bool m_subPolygonsDisabled = false;
};
