import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI
import KwfWidgets

// Naming the result and the opt-in to share the marked examples.
ColumnLayout {
    id: root
    property var backend: null
    readonly property string company: AppManager.product ? AppManager.product.companyName : ""
    spacing: 8

    function openConsent() {
        if (AppManager.overlayController)
            AppManager.overlayController.showDialog(ApplicationEnum.OverlayControllerDialog.DUZUZ_UVO_USER_CONSENT, {})
    }
    Component.onCompleted: if (root.backend && root.backend.userConsentVisible) openConsent()

    Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("Choose how you would like to convert your plant count")
        font: Theme.light12
        color: Theme.inactiveColor
    }
    Label { text: qsTr("Annotation name") }
    TextField {
        objectName: "plantCountingResultName"
        Layout.fillWidth: true
        // The result is an annotation: its name is held to an annotation title's length.
        maximumLength: Misc.maximumAnnotationTitleChars()
        onTextChanged: if (root.backend) root.backend.setExportItemTitle(text)
        onAccepted: if (root.backend && root.backend.canGoToNextState) root.backend.goToNextState()
    }
    Text {
        Layout.fillWidth: true
        visible: root.backend !== null && !root.backend.duzuzUvoAvailable
        wrapMode: Text.WordWrap
        color: Theme.inactiveColor
        text: qsTr("Data sharing is not available for this build or account.")
    }
    // Turning on goes through the consent dialog: the row only shows the setting, so it turns on
    // once the dialog's OK has written it.
    KwfSidebarMenuSwitch {
        objectName: "learnFromMyData"
        Layout.fillWidth: true
        leftText: qsTr("Learn from my data")
        enabled: root.backend !== null && root.backend.duzuzUvoAvailable
        isChecked: root.backend !== null && root.backend.duzuzUvoEnabled
        onClicked: {
            if (!isChecked)
                root.openConsent()
            else
                root.backend.duzuzUvoEnabled = false
        }
    }
    Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: Theme.inactiveColor
        text: qsTr("%1 will use your marked examples to enhance your future experience with the plant counting tool.").arg(root.company)
    }
}
