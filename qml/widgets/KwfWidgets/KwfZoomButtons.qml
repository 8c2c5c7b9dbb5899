import QtQuick
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0

// The map's zoom buttons: plus over minus with a line between.
ColumnLayout {
    id: root

    signal plusPressed()
    signal minusPressed()

    spacing: 0

    KwfCustomCornerButton {
        objectName: "plus"
        Layout.preferredWidth: 42
        implicitHeight: 48
        buttonRadius: 30
        buttonColor: Theme.backgroundDarkColor
        imageColor: Theme.foregroundLighterColor
        imageSource: "qrc:/images/plus.svg"
        imageSourceSize: Qt.size(25, 25)
        image.anchors.verticalCenterOffset: 5
        boundingSide: KwfCustomCornerButton.BoundingSide.BOTTOM
        displayRipple: false
        onButtonClicked: root.plusPressed()
    }
    KwfHorizontalLine {
        Layout.fillWidth: true
        height: 2
        color: Theme.foregroundDarkerColor
    }
    KwfCustomCornerButton {
        objectName: "minus"
        Layout.preferredWidth: 42
        implicitHeight: 48
        buttonRadius: 30
        buttonColor: Theme.backgroundDarkColor
        imageColor: Theme.foregroundLighterColor
        imageSource: "qrc:/images/remove.svg"
        imageSourceSize: Qt.size(20, 20)
        boundingSide: KwfCustomCornerButton.BoundingSide.TOP
        displayRipple: false
        onButtonClicked: root.minusPressed()
    }
}
