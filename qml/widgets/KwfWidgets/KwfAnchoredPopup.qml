import QtQuick
import QtQuick.Controls
import Theme 1.0
import KwfWidgets 1.0

// A popup whose panel points with a triangle at a point of an anchor item and follows it when
// the anchor moves; it closes when the anchor goes away. Clicks on the panel stay on the panel,
// clicks beside it reach the dialog background.
KwfDialog {
    id: root

    default property alias content: holder.data
    property Item _anchorItem: null
    property real _anchorX: 0
    property real _anchorY: 0

    function showContext(anchorItem, x, y) {
        _anchorItem = anchorItem
        _anchorX = x
        _anchorY = y
        open()
        updateContentPanelPosition()
    }

    function updateContentPanelPosition() {
        if (!_anchorItem || !parent)
            return
        const pos = _anchorItem.mapToItem(parent, _anchorX - width / 2, _anchorY + 0.7 * Theme.popupRadius)
        panelTranslation.x = pos.x - x
        panelTranslation.y = pos.y - y
    }

    padding: 0
    // Not dimmed: the background stays clear but still reports clicks beside the panel.
    Overlay.modeless: Item {
        KwfInputBlocker {
            objectName: "dialogBackground"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: root.backgroundClicked()
        }
    }
    background: Item {}

    on_AnchorItemChanged: if (!_anchorItem) close()
    on_AnchorXChanged: updateContentPanelPosition()
    on_AnchorYChanged: updateContentPanelPosition()

    Connections {
        target: root._anchorItem
        function onXChanged() { root.updateContentPanelPosition() }
        function onYChanged() { root.updateContentPanelPosition() }
    }

    contentItem: Item {
        implicitWidth: holder.childrenRect.x + holder.childrenRect.width
        implicitHeight: holder.childrenRect.y + holder.childrenRect.height
        Rectangle {
            id: panel
            objectName: "anchoredPanel"
            width: parent.width
            height: parent.height
            color: Theme.backgroundColor
            radius: Theme.popupRadius
            transform: Translate { id: panelTranslation }

            MouseArea {
                objectName: "panelClickCatcher"
                anchors.fill: parent
                z: -1
                acceptedButtons: Qt.AllButtons
            }
            KwfTriangle {
                objectName: "anchorTriangle"
                triangleWidth: 2 * Theme.popupRadius
                triangleHeight: 0.7 * Theme.popupRadius
                triangleColor: panel.color
                x: (panel.width - width) / 2
                y: -height + 1
            }
            Item {
                id: holder
                anchors.fill: parent
            }
        }
    }
}
