import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A capitalised label on a translucent panel of its own colour.
Item {
    id: root

    property alias textWidth: label.width
    property alias text: label.text
    property color color: Theme.foregroundLightColor

    implicitHeight: 30
    implicitWidth: label.implicitWidth + 20

    Rectangle {
        objectName: "textPanel"
        anchors.fill: parent
        radius: Theme.barRadius
        color: root.color
        opacity: 0.25
    }
    KwfTextSelectable {
        id: label
        objectName: "panelText"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Helpers.getTextVerticalCenterOffset(root.height, font.capitalization === Font.AllUppercase,
                                                                          font.pixelSize)
        font: Theme.boldUpper12
        color: root.color
    }
}
