import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtPositioning
import KwfWidgets
import Theme
import Tillora.MapView
import com.kwarel.DesktopTellanAssembly

// The open project: its toolbar above the map, which shows the selected layer's picture and the
// project's boundaries.
Rectangle {
    id: root
    objectName: "projectView"
    color: Theme.backgroundDarkColor

    readonly property var project: AppManager.currentProject
    readonly property var selectedLayer: project ? project.selectedLayer : null
    readonly property var imageData: selectedLayer && selectedLayer.mapImageData ? selectedLayer.mapImageData : null

    // Keeps the selected layer's picture in step with the map.
    MapImageUpdateService {
        id: mapImageUpdates
        mapService: root.project ? root.project.mapService : null
        busyStateController: AppManager.busyStateController
    }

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
        id: projectMap
        objectName: "projectMap"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        zoomLevel: 3

        ProjectMapConnection {
            mapService: root.project ? root.project.mapService : null
            map: projectMap
        }

        MapQuickItem {
            objectName: "selectedLayerImage"
            coordinate: root.imageData ? root.imageData.coordinate : QtPositioning.coordinate()
            zoomLevel: root.imageData ? root.imageData.zoomLevel : 0
            visible: root.imageData !== null && root.imageData.visible && root.imageData.imageSource !== ""
            sourceItem: Image {
                source: root.imageData ? root.imageData.imageSource : ""
                cache: false
                smooth: true
                transform: Matrix4x4 { matrix: root.imageData ? root.imageData.transform : Qt.matrix4x4() }
            }
        }

        Repeater {
            model: root.project ? root.project.boundaryModel : null
            delegate: MapPolygon {
                objectName: "boundaryOutline"
                path: model.geoPoints
                color: "transparent"
                borderColor: "#ffd400"
                borderWidth: 3
            }
        }
    }
}
