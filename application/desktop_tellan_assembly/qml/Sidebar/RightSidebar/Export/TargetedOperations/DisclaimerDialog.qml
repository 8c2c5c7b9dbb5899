import QtQuick
import QtQuick.Layouts
import KwfWidgets
import Theme
import com.kwarel.CommonUI
import com.kwarel.Common

// Shown when the operation export page opens: the user answers for the prescription and the
// machine's settings before exporting. "I understand" lets the page export (and, with the box
// ticked, switches the dialog off for good); "Cancel" goes back to the export menu. The page that
// asked is handed over as the dialog property "page".
KwfDialog {
    id: root
    objectName: "exportTopsDisclaimerDialog"
    width: 480

    // Taken once: a guarded reference, null once the page is gone.
    property QtObject page: null
    readonly property var product: AppManager.product
    readonly property string moreInfoUrl: product && product.exportTopsDisclaimerMoreInfoUrl
                                          ? product.exportTopsDisclaimerMoreInfoUrl.toString() : ""

    function answer(accepted) {
        if (accepted && dontShowAgain.checked && AppManager.settings)
            AppManager.settings.disableDialog(ApplicationEnum.OverlayControllerDialog.EXPORT_TOPS_DISCLAIMER)
        if (root.page)
            root.page.disclaimerAnswered(accepted)
        root.close()
    }
    // The window's Escape declines, as Cancel does.
    function handleEscape() { answer(false) }

    Component.onCompleted: {
        const properties = AppManager.overlayController ? AppManager.overlayController.dialogProperties : null
        root.page = properties && properties.page ? properties.page : null
    }

    contentItem: ColumnLayout {
        objectName: "exportTopsDisclaimerPanel"
        spacing: 14
        KwfText {
            objectName: "exportTopsDisclaimerTitle"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("Check the prescription before you apply it")
            font: Theme.bold16
            color: Theme.foregroundColor
        }
        KwfText {
            objectName: "exportTopsDisclaimerText"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("The exported file is made from the imagery and the rates you chose. It is a suggestion, not a guarantee: check the zones, the rates and the field boundary, and the settings of the machine or drone that applies it. You are responsible for how the prescription is applied.")
            font: Theme.normal13
            color: Theme.foregroundColor
        }
        KwfText {
            objectName: "exportTopsDisclaimerMoreInfo"
            visible: root.moreInfoUrl.startsWith("https://")
            text: "<a href=\"" + root.moreInfoUrl + "\">" + qsTr("More information") + "</a>"
            textFormat: Text.RichText
            font: Theme.normal12
            onLinkActivated: function(link) { if (link.startsWith("https://")) Qt.openUrlExternally(link) }
        }
        KwfDialogShowAgainCheckBox {
            id: dontShowAgain
            objectName: "exportTopsDisclaimerDontShow"
            Layout.fillWidth: true
        }
        KwfDialogButtonRow {
            Layout.fillWidth: true
            leftButton.objectName: "exportTopsDisclaimerCancel"
            leftButton.text: ButtonTexts.cancel()
            rightButton.objectName: "exportTopsDisclaimerAccept"
            rightButton.text: qsTr("I understand")
            onLeftButtonClicked: root.answer(false)
            onEscapePressed: root.answer(false)
            onRightButtonClicked: root.answer(true)
            Component.onCompleted: selectButton(KwfDialogButtonRow.Button.RIGHT)
        }
    }
}
