import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A bordered "Buy more" button with a cart that opens the credits page in the browser.
KwfButton {
    id: root

    property url link
    property color hoveredColor: Theme.primaryColor
    property color activeColor: Theme.foregroundColor
    property color disabledColor: Theme.inactiveColor
    readonly property color contentColor: enabled ? activeColor : disabledColor
    readonly property real minimumWidth: cart.width + label.implicitWidth + Theme.buttonRadius + content.spacing + 10
    readonly property real minimumHeight: Math.max(cart.height, label.implicitHeight) + 10

    flat: true
    implicitWidth: minimumWidth
    implicitHeight: minimumHeight
    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0
    topInset: 0
    bottomInset: 0

    background: Rectangle {
        color: "transparent"
        radius: Theme.buttonRadius
        border.width: 2
        border.color: !root.enabled ? root.disabledColor : root.hovered ? root.hoveredColor : root.activeColor
    }
    contentItem: Item {
        Row {
            id: content
            anchors.centerIn: parent
            spacing: 6
            KwfColorizedImage {
                id: cart
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/images/shopping_cart-16.svg"
                sourceSize: Qt.size(16, 16)
                width: 16
                height: 16
                color: label.color
            }
            KwfText {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Buy more")
                font: Theme.bold13
                fontSizeMode: Text.HorizontalFit
                color: root.contentColor
            }
        }
    }
    // An empty link would hand the desktop an empty address to open.
    onClicked: if (String(link) !== "") Qt.openUrlExternally(link)
}
