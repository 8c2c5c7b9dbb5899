import QtQuick

// Swallows mouse input (and the wheel unless allowed) while it is visible; it is switched by
// visibility rather than `enabled`, since a disabled blocker breaks hovering.
MouseArea {
    property bool allowWheelEvents: false

    hoverEnabled: true
    scrollGestureEnabled: false
    onWheel: (wheel) => wheel.accepted = !allowWheelEvents
}
