import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A sidebar row with a switch on the right.
KwfSidebarMenuItem {
    id: root

    property bool isChecked: false
    property bool hoverEffectForBackground: false
    property bool selectionFollowsCheckedState: true

    rightIconColor: Theme.primaryColor
    rightIconVisible: true
    mouseArea.cursorShape: Qt.PointingHandCursor
    color: !hoverEffectForBackground ? Theme.backgroundColor
           : (isSelected ? Theme.selectionColor : (isHovered ? Theme.backgroundLightColor : Theme.backgroundColor))
    rightIconComponent: Component {
        KwfSwitch {
            objectName: "switch"
            isChecked: root.isChecked
            isHovered: root.isHovered
            enabled: root.enabled
        }
    }

    Binding on isSelected {
        when: root.selectionFollowsCheckedState
        value: root.isChecked
        restoreMode: Binding.RestoreBindingOrValue
    }
}
