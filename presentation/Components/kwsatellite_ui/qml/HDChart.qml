import QtQuick
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.CommonUI
import com.kwarel.KwSatellite

// The high-resolution chart: pages of three acquisitions with their cloud coverage, paged older
// and newer, and the request for a new tasked image on the newest page.
Item {
    id: root

    required property SatelliteController controller
    property bool isFullSize: false
    readonly property var satelliteModel: controller ? controller.satelliteData : null
    readonly property bool small: width < 560
    readonly property int columnWidth: width < 560 ? 19 : 22
    readonly property int gridHeight: 130
    readonly property bool boundaryValid: controller !== null
                                          && controller.boundaryState === SatelliteController.BoundaryState.BOUNDARY_SELECTED
    readonly property int yearsSearched: satelliteModel && satelliteModel.yearsSearched !== undefined ? satelliteModel.yearsSearched : 0
    readonly property bool modelAvailable: satelliteModel !== null && !satelliteModel.searchInProgress
    readonly property bool olderEnabled: modelAvailable && satelliteModel.canMoveLeft
    readonly property bool newerEnabled: modelAvailable && satelliteModel.canMoveRight
    readonly property real buttonsWidth: olderButton.width + newerButton.width + 60

    Item {
        id: area
        objectName: "hdChartArea"
        width: root.isFullSize ? root.width - root.buttonsWidth : 340
        height: root.gridHeight + 55
        anchors.horizontalCenter: parent.horizontalCenter
        y: 55

        Rectangle {
            objectName: "hdBaseLine"
            width: parent.width
            height: 1
            y: parent.height - 15
            color: Helpers.setAlpha(Theme.foregroundDarkColor, 0.4)
        }
        KwfText {
            objectName: "hdChartText"
            anchors.left: parent.left
            anchors.right: parent.right
            y: parent.height - (root.gridHeight + 15) - height
            visible: text !== ""
            text: !root.boundaryValid ? SatelliteLabels.addBoundary()
                  : root.modelAvailable && root.satelliteModel.isEmpty ? qsTr("No results found in the last %n year(s)", "", root.yearsSearched)
                  : ""
            font: Theme.bold12
            color: Theme.foregroundDarkColor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        ListView {
            id: columns
            objectName: "hdColumns"
            x: 20
            width: parent.width - 40
            y: 0
            height: parent.height - 15
            orientation: ListView.Horizontal
            interactive: false
            clip: false
            spacing: (area.width - 3 * root.columnWidth) / 3
            model: root.satelliteModel
            delegate: HDChartDelegate {
                width: root.columnWidth
                height: columns.height
                onDateSelected: (date, selected) => { if (root.satelliteModel) root.satelliteModel.dateSelected(date, selected) }
                onItemClicked: (date) => { if (root.satelliteModel) root.satelliteModel.updateOverlayDate(date) }
            }
        }
    }

    KwfTextButtonWithArrow {
        id: olderButton
        objectName: "olderButton"
        parent: root.small ? header : root
        text: SatelliteLabels.older()
        arrowDirection: KwfTextButtonWithArrow.ArrowDirection.Left
        enabled: root.olderEnabled
        x: root.small ? 0 : area.x - width - 10
        y: root.small ? 0 : area.y + (area.height - height) / 2
        onClicked: if (root.satelliteModel) root.satelliteModel.moveLeft()
    }
    KwfTextButtonWithArrow {
        id: newerButton
        objectName: "newerButton"
        parent: root.small ? header : root
        text: SatelliteLabels.newer()
        arrowDirection: KwfTextButtonWithArrow.ArrowDirection.Right
        enabled: root.newerEnabled
        x: root.small ? olderButton.width + 7 : area.x + area.width + 10
        y: root.small ? 0 : area.y + (area.height - height) / 2
        onClicked: if (root.satelliteModel) root.satelliteModel.moveRight()
    }

    ChartLegendCloudCoverage {
        objectName: "hdChartLegend"
        x: area.x + 20
        y: area.y + area.height + 7
    }

    RowLayout {
        objectName: "hdHeaderRow"
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: area.y - 14 - height
        spacing: 7
        Item {
            id: header
            visible: root.small
            Layout.preferredWidth: root.small ? olderButton.width + 7 + newerButton.width : 0
            Layout.preferredHeight: olderButton.height
        }
        Item { Layout.fillWidth: true }
        KwfButtonWithImageText {
            objectName: "orderNewImageButton"
            text: qsTr("Order new image")
            font: Theme.normal12
            imageSource: "qrc:/images/add_box-outline-16.svg"
            imageSourceSize: Qt.size(16, 16)
            margin: 7
            textRightMargin: 5
            Layout.preferredHeight: 30
            Layout.preferredWidth: implicitWidth
            // The order page: only an https address from the product's settings; none hides the button.
            readonly property int language: AppManager.localizationService ? AppManager.localizationService.language : 0
            readonly property string orderPage: root.controller ? String(root.controller.orderNewImageUrl(language)) : ""
            visible: root.modelAvailable && !root.satelliteModel.canMoveRight && orderPage !== ""
            enabled: root.modelAvailable
            onClicked: {
                if (!root.controller || orderPage === "")
                    return
                root.controller.newImageRequested()
                Qt.openUrlExternally(orderPage)
            }
        }
    }
}
