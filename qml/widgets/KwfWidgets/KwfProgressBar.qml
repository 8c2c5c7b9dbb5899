import QtQuick
import QtQuick.Controls
import Theme 1.0

ProgressBar {
    id: root

    property string progressText: ""
    property color backgroundColor: Theme.backgroundDarkColor
    property color foregroundColor: Theme.selectionColor
    property real radius: Theme.barRadius
    readonly property real indeterminateBarWidth: width * 0.2

    implicitWidth: 200

    background: Rectangle {
        implicitWidth: root.implicitWidth
        implicitHeight: root.height
        color: root.backgroundColor
        radius: root.radius
    }

    contentItem: Item {
        implicitWidth: root.implicitWidth
        implicitHeight: root.height - 2
        clip: root.indeterminate

        Rectangle {
            id: bar
            objectName: "bar"
            width: root.indeterminate ? root.indeterminateBarWidth : root.visualPosition * parent.width
            height: parent.height
            radius: root.radius
            color: root.foregroundColor

            Text {
                text: root.progressText
                color: Theme.foregroundLighterColor
                x: 10
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        NumberAnimation {
            id: sweep
            target: bar
            property: "x"
            from: -bar.width
            to: root.width
            duration: 1000
            easing.type: Easing.InOutQuad
            loops: Animation.Infinite
            running: root.indeterminate
            onFromChanged: restart()
            onToChanged: restart()
            onRunningChanged: if (!running) bar.x = 0
            function restart() {
                if (running) {
                    stop()
                    start()
                }
            }
        }
    }
}
