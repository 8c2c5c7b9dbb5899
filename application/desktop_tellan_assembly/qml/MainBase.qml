import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Window
import Theme
import com.kwarel.ShellHelpers
import com.kwarel.CommonUI

// The main window: the current page with the splash screen, the busy indicator, the global
// progress bar, notifications and the window-wide shortcuts.
ApplicationWindow {
    id: window

    property bool showSelectAllMenu: false
    property var splash: null

    function dismissSplash() {
        if (!splash)
            return
        const pageShown = AppManager.pages.currentPage !== -1
        const notificationShown = AppManager.notificationWindowBackend.visible
        if (!pageShown && !notificationShown)
            return
        splash.width = 0
        window.opacity = 1
        splash.close()
    }

    // The size of a first start without a screen to fill; the geometry keeper then gives the
    // window the whole screen, or the size and place it had when the user last left it.
    width: Theme.appWindowDefaultWidth
    height: Theme.appWindowDefaultHeight
    // 900 x 765, lowered to what the screen can show beside its panels and the window's frame: a
    // fixed 765 pushed the zoom buttons, the scale bar and SATELLITE below a maximised window on a
    // 768-pixel screen.
    property int frameMargins: 0
    function updateFrameMargins() { frameMargins = Misc.verticalFrameMargins(window) }
    readonly property int availableWidth: screen && screen.desktopAvailableWidth > 0 ? screen.desktopAvailableWidth : 900
    readonly property int availableHeight: screen && screen.desktopAvailableHeight > 0 ? screen.desktopAvailableHeight : 765
    minimumWidth: Math.min(900, availableWidth)
    minimumHeight: Math.min(765, availableHeight - frameMargins)
    onVisibilityChanged: updateFrameMargins()
    // A window manager frames the window after it is shown; the frame is known once it has moved
    // the window into it.
    onYChanged: updateFrameMargins()
    onHeightChanged: updateFrameMargins()
    visible: true
    opacity: 0
    title: AppManager.product ? AppManager.product.uiApplicationName : ""
    color: Theme.backgroundDarkColor
    Material.theme: Material.Dark
    // Checked controls, the chosen entry of a list and the dialogs' main buttons: a blue that reads
    // on the dark panels (the selection colour is too dark for text).
    Material.accent: Theme.primaryColor

    Component.onCompleted: {
        escapeCloser.window = window
        console.log("[Screen info] App started on screen:", window.screen ? window.screen.name : "")
        splash = splashComponent.createObject(null)
        splash.show()
        // The size and place the user last left the window in; on a first start the screen's
        // free area, maximised (a display without a window manager ignores the maximise request).
        // Without it every start opened at the first start's size and place again.
        geometryKeeper.window = window
    }
    onScreenChanged: {
        console.log("[Screen info] App was moved on screen:", window.screen ? window.screen.name : "")
        updateFrameMargins()
    }
    WindowGeometryKeeper {
        id: geometryKeeper
    }
    onClosing: function (close) {
        geometryKeeper.save()
        close.accepted = false
        AppManager.askCloseApplication()
    }

    Connections {
        target: AppManager.pages
        function onFirstPageReached() { window.dismissSplash() }
    }
    Connections {
        target: AppManager.notificationWindowBackend
        function onVisibleChanged() { window.dismissSplash() }
    }
    Connections {
        target: AppManager
        function onShowSplashScreen() {
            window.opacity = 0
            if (!window.splash)
                window.splash = splashComponent.createObject(null)
            window.splash.width = 600
            window.splash.show()
        }
    }

    // Ctrl+Q leaves the program as the window's close button does (asking what it must first);
    // without it the key every desktop program ends with did nothing here.
    Shortcut {
        objectName: "quitShortcut"
        sequence: "Ctrl+Q"
        onActivated: window.close()
    }
    Shortcut {
        sequence: "F5"
        onActivated: AppManager.localizationService.reloadLanguage()
    }
    // A window-wide Escape left the mode beneath an open dialog or popup, which stayed open: the
    // topmost popup, dialog or map bubble closes first.
    EscapeCloser {
        id: escapeCloser
    }
    Shortcut {
        sequence: "Escape"
        onActivated: if (!escapeCloser.closeTopmost()) AppManager.exitCurrentMode()
    }

    Component {
        id: splashComponent
        SplashScreen {}
    }

    MainPage {
        anchors.fill: parent
    }

    OverlayController {
        anchors.fill: parent
    }

    // The control that keyboard focus reached by Tab is outlined above the page: the dark style
    // alone hardly marks a focused button, so a keyboard user could not see where Tab had gone.
    // Not in the popup layer: a visible child there would take the mouse from the page.
    Rectangle {
        id: focusFrame
        objectName: "keyboardFocusFrame"
        z: 1000
        readonly property Item target: window.activeFocusItem
        readonly property bool shown: target !== null && target.visualFocus === true && target.visible
                                      && target.hasOwnProperty("checkable")
        // Follows the control while it or what holds it moves.
        readonly property rect place: {
            if (!shown)
                return Qt.rect(0, 0, 0, 0)
            void (target.x + target.y + target.width + target.height)
            return target.mapToItem(parent, 0, 0, target.width, target.height)
        }
        visible: shown
        x: place.x - 2
        y: place.y - 2
        width: place.width + 4
        height: place.height + 4
        radius: 4
        color: "transparent"
        border.width: 2
        border.color: Theme.primaryColor
    }
}
