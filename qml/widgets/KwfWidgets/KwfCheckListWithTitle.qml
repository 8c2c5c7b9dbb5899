import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0

// A titled list of check boxes over a model whose rows have the roles name, checked and
// itemReference and which offers checkAll() and uncheckAll(); the header's menu selects or
// deselects all rows. Box and row stay in step in both directions.
ColumnLayout {
    id: root

    property alias currentIndex: list.currentIndex
    property alias model: list.model
    readonly property alias view: list
    property alias delegate: list.delegate
    property alias headerText: headerLabel.text
    readonly property alias header: headerRow
    property bool useSelectionHelper: true
    property int itemMargin: 0
    property bool backgroundHighlightActive: true
    property alias descriptionItem: description.data
    property alias emptyListItem: emptyPlaceholder.data
    property bool multiClickable: false
    property real descriptionLeftMargin: 0
    property real descriptionRightMargin: 0
    property real listLeftMargin: 0
    property url headerIconSource: ""
    readonly property int contentMargin: String(headerIconSource) !== "" ? 16 + 6 : 0

    signal clicked(var itemReference)

    spacing: 2 * itemMargin

    RowLayout {
        id: headerRow
        spacing: 6
        Layout.fillWidth: true

        KwfColorizedImage {
            objectName: "headerIcon"
            visible: String(root.headerIconSource) !== ""
            source: root.headerIconSource
            sourceSize: Qt.size(16, 16)
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            color: headerLabel.color
        }
        KwfSidebarHeaderSub {
            id: headerLabel
            objectName: "checkListHeader"
            Layout.fillWidth: true
        }
        KwfSidebarContextMenu {
            objectName: "selectionHelper"
            visible: root.useSelectionHelper
            enabled: list.count > 0
            KwfMenuItemWithText {
                objectName: "selectAll"
                menuText: qsTr("Select all")
                onTriggered: root.model.checkAll()
            }
            KwfMenuItemWithText {
                objectName: "deselectAll"
                menuText: qsTr("Deselect all")
                onTriggered: root.model.uncheckAll()
            }
        }
    }

    Item {
        id: description
        objectName: "descriptionPlaceholder"
        visible: children.length > 0
        implicitHeight: childrenRect.height
        Layout.fillWidth: true
        Layout.leftMargin: root.contentMargin + root.descriptionLeftMargin
        Layout.rightMargin: root.descriptionRightMargin
    }

    KwfSidebarListView {
        id: list
        objectName: "checkList"
        Layout.leftMargin: -Theme.sidebarMenuSideMargin + root.contentMargin + root.listLeftMargin
        delegate: KwfListViewCheckBox {
            id: row
            objectName: "checkRow" + index
            width: ListView.view.width - ListView.view.leftMargin
            multiClickable: root.multiClickable
            checkBox.text: model.name
            rowModel: model
            onClicked: {
                if (root.backgroundHighlightActive)
                    list.currentIndex = index
                list.forceActiveFocus()
                root.clicked(model.itemReference)
            }
            onBackgroundClicked: {
                list.currentIndex = index
                list.forceActiveFocus()
            }
        }
    }

    Item {
        id: emptyPlaceholder
        objectName: "emptyPlaceholder"
        visible: !list.visible
        implicitHeight: childrenRect.height
        Layout.fillWidth: true
        Layout.leftMargin: root.contentMargin
        Layout.topMargin: 5
        Layout.bottomMargin: 5
    }
}
