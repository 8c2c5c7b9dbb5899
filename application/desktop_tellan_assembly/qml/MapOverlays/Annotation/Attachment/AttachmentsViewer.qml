import QtQuick
import QtQuick.Controls
import KwfWidgets
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI

// The photographs of an annotation shown large over the window, the one chosen in the attachment
// list first; the arrows step through the others. Close, Escape or closing the project ends it.
KwfDialogWithCloseButton {
    id: root
    objectName: "attachmentsViewer"

    readonly property var media: AppManager.mediaController
    readonly property var attachments: media ? media.attachmentModel : null
    // Bumped on every change of the model's rows, which its invokables do not announce.
    property int revision: 0
    readonly property int count: attachments ? (revision, attachments.rowCount()) : 0
    readonly property int current: attachments && count > 0 && attachments.selectedIndex >= 0
                                   ? Math.min(attachments.selectedIndex, count - 1) : 0
    readonly property string currentName: count > 0 ? (revision, attachments.displayName(current)) : ""
    readonly property string currentFile: count > 0 && (revision, attachments.canShowAttachment(current))
                                          ? attachments.filePath(current) : ""

    width: parent ? Math.round(parent.width * 0.8) : 800
    height: parent ? Math.round(parent.height * 0.8) : 600
    headerText: currentName

    function step(by) {
        if (!attachments || count < 2)
            return
        attachments.selectedIndex = (current + by + count) % count
    }

    Connections {
        target: root.attachments
        function onDataChanged() { root.revision++ }
        function onRowsInserted() { root.revision++ }
        function onRowsRemoved() { root.revision++ }
        function onModelReset() { root.revision++ }
    }
    // Nothing left to show once the model is gone: its edit ended, or its last row was removed.
    onAttachmentsChanged: if (!attachments) close()
    onCountChanged: if (attachments && count === 0) close()
    Connections {
        target: AppManager.currentProject ? AppManager.currentProject.annotationBackend : null
        ignoreUnknownSignals: true
        function onAttachmentControllerChanged() { root.close() }
    }
    // However it goes (closed, or unloaded by a change of the workspace state), the media
    // controller forgets the model.
    Component.onDestruction: if (media) media.hideMediaOverlay()

    sourceComponent: Item {
        implicitHeight: 200
        Image {
            id: photo
            objectName: "attachmentViewerImage"
            anchors.fill: parent
            anchors.margins: Theme.dialogMarginSize
            asynchronous: true
            fillMode: Image.PreserveAspectFit
            // Decoded no larger than it is shown.
            sourceSize: Qt.size(Math.max(1, width), Math.max(1, height))
            source: root.currentFile
        }
        KwfBusyIndicator {
            anchors.centerIn: parent
            visible: photo.status === Image.Loading
            running: visible
        }
        KwfText {
            anchors.centerIn: parent
            visible: photo.source.toString() === "" || photo.status === Image.Error
            text: qsTr("This photo cannot be shown.")
            font: Theme.normal14
            color: Theme.inactiveColor
        }
        Button {
            objectName: "attachmentViewerPrevious"
            visible: root.count > 1
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2039"
            font.pixelSize: 32
            flat: true
            onClicked: root.step(-1)
        }
        Button {
            objectName: "attachmentViewerNext"
            visible: root.count > 1
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "\u203a"
            font.pixelSize: 32
            flat: true
            onClicked: root.step(1)
        }
        KwfText {
            objectName: "attachmentViewerPosition"
            visible: root.count > 1
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            text: qsTr("%1 of %2").arg(root.current + 1).arg(root.count)
            font: Theme.normal12
            color: Theme.foregroundColor
        }
    }
}
