import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI
import com.kwarel.Tellan 1.0
import "../../Components/TOps" as TOps

// The boxes that slide out beside the expanded right sidebar: the zone statistics of the selected
// targeted-operation layer while the layer settings show its operation tab. A tab on the box's
// edge opens and closes it (the layer settings keep that choice); the operation's statistics are
// computed only while the box is open.
Item {
    id: root
    objectName: "rightSlideOutBoxes"

    // The right sidebar's controller: its layer settings drive the boxes.
    property var sidebarController: null

    readonly property var layerSettings: sidebarController ? sidebarController.layerSettingsController : null
    readonly property var project: AppManager.currentProject
    readonly property var selectedLayer: project ? project.selectedLayer : null
    readonly property var operationService: project && project.customProperties
                                            ? project.customProperties.tOperationService : null
    readonly property var operationBackend: operationService ? operationService.backend : null
    readonly property var zones: selectedLayer && selectedLayer.layerType === ApplicationEnum.LayerType.TARGETED_OPERATION
                                 ? selectedLayer.zoneDataModel : null
    readonly property bool statisticsShown: zones !== null && zones !== undefined && layerSettings !== null
                                            && layerSettings.selectedTab === LayerSettingsController.Tab.OPERATION
    readonly property bool open: statisticsShown && !layerSettings.slideOutBoxCollapsed
    readonly property int boxWidth: 360
    readonly property int tabWidth: 28

    width: statisticsShown ? (open ? boxWidth + tabWidth : tabWidth) : 0
    visible: statisticsShown

    function updateStatistics() {
        if (root.operationBackend)
            root.operationBackend.statisticsActive = root.open
    }
    onOpenChanged: updateStatistics()
    onOperationBackendChanged: updateStatistics()
    Component.onCompleted: updateStatistics()
    Component.onDestruction: if (root.operationBackend) root.operationBackend.statisticsActive = false

    // The tab on the box's outer edge.
    Button {
        id: tab
        objectName: "statisticsBoxTab"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: 10
        width: root.tabWidth
        height: 96
        padding: 0
        flat: true
        background: Rectangle { color: Theme.backgroundColor; radius: 3 }
        contentItem: Text {
            text: root.open ? "›" : "‹"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: Theme.bold15
            color: Theme.foregroundColor
        }
        onClicked: if (root.layerSettings) root.layerSettings.slideOutBoxCollapsed = root.open
    }

    Rectangle {
        id: box
        objectName: "statisticsBox"
        anchors.left: tab.right
        anchors.top: parent.top
        anchors.topMargin: 10
        width: root.boxWidth
        height: content.height + 20
        visible: root.open
        color: Theme.backgroundColor
        radius: 3

        Column {
            id: content
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 6

            Text {
                text: qsTr("Statistics")
                font: Theme.bold14
                color: Theme.foregroundColor
            }
            // One row per zone of the operation with its area (the last row holds the cells without
            // a zone); the zones' areas are counted from the zone grid while the box is open.
            TOps.StatisticsTable {
                objectName: "statisticsTable"
                width: parent.width
                containsArea: true
                zoneModel: root.open ? root.zones : null
                backend: root.operationBackend
            }
        }
    }
}
