import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A sidebar row with a tooltip that keeps working when the row is disabled.
Item {
    id: root

    readonly property alias item: row
    property alias toolTipText: tipArea.text
    property alias enabled: row.enabled

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    KwfMouseAreaWithToolTip {
        id: tipArea
        objectName: "toolTipArea"
        anchors.fill: parent
    }
    KwfSidebarMenuItem {
        id: row
        objectName: "row"
        anchors.fill: parent
    }
}
