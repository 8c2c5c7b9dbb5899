import QtQuick
import QtPositioning
import Theme 1.0
import KwfWidgets 1.0

// Over the map while a segmentation drawing runs: the model's status and the prompt points.
Item {
    id: root

    property var currentProject: null
    property var map: null
    readonly property var customProperties: currentProject ? currentProject.customProperties : null
    readonly property var samService: customProperties ? (customProperties["samService"] || null) : null
    readonly property var controller: customProperties ? (customProperties["editableSAMController"] || null) : null
    readonly property real pointRadius: 5
    readonly property real highlightWidth: 2

    anchors.fill: parent

    Text {
        id: statusLabel
        objectName: "samStatusLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 50
        visible: !!root.samService && root.samService.isReady
        text: root.samService && root.samService.isEncodingRunning ? qsTr("Low accuracy, wait for higher accuracy")
                                                                    : qsTr("Ready")
        font: Theme.bold12
        color: Theme.replaceAlpha(root.samService && root.samService.isEncodingRunning ? Theme.dataDarkBlueColor
                                                                                       : Theme.dataGreenColor,
                                  Theme.geometryFillAlpha)
    }

    Component {
        id: pointsComponent
        KwfMultiPoint {
            property bool positive: true
            objectName: positive ? "samPositivePoints" : "samNegativePoints"
            map: root.map
            multiPointTree: root.controller ? (positive ? root.controller.positivePrompts
                                                        : root.controller.negativePrompts) : null
            color: positive ? Theme.didarAdarPosLabelColor : Theme.didarAdarNegLabelColor
            highlightColor: Theme.boundaryHighlightColor
            highlightWidth: root.highlightWidth
            radius: root.pointRadius
            cluster.radius: 2 * root.pointRadius + root.highlightWidth
            cluster.color: color
            cluster.highlightColor: highlightColor
            boundingBox.visible: false
            z: Theme.mapAnnotationAreaSelectedZIndex + 100
            Component.onCompleted: if (root.map) root.map.addMapItem(this)
            Component.onDestruction: if (root.map) root.map.removeMapItem(this)
        }
    }

    Loader {
        active: !!root.controller && !root.controller.isPositivePromptsNull
        sourceComponent: pointsComponent
        onLoaded: item.positive = true
    }
    Loader {
        active: !!root.controller && !root.controller.isNegativePromptsNull
        sourceComponent: pointsComponent
        onLoaded: item.positive = false
    }
}
