import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// Restores default values; disabled while the values are the defaults.
KwfButtonWithImage {
    id: root

    property bool isDefault: true
    property alias toolTip: tipArea.text

    enabled: !isDefault
    implicitWidth: 20
    implicitHeight: width
    imageSource: "qrc:/images/restore-12.svg"
    imageSourceSize: Qt.size(18, 18)

    KwfMouseAreaWithToolTip {
        id: tipArea
        objectName: "resetToolTipArea"
        anchors.fill: parent
        text: qsTr("Reset to default values")
        onClicked: if (root.enabled) root.clicked()
    }
}
