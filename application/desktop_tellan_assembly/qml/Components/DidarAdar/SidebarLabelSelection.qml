import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme

// Marking cells: the wanted / not wanted switch and the two counters with their resets; with the
// work-in-progress interface, the developer tools.
ColumnLayout {
    id: root
    property var backend: null
    readonly property bool wip: typeof showWipUi !== "undefined" && showWipUi === true
    spacing: 8

    Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("Mark some grid cells you want and some you don't want selected - the tool will complete the selection for you")
        font: Theme.light12
        color: Theme.inactiveColor
    }
    RowLayout {
        objectName: "didarAdarWantedToggle"
        readonly property bool wantedSide: root.backend ? root.backend.leftClickIsPositive : true
        Button {
            text: qsTr("Wanted")
            checkable: true
            checked: parent.wantedSide
            onClicked: root.backend.toggleIsLeft = !root.backend.toggleIsLeft
        }
        Button {
            text: qsTr("Not wanted")
            checkable: true
            checked: !parent.wantedSide
            onClicked: root.backend.toggleIsLeft = !root.backend.toggleIsLeft
        }
    }
    Repeater {
        model: [true, false]
        RowLayout {
            Layout.fillWidth: true
            readonly property int count: root.backend ? (modelData ? root.backend.positiveLabels : root.backend.negativeLabels) : 0
            Text {
                objectName: modelData ? "didarAdarWantedCount" : "didarAdarUnwantedCount"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: parent.count >= 3 ? "white" : Theme.inactiveColor
                text: (modelData ? qsTr("Mark at least 3 cells you want") : qsTr("Mark at least 3 cells you don't want"))
                      + " (" + parent.count + ")"
            }
            Button {
                text: qsTr("Reset marked cells")
                enabled: parent.count > 0
                onClicked: root.backend.resetLabels(modelData)
            }
        }
    }
    RowLayout {
        visible: root.wip
        Button { text: qsTr("Random labels"); onClicked: root.backend.placeRandomLabels() }
        Button { text: "Features"; onClicked: root.backend.visualizeFeatures() }
        Button { text: "Model input"; onClicked: root.backend.visualizeModelInput() }
    }
}
