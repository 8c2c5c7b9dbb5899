import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// One row of a combo box's list.
MouseArea {
    id: root

    required property int index
    required property var model
    property var ownerControl: null
    // The row's enabled role (a member of the element for array models); missing means enabled.
    readonly property var _enabledRole: model.modelData !== undefined && model.modelData !== null
                                       && typeof model.modelData === "object" ? model.modelData.enabled : model.enabled
    readonly property bool _rowEnabled: _enabledRole === undefined || !!_enabledRole
    property string delegateTextRole: {
        if (!ownerControl)
            return ""
        const role = ownerControl.textRole
        if (!role)
            return model.modelData !== undefined ? String(model.modelData) : ""
        if (model.modelData !== undefined && model.modelData !== null && model.modelData[role] !== undefined)
            return String(model.modelData[role])
        return model[role] !== undefined ? String(model[role]) : ""
    }
    readonly property bool isCurrent: !!ownerControl && ownerControl.currentIndex === index

    width: ownerControl ? ownerControl.width : implicitWidth
    implicitHeight: label.implicitHeight
    hoverEnabled: true
    enabled: !!ownerControl && ownerControl.enabled && _rowEnabled

    onContainsMouseChanged: if (containsMouse && _rowEnabled && ListView.view) ListView.view.currentIndex = index
    onClicked: {
        if (!_rowEnabled)
            return
        ownerControl.currentIndex = index
        ownerControl.activated(index)
        ownerControl.popup.close()
    }

    KwfText {
        id: label
        width: parent.width
        leftPadding: Theme.menuItemTextPadding
        rightPadding: Theme.menuItemTextPadding
        topPadding: Theme.menuItemTextPadding
        bottomPadding: Theme.menuItemTextPadding
        wrapMode: Text.WrapAnywhere
        text: root.delegateTextRole
        font: root.isCurrent ? Theme.bold13 : Theme.light13
        color: !root.enabled || !root._rowEnabled ? Theme.inactiveColor : (root.isCurrent ? Theme.foregroundLighterColor : Theme.foregroundLightColor)
    }
}
