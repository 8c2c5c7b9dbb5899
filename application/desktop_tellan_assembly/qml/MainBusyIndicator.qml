import QtQuick
import KwfWidgets
import Theme

// While the application is busy: a running indicator, and when the busy state blocks input a
// dimmed overlay that takes every click. Recreated for every busy phase.
Loader {
    id: root

    // Long work reports on the progress bar: the indicator then moves on with the bar's updates
    // (once a second, in the same frame). A smooth turn repaints the whole window at the display's
    // rate, which, drawn without a graphics card, takes more than a core away from the work itself
    // (a processing run in particular).
    readonly property bool stepped: AppManager.progressBackend ? AppManager.progressBackend.isVisible : false
    // The bar's update count (MainStatusBar.ticks), from the page that holds both.
    property int barTicks: 0

    active: AppManager.busyStateController.isBusy
    sourceComponent: Item {
        Rectangle {
            anchors.fill: parent
            visible: AppManager.busyStateController.isBlocked
            color: Helpers.setAlpha(Theme.overlayBackgroundDarkerColor, Theme.overlayUIAlpha)
            KwfInputBlocker {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
            }
        }
        KwfBusyIndicator {
            objectName: "busyIndicator"
            anchors.centerIn: parent
            running: !root.stepped
            visible: !root.stepped
        }
        // Eight dots around a circle, the bright one moving on with the bar.
        Item {
            id: steps
            objectName: "steppedBusyIndicator"
            anchors.centerIn: parent
            width: 48
            height: 48
            visible: root.stepped
            readonly property int lit: root.barTicks % 8
            Repeater {
                model: 8
                Rectangle {
                    required property int index
                    width: 8
                    height: 8
                    radius: 4
                    x: steps.width / 2 - 4 + 18 * Math.sin(index * Math.PI / 4)
                    y: steps.height / 2 - 4 - 18 * Math.cos(index * Math.PI / 4)
                    color: Theme.foregroundLightColor
                    opacity: index === steps.lit ? 1.0 : 0.3
                }
            }
        }
    }
}
