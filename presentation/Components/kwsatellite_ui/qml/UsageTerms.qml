import QtQuick
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.CommonUI
import com.kwarel.KwSatellite

// The imagery provider's usage terms, shown before a high-resolution purchase: "OK" accepts them
// and lets the purchase go on; closing otherwise ends it.
KwfDialog {
    id: root
    objectName: "usageTermsDialog"

    readonly property var project: AppManager.currentProject
    readonly property var helper: project && project.customProperties && project.customProperties.usageTermsHelper
                                  ? project.customProperties.usageTermsHelper : null
    readonly property int contentMargin: Theme.dialogMarginSize + 4

    modal: true
    width: 450
    padding: contentMargin
    onOpened: content.forceActiveFocus()

    background: Rectangle {
        color: Theme.backgroundColor
        radius: Theme.barRadius
    }

    contentItem: ColumnLayout {
        id: content
        spacing: 10
        Keys.onEscapePressed: root.close()
        Keys.onReturnPressed: buttons.rightButtonClicked()
        Keys.onEnterPressed: buttons.rightButtonClicked()

        KwfText {
            objectName: "usageTermsText"
            text: root.helper ? root.helper.copyrightText : ""
            font: Theme.normal14
            color: Theme.foregroundColor
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        KwfDialogButtonRow {
            id: buttons
            objectName: "usageTermsButtons"
            Layout.fillWidth: true
            Layout.topMargin: Theme.dialogMarginSize
            buttonsTabOnActiveFocus: false
            buttonClickedOnEnter: KwfDialogButtonRow.Button.RIGHT
            rightButton.text: ButtonTexts.ok()
            rightButton.font: Theme.normal13
            onRightButtonClicked: {
                if (AppManager.overlayController)
                    AppManager.overlayController.termsAccepted()
                root.close()
            }
            onEscapePressed: root.close()
        }
    }
}
