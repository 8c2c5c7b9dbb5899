import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import QtQml.Models
import KwfWidgets
import Theme

// The values of one kind of project group: pick one for the selected project, or edit the list
// (drag, rename, delete, add). Opens in editing mode when the kind has no values yet.
SidebarPage {
    id: pickList
    objectName: "groupPickList"
    subPage: true

    readonly property int kind: {
        const url = sidebarState ? sidebarState.subContentUrl.toString() : ""
        const match = url.match(/kind=(\d)/)
        return match ? parseInt(match[1]) : 1
    }
    // Per kind: title, placeholder of a nameless value, placeholder of the new value, edit row,
    // group model, the project's role and the size of the kind's icon.
    readonly property var texts: ({
        1: [qsTr("Farms"), qsTr("Unnamed farm"), qsTr("New farm"), qsTr("Edit farms"), "projectsFarmModel", "farm", 21],
        2: [qsTr("Clients"), qsTr("Unnamed client"), qsTr("New client"), qsTr("Edit clients"), "projectsClientModel", "client", 21],
        3: [qsTr("Organizations"), qsTr("Unnamed organization"), qsTr("New organization"), qsTr("Edit organizations"), "projectsCompanyModel", "company", 21],
        4: [qsTr("Crop types"), qsTr("Unnamed crop type"), qsTr("New crop type"), qsTr("Edit crop types"), "projectsCropTypeModel", "cropType", 26],
        5: [qsTr("Crop varieties"), qsTr("Unnamed crop variety"), qsTr("New crop variety"), qsTr("Edit crop varieties"), "projectsCropVarietyModel", "cropVariety", 26]
    })
    readonly property var dashboard: appManager ? appManager.dashboard : null
    readonly property var backend: dashboard ? dashboard.dashboardBackend : null
    readonly property var groupModel: backend ? backend[texts[kind][4]] : null
    readonly property var item: controller && controller.projectsModel ? controller.projectsModel.selectedItem : null
    readonly property string selectedValue: item ? item[texts[kind][5]] : ""
    property bool editing: groupModel ? groupModel.rowCount() === 0 : true

    title: texts[kind][0]

    function exists(text) { return backend ? backend.projectGroupExists(kind, text) : false }

    ListView {
        id: values
        objectName: "groupValues"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, 400)
        clip: true
        spacing: 1
        onCountChanged: positionViewAtEnd()
        model: DelegateModel {
            id: visualValues
            model: pickList.groupModel
            // While editing, a value is dragged to a new place (press and hold), renamed in place
            // or deleted; while picking, a click ticks it for the selected project.
            delegate: KwfSidebarMenuItemDragEdit {
                id: valueRow
                required property string value
                objectName: "groupValueRow"
                width: values.width
                height: Theme.sidebarMenuItemHeight
                delegateModel: visualValues
                view: values
                draggable: pickList.editing
                deletable: pickList.editing
                leftTextEditable: pickList.editing
                // A nameless value reads as the kind's placeholder while picking.
                leftText: pickList.editing || value !== "" ? value : pickList.texts[pickList.kind][1]
                leftTextPlaceholder: pickList.texts[pickList.kind][1]
                leftTextHasError: leftText !== value && (leftText.trim() === "" || pickList.exists(leftText))
                leftIconSource: pickList.controller ? pickList.controller.projectGroupIconSource(pickList.kind) : ""
                leftIconSourceSize: Qt.size(pickList.texts[pickList.kind][6], pickList.texts[pickList.kind][6])
                isChecked: !pickList.editing && value === pickList.selectedValue
                onSelectItemClicked: {
                    if (!pickList.item)
                        return
                    pickList.dashboard.setProjectGroup(pickList.item.id, pickList.kind,
                                                       value === pickList.selectedValue ? "" : value)
                }
                onDeleteItemClicked: pickList.dashboard.deleteProjectGroup(pickList.kind, value)
                onLeftTextEnterPressedOrFocusLost: {
                    if (leftText === value)
                        return
                    if (leftTextHasError || !pickList.dashboard.renameProjectGroup(pickList.kind, value, leftText))
                        leftText = Qt.binding(() => pickList.editing || valueRow.value !== "" ? valueRow.value : pickList.texts[pickList.kind][1])
                }
                onMoveItemsRequest: (oldIndex, newIndex) => pickList.dashboard.moveProjectGroup(pickList.kind, oldIndex, newIndex)
            }
        }
    }

    SidebarRow {
        objectName: "editGroupValuesRow"
        visible: !pickList.editing
        text: pickList.texts[pickList.kind][3]
        iconSource: "qrc:/images/edit.svg"
        onClicked: pickList.editing = true
    }

    RowLayout {
        visible: pickList.editing
        Layout.fillWidth: true
        // Tab moves the highlight between "Add" and "Done"; Enter presses the highlighted one.
        property bool doneHighlighted: false
        id: addRow
        TextField {
            id: newValue
            objectName: "newGroupValue"
            Layout.fillWidth: true
            placeholderText: pickList.texts[pickList.kind][2]
            readonly property bool hasError: text.trim() === "" || pickList.exists(text)
            color: hasError && text !== "" ? "#d0342c" : palette.text
            Keys.onTabPressed: addRow.doneHighlighted = !addRow.doneHighlighted
            Keys.onBacktabPressed: addRow.doneHighlighted = !addRow.doneHighlighted
            onAccepted: addRow.doneHighlighted ? doneButton.clicked() : addButton.clicked()
        }
        Button {
            id: addButton
            objectName: "addGroupValueButton"
            text: qsTr("Add")
            enabled: !newValue.hasError
            highlighted: !addRow.doneHighlighted
            onClicked: {
                if (newValue.hasError)
                    return
                pickList.dashboard.appendProjectGroup(pickList.kind, newValue.text)
                newValue.text = ""
            }
        }
        Button {
            id: doneButton
            objectName: "doneGroupValuesButton"
            text: qsTr("Done")
            highlighted: addRow.doneHighlighted
            onClicked: {
                pickList.editing = false
                addRow.doneHighlighted = false
            }
        }
    }
}
