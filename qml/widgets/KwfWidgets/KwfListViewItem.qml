import QtQuick
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0

// A list row with a title, an optional status icon and up to three image buttons on the right.
Rectangle {
    id: root

    enum StatusIconType { NONE, UNAVAILABLE, UNSUPPORTED }
    property int statusIconType: KwfListViewItem.StatusIconType.NONE
    readonly property bool enumValid: KwfListViewItem.StatusIconType.UNSUPPORTED === 2
    readonly property alias title: titleText
    readonly property alias leftItem: leftItemBox
    property alias leftItemContent: leftItemBox.data
    property alias rightButtonsVisible: rightButtons.visible
    property alias rightButtonsEnabled: rightButtons.enabled
    readonly property alias rightFirstButton: firstButton
    readonly property alias rightMiddleButton: middleButton
    readonly property alias rightLastButton: lastButton
    property alias rightFirstButtonOverlay: firstButton.data
    property alias rightMiddleButtonOverlay: middleButton.data
    property alias rightLastButtonOverlay: lastButton.data
    property alias rightFirstTooltip: firstTip.text
    property alias rightMiddleTooltip: middleTip.text
    property alias rightLastTooltip: lastTip.text
    readonly property alias statusIcon: statusButton
    readonly property real buttonWidth: firstButton.width
    readonly property real buttonHeight: firstButton.height
    readonly property bool isHovered: area.containsMouse

    signal clicked()
    signal doubleClicked()

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(content.implicitHeight, Theme.maxSidebarListItemHeight)
    color: "transparent"
    border.width: isHovered ? 1 : 0
    border.color: Theme.primaryColor

    MouseArea {
        id: area
        objectName: "rowArea"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
        onDoubleClicked: root.doubleClicked()
    }

    RowLayout {
        id: content
        anchors.fill: parent
        spacing: 0

        Item {
            id: leftItemBox
            objectName: "leftItem"
            visible: false
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
            Layout.leftMargin: 10
            Layout.preferredWidth: childrenRect.width
        }
        Item {
            id: titleArea
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.rightMargin: 4
            Layout.leftMargin: leftItemBox.visible ? 4 : 10
            implicitHeight: titleText.implicitHeight

            KwfText {
                id: titleText
                objectName: "titleText"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, titleArea.width - (statusButton.visible ? statusButton.width : 0))
                font: Theme.light13
                elide: Text.ElideMiddle
            }
            KwfMouseAreaWithToolTip {
                objectName: "titleToolTipArea"
                anchors.fill: titleText
                visible: titleText.truncated
                acceptedButtons: Qt.NoButton
                text: titleText.text
            }
            KwfButtonWithImage {
                id: statusButton
                objectName: "statusIcon"
                anchors.left: titleText.right
                anchors.verticalCenter: parent.verticalCenter
                width: firstButton.width
                height: firstButton.height
                visible: root.statusIconType !== KwfListViewItem.StatusIconType.NONE
                imageSource: "qrc:/images/warning.svg"
                imageSourceSize: Qt.size(16, 16)
                imageColor: Theme.warningColor
                imageHoverColor: Theme.warningHighlightColor
            }
        }
        Row {
            id: rightButtons
            Layout.alignment: Qt.AlignVCenter
            KwfButtonWithImage {
                id: firstButton
                objectName: "rightFirstButton"
                visible: false
                width: 30
                height: 30
                imageSourceSize: Qt.size(16, 16)
                KwfToolTip { id: firstTip }
            }
            KwfButtonWithImage {
                id: middleButton
                objectName: "rightMiddleButton"
                visible: false
                width: firstButton.width
                height: firstButton.height
                imageSourceSize: Qt.size(16, 16)
                KwfToolTip { id: middleTip }
            }
            KwfButtonWithImage {
                id: lastButton
                objectName: "rightLastButton"
                visible: false
                width: firstButton.width
                height: firstButton.height
                imageSourceSize: Qt.size(16, 16)
                KwfToolTip { id: lastTip }
            }
        }
    }
}
