import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KwfWidgets
import Theme
import com.kwarel.CommonUI

// A new name for one attachment of the annotation being edited, opened from its row. Save hands
// the name to the attachment controller (which trims it); Cancel and Escape keep the old one.
// Nothing is stored before the annotation itself is saved.
KwfDialog {
    id: root
    objectName: "renameAttachmentDialog"
    width: 420
    focus: true

    readonly property var properties: AppManager.overlayController ? AppManager.overlayController.dialogProperties : ({})
    readonly property var backend: AppManager.currentProject ? AppManager.currentProject.annotationBackend : null
    // The controller of the edit the row belongs to; the dialog closes when that edit ends.
    readonly property var controller: backend ? backend.attachmentController : null
    readonly property var attachmentId: properties.attachmentId
    readonly property string trimmedName: nameField.text.trim()

    function save() {
        if (!controller || trimmedName === "")
            return
        controller.rename(attachmentId, nameField.text)
        close()
    }

    Component.onCompleted: nameField.text = properties.displayName !== undefined ? properties.displayName : ""
    onOpened: {
        nameField.forceActiveFocus()
        nameField.selectAll()
    }
    // The edit ended (saved, cancelled, left): nothing is left to rename.
    onControllerChanged: if (!controller) close()
    Connections {
        target: root.backend
        ignoreUnknownSignals: true
        function onAttachmentControllerChanged() { root.close() }
    }

    contentItem: ColumnLayout {
        spacing: 12

        KwfDialogTitle {
            Layout.fillWidth: true
            title: qsTr("Rename attachment")
            icon.visible: false
        }
        KwfText {
            text: qsTr("Name")
            font: Theme.normal12
            color: Theme.foregroundDarkerColor
        }
        KwfTextFieldWithError {
            id: nameField
            objectName: "attachmentNameField"
            Layout.fillWidth: true
            maximumLength: 200
            hasError: root.trimmedName === ""
            errorText: qsTr("Enter a name for the attachment.")
            onEnterPressed: root.save()
            onCancelPressed: root.close()
        }
        KwfDialogButtonRow {
            Layout.fillWidth: true
            Layout.topMargin: 6
            leftButton.text: ButtonTexts.cancel()
            leftButton.objectName: "renameAttachmentCancelButton"
            rightButton.text: ButtonTexts.save()
            rightButton.objectName: "renameAttachmentSaveButton"
            rightButton.enabled: root.trimmedName !== ""
            onLeftButtonClicked: root.close()
            onRightButtonClicked: root.save()
            onEscapePressed: root.close()
        }
    }
}
