import QtQuick
import com.kwarel.Common

// The overlay host: the dialog and the overlay view the overlay controller names (the view shows
// the media controller's attachments), and the notification window while the notification back
// end shows one.
Item {
    id: root

    readonly property string notificationPath: "qrc:/AppWidgets/Notifications/NotificationWindow.qml"
    readonly property var overlayController: AppManager.overlayController

    // A dialog opens when loaded; once it closes, the overlay controller forgets it.
    Loader {
        id: dialogLoader
        objectName: "dialogLoader"
        anchors.fill: parent
        source: root.overlayController ? root.overlayController.dialogPath : ""
        onLoaded: if (item.open) item.open()
        // A dialog that cannot be made says which and why; the loader stays empty.
        onStatusChanged: {
            if (status !== Loader.Error)
                return
            console.log("Object creation failed for dialog " + source)
            console.log("Error: " + Qt.createComponent(source).errorString())
        }
    }
    Connections {
        target: dialogLoader.item
        ignoreUnknownSignals: true
        function onClosed() { root.dialogDone() }
        // The program's dialogs report their closing with themselves; file dialogs end accepted or
        // rejected.
        function onPopupClosed(popup) { root.dialogDone() }
        function onAccepted() { root.dialogDone() }
        function onRejected() { root.dialogDone() }
    }

    function dialogDone() {
        if (root.overlayController)
            root.overlayController.showDialog(ApplicationEnum.OverlayControllerDialog.NONE, {})
    }

    // An overlay view opens when loaded; once it closes, the overlay controller forgets it.
    Loader {
        id: overlayViewLoader
        objectName: "overlayViewLoader"
        anchors.fill: parent
        source: root.overlayController ? root.overlayController.overlayPath : ""
        onLoaded: if (item.open) item.open()
    }
    Connections {
        target: overlayViewLoader.item
        ignoreUnknownSignals: true
        function onClosed() {
            if (root.overlayController)
                root.overlayController.showOverlayView(ApplicationEnum.OverlayView.NONE, {})
        }
    }

    Loader {
        id: notificationLoader
        objectName: "notificationLoader"
        anchors.fill: parent
        source: AppManager.notificationWindowBackend.visible ? root.notificationPath : ""
        onLoaded: item.open()
    }
}
