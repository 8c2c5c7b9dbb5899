import QtQuick
import QtQuick.Window
import KwfWidgets
import Theme

// Shown while the program starts and while it waits for background work before quitting.
Window {
    id: splash

    function close() { splash.hide() }

    width: 600
    height: 400
    // In the middle of the screen the program starts on.
    x: Screen.virtualX + (Screen.width - width) / 2
    y: Screen.virtualY + (Screen.height - height) / 2
    flags: Qt.SplashScreen | Qt.FramelessWindowHint
    modality: Qt.NonModal
    opacity: 0.85
    color: Theme.backgroundDarkerColor

    Image {
        anchors.fill: parent
        anchors.margins: 50
        anchors.bottomMargin: 70
        fillMode: Image.PreserveAspectFit
        source: AppManager.product ? AppManager.product.logoTextVerticalPath : ""
        sourceSize.height: 300
    }

    KwfProgressBar {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 20
        visible: AppManager.progressBackend.isVisible
        value: AppManager.progressBackend.value
        progressText: AppManager.progressBackend.text
    }
}
