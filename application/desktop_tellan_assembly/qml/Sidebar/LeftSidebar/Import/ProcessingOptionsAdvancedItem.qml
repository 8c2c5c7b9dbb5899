import QtQuick
import QtQuick.Layouts
import KwfWidgets
import Theme

// One advanced option: title and description, an example picture and a switch; a click anywhere
// toggles it.
Item {
    id: root

    property alias title: titleText.text
    property alias descriptionText: description.text
    property alias imageSource: picture.source
    property bool isChecked: false
    property int margins: Theme.sidebarMenuSideMargin

    signal clicked()

    implicitHeight: Math.max(column.implicitHeight, 180)

    RowLayout {
        anchors.fill: parent
        spacing: root.margins
        ColumnLayout {
            id: column
            Layout.preferredWidth: root.width / 3
            Layout.alignment: Qt.AlignTop
            spacing: 7
            KwfText {
                id: titleText
                Layout.fillWidth: true
                font: Theme.normal13
                color: Theme.foregroundColor
                wrapMode: Text.WordWrap
            }
            ProcessingOptionsTextBlock {
                id: description
                Layout.fillWidth: true
                Layout.topMargin: 5
            }
        }
        Image {
            id: picture
            Layout.preferredWidth: 180
            Layout.preferredHeight: 180
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            cache: false
        }
        KwfSwitch {
            Layout.alignment: Qt.AlignTop
            Layout.leftMargin: 125
            isChecked: root.isChecked
            isHovered: mouse.containsMouse
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
