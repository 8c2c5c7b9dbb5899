import QtQuick
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.KwSatellite

// The panel's right column: the selected days and the purchases, one tab each.
Item {
    id: root

    required property SatelliteController controller
    property int activeTab: 0
    readonly property int itemMargin: width < 180 ? 3 : 6

    component TabButton: KwfButtonWithImageText {
        id: tab
        property bool active: false
        font: Theme.normal12
        margin: 0
        textLeftMargin: 1
        textRightMargin: 0
        textElide: Text.ElideMiddle
        imageSourceSize: Qt.size(16, 16)
        color: active ? Theme.foregroundLightColor : Theme.foregroundDarkColor
        background: Rectangle {
            radius: Theme.barRadius
            color: tab.active ? Theme.backgroundLightColor : "transparent"
        }
    }

    RowLayout {
        id: tabs
        objectName: "rightToolsTabs"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 15
        anchors.leftMargin: root.itemMargin
        anchors.rightMargin: root.itemMargin
        height: 24
        spacing: root.itemMargin

        TabButton {
            objectName: "selectedDaysTab"
            text: qsTr("Selected days")
            imageSource: "qrc:/images/calendar-16.svg"
            active: root.activeTab === 0
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: 24
            onClicked: root.activeTab = 0
        }
        TabButton {
            objectName: "purchasesTab"
            text: qsTr("Purchases")
            imageSource: "qrc:/images/download.svg"
            active: root.activeTab === 1
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: 24
            onClicked: root.activeTab = 1
        }
    }

    Loader {
        objectName: "rightToolsPage"
        anchors.top: tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.sidebarMenuSideMargin
        sourceComponent: root.activeTab === 0 ? selectedDates : ordersList
    }
    Component {
        id: selectedDates
        SelectedDates {
            objectName: "selectedDates"
            controller: root.controller
        }
    }
    Component {
        id: ordersList
        OrdersList {
            objectName: "ordersList"
        }
    }
}
