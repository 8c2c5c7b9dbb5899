import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts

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
        model: pickList.groupModel
        clip: true
        // The row a dragged value would go to, -1 while nothing is dragged.
        property int dropIndex: -1
        onCountChanged: positionViewAtEnd()
        delegate: ItemDelegate {
            id: valueRow
            required property string value
            required property int index
            width: values.width
            highlighted: values.dropIndex === index
            onClicked: {
                if (pickList.editing || !pickList.item)
                    return
                pickList.dashboard.setProjectGroup(pickList.item.id, pickList.kind,
                                                   valueRow.value === pickList.selectedValue ? "" : valueRow.value)
            }
            contentItem: RowLayout {
                // Dragging the handle moves the value to where it is dropped.
                Label {
                    objectName: "dragHandle"
                    visible: pickList.editing
                    text: "\u2261"
                    font.pixelSize: 20
                    color: dragArea.pressed ? palette.highlight : palette.text
                    MouseArea {
                        id: dragArea
                        anchors.fill: parent
                        anchors.margins: -6
                        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                        preventStealing: true
                        onPositionChanged: (mouse) => {
                            const p = mapToItem(values.contentItem, mouse.x, mouse.y)
                            values.dropIndex = values.indexAt(10, Math.max(0, Math.min(values.contentHeight - 1, p.y)))
                        }
                        onReleased: {
                            const target = values.dropIndex
                            values.dropIndex = -1
                            if (target >= 0 && target !== valueRow.index)
                                pickList.dashboard.moveProjectGroup(pickList.kind, valueRow.index, target)
                        }
                        onCanceled: values.dropIndex = -1
                    }
                }
                // The kind's icon, drawn in the text's colour.
                IconImage {
                    objectName: "groupValueIcon"
                    source: pickList.controller ? pickList.controller.projectGroupIconSource(pickList.kind) : ""
                    sourceSize.width: pickList.texts[pickList.kind][6]
                    sourceSize.height: pickList.texts[pickList.kind][6]
                    color: palette.text
                }
                // While picking, the value is plain text: a click on it reaches the row.
                Label {
                    objectName: "groupValueText"
                    visible: !pickList.editing
                    Layout.fillWidth: true
                    text: valueRow.value !== "" ? valueRow.value : pickList.texts[pickList.kind][1]
                    elide: Text.ElideRight
                }
                TextField {
                    id: valueField
                    visible: pickList.editing
                    Layout.fillWidth: true
                    readOnly: !pickList.editing
                    text: valueRow.value
                    placeholderText: pickList.texts[pickList.kind][1]
                    readonly property bool hasError: text !== valueRow.value && (text.trim() === "" || pickList.exists(text))
                    color: hasError ? "#d0342c" : palette.text
                    background: null
                    function commit() {
                        if (!readOnly && text !== valueRow.value && !hasError
                                && !pickList.dashboard.renameProjectGroup(pickList.kind, valueRow.value, text))
                            text = valueRow.value
                    }
                    onAccepted: commit()
                    onActiveFocusChanged: if (!activeFocus) commit()
                }
                Label { visible: !pickList.editing && valueRow.value === pickList.selectedValue; text: "\u2713" }
                ToolButton {
                    visible: pickList.editing
                    text: "\u2715"
                    onClicked: pickList.dashboard.deleteProjectGroup(pickList.kind, valueRow.value)
                }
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
