import QtQuick
import QtQuick.Layouts
import KwfWidgets
import Theme

// A section of the processing options: a header with an optional icon and its text, and the
// section's content under it. A collapsible section folds its content away with a click on the
// header, which then shows the arrow of the way it would go.
ColumnLayout {
    id: root

    property string title: ""
    property string iconSource: ""
    property size iconSize: Qt.size(22, 22)
    property bool collapsible: false
    property bool collapsed: false
    default property alias content: body.data

    spacing: 8

    Item {
        objectName: root.objectName + "Header"
        Layout.fillWidth: true
        implicitHeight: headerRow.implicitHeight

        RowLayout {
            id: headerRow
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 6
            KwfColorizedAlphaImage {
                visible: root.iconSource !== ""
                source: root.iconSource
                sourceSize: root.iconSize
                color: Theme.foregroundColor
            }
            KwfText {
                text: root.title
                font: Theme.bold13
                color: Theme.foregroundColor
            }
            KwfColorizedAlphaImage {
                objectName: root.objectName + "Arrow"
                visible: root.collapsible
                source: root.collapsed ? "qrc:/images/arrow_down.svg" : "qrc:/images/arrow_up.svg"
                sourceSize: Qt.size(16, 16)
                color: Theme.foregroundColor
            }
            Item { Layout.fillWidth: true }
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.collapsible
            cursorShape: root.collapsible ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: root.collapsed = !root.collapsed
        }
    }
    ColumnLayout {
        id: body
        objectName: root.objectName + "Content"
        Layout.fillWidth: true
        visible: !(root.collapsible && root.collapsed)
        spacing: 10
    }
}
