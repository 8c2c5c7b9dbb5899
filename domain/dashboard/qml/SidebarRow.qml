import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts

// A clickable row of a sidebar page: a text on the left, a value and an arrow on the right.
ItemDelegate {
    id: row
    property string rightText
    property string iconSource
    Layout.fillWidth: true
    contentItem: RowLayout {
        // Drawn in the text's colour, so that the dark icons read on the dark panel.
        IconImage {
            objectName: "sidebarRowIcon"
            visible: row.iconSource !== ""
            source: row.iconSource
            sourceSize.width: 21
            sourceSize.height: 21
            color: row.enabled ? palette.text : "#9aa3ab"
        }
        Label { text: row.text; Layout.fillWidth: true; elide: Text.ElideRight; color: row.enabled ? palette.text : "#9aa3ab" }
        Label { text: row.rightText; color: "#6b7580"; elide: Text.ElideMiddle; Layout.maximumWidth: 160 }
        Label { text: "\u203A" }
    }
}
