import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The list of the projects or archive files that an export or import could not handle.
Dialog {
    id: dialog
    objectName: "projectsIOErrorsDialog"
    property string subtitle
    property var projectsList: []

    modal: true
    // The window behind is darkened, not washed out in grey.
    Overlay.modal: Rectangle { color: "#99000000" }
    width: 480
    anchors.centerIn: parent
    standardButtons: Dialog.Ok

    ColumnLayout {
        anchors.fill: parent
        Label { text: dialog.subtitle; wrapMode: Text.WordWrap; Layout.fillWidth: true }
        ListView {
            objectName: "errorsList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 130)
            clip: true
            model: dialog.projectsList
            delegate: Label {
                required property string modelData
                width: ListView.view.width
                text: modelData
                elide: Text.ElideMiddle
            }
        }
    }
}
