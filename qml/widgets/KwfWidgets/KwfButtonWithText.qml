import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// The most used button: a text on a filled, bordered or bare background.
KwfButton {
    id: root

    property color buttonColor: Theme.primaryColor
    property color buttonHoverColor: Theme.primaryHighlightColor
    property color buttonDisabledColor: Theme.inactiveColor
    property color borderColor: Theme.foregroundColor
    property color borderHoverColor: Theme.primaryColor
    property color textColor: showBorder ? borderColor : (!showBackground ? buttonColor : Theme.foregroundLightColor)
    property color textHoverColor: showBorder ? borderColor
                                   : (!showBackground ? buttonHoverColor : Theme.foregroundLighterColor)
    property color textDisabledColor: showBackground ? Theme.foregroundColor : Theme.inactiveColor
    property bool showBorder: false
    property bool showBackground: !showBorder
    property int borderWidth: showBorder ? 2 : 0
    property bool fitTextToWidth: false
    property alias textWrapMode: label.wrapMode
    property alias textFontSizeMode: label.fontSizeMode
    property alias textMinimumPixelSize: label.minimumPixelSize
    property int margins: Math.floor(radius / 2)
    property real minimumWidth: 20
    property real minimumHeight: 20
    readonly property alias textItem: label

    radius: Theme.buttonRadius
    font: Theme.normal14
    leftPadding: margins
    rightPadding: margins

    background: Rectangle {
        objectName: "background"
        implicitWidth: root.minimumWidth
        implicitHeight: root.minimumHeight
        visible: root.showBackground || root.showBorder
        radius: root.radius
        color: !root.showBackground ? "transparent"
               : (!root.enabled ? root.buttonDisabledColor : (root.isHovered ? root.buttonHoverColor : root.buttonColor))
        border.width: root.borderWidth
        border.color: !root.enabled ? Theme.inactiveColor : (root.isHovered ? root.borderHoverColor : root.borderColor)
    }

    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight
        KwfText {
            id: label
            objectName: "label"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: Helpers.getTextVerticalCenterOffset(root.height, root.font.capitalization === Font.AllUppercase,
                                                                              root.font.pixelSize)
            visible: text !== ""
            text: root.text
            font: root.font
            width: root.fitTextToWidth ? Math.min(root.availableWidth, implicitWidth) : implicitWidth
            fontSizeMode: root.fitTextToWidth ? Text.HorizontalFit : Text.FixedSize
            minimumPixelSize: Theme.minimumFontPixelSize
            horizontalAlignment: Text.AlignHCenter
            color: !root.enabled ? root.textDisabledColor : (root.isHovered ? root.textHoverColor : root.textColor)
        }
    }
}
