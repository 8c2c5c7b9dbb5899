import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import com.kwarel.CommonUI
import "../../../Components/Common"

// The boundaries and obstacles an operation layer carries: two lists with what can be done with
// them, for each one (duplicate, turn into the other kind, copy to the project's field boundaries
// or obstacles, copy as an annotation of image layers) and for all of a kind (those and deleting
// them all, after a question).
Column {
    id: root

    spacing: 6
    topPadding: 8

    TOpsAnnotationListController {
        id: lists
        objectName: "operationBoundaryLists"
    }
    TOpsBoundaryCopyController {
        id: copies
        objectName: "operationBoundaryCopies"
    }
    // The image layers an item is copied to as an annotation: `copiedId` is the item, or none for
    // all boundaries (`copiedBoundaries`) or all obstacles.
    CopyToLayersDialog {
        id: copyToLayersDialog
        objectName: "operationCopyToLayersDialog"
        property var copiedId: undefined
        property bool copiedBoundaries: true
        parent: Overlay.overlay
        copies: copies
        save: function() {
            if (copiedId !== undefined)
                copies.doCopyAnnotation(copiedId)
            else if (copiedBoundaries)
                copies.doCopyBoundariesToAnnotations()
            else
                copies.doCopyObstaclesToAnnotations()
        }
    }
    function copyToAnnotations(id, boundaries) {
        copyToLayersDialog.copiedId = id
        copyToLayersDialog.copiedBoundaries = boundaries
        copyToLayersDialog.open()
    }

    component KindList: Column {
        id: kind
        property string title
        property string emptyText
        property var model: null
        property bool boundaries: true
        readonly property int count: rows.count
        width: root.width
        spacing: 2

        Row {
            width: parent.width
            spacing: 4
            Text {
                width: parent.width - allMenuButton.width - parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: kind.title + noTr(" (") + rows.count + noTr(")")
                font: Theme.bold12
                color: Theme.foregroundColor
            }
            Button {
                id: allMenuButton
                objectName: kind.boundaries ? "operationBoundariesMenuButton" : "operationObstaclesMenuButton"
                flat: true
                enabled: rows.count > 0
                text: "\u22EE"
                font: Theme.bold13
                onClicked: allMenu.open()
                FittingMenu {
                    id: allMenu
                    objectName: kind.boundaries ? "operationBoundariesMenu" : "operationObstaclesMenu"
                    MenuItem {
                        text: qsTr("Duplicate all")
                        onTriggered: kind.boundaries ? copies.askReuseAllBoundary() : copies.askReuseAllObstacle()
                    }
                    MenuItem {
                        text: kind.boundaries ? qsTr("Convert all to obstacles (makes copies)")
                                              : qsTr("Convert all to boundaries (makes copies)")
                        onTriggered: kind.boundaries ? copies.doCopyToObstacles() : copies.doCopyToBoundaries()
                    }
                    MenuItem {
                        objectName: kind.boundaries ? "operationBoundariesToProject" : "operationObstaclesToProject"
                        text: kind.boundaries ? qsTr("Convert all to global boundaries (makes copies)")
                                              : qsTr("Convert all to global obstacles (makes copies)")
                        onTriggered: kind.boundaries ? copies.doCopyToGlobalBoundaries() : copies.doCopyToGlobalObstacles()
                    }
                    MenuItem {
                        enabled: copies.copyToAnnotationsEnabled
                        text: qsTr("Convert all to annotations (makes copies)")
                        onTriggered: root.copyToAnnotations(undefined, kind.boundaries)
                    }
                    // An operation's own boundaries are deleted one by one; its obstacles also all at once.
                    MenuItem {
                        objectName: "operationObstaclesDeleteAll"
                        visible: !kind.boundaries
                        height: visible ? implicitHeight : 0
                        text: ButtonTexts.deleteAllStr()
                        onTriggered: copies.askRemoveAllObstacle()
                    }
                }
            }
        }
        Text {
            width: parent.width
            visible: rows.count === 0
            wrapMode: Text.WordWrap
            text: kind.emptyText
            font: Theme.light12
            color: Theme.inactiveColor
        }
        ListView {
            id: rows
            objectName: kind.boundaries ? "operationBoundaryList" : "operationObstacleList"
            width: parent.width
            height: contentHeight
            interactive: false
            model: kind.model
            delegate: ItemDelegate {
                id: row
                objectName: kind.boundaries ? "operationBoundaryRow" : "operationObstacleRow"
                width: ListView.view.width
                height: 32
                leftPadding: 4
                rightPadding: 0
                contentItem: Row {
                    spacing: 6
                    Rectangle {
                        width: 10
                        height: 10
                        radius: 2
                        anchors.verticalCenter: parent.verticalCenter
                        color: model.color
                    }
                    Text {
                        width: row.availableWidth - 10 - itemMenuButton.width - 2 * parent.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        text: model.displayName !== "" ? model.displayName : qsTr("Unnamed")
                        font: Theme.normal12
                        color: Theme.foregroundColor
                    }
                    Button {
                        id: itemMenuButton
                        objectName: kind.boundaries ? "operationBoundaryItemMenuButton" : "operationObstacleItemMenuButton"
                        anchors.verticalCenter: parent.verticalCenter
                        flat: true
                        text: "\u22EE"
                        font: Theme.bold12
                        onClicked: itemMenu.open()
                        FittingMenu {
                            id: itemMenu
                            objectName: kind.boundaries ? "operationBoundaryItemMenu" : "operationObstacleItemMenu"
                            MenuItem {
                                text: qsTr("Duplicate")
                                onTriggered: kind.boundaries ? copies.reuseBoundary(model.id) : copies.reuseObstacle(model.id)
                            }
                            MenuItem {
                                text: kind.boundaries ? qsTr("Convert to obstacle (makes copy)")
                                                      : qsTr("Convert to boundary (makes copy)")
                                onTriggered: kind.boundaries ? copies.doCopyToObstacle(model.id) : copies.doCopyToBoundary(model.id)
                            }
                            MenuItem {
                                text: kind.boundaries ? qsTr("Convert to global boundary (makes copy)")
                                                      : qsTr("Convert to global obstacle (makes copy)")
                                onTriggered: kind.boundaries ? copies.doCopyToGlobalBoundary(model.id) : copies.doCopyToGlobalObstacle(model.id)
                            }
                            MenuItem {
                                enabled: copies.copyToAnnotationsEnabled
                                text: qsTr("Convert to annotation (makes copy)")
                                onTriggered: root.copyToAnnotations(model.id, kind.boundaries)
                            }
                        }
                    }
                }
            }
        }
    }

    KindList {
        objectName: "operationBoundaries"
        title: SpatialEntityTexts.boundaries()
        emptyText: qsTr("This operation layer has no boundaries of its own.")
        model: lists.boundariesModel
        boundaries: true
    }
    KindList {
        objectName: "operationObstacles"
        title: qsTr("Obstacles")
        emptyText: qsTr("This operation layer has no obstacles of its own.")
        model: lists.obstaclesModel
        boundaries: false
    }
}
