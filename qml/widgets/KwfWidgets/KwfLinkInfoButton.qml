import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A small information button with a tooltip; a click opens its link, when it has one.
KwfRoundButtonWithImage {
    id: root

    property url link
    property alias toolTipText: tip.text

    buttonSize: 16
    showBackground: false
    imageSource: "qrc:/images/info.svg"
    imageSourceSize: Qt.size(16, 16)
    buttonColor: Theme.foregroundColor
    buttonHoverColor: Theme.foregroundLightColor
    cursorShape: String(link) !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    onClicked: if (String(link) !== "") Qt.openUrlExternally(link)

    KwfToolTip { id: tip }
}
