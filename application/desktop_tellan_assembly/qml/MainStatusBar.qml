import QtQuick
import QtQuick.Controls
import KwfWidgets
import Theme

// The global progress bar with its cancel button.
Rectangle {
    id: root

    readonly property var backend: AppManager.progressBackend
    readonly property bool cancellable: backend.canCancelProgress
    // What the bar shows, read off the back end once a second (and at once when the bar appears,
    // fills or its step changes): each change redraws the whole window, which without a graphics
    // card takes the processor from the work the bar reports on.
    property real shownValue: 0
    property string shownText: ""
    // Counts the bar's updates: the busy indicator moves on with them, in the same frame.
    property int ticks: 0
    function sample() {
        shownValue = backend.valueAsPercentage / 100
        shownText = backend.text
        ticks = ticks + 1
    }
    onVisibleChanged: if (visible) sample()
    Timer {
        interval: 1000
        repeat: true
        running: root.visible
        onTriggered: root.sample()
    }
    Connections {
        target: root.backend
        // A full bar, and the emptied one of a new start, show at once.
        function onValueChanged() { if (root.backend.value >= 1.0 || root.backend.value === 0) root.sample() }
    }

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
        value: root.shownValue
        progressText: root.shownText
    }

    KwfButtonWithText {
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
