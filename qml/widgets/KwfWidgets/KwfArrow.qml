import QtQuick
import KwfWidgets 1.0

// An upward arrow: a head triangle over a narrower body.
Item {
    id: root

    property color color: "black"
    property int size: 8
    property int length: 20
    property int headSizeOffset: Math.floor(size * 0.75)
    property int headLengthOffset: headSizeOffset

    width: size
    height: length

    Rectangle {
        objectName: "body"
        width: root.size - root.headSizeOffset
        height: root.length - root.headLengthOffset
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        color: root.color
    }
    KwfTriangle {
        objectName: "head"
        triangleWidth: root.size
        triangleHeight: root.headLengthOffset
        triangleColor: root.color
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
