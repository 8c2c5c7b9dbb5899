import QtQuick
import KwfWidgets
import Theme

// While the application is busy: a running indicator, and when the busy state blocks input a
// dimmed overlay that takes every click. Recreated for every busy phase.
Loader {
    id: root

    active: AppManager.busyStateController.isBusy
    sourceComponent: Item {
        Rectangle {
            anchors.fill: parent
            visible: AppManager.busyStateController.isBlocked
            color: Theme.overlayBackgroundDarkColor
            opacity: Theme.overlayUIAlpha
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.AllButtons
                onWheel: function (wheel) { wheel.accepted = true }
            }
        }
        KwfBusyIndicator {
            anchors.centerIn: parent
            running: true
        }
    }
}
