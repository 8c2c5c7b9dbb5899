import QtQuick
import Qt5Compat.GraphicalEffects
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.Common
import com.kwarel.CommonUI

// One preview tile above the panel: its title and the snapshot of the date under inspection;
// hidden while there is no snapshot.
Column {
    id: root

    required property string imagePath
    required property string title
    property bool selected: false
    // The title's colours follow the project's map: dark on the street map, light over imagery.
    readonly property var project: AppManager.currentProject
    readonly property bool streetMap: project && project.mapService ? project.mapService.mapType === ApplicationEnum.MapType.STREET : false

    signal clicked()

    visible: imagePath !== ""
    spacing: 2

    KwfText {
        objectName: "previewToggleTitle"
        leftPadding: 4
        bottomPadding: 1
        text: root.title
        font: Theme.bold12
        color: root.streetMap ? Theme.overlayBackgroundDarkColor : Theme.overlayForegroundColor
        layer.enabled: true
        layer.effect: DropShadow {
            transparentBorder: true
            horizontalOffset: 2
            verticalOffset: 2
            color: root.streetMap ? Theme.overlayForegroundColor : Theme.overlayBackgroundDarkColor
        }
    }
    Rectangle {
        id: tile
        objectName: "previewToggleTile"
        width: 70
        height: 70
        radius: 5
        color: "transparent"
        border.width: root.selected ? 2 : 0
        border.color: Theme.foregroundColor
        layer.enabled: true
        layer.effect: DropShadow {
            transparentBorder: true
            horizontalOffset: 2
            verticalOffset: 2
            radius: 7
            samples: 15
            color: Theme.overlayBackgroundDarkColor
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: 5
            color: Theme.backgroundColor
            opacity: 0.9
        }
        Image {
            objectName: "previewToggleImage"
            anchors.fill: parent
            anchors.margins: 3
            fillMode: Image.PreserveAspectFit
            cache: false
            source: root.imagePath
        }
        MouseArea {
            objectName: "previewToggleArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.clicked()
        }
    }
}
