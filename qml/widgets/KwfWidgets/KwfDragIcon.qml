import QtQuick
import QtQuick.Layouts
import Theme 1.0

// Three bars: the handle by which list rows are dragged.
ColumnLayout {
    id: root

    property int dragIconWidth: 18
    property int dragIconHeight: 2
    property int dragIconSpacing: 4
    property color dragIconColor: Theme.foregroundColor

    spacing: dragIconSpacing

    Item { Layout.fillHeight: true }
    Repeater {
        model: 3
        Rectangle {
            Layout.preferredWidth: root.dragIconWidth
            Layout.preferredHeight: root.dragIconHeight
            color: root.dragIconColor
        }
    }
    Item { Layout.fillHeight: true }
}
