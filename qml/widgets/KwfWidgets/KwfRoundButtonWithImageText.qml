import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A round image button with a label under it.
Item {
    id: root

    readonly property alias button: button
    property alias imageSource: button.imageSource
    property alias imageSourceSize: button.imageSourceSize
    property alias imageColor: button.imageColor
    property alias imageHoverColor: button.imageHoverColor
    property alias imageColorize: button.imageColorize
    property alias showBackground: button.showBackground
    property alias buttonColor: button.buttonColor
    property alias buttonHoverColor: button.buttonHoverColor
    property alias buttonSize: button.buttonSize
    property alias buttonOverlay: button.data
    property alias tooltipText: tip.text
    property alias labelColor: label.color
    property alias labelText: label.text
    property alias labelFont: label.font
    property alias labelFontSizeMode: label.fontSizeMode
    property alias labelWrapMode: label.wrapMode
    property alias labelWidth: label.width
    property alias labelHeight: label.height
    property alias labelMinimumPixelSize: label.minimumPixelSize
    readonly property alias labelImplicitWidth: label.implicitWidth
    readonly property alias labelContentHeight: label.contentHeight
    readonly property alias labelContentWidth: label.contentWidth
    readonly property alias isHovered: button.isHovered
    readonly property alias isPressedAndHeld: button.isPressedAndHeld

    signal clicked()

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column
        spacing: 3
        KwfRoundButtonWithImage {
            id: button
            objectName: "roundButton"
            anchors.horizontalCenter: parent.horizontalCenter
            buttonSize: 50
            onClicked: root.clicked()
            KwfToolTip { id: tip }
        }
        KwfText {
            id: label
            objectName: "roundButtonLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            font: Theme.normalUpper10
            color: !button.enabled ? button.imageDisabledColor
                                   : (button.isHovered ? button.imageHoverColor : button.imageColor)
        }
    }
}
