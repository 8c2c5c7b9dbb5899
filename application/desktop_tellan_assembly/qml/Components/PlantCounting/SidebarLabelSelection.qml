import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import KwfWidgets

// Marking examples: the count/ignore switch, the numbers of each with their reset buttons, the
// keyboard legend and, with the work-in-progress interface, the tile-limit debugging tools.
ColumnLayout {
    id: root
    property var backend: null
    readonly property bool wip: typeof showWipUi !== "undefined" && showWipUi === true
    readonly property bool mac: Qt.platform.os === "osx"
    spacing: 8

    function refreshTileCount() {
        if (root.wip && root.backend)
            root.backend.updateDuzuzUvoUploadTileCountWip()
    }
    Component.onCompleted: refreshTileCount()
    onBackendChanged: refreshTileCount()
    onWipChanged: refreshTileCount()
    Connections {
        target: root.backend
        function onCircleLabelsChanged() { root.refreshTileCount() }
    }

    Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        objectName: "plantCountingIntroduction"
        // No counting model or service comes with this program: the count is what is marked, and a
        // text saying the tool completes the count would promise the user a count it never makes.
        text: qsTr("Mark every plant to count and some spots to ignore. No counting model is available here, so the count is the plants you mark.")
        font: Theme.light12
        color: Theme.inactiveColor
    }
    RowLayout {
        visible: root.wip
        Button {
            text: noTr("Random labels")
            onClicked: root.backend.placeRandomLabelsWip()
        }
        Text {
            color: "white"
            text: noTr("Duzuz Uvo upload tiles: ") + (root.backend && root.backend.duzuzUvoUploadTileCountWip >= 0
                                                       ? root.backend.duzuzUvoUploadTileCountWip : noTr("n/a"))
        }
    }
    Label { text: qsTr("Mark examples") }
    RowLayout {
        objectName: "countIgnoreToggle"
        readonly property bool countSide: root.backend ? root.backend.labelToPlaceIsPositive : true
        Button {
            objectName: "countSide"
            text: qsTr("Count")
            icon.source: "qrc:/images/didar_adar/small_circle.svg"
            checkable: true
            checked: parent.countSide
            onClicked: root.backend.toggleIsLeft = !root.backend.toggleIsLeft
        }
        Button {
            objectName: "ignoreSide"
            text: qsTr("Ignore")
            icon.source: "qrc:/images/didar_adar/small_circle.svg"
            checkable: true
            checked: !parent.countSide
            onClicked: root.backend.toggleIsLeft = !root.backend.toggleIsLeft
        }
    }
    Repeater {
        model: [
            { positive: true, color: Theme.didarAdarPredictionOverlayColor, hint: qsTr("Mark at least 3 plants to count") },
            { positive: false, color: Theme.didarAdarSidebarLabelSelectionNegativeColor, hint: qsTr("Mark at least 3 spots to ignore") }
        ]
        RowLayout {
            readonly property int count: root.backend ? (modelData.positive ? root.backend.positiveLabels
                                                                            : root.backend.negativeLabels) : 0
            KwfColorizedImage {
                objectName: modelData.positive ? "positiveMark" : "negativeMark"
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                source: "qrc:/images/didar_adar/big_circle.svg"
                sourceSize: Qt.size(20, 20)
                color: modelData.color
            }
            Text { color: "white"; text: noTr("x") }
            Text { objectName: modelData.positive ? "positiveCount" : "negativeCount"; color: "white"; text: parent.count }
            Text { Layout.fillWidth: true; color: Theme.inactiveColor; text: modelData.hint; wrapMode: Text.WordWrap }
            KwfResetButton {
                objectName: modelData.positive ? "resetPositive" : "resetNegative"
                isDefault: parent.count === 0
                toolTip: qsTr("Reset marked examples")
                onClicked: root.backend.resetLabels(modelData.positive)
            }
        }
    }
    KwfKeyboardKeyExplanation {
        objectName: "plantCountingKeys"
        Layout.fillWidth: true
        model: [{keyName: "\u21E7 Shift", keyExplanation: qsTr("Switch between count and ignore")},
                {keyName: root.mac ? "\u2318" : "Ctrl", keyExplanation: qsTr("Click and drag to move the map")},
                {keyName: root.mac ? "\u2318Z" : "Ctrl + Z", keyExplanation: qsTr("Undo last action")},
                {keyName: root.mac ? "\u2318Y" : "Ctrl + Y", keyExplanation: qsTr("Redo last action")}]
    }
}
