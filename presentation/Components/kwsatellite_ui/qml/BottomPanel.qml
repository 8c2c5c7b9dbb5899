import QtQuick
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.KwSatellite

// The satellite import panel docked at the bottom of the map: boundary choice on the left, the
// acquisition chart of the chosen resolution in the middle, selected days and purchases on the
// right, the preview tiles above its left corner and the credits and resolution above its right.
Item {
    id: root
    objectName: "satelliteBottomPanel"

    readonly property var project: AppManager.currentProject
    // The project's orders monitor, followed by hand: the controller publishes its own objects on
    // the project, which would otherwise re-run a binding over the project's properties.
    property var ordersMonitor: null
    readonly property int panelWidth: Math.min(1280, Window.window ? Window.window.width : 1280)
    readonly property int panelHeight: 270
    readonly property int chartPreferredWidth: 810
    readonly property int chartMinimumWidth: 570
    readonly property int sidePreferredWidth: Math.trunc((panelWidth - chartPreferredWidth) / 2 - 1)
    readonly property int sideMinimumWidth: 165
    readonly property int itemMargin: 5
    readonly property alias controller: satelliteController
    readonly property bool smallWindow: credits.width + toggle.width + 10 > mainBox.width - previewToolbar.width - 10
    // What the panel takes of the map, in this item's coordinates: its box with the credits and the
    // resolution toggle above its right corner and the preview tiles above its left one. The map's
    // zoom buttons and scale bar move clear of it; without it they are drawn over the panel and
    // cover its "Create layers" button (at 1366x768), which then cannot be clicked.
    readonly property rect controlsArea: {
        const top = Math.min(mainBox.y, credits.visible ? credits.y : mainBox.y, toggle.visible ? toggle.y : mainBox.y,
                             previewToolbar.visible && previewToolbar.width > 0 ? previewToolbar.y : mainBox.y)
        return Qt.rect(mainBox.x, top, mainBox.width, mainBox.y + mainBox.height - top)
    }

    function updateOrdersMonitor() {
        const published = project && project.customProperties ? project.customProperties.ordersMonitor : null
        if ((published || null) !== ordersMonitor)
            ordersMonitor = published || null
    }
    Component.onCompleted: updateOrdersMonitor()
    onProjectChanged: updateOrdersMonitor()
    Connections {
        target: root.project
        ignoreUnknownSignals: true
        function onCustomPropertiesChanged() { root.updateOrdersMonitor() }
    }

    SatelliteController {
        id: satelliteController
        objectName: "satelliteController"
        authProvider: AppManager.authProvider
        loginController: AppManager.loginController
        monitor: root.ordersMonitor
    }

    Rectangle {
        id: mainBox
        objectName: "satelliteMainBox"
        width: root.panelWidth
        height: root.panelHeight
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        color: Theme.backgroundColor
        radius: Theme.barRadius

        RowLayout {
            anchors.fill: parent
            spacing: 0

            BottomPanelLeftTools {
                objectName: "satelliteLeftTools"
                controller: satelliteController
                Layout.preferredWidth: root.sidePreferredWidth
                Layout.minimumWidth: root.sideMinimumWidth
                Layout.fillHeight: true
            }
            KwfVerticalLine {
                Layout.preferredHeight: mainBox.height - 30
                Layout.alignment: Qt.AlignVCenter
                color: Theme.foregroundDarkerColor
            }
            Loader {
                id: chartSlot
                objectName: "satelliteChartSlot"
                Layout.preferredWidth: root.chartPreferredWidth
                Layout.minimumWidth: root.chartMinimumWidth
                Layout.fillWidth: true
                Layout.fillHeight: true
                sourceComponent: !satelliteController.resolutionConfirmed ? null
                                 : satelliteController.resolution === SatelliteEnum.Resolution.STANDARD ? standardChart
                                 : satelliteController.resolution === SatelliteEnum.Resolution.HIGH_RESOLUTION ? highResolutionLayout
                                 : null
            }
            KwfVerticalLine {
                Layout.preferredHeight: mainBox.height - 30
                Layout.alignment: Qt.AlignVCenter
                color: Theme.foregroundDarkerColor
            }
            RightTools {
                objectName: "satelliteRightTools"
                controller: satelliteController
                Layout.preferredWidth: root.sidePreferredWidth
                Layout.minimumWidth: root.sideMinimumWidth
                Layout.fillHeight: true
            }
        }
    }

    Component {
        id: standardChart
        Chart {
            objectName: "satelliteChart"
            controller: satelliteController
        }
    }
    Component {
        id: highResolutionLayout
        RowLayout {
            spacing: 0
            HDChart {
                objectName: "satelliteHDChart"
                controller: satelliteController
                isFullSize: !messages.visible
                Layout.preferredWidth: root.chartPreferredWidth - root.sidePreferredWidth - 1
                Layout.minimumWidth: root.chartMinimumWidth - root.sideMinimumWidth - 1
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            KwfVerticalLine {
                visible: messages.visible
                Layout.preferredHeight: mainBox.height - 30
                Layout.alignment: Qt.AlignVCenter
                color: Theme.foregroundDarkerColor
            }
            MessagesBox {
                id: messages
                objectName: "satelliteMessagesBox"
                controller: satelliteController
                visible: showMessageBox
                Layout.preferredWidth: root.sidePreferredWidth
                Layout.minimumWidth: root.sideMinimumWidth
                Layout.fillHeight: true
            }
        }
    }

    PreviewToolbar {
        id: previewToolbar
        objectName: "satellitePreviewToolbar"
        height: 100
        anchors.left: mainBox.left
        anchors.bottom: mainBox.top
        anchors.bottomMargin: root.itemMargin
        satelliteModel: satelliteController.satelliteData
    }

    CreditInformation {
        id: credits
        objectName: "satelliteCredits"
        anchors.right: mainBox.right
        anchors.bottom: mainBox.top
        anchors.bottomMargin: root.itemMargin
        height: toggle.height
    }
    ResolutionToggle {
        id: toggle
        objectName: "satelliteResolutionToggle"
        controller: satelliteController
        anchors.bottom: root.smallWindow ? credits.top : mainBox.top
        anchors.bottomMargin: root.itemMargin
        anchors.right: root.smallWindow ? mainBox.right : credits.left
        anchors.rightMargin: root.smallWindow ? 0 : 10
    }
}
