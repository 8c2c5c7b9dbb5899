import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.CommonUI
import com.kwarel.KwSatellite

// The dates chosen for purchase, each removable, the kinds of layers to make and the button that
// starts the purchase.
ColumnLayout {
    id: root

    required property SatelliteController controller
    readonly property var satelliteModel: controller ? controller.satelliteData : null
    readonly property var dates: satelliteModel ? satelliteModel.selectedDates : []
    readonly property var importModes: [
        {"text": qsTr("Orthomosaic and NDVI"), "value": SatelliteEnum.ImportMode.BOTH},
        {"text": LayerTypeTexts.orthomosaic(), "value": SatelliteEnum.ImportMode.ORTHO}
    ]

    spacing: 7

    KwfListView {
        id: list
        objectName: "selectedDatesList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        spacing: 7
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        model: root.dates
        ScrollBar.vertical: KwfScrollBarVertical {}
        delegate: Rectangle {
            required property string modelData
            required property int index
            width: list.width - Theme.sidebarMenuSideMargin
            height: 36
            color: "transparent"
            radius: Theme.barRadius
            border.width: 1
            border.color: Theme.foregroundLightColor
            KwfText {
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: parent.modelData
                font: Theme.normal14
                color: Theme.foregroundColor
            }
            KwfRoundButtonWithImage {
                objectName: "removeSelectedDate"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                buttonSize: 20
                height: 20
                showBackground: false
                imageSource: "qrc:/images/close.svg"
                imageSourceSize: Qt.size(8, 8)
                imageColor: Theme.foregroundLightColor
                onClicked: if (root.satelliteModel) root.satelliteModel.removeSelected(parent.index)
            }
        }
    }
    KwfComboBox {
        id: importMode
        objectName: "importModeSelector"
        Layout.fillWidth: true
        Layout.preferredHeight: 36
        font: Theme.normal14
        model: root.importModes
        textRole: "text"
        currentIndexBinding: {
            const mode = root.controller ? root.controller.importMode : SatelliteEnum.ImportMode.NONE
            for (let i = 0; i < root.importModes.length; ++i)
                if (root.importModes[i].value === mode)
                    return i
            return -1
        }
        onActivated: (index) => { if (root.controller) root.controller.importMode = root.importModes[index].value }
    }
    KwfButtonWithText {
        objectName: "createLayersButton"
        Layout.fillWidth: true
        text: qsTr("Create layers")
        enabled: root.dates.length > 0
        onClicked: if (root.controller) root.controller.showTermsAndPurchase()
    }
}
