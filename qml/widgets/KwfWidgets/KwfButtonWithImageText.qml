import QtQuick
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0

// A flat button with an icon left of its text; the text is elided when the button is narrow.
KwfButton {
    id: root

    property alias imageSource: icon.source
    property alias imageSourceSize: icon.sourceSize
    property alias imageRotation: icon.rotation
    property color imageColor: textColor
    property color textColor: Theme.foregroundLightColor
    property color textDisabledColor: Theme.inactiveColor
    property int margin: 7
    property int textRightMargin: 5
    property int elide: Text.ElideRight
    readonly property real contentImplicitWidth: icon.width + label.implicitWidth + 2 * margin + textRightMargin

    flat: true
    font: Theme.normal12
    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0
    implicitWidth: contentImplicitWidth

    background: Rectangle {
        radius: root.radius
        color: root.isHovered ? Helpers.setAlpha(Theme.foregroundLightColor, 0.1) : "transparent"
    }
    contentItem: RowLayout {
        spacing: 0
        KwfColorizedImage {
            id: icon
            objectName: "buttonIcon"
            Layout.leftMargin: root.margin
            Layout.preferredWidth: sourceSize.width
            Layout.preferredHeight: sourceSize.height
            Layout.alignment: Qt.AlignVCenter
            sourceSize: Qt.size(16, 16)
            visible: String(source) !== ""
            color: root.enabled ? root.imageColor : root.textDisabledColor
        }
        KwfText {
            id: label
            objectName: "buttonText"
            text: root.text
            font: root.font
            elide: root.elide
            color: root.enabled ? root.textColor : root.textDisabledColor
            Layout.fillWidth: true
            Layout.leftMargin: root.margin
            Layout.rightMargin: root.textRightMargin
            Layout.alignment: Qt.AlignVCenter
        }
    }
}
