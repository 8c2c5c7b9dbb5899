import QtQuick
import QtQuick.Controls.Material
import Theme 1.0
import KwfWidgets 1.0

// A range slider with two bar handles. A bound of exactly 0 is moved by the smallest step off
// zero, since a quickly moved handle could otherwise stop short of that end.
RangeSlider {
    id: root

    readonly property bool isHorizontal: orientation === Qt.Horizontal

    stepSize: 1
    Material.accent: Theme.primaryColor
    Material.background: Theme.backgroundColor
    Material.foreground: Theme.inactiveColor

    // Every later value the caller gives (bound or set) passes these, so the caller's binding stays.
    // Behaviors see no value given at creation: an end that starts at 0 stays held off it (a
    // binding it started with is then no longer followed).
    QtObject {
        id: internal
        property bool holdFromOffZero: false
        property bool holdToOffZero: false
    }
    Component.onCompleted: {
        internal.holdFromOffZero = Helpers.almostEquals(from, 0)
        internal.holdToOffZero = Helpers.almostEquals(to, 0)
    }
    Binding on from {
        when: internal.holdFromOffZero
        value: -Number.EPSILON
        restoreMode: Binding.RestoreBindingOrValue
    }
    Binding on to {
        when: internal.holdToOffZero
        value: Number.EPSILON
        restoreMode: Binding.RestoreBindingOrValue
    }
    Behavior on from {
        id: fromInterceptor
        PropertyAction {
            value: Helpers.almostEquals(fromInterceptor.targetValue, 0) ? -Number.EPSILON : fromInterceptor.targetValue
        }
    }
    Behavior on to {
        id: toInterceptor
        PropertyAction {
            value: Helpers.almostEquals(toInterceptor.targetValue, 0) ? Number.EPSILON : toInterceptor.targetValue
        }
    }

    // A handle placed at its end's position across the available width (horizontal); vertical
    // handles both stand at half the available width.
    component EndHandle: KwfRangeSliderHandle {
        required property var end
        x: root.isHorizontal ? end.visualPosition * root.availableWidth : root.availableWidth / 2
        y: root.isHorizontal ? root.topPadding + root.availableHeight / 2 - height / 2
                             : root.topPadding + end.visualPosition * root.availableHeight - height / 2
        height: root.isHorizontal ? root.availableHeight : width
        handlePressed: end.pressed
        handleHovered: end.hovered
    }
    first.handle: EndHandle { objectName: "firstHandle"; end: root.first }
    second.handle: EndHandle { objectName: "secondHandle"; end: root.second }
}
