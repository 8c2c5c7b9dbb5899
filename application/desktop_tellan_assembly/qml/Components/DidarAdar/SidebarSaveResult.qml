import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI
import KwfWidgets

// What the selection becomes, its name and the opt-in to contribute the marked cells.
ColumnLayout {
    id: root
    property var backend: null
    readonly property string company: AppManager.product ? AppManager.product.companyName : ""
    // Export type values in the order the page lists them.
    readonly property var types: [0, 3, 1, 2]
    readonly property var typeNames: [qsTr("Area annotation"), qsTr("Operation layer"), SpatialEntityTexts.boundary(), qsTr("Obstacle")]
    readonly property var nameLabels: [qsTr("Annotation name"), qsTr("Operation layer name"), qsTr("Boundary name"), qsTr("Obstacle name")]
    property int chosen: backend && backend.wasStartedFromTops() ? 1 : 0
    spacing: 8

    function openConsent() {
        if (AppManager.overlayController)
            AppManager.overlayController.showDialog(ApplicationEnum.OverlayControllerDialog.DIDAR_ADAR_USER_CONSENT, {})
    }
    Component.onCompleted: {
        if (root.backend)
            root.backend.setExportType(root.types[root.chosen])
        if (root.backend && root.backend.userConsentVisible)
            openConsent()
    }

    Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("Choose how you would like to convert your selection")
        font: Theme.light12
        color: Theme.inactiveColor
    }
    Label { text: qsTr("Convert to") }
    ButtonGroup { id: exportTypes }
    Repeater {
        model: root.typeNames
        RadioButton {
            text: modelData
            checked: index === root.chosen
            ButtonGroup.group: exportTypes
            onToggled: if (checked) { root.chosen = index; root.backend.setExportType(root.types[index]) }
        }
    }
    KwfSidebarMenuSwitch {
        objectName: "didarAdarOnePolygonPerCell"
        Layout.fillWidth: true
        visible: root.chosen === 0
        leftText: qsTr("One sub polygon per grid cell")
        isChecked: root.backend !== null && root.backend.onePolygonPerGridCell
        onClicked: if (root.backend) root.backend.setOnePolygonPerGridCell(!isChecked)
    }
    Label { text: root.nameLabels[root.chosen] }
    TextField {
        objectName: "didarAdarResultName"
        Layout.fillWidth: true
        onTextChanged: if (root.backend) root.backend.setExportItemTitle(text)
        onAccepted: if (root.backend && root.backend.canGoToNextState) root.backend.goToNextState()
    }
    // Turning on goes through the consent dialog, which writes the setting the row shows.
    KwfSidebarMenuSwitch {
        objectName: "didarAdarLearnFromMyData"
        Layout.fillWidth: true
        leftText: qsTr("Learn from my data")
        enabled: root.backend !== null && root.backend.vadiDuraAvailable
        isChecked: root.backend !== null && root.backend.vadiDuraEnabled
        onClicked: {
            if (!isChecked)
                root.openConsent()
            else
                root.backend.vadiDuraEnabled = false
        }
    }
}
