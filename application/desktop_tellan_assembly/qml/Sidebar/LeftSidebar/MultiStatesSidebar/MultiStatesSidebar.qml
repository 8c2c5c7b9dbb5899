import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import "../../../Workspace/Sidebar"

// The frame of a step-by-step tool's sidebar: it shows the page of the state controller's current
// state (from `pages`, one page address per state) and follows the controller's step values.
// The header's back action ends the mode through the mode controller. Pages receive the frame
// as their `wizard`.
ProjectViewSidebarContent {
    id: root

    // The tool's back end: currentState, stateIndex, totalStates, canGoToNextState.
    property var stateController: null
    // What ends the mode: its exitMode() runs on the header's back action.
    property var modeController: null
    // The page of each state, in state order, as addresses resolved by the user of the frame.
    property var pages: []
    // Shown while there is no state controller.
    property string unavailableText: ""
    // Object names of the page loader and of the text shown without a controller.
    property string pageObjectName: "multiStatesPage"
    property string unavailableObjectName: "multiStatesUnavailable"

    // The controller's step values are properties, on some controllers slots too: read them by name and
    // follow their change signals.
    property int step: 0
    property int stepIndex: 0
    property int stepCount: 0
    property bool canGoNext: false
    // Set by the header's back action: the pages stop writing while the mode is left.
    property bool isHeaderBackClicked: false
    // Run by the back action when there is no state controller.
    property var leaveWithoutController: null

    isSubLevel: false
    headerBack: function() {
        root.isHeaderBackClicked = true
        if (root.stateController && root.modeController)
            root.modeController.exitMode()
        else if (root.leaveWithoutController)
            root.leaveWithoutController()
    }

    function read(name) {
        const value = root.stateController ? root.stateController[name] : undefined
        return typeof value === "function" ? value.call(root.stateController) : value
    }
    function refresh() {
        root.step = root.stateController ? root.read("currentState") : 0
        root.stepIndex = root.stateController ? root.read("stateIndex") : 0
        root.stepCount = root.stateController ? root.read("totalStates") : 0
        root.canGoNext = root.stateController ? !!root.read("canGoToNextState") : false
    }
    function showPage() {
        if (!root.stateController || root.pages.length === 0) {
            pageLoader.source = ""
            return
        }
        const page = String(root.pages[Math.max(0, Math.min(root.step, root.pages.length - 1))])
        if (pageLoader.source.toString() === page)
            return
        pageLoader.setSource(page, {"wizard": root})
    }
    // A new controller starts again at its first step: its pages are made afresh.
    onStateControllerChanged: {
        root.isHeaderBackClicked = false
        pageLoader.source = ""
        refresh()
        showPage()
    }
    onStepChanged: showPage()
    Component.onCompleted: {
        refresh()
        showPage()
    }
    Connections {
        target: root.stateController
        ignoreUnknownSignals: true
        function onStateChanged() { root.refresh() }
        function onCanGoToNextStateChanged() { root.refresh() }
        function onTotalStatesChanged() { root.refresh() }
    }

    ColumnLayout {
        width: parent.width
        spacing: 0

        Label {
            objectName: root.unavailableObjectName
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 12
            visible: root.stateController === null && root.unavailableText !== ""
            wrapMode: Text.WordWrap
            text: root.unavailableText
            font: Theme.light12
            color: Theme.inactiveColor
        }
        Loader {
            id: pageLoader
            objectName: root.pageObjectName
            Layout.fillWidth: true
        }
    }
}
