import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0

// A titled list of radio buttons over a model whose rows have displayName or name and
// itemReference; the model's selectedIndex, when it has one, is the checked row and follows the
// choice.
ColumnLayout {
    id: root

    property alias currentIndex: list.currentIndex
    property var model: null
    property string emptyListText: ""
    property alias headerText: headerLabel.text
    readonly property int itemMargin: Theme.sidebarMenuSideMargin

    signal checked(var itemReference)

    QtObject {
        id: internal
        readonly property bool hasRows: !!root.model && list.count > 0

        // The model's selectedIndex when it has one, else the first row.
        function startIndex() {
            if (root.model && root.model.selectedIndex !== undefined)
                return root.model.selectedIndex === null ? 0 : root.model.selectedIndex
            return 0
        }
    }

    KwfSidebarHeaderSub {
        id: headerLabel
        objectName: "radioListHeader"
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        Layout.fillWidth: true
        Layout.topMargin: root.itemMargin
    }
    KwfText {
        objectName: "emptyListText"
        visible: !internal.hasRows
        text: root.emptyListText
        Layout.fillWidth: true
        Layout.topMargin: visible ? 5 : 0
        Layout.bottomMargin: visible ? 10 : 0
    }
    ButtonGroup { id: group }
    KwfSidebarListView {
        id: list
        objectName: "radioList"
        model: root.model
        currentIndex: internal.startIndex()
        onCurrentIndexChanged: {
            if (root.model && root.model.selectedIndex !== undefined && root.model.selectedIndex !== currentIndex)
                root.model.selectedIndex = currentIndex
        }
        delegate: KwfListViewRadioButton {
            id: row
            objectName: "radioRow" + index
            width: ListView.view.width - root.itemMargin
            buttonGroupId: group
            radioButton.checked: index === list.currentIndex
            radioButton.text: model.displayName !== undefined && model.displayName !== "" ? model.displayName : model.name
            radioButton.textColor: Theme.foregroundDarkColor
            radioButton.textWrapMode: Text.NoWrap
            radioButton.maximumLineCount: 1
            radioButton.elide: Text.ElideRight
            Connections {
                target: row.radioButton
                function onCheckedChanged() {
                    if (row.radioButton.checked)
                        list.currentIndex = index
                    root.checked(model.itemReference)
                }
            }
        }
    }
}
