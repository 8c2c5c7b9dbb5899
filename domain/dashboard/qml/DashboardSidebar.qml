import QtQuick
import QtQuick.Controls
import com.kwarel.Dashboard

// The sidebar frame: the main level shows the page of the controller's `page`, the sub level
// the file of `subContentUrl`; MAIN shows the first, SUB slides the second in.
Rectangle {
    id: sidebar
    property QtObject appManager
    property var controller
    readonly property var state: appManager && appManager.dashboard ? appManager.dashboard.dashboardSidebarController : null
    readonly property bool atSub: state ? state.level === DashboardSidebarController.SUB : false

    // The cards' colour: the window's own palette is the light default under the dark style, and
    // its texts (drawn light) could not be read on it.
    color: palette.base
    clip: true
    focus: state ? state.shown : false
    // The shown sidebar holds the keyboard focus, also after a page or sub-page opened.
    Connections {
        target: sidebar.state
        function onShownChanged() { if (sidebar.state.shown) sidebar.forceActiveFocus() }
        function onPageChanged() { if (sidebar.state.shown) sidebar.forceActiveFocus() }
        function onSubContentOpened() { sidebar.forceActiveFocus() }
    }
    // Backspace goes back from a sub-page (Escape is the window's: it closes or goes back too).
    // Text fields of the pages take their own Backspace first.
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Backspace && sidebar.atSub) {
            sidebar.state.back()
            event.accepted = true
        }
    }

    // Clicks, and the wheel of a page already scrolled to its end, do not pass through the panel.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    Rectangle {
        width: 10
        height: parent.height
        anchors.right: parent.left
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: "#40000000" }
        }
    }

    Loader {
        id: mainLevel
        objectName: "sidebarMainLevel"
        width: sidebar.width
        height: sidebar.height
        x: sidebar.atSub ? -sidebar.width : 0
        Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
        active: sidebar.state && sidebar.state.shown
        sourceComponent: {
            if (!sidebar.state)
                return null
            switch (sidebar.state.page) {
            case DashboardSidebarController.HELP: return helpPage
            case DashboardSidebarController.SETTINGS: return settingsPage
            case DashboardSidebarController.PROJECT: return projectPage
            }
            return null
        }
    }

    Loader {
        id: subLevel
        objectName: "sidebarSubLevel"
        width: sidebar.width
        height: sidebar.height
        x: sidebar.atSub ? 0 : sidebar.width
        Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
        active: sidebar.atSub
        source: sidebar.state && sidebar.atSub ? sidebar.state.subContentUrl : ""
        onLoaded: {
            if (item.hasOwnProperty("appManager"))
                item.appManager = sidebar.appManager
            if (item.hasOwnProperty("controller"))
                item.controller = sidebar.controller
        }
    }

    Component {
        id: helpPage
        HelpPage { appManager: sidebar.appManager }
    }
    Component {
        id: settingsPage
        SettingsPage { appManager: sidebar.appManager; controller: sidebar.controller }
    }
    Component {
        id: projectPage
        ProjectSettingsPage { appManager: sidebar.appManager; controller: sidebar.controller }
    }
}
