import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.impl
import QtQuick.Layouts
import com.kwarel.Common

// "Welcome to <program> <version>" with the release notes; can be switched off for the version.
Dialog {
    id: dialog
    objectName: "releaseNotesDialog"
    property QtObject appManager
    readonly property var product: appManager ? appManager.product : null
    property string releaseNotes: product ? product.releaseNotesText || "" : ""
    property string version: product ? product.releaseNotesVersion || "" : ""

    width: 650
    // In the middle of the window, wherever the overlay host sits.
    anchors.centerIn: Overlay.overlay
    modal: true
    closePolicy: Popup.CloseOnEscape
    Overlay.modal: Rectangle { color: "#99000000" }
    title: qsTr("Welcome to %1 %2").arg(product ? product.uiApplicationName : Qt.application.name).arg(version)

    // The title with a light bulb.
    header: RowLayout {
        spacing: 10
        IconImage {
            Layout.leftMargin: 24
            Layout.topMargin: 20
            source: "qrc:/images/lightbulb.svg"
            sourceSize.width: 24
            sourceSize.height: 24
            color: dialog.palette.windowText
        }
        Label {
            objectName: "releaseNotesTitle"
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.rightMargin: 24
            text: dialog.title
            font.bold: true
            font.pixelSize: 18
            elide: Text.ElideRight
        }
    }

    ColumnLayout {
        anchors.fill: parent
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(200, notes.implicitHeight)
            clip: true
            // Notes taller than the view show their scroll bar at once: the last lines are otherwise
            // below the fold with nothing to say so until the pointer passes over them.
            ScrollBar.vertical.policy: notes.implicitHeight > 200 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            // Room on the right for the scroll bar.
            Label { id: notes; width: dialog.availableWidth - 16; text: dialog.releaseNotes; textFormat: Text.RichText; wrapMode: Text.WordWrap }
        }
        CheckBox { id: dontShow; objectName: "releaseNotesDontShow"; text: qsTr("Do not show this again") }
    }

    footer: DialogButtonBox {
        // The style draws the row's texts in the accent colour, which the dark dialog hides: the
        // dialog's own text colour, and the main button filled.
        Material.foreground: dialog.Material.foreground
        Button {
            text: qsTr("Learn more")
            visible: dialog.product && dialog.product.releaseNotesUrl && dialog.product.releaseNotesUrl.toString() !== ""
            onClicked: Qt.openUrlExternally(dialog.product.releaseNotesUrl)
        }
        Button {
            objectName: "releaseNotesOk"
            text: qsTr("OK")
            highlighted: true
            // With the box ticked, the notes are first switched off for their version.
            onClicked: {
                if (dontShow.checked && dialog.appManager && dialog.appManager.settings)
                    dialog.appManager.settings.disableDialog(ApplicationEnum.OverlayControllerDialog.RELEASE_NOTES, dialog.version)
                dialog.close()
            }
        }
    }
}
