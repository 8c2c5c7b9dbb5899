import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme

// An optional description of what to select.
ColumnLayout {
    id: root
    property var backend: null
    spacing: 8

    Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("Optionally describe what you want to select; it can help the tool")
        font: Theme.light12
        color: Theme.inactiveColor
    }
    Label { text: qsTr("What to select") }
    TextField {
        objectName: "didarAdarSearchTerm"
        Layout.fillWidth: true
        placeholderText: qsTr("Enter search term")
        maximumLength: 255
        onTextChanged: if (root.backend) root.backend.setSearchTerm(text)
        onAccepted: if (root.backend && root.backend.canGoToNextState) root.backend.goToNextState()
    }
}
