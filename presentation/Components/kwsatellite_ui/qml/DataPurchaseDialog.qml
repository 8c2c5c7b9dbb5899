import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Theme 1.0
import KwfWidgets 1.0
import AppWidgets.Notifications 1.0
import com.kwarel.CommonUI
import com.kwarel.KwSatellite

// The purchase of the selected dates: the layers that will be made, the areas, the balance
// against the cost, and the purchase itself.
KwfDialog {
    id: root
    objectName: "dataPurchaseDialog"

    readonly property var project: AppManager.currentProject
    readonly property var backend: project && project.customProperties && project.customProperties.dataPurchaseBackend
                                   ? project.customProperties.dataPurchaseBackend : null
    readonly property alias controller: purchase
    readonly property var measurement: AppManager.measurementSystemHelper
    readonly property int contentMargin: Theme.dialogMarginSize + 4
    readonly property int newBalance: purchase.balance - purchase.cost

    function areaText(value) {
        return measurement ? measurement.areaToString(value) : ""
    }

    modal: true
    width: 320 + buyMore.implicitWidth
    padding: contentMargin
    onOpened: content.forceActiveFocus()

    DataPurchaseController {
        id: purchase
        objectName: "dialogPurchaseController"
        backend: root.backend
    }

    background: Rectangle {
        color: Theme.backgroundColor
        radius: Theme.barRadius
    }

    component DottedLine: Shape {
        implicitHeight: 1
        ShapePath {
            strokeWidth: 1
            strokeColor: Theme.foregroundDarkColor
            strokeStyle: ShapePath.DashLine
            dashPattern: [2, 4]
            startX: 0
            startY: 0.5
            PathLine { x: parent ? parent.width : 0; y: 0.5 }
        }
    }

    contentItem: ColumnLayout {
        id: content
        spacing: 10
        Keys.onEscapePressed: root.close()

        RowLayout {
            spacing: 10
            KwfColorizedImage {
                source: "qrc:/images/satellite.svg"
                sourceSize: Qt.size(22, 22)
                Layout.preferredWidth: 22
                Layout.preferredHeight: 22
                color: title.color
            }
            KwfText {
                id: title
                objectName: "purchaseTitle"
                text: qsTr("Purchase satellite data")
                font: Theme.bold19
                color: Theme.foregroundLightColor
            }
        }
        KwfText {
            objectName: "multispectralLayers"
            text: qsTr("%n multispectral layer(s)", "", purchase.numberOfRgbLayers)
            font: Theme.normal14
            color: Theme.foregroundColor
        }
        KwfText {
            objectName: "ndviLayers"
            visible: purchase.numberOfNdviLayers > 0
            text: qsTr("%n NDVI layer(s)", "", purchase.numberOfNdviLayers)
            font: Theme.normal14
            color: Theme.foregroundColor
        }
        KwfText {
            objectName: "dataType"
            text: purchase.dataType
            font: Theme.normal14
            color: Theme.foregroundColor
        }
        KwfText {
            objectName: "boundaryArea"
            text: purchase.bufferOn ? qsTr("Boundary area: %1 (buffered to %2)").arg(root.areaText(purchase.area)).arg(root.areaText(purchase.bufferedArea))
                                    : qsTr("Boundary area: %1").arg(root.areaText(purchase.area))
            font: Theme.normal14
            color: Theme.foregroundColor
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        KwfText {
            objectName: "totalChargedArea"
            text: qsTr("Total charged area: %1").arg(root.areaText(purchase.totalChargedArea))
            font: Theme.normal14
            color: Theme.foregroundColor
        }
        DottedLine {
            Layout.topMargin: 15
            Layout.fillWidth: true
            Layout.rightMargin: -12
        }

        GridLayout {
            columns: 3
            columnSpacing: 0
            rowSpacing: 10
            Layout.fillWidth: true

            KwfText {
                text: qsTr("Your balance") + ":"
                font: Theme.normal14
                color: Theme.foregroundColor
                Layout.minimumWidth: 160
            }
            KwfText {
                objectName: "dialogBalance"
                text: purchase.balance > -1 ? SatelliteLabels.credits(purchase.balance) : ""
                font: Theme.bold14
                color: Theme.foregroundLightColor
                horizontalAlignment: Text.AlignRight
                Layout.fillWidth: true
                Layout.leftMargin: 5
            }
            KwfResetButton {
                objectName: "dialogRefreshBalance"
                isDefault: false
                toolTip: SatelliteLabels.refreshBalance()
                Layout.leftMargin: 5
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                onClicked: purchase.refreshBalance()
            }

            KwfText {
                text: SatelliteLabels.cost() + ":"
                font: Theme.normal14
                color: Theme.foregroundColor
            }
            KwfText {
                objectName: "dialogCost"
                text: SatelliteLabels.credits(purchase.cost)
                font: Theme.bold14
                color: Theme.foregroundLightColor
                horizontalAlignment: Text.AlignRight
                Layout.fillWidth: true
                Layout.leftMargin: 5
            }
            Item { Layout.preferredWidth: 1; Layout.preferredHeight: 1 }

            DottedLine {
                Layout.columnSpan: 3
                Layout.fillWidth: true
                Layout.topMargin: 15
            }

            KwfText {
                text: qsTr("New balance") + ":"
                font: Theme.normal14
                color: Theme.foregroundColor
                Layout.topMargin: 15
            }
            KwfText {
                objectName: "dialogNewBalance"
                text: root.newBalance < 0 ? "-" + SatelliteLabels.credits(Math.abs(root.newBalance))
                                          : SatelliteLabels.credits(root.newBalance)
                font: Theme.bold14
                color: purchase.balanceExceeded ? Theme.creditsTextRedColor : Theme.foregroundLightColor
                horizontalAlignment: Text.AlignRight
                Layout.fillWidth: true
                Layout.leftMargin: 5
                Layout.topMargin: 15
            }
            BuyMoreButton {
                id: buyMore
                objectName: "dialogBuyMoreButton"
                link: purchase.buyMoreUrl
                // Without a credits page (no cloud configured) the button would open nothing.
                visible: String(link) !== ""
                Layout.leftMargin: 5
                Layout.topMargin: 15
            }
        }

        NotificationBox {
            objectName: "notEnoughCreditsWarning"
            visible: purchase.balanceExceeded
            type: NotificationBox.Type.WARNING
            hasRoundCorners: true
            textFont: Theme.normal12
            text: qsTr("Not enough credits. Buy more to create layers.")
            Layout.fillWidth: true
            Layout.topMargin: Theme.dialogMarginSize
        }
        NotificationBox {
            objectName: "mailNotice"
            visible: purchase.isHighResolution
            hasRoundCorners: true
            textFont: Theme.normal12
            text: qsTr("We will notify you by mail once your layer(s) is/are ready for download into Tillora.", "",
                       purchase.numberOfRgbLayers + purchase.numberOfNdviLayers)
            Layout.fillWidth: true
            Layout.topMargin: purchase.balanceExceeded ? 0 : Theme.dialogMarginSize
        }
        NotificationBox {
            objectName: "purchaseMultipolygonNotice"
            visible: purchase.isHighResolution && purchase.isMultipolygon
            hasRoundCorners: true
            textFont: Theme.normal12
            text: SatelliteLabels.hdMultipolygonText()
            Layout.fillWidth: true
        }

        KwfDialogButtonRow {
            id: buttons
            objectName: "purchaseButtons"
            Layout.fillWidth: true
            Layout.topMargin: Theme.dialogMarginSize
            buttonsTabOnActiveFocus: false
            buttonClickedOnEnter: KwfDialogButtonRow.Button.RIGHT
            leftButton.text: ButtonTexts.cancel()
            leftButton.font: Theme.normal13
            rightButton.text: qsTr("Purchase and create layers")
            rightButton.font: Theme.normal13
            rightButton.enabled: !purchase.balanceExceeded
            onLeftButtonClicked: root.close()
            onRightButtonClicked: {
                if (purchase.balanceExceeded)
                    return
                purchase.purchaseSatelliteData()
                root.close()
            }
            onEscapePressed: root.close()
        }
        Keys.onReturnPressed: buttons.rightButtonClicked()
        Keys.onEnterPressed: buttons.rightButtonClicked()
    }
}
