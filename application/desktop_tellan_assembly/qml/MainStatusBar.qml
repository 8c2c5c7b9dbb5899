import QtQuick
import QtQuick.Controls
import KwfWidgets
import Theme

// The global progress bar with its cancel button.
Rectangle {
    id: root

    readonly property var backend: AppManager.progressBackend
    readonly property bool cancellable: backend.canCancelProgress

    visible: backend.isVisible
    height: cancellable ? 40 : 30
    color: Theme.backgroundLightColor

    KwfProgressBar {
        anchors.left: parent.left
        anchors.right: cancelButton.visible ? cancelButton.left : parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 5
        height: root.cancellable ? 30 : 20
        radius: 0
        value: root.backend.value
        progressText: root.backend.text
    }

    Button {
        id: cancelButton
        objectName: "progressCancelButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: 5
        visible: root.cancellable
        text: root.backend.cancelButtonText
        onClicked: root.backend.askCancelProgress()
    }
}
