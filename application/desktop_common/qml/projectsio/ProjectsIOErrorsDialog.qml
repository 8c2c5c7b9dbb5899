import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import KwfWidgets
import com.kwarel.CommonUI

// The list of the projects or archive files that an export or import could not handle.
KwfDialogWithCloseButton {
    id: dialog
    objectName: "projectsIOErrorsDialog"
    property string title
    property string subtitle
    property var projectsList: []

    headerText: title
    width: 480
    // Escape leaves, as OK does.
    focus: true
    closePolicy: Popup.CloseOnEscape

    sourceComponent: ColumnLayout {
        spacing: 10

        KwfText {
            objectName: "errorsSubtitle"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.dialogMarginSize
            Layout.rightMargin: Theme.dialogMarginSize
            Layout.topMargin: 10
            text: dialog.subtitle
            wrapMode: Text.WordWrap
        }
        KwfListView {
            objectName: "errorsList"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.dialogMarginSize
            Layout.rightMargin: Theme.dialogMarginSize
            Layout.preferredHeight: Math.min(contentHeight, 130)
            clip: true
            model: dialog.projectsList
            ScrollBar.vertical: KwfScrollBarVertical {}
            delegate: KwfText {
                required property string modelData
                width: ListView.view.width
                topPadding: 3
                bottomPadding: 3
                text: modelData
                elide: Text.ElideMiddle
            }
        }
        KwfDialogButtonRow {
            Layout.fillWidth: true
            Layout.margins: Theme.dialogMarginSize
            buttonsTabOnActiveFocus: false
            buttonClickedOnEnter: KwfDialogButtonRow.Button.RIGHT
            rightButton.text: ButtonTexts.ok()
            rightButton.objectName: "errorsOkButton"
            onRightButtonClicked: dialog.close()
        }
    }
}
