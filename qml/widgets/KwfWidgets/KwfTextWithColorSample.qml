import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A small colour sample and a text.
Row {
    id: root

    property color color: Theme.noColor
    property alias colorSampleVisible: sample.visible
    property alias text: label.text
    property alias font: label.font
    property alias maximumLineCount: label.maximumLineCount
    property alias elide: label.elide

    spacing: 6

    Rectangle {
        id: sample
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        radius: Theme.smallRadius
        color: root.color
    }
    KwfText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        font: Theme.light13
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
    }
}
