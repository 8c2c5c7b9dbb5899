import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A button showing a tinted image.
KwfButton {
    id: root

    property color imageColor: Theme.foregroundColor
    property color imageHoverColor: Theme.foregroundLighterColor
    property color imageCheckedColor: Theme.primaryColor
    property color imageDisabledColor: Theme.inactiveColor
    property alias imageSource: image.source
    property alias imageSourceSize: image.sourceSize
    property alias imageWidth: image.width
    property alias imageHeight: image.height
    property alias imageFillMode: image.fillMode
    property alias imageColorize: image.enableColorization
    property alias imageRotation: image.rotation
    property color buttonColor: Theme.backgroundColor
    property color buttonHoverColor: Theme.backgroundLightColor
    property int margins: Math.floor(radius / 2)
    property real minimumWidth: 20
    property real minimumHeight: 20
    property bool showBackground: false
    readonly property bool isChecked: checkable && checked
    property color borderColor: Theme.foregroundColor
    property color borderHoverColor: Theme.primaryColor
    property int borderWidth: 0

    implicitWidth: 40
    implicitHeight: 40
    padding: margins

    background: Rectangle {
        implicitWidth: root.minimumWidth
        implicitHeight: root.minimumHeight
        visible: root.showBackground
        radius: root.radius
        color: root.isHovered ? root.buttonHoverColor : root.buttonColor
    }
    contentItem: Item {
        KwfColorizedImage {
            id: image
            anchors.centerIn: parent
            color: !root.enabled ? root.imageDisabledColor
                   : (root.isHovered ? root.imageHoverColor : (root.isChecked ? root.imageCheckedColor : root.imageColor))
        }
        Rectangle {
            anchors.fill: image
            visible: root.borderWidth > 0
            color: "transparent"
            border.width: root.borderWidth
            border.color: root.isHovered ? root.borderHoverColor : root.borderColor
        }
    }
}
