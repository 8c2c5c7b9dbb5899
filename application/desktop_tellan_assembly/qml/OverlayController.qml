import QtQuick

// The overlay host: the notification window while the notification back end shows one.
Item {
    id: root

    readonly property string notificationPath: "qrc:/AppWidgets/Notifications/NotificationWindow.qml"

    Loader {
        id: notificationLoader
        objectName: "notificationLoader"
        anchors.fill: parent
        source: AppManager.notificationWindowBackend.visible ? root.notificationPath : ""
        onLoaded: item.open()
    }
}
