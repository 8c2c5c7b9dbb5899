import QtQuick
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.CommonUI
import com.kwarel.KwSatellite

// The credits strip above the panel: area, cost and balance of the selection, the balance's
// refresh and, when the balance does not cover the cost, the way to buy credits.
Rectangle {
    id: root

    readonly property var project: AppManager.currentProject
    readonly property var backend: project && project.customProperties && project.customProperties.dataPurchaseBackend
                                   ? project.customProperties.dataPurchaseBackend : null
    readonly property bool balanceExceeded: purchase.balanceExceeded
    readonly property alias purchaseController: purchase
    readonly property var measurement: AppManager.measurementSystemHelper
    readonly property bool cloudConfigured: AppManager ? AppManager.cloudConfigured : true

    color: Theme.backgroundColor
    radius: Theme.barRadius
    implicitWidth: row.implicitWidth + 10 + (balanceExceeded ? 0 : 10) + (buyMore.visible ? buyMore.width + 10 : 0)
    width: implicitWidth
    implicitHeight: 40

    DataPurchaseController {
        id: purchase
        objectName: "creditsPurchaseController"
        backend: root.backend
    }

    component Badge: Rectangle {
        property alias text: badgeText.text
        property color textColor: Theme.foregroundLightColor
        radius: Theme.barRadius
        implicitWidth: badgeText.implicitWidth + 10
        implicitHeight: badgeText.implicitHeight + 10
        KwfText {
            id: badgeText
            anchors.centerIn: parent
            font: Theme.boldUpper12
            color: parent.textColor
        }
    }

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 15

        KwfText {
            objectName: "creditsArea"
            text: ValueLabels.area() + ": " + (root.measurement ? root.measurement.areaToString(purchase.area, 2) : "")
            font: Theme.normal14
            color: Theme.foregroundColor
        }
        RowLayout {
            spacing: 5
            KwfText {
                text: SatelliteLabels.cost() + ":"
                font: Theme.normal14
                color: Theme.foregroundColor
            }
            Badge {
                objectName: "costBadge"
                text: SatelliteLabels.credits(purchase.cost)
                color: Theme.creditsBackgroundYellowColor
                textColor: Theme.creditsTextOrangeColor
            }
        }
        RowLayout {
            spacing: 5
            KwfText {
                text: SatelliteLabels.balance() + ":"
                font: Theme.normal14
                color: Theme.foregroundColor
            }
            Badge {
                id: balanceBadge
                objectName: "balanceBadge"
                visible: purchase.balance > -1
                text: SatelliteLabels.credits(purchase.balance)
                color: root.balanceExceeded ? Theme.creditsBackgroundRedColor : Theme.creditBackgroundBlueColor
                textColor: root.balanceExceeded ? Theme.creditsTextRedColor : Theme.creditsTextBlueColor
            }
            // Without a configured cloud no balance can ever come: a dash instead of a busy
            // indicator that would spin for good and tell the user a balance is on its way.
            KwfText {
                objectName: "balanceUnavailable"
                visible: purchase.balance <= -1 && !root.cloudConfigured
                text: "\u2014"
                font: Theme.normal14
                color: Theme.foregroundColor
            }
            KwfBusyIndicator {
                objectName: "balanceBusy"
                visible: purchase.balance <= -1 && root.cloudConfigured
                running: visible
                Layout.preferredHeight: balanceBadge.implicitHeight
                Layout.preferredWidth: balanceBadge.implicitHeight
            }
            KwfResetButton {
                objectName: "refreshBalanceButton"
                Layout.leftMargin: 3
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                // Nothing to ask without a cloud: a refresh would only fail again.
                enabled: root.cloudConfigured
                isDefault: false
                toolTip: SatelliteLabels.refreshBalance()
                onClicked: purchase.refreshBalance()
            }
        }
    }
    BuyMoreButton {
        id: buyMore
        objectName: "creditsBuyMoreButton"
        // Without a credits page (no cloud configured) the button would open nothing.
        visible: root.balanceExceeded && String(link) !== ""
        link: purchase.buyMoreUrl
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.top: parent.top
        anchors.topMargin: 7
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 7
    }
}
