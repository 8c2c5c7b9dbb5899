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
        objectName: "progressBar"
        anchors.left: parent.left
        anchors.right: cancelButton.visible ? cancelButton.left : parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 5
        height: root.cancellable ? 30 : 20
        radius: 0
        // In whole per cent, as the text says: each change of the fill redraws the whole window,
        // and without a graphics card that costs the running work a share of the processor.
        value: root.backend.valueAsPercentage / 100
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
