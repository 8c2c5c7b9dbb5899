import QtQuick
import QtQuick.Controls.Material
import Theme 1.0
import KwfWidgets 1.0

// A combo box with the program's own popup list; currentIndex follows currentIndexBinding.
ComboBox {
    id: root

    property var currentIndexBinding: null
    property color backgroundColor: Theme.backgroundLightColor
    property alias popupListHeight: list.height
    property int textElide: Text.ElideRight

    currentIndex: currentIndexBinding !== null ? currentIndexBinding : -1
    font: Theme.light13
    displayText: {
        if (!model || currentIndex < 0)
            return ""
        if (Array.isArray(model))
            return String(textRole ? model[currentIndex][textRole] : model[currentIndex])
        return currentText
    }

    // The plate fills the box, as the text and the arrow do: with the style's insets it stood 6 px
    // below its text and covered the control under the box.
    topInset: 0
    bottomInset: 0
    background: Rectangle {
        radius: Theme.sharpRadius
        color: root.backgroundColor
        KwfRipple { displayRipple: root.pressed }
    }
    contentItem: KwfText {
        objectName: "comboText"
        padding: Theme.menuItemTextPadding
        verticalAlignment: Text.AlignVCenter
        elide: root.textElide
        text: root.displayText
        font: root.font
    }
    indicator: KwfColorizedImage {
        x: root.width - width - 5
        y: (root.height - height) / 2
        source: "qrc:/images/arrow_down.svg"
        sourceSize: Qt.size(20, 20)
        color: root.enabled ? Theme.foregroundLightColor : Theme.inactiveColor
    }
    delegate: KwfComboBoxDelegate {
        ownerControl: root
    }
    popup: KwfPopupWithList {
        id: list
        y: root.height - root.bottomPadding
        width: root.width
        model: visible ? root.delegateModel : null
        onModelChanged: currentIndex = -1
    }
}
