import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A clickable row of a sidebar page: a text on the left, a value and an arrow on the right.
ItemDelegate {
    id: row
    property string rightText
    property string iconSource
    Layout.fillWidth: true
    contentItem: RowLayout {
        Image {
            visible: row.iconSource !== ""
            source: row.iconSource
            sourceSize.width: 21
            sourceSize.height: 21
        }
        Label { text: row.text; Layout.fillWidth: true; elide: Text.ElideRight; color: row.enabled ? palette.text : "#9aa3ab" }
        Label { text: row.rightText; color: "#6b7580"; elide: Text.ElideMiddle; Layout.maximumWidth: 160 }
        Label { text: "\u203A" }
    }
}
