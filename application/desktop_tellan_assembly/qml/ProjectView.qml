import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KwfWidgets
import Theme

// The open project: its toolbar above the map.
Rectangle {
    id: root
    objectName: "projectView"
    color: Theme.backgroundDarkColor

    Rectangle {
        id: toolbar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 48
        color: Theme.backgroundColor
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 6
            Label {
                Layout.fillWidth: true
                text: AppManager.projects.currentProjectName
                font: Theme.normal16
                color: Theme.foregroundColor
            }
            Button {
                objectName: "closeProjectButton"
                text: qsTr("Close project")
                onClicked: AppManager.projects.closeCurrentProject()
            }
        }
    }

    KwfMap {
        objectName: "projectMap"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        zoomLevel: 3
    }
}
