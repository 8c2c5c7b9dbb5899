import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A sidebar row with a check box on the right; by default the row is selected while checked.
KwfSidebarMenuItem {
    id: root

    property bool isChecked: false
    property bool selectionFollowsCheckedState: true

    rightIconSource: isChecked ? "qrc:/images/checkbox_checked.svg" : "qrc:/images/checkbox_unchecked.svg"
    rightIconSourceSize: Qt.size(25, 25)

    Binding on isSelected {
        when: root.selectionFollowsCheckedState
        value: root.isChecked
        restoreMode: Binding.RestoreBindingOrValue
    }
}
