import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme

// One grid value: a titled slider with a number box. While the handle is dragged the grid is
// shown unmasked (`dragged`); releasing it or typing a value ends the change (`committed`).
ColumnLayout {
    id: root

    property string title
    property string unitText
    property real from: 0
    property real to: 1
    property real value: 0
    property int decimals: 1
    property bool writable: true

    signal moved(real value)
    signal dragged()
    signal committed()

    spacing: 2

    Label {
        text: root.title
        font: Theme.bold12
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        Slider {
            id: slider
            objectName: root.objectName + "Slider"
            Layout.fillWidth: true
            enabled: root.writable && root.to > root.from
            from: root.from
            to: root.to
            value: root.value
            onMoved: {
                root.moved(value)
                root.dragged()
            }
            onPressedChanged: if (!pressed) root.committed()
        }
        TextField {
            objectName: root.objectName + "Value"
            Layout.preferredWidth: 64
            enabled: slider.enabled
            horizontalAlignment: Text.AlignRight
            text: Number(root.value).toFixed(root.decimals)
            validator: DoubleValidator { bottom: root.from; top: root.to; decimals: root.decimals }
            onEditingFinished: {
                const typed = Number(text)
                if (!isNaN(typed)) {
                    root.moved(Math.min(root.to, Math.max(root.from, typed)))
                    root.committed()
                }
                text = Qt.binding(function() { return Number(root.value).toFixed(root.decimals) })
            }
        }
        Label {
            text: root.unitText
            font: Theme.normal11
            color: Theme.inactiveColor
        }
    }
}
