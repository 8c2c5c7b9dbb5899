import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KwfWidgets
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI

// Asks which kind of layer a GeoTIFF holds when the file does not tell: an index or a surface
// model.
KwfDialog {
    id: root
    objectName: "layerTypeSelectionDialog"
    width: 400
    // The dialog holds the keyboard focus as a popup: a dialog that closes while this one opens
    // (the file dialog that named the GeoTIFF) then hands the focus back to it, and so to CONTINUE,
    // instead of to the window beneath.
    focus: true

    signal cancel()
    // The window's Escape acts as Cancel.
    function handleEscape() { cancel(); close() }
    signal accept(int layerType)

    // The continue button holds the keyboard focus, and shows it, as a button reached with Tab
    // does: when the dialog shows, when a notification over it closes and after a choice.
    function focusContinue() { buttons.rightButton.forceActiveFocus(Qt.TabFocusReason) }
    onVisibleChanged: if (visible) focusContinue()
    Connections {
        target: AppManager.notificationWindowBackend ? AppManager.notificationWindowBackend : null
        function onVisibleChanged() {
            if (root.visible && !AppManager.notificationWindowBackend.visible)
                root.focusContinue()
        }
    }

    // Return and Enter press CONTINUE while the dialog is open, also when the file dialog that
    // closed before it took the keyboard focus back with it.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.opened && buttons.rightButton.enabled
        onActivated: root.proceed()
    }
    function proceed() {
        if (types.checkedButton === null)
            return
        root.accept(dsmButton.checked ? ApplicationEnum.ImageLayerType.DSM : ApplicationEnum.ImageLayerType.INDEX)
        root.close()
    }

    contentItem: ColumnLayout {
        spacing: 16
        KwfText {
            text: qsTr("Layer type selection")
            font: Theme.bold16
            color: Theme.foregroundColor
        }
        KwfText {
            Layout.fillWidth: true
            text: qsTr("Select which layer type you want to import:")
            font: Theme.bold15
            wrapMode: Text.WordWrap
            color: Theme.foregroundColor
        }
        ButtonGroup { id: types }
        RowLayout {
            spacing: 30
            ColumnLayout {
                KwfRadioButton {
                    id: indexButton
                    objectName: "indexTypeButton"
                    checked: true
                    ButtonGroup.group: types
                    text: LayerTypeTexts.index()
                    onClicked: root.focusContinue()
                }
                KwfText {
                    text: qsTr("Vegetation index") + "\n" + qsTr("(e.g NDVI)")
                    font: Theme.normal12
                    color: Theme.inactiveColor
                }
            }
            ColumnLayout {
                KwfRadioButton {
                    id: dsmButton
                    objectName: "dsmTypeButton"
                    ButtonGroup.group: types
                    text: qsTr("DSM")
                    onClicked: root.focusContinue()
                }
                KwfText {
                    text: qsTr("Digital Surface Model") + "\n" + qsTr("(elevation data)")
                    font: Theme.normal12
                    color: Theme.inactiveColor
                }
            }
        }
        KwfDialogButtonRow {
            id: buttons
            Layout.fillWidth: true
            leftButton.text: ButtonTexts.cancel()
            rightButton.objectName: "layerTypeContinueButton"
            rightButton.text: ButtonTexts.continueStr()
            rightButton.enabled: types.checkedButton !== null
            onLeftButtonClicked: { root.cancel(); root.close() }
            onRightButtonClicked: root.proceed()
            onEscapePressed: { root.cancel(); root.close() }
        }
    }
}
