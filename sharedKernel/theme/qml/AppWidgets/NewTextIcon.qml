import QtQuick
import Theme 1.0

// The "new" marker set beside a control the release brings: "NEW" in light capitals on the
// primary colour, 20 high, its width following the text.
Rectangle {
    id: root

    implicitWidth: label.implicitWidth + 10
    implicitHeight: 20
    radius: Theme.barRadius
    color: Theme.primaryColor

    Text {
        id: label
        objectName: "newText"
        anchors.centerIn: parent
        text: qsTr("New")
        font: Theme.boldUpper11
        color: Theme.foregroundLightColor
    }
}
