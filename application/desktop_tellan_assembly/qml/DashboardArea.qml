import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KwfWidgets
import Theme

// The dashboard area of the window until the full dashboard page is wired in: the cards to start
// a project or learn the program, the stored projects and the map.
Rectangle {
    id: root
    objectName: "dashboardArea"

    readonly property var projects: AppManager.projects.projects

    color: Theme.backgroundDarkColor

    RowLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 24

        ColumnLayout {
            Layout.preferredWidth: 420
            Layout.maximumWidth: 420
            Layout.fillWidth: false
            Layout.fillHeight: true
            spacing: 16

            RowLayout {
                spacing: 12
                Image {
                    source: AppManager.product.logoPath
                    sourceSize.width: 48
                    sourceSize.height: 48
                }
                Label {
                    text: AppManager.product.uiApplicationName
                    font: Theme.normal20
                    color: Theme.foregroundColor
                }
                Item { Layout.fillWidth: true }
                Label {
                    text: AppManager.cloudConfigured ? AppManager.loginController.userEmail : qsTr("Local use")
                    color: Theme.foregroundDarkColor
                }
            }

            Rectangle {
                objectName: "newProjectCard"
                Layout.fillWidth: true
                Layout.preferredHeight: 120
                radius: Theme.popupRadius
                color: Theme.backgroundColor
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 16
                    Label { text: qsTr("New project"); font: Theme.normal16; color: Theme.foregroundColor }
                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: qsTr("Start from drone photos, a boundary or satellite imagery.")
                        color: Theme.foregroundDarkColor
                    }
                    Button {
                        objectName: "newProjectButton"
                        text: qsTr("Create project")
                        highlighted: true
                        onClicked: AppManager.projects.createEmptyProject()
                    }
                }
            }

            Rectangle {
                objectName: "tutorialCard"
                Layout.fillWidth: true
                Layout.preferredHeight: 100
                radius: Theme.popupRadius
                color: Theme.backgroundColor
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 16
                    Label { text: qsTr("Tutorials"); font: Theme.normal16; color: Theme.foregroundColor }
                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        readonly property url address: AppManager.product.videoTutorialsUrl
                        text: address.toString() !== "" ? qsTr("Learn the program step by step.")
                                                        : qsTr("No tutorial address is configured for this installation.")
                        color: Theme.foregroundDarkColor
                    }
                }
            }

            Label {
                text: qsTr("Projects (%1)").arg(root.projects.length)
                font: Theme.normal16
                color: Theme.foregroundColor
            }

            ListView {
                objectName: "projectList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                spacing: 6
                model: root.projects
                delegate: Rectangle {
                    required property var modelData
                    width: ListView.view.width
                    height: 44
                    radius: Theme.smallRadius
                    color: Theme.backgroundAlmostDarkColor
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 6
                        Label {
                            Layout.fillWidth: true
                            text: modelData.name
                            elide: Text.ElideRight
                            color: Theme.foregroundColor
                        }
                        Button { text: qsTr("Open"); flat: true; onClicked: AppManager.projects.loadDBProject(modelData.id) }
                        Button { text: qsTr("Delete"); flat: true; onClicked: AppManager.projects.deleteProject(modelData.id) }
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.popupRadius
            color: Theme.backgroundColor
            clip: true
            KwfMap {
                objectName: "dashboardMap"
                anchors.fill: parent
                anchors.margins: 2
                zoomLevel: 3
            }
            Label {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: 10
                text: AppManager.product.maptilerKey === "" ? qsTr("Map: no basemap key is configured") : ""
                color: Theme.foregroundDarkColor
            }
        }
    }
}
