import QtQuick
import QtQuick.Controls
import Theme 1.0
import KwfWidgets 1.0

// A small round button with the restore arrow; `isDefault` draws it dimmed (nothing to reset).
KwfRoundButtonWithImage {
    id: root

    property bool isDefault: true
    property string toolTipText: ""

    buttonSize: 20
    height: buttonSize
    showBackground: false
    imageSource: "qrc:/images/restore-12.svg"
    imageSourceSize: Qt.size(12, 12)
    imageColor: isDefault ? Theme.inactiveColor : Theme.foregroundLightColor
    imageHoverColor: Theme.primaryColor
    cursorShape: Qt.PointingHandCursor

    KwfToolTip {
        text: root.toolTipText
    }
}
