import QtQuick
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0

// Key caps and what they do, one row per model element (keyName, keyExplanation).
GridLayout {
    id: root

    property var model: null

    flow: GridLayout.TopToBottom
    rows: model ? (model.count !== undefined ? model.count : model.length) : 0
    columnSpacing: Theme.sidebarMenuSideMargin + 2
    rowSpacing: Theme.sidebarMenuSideMargin

    FontMetrics { id: capMetrics; font: Theme.boldUpper11 }

    Repeater {
        model: root.model
        Rectangle {
            objectName: "keyCap" + index
            color: "transparent"
            border.width: 1
            border.color: Theme.foregroundDarkerColor
            radius: Theme.sharpRadius
            Layout.preferredWidth: capText.implicitWidth + 14
            Layout.preferredHeight: capMetrics.height + 12
            KwfText {
                id: capText
                anchors.centerIn: parent
                text: model.keyName !== undefined ? model.keyName : modelData.keyName
                font: Theme.boldUpper11
                color: Theme.foregroundDarkerColor
            }
        }
    }
    Repeater {
        model: root.model
        KwfText {
            objectName: "keyExplanation" + index
            text: model.keyExplanation !== undefined ? model.keyExplanation : modelData.keyExplanation
            font: Theme.light12
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
