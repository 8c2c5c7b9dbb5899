import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.KwSatellite

// The project's satellite orders with their state; a click opens or closes an order's
// description, "Download all" imports every ready order.
Item {
    id: root
    objectName: "ordersListRoot"

    readonly property var project: AppManager.currentProject
    readonly property var monitor: project && project.customProperties && project.customProperties.ordersMonitor
                                   ? project.customProperties.ordersMonitor : null
    readonly property alias controller: orders
    readonly property bool small: width < 220
    readonly property int itemMargin: small ? 3 : 6

    OrdersController {
        id: orders
        objectName: "ordersController"
        monitor: root.monitor
    }

    function statusIcon(status) {
        switch (status) {
        case SatelliteEnum.OrderStatus.INIT: return "qrc:/images/timer.svg"
        case SatelliteEnum.OrderStatus.RESOLVED: return "qrc:/images/cloud_download-16.svg"
        case SatelliteEnum.OrderStatus.LAYER_CREATED: return "qrc:/images/orthomosaic.svg"
        case SatelliteEnum.OrderStatus.FAILED: return "qrc:/images/error.svg"
        }
        return ""
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        KwfListView {
            id: list
            objectName: "ordersListView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: root.small ? 5 : Theme.sidebarMenuSideMargin
            clip: true
            spacing: 5
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            model: orders.orders
            ScrollBar.vertical: KwfScrollBarVertical {}
            delegate: Rectangle {
                id: order
                objectName: "orderRow"
                required property int status
                required property string localDate
                required property string type
                required property string description
                required property bool collapsed
                required property var model
                readonly property bool ready: status === SatelliteEnum.OrderStatus.RESOLVED

                width: list.width - Theme.sidebarMenuSideMargin
                height: collapsed ? 36 : 100
                radius: Theme.barRadius
                color: root.small && ready ? Theme.okayColor : Theme.foregroundLightColor

                MouseArea {
                    anchors.fill: parent
                    onClicked: order.model.collapsed = !order.collapsed
                }
                ColumnLayout {
                    anchors.fill: parent
                    anchors.leftMargin: root.itemMargin
                    anchors.rightMargin: root.itemMargin
                    anchors.bottomMargin: root.small ? 1 : 3
                    spacing: root.itemMargin

                    RowLayout {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 36
                        spacing: root.itemMargin
                        KwfColorizedImage {
                            objectName: "orderStatusIcon"
                            source: root.statusIcon(order.status)
                            sourceSize: Qt.size(16, 16)
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                            color: Theme.backgroundDarkColor
                        }
                        KwfText {
                            objectName: "orderDate"
                            text: order.localDate
                            font: Theme.normal14
                            color: Theme.backgroundDarkColor
                        }
                        KwfText {
                            objectName: "orderType"
                            text: order.type
                            font: Theme.normal14
                            color: Theme.backgroundDarkColor
                            elide: Text.ElideRight
                            Layout.fillWidth: !readyBadge.visible
                        }
                        Rectangle {
                            id: readyBadge
                            objectName: "orderReadyBadge"
                            visible: !root.small && order.ready
                            radius: Theme.barRadius
                            color: Theme.okayColor
                            implicitWidth: readyText.implicitWidth + 6
                            implicitHeight: readyText.implicitHeight + 10
                            KwfText {
                                id: readyText
                                anchors.centerIn: parent
                                text: qsTr("Ready")
                                font: Theme.boldUpper11
                                color: Theme.foregroundLightColor
                            }
                        }
                        Item { Layout.fillWidth: readyBadge.visible }
                        KwfColorizedImage {
                            visible: order.collapsed
                            source: "qrc:/images/arrow_down.svg"
                            sourceSize: Qt.size(20, 20)
                            Layout.preferredWidth: 20
                            Layout.preferredHeight: 20
                            color: Theme.backgroundDarkColor
                        }
                    }
                    KwfText {
                        objectName: "orderDescription"
                        visible: !order.collapsed
                        text: order.description
                        font: Theme.normal12
                        color: Theme.backgroundDarkColor
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                    KwfColorizedImage {
                        visible: !order.collapsed
                        source: "qrc:/images/arrow_up.svg"
                        sourceSize: Qt.size(20, 20)
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 20
                        Layout.alignment: Qt.AlignHCenter
                        color: Theme.backgroundDarkColor
                    }
                }
            }
        }
        KwfButtonWithText {
            objectName: "downloadAllButton"
            Layout.fillWidth: true
            Layout.margins: 10
            text: qsTr("Download all")
            enabled: root.monitor !== null && root.monitor.canDownload
            onClicked: orders.downloadAll()
        }
    }
}
