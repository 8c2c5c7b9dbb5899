import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.CommonUI

// The crop step: crop type, crop and growth stage, each with its own text for "Other", and notes.
ColumnLayout {
    id: root
    property var backend: null
    // The sidebar controller's crop choice, whose texts reach the back end at every change.
    property var controller: null
    readonly property var crop: controller ? controller.cropSelection : null
    // Every text here is kept as an annotation title is.
    readonly property int maximumLength: Misc.maximumAnnotationTitleChars()
    spacing: 6

    // A choice of a list as it is written: the button's shortcut marking would draw the "&" of
    // "Nut & fruit orchards" as an underline.
    component Choice: ItemDelegate {
        id: choice
        required property int index
        required property string translated
        property var box: null
        objectName: "cropChoice_" + translated
        width: box ? box.width : implicitWidth
        highlighted: box !== null && box.highlightedIndex === index
        contentItem: Text {
            objectName: "cropChoiceText"
            text: choice.translated
            textFormat: Text.PlainText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            font: Theme.normal12
            color: Theme.foregroundColor
        }
    }

    Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("Select crop details for this dataset, or choose \"Don't know\". This can help improve the performance of the tool.")
        font: Theme.light12
        color: Theme.inactiveColor
    }
    Label { text: qsTr("Crop type") }
    ComboBox {
        id: cropTypeCombo
        objectName: "cropTypeCombo"
        Layout.fillWidth: true
        delegate: Choice { box: cropTypeCombo }
        model: root.crop ? root.crop.cropTypeModel : null
        textRole: "translated"
        valueRole: "english"
        currentIndex: root.crop ? root.crop.cropTypeIndex : 0
        onActivated: function(index) { if (index >= 0) root.crop.cropTypeIndex = index }
    }
    TextField {
        Layout.fillWidth: true
        visible: root.crop !== null && root.crop.cropTypeIsOther
        placeholderText: qsTr("Specify crop type")
        maximumLength: root.maximumLength
        text: root.crop ? root.crop.cropTypeOtherText : ""
        onTextEdited: root.crop.cropTypeOtherText = text
    }
    Label { text: qsTr("Crop"); visible: cropCombo.visible }
    ComboBox {
        id: cropCombo
        objectName: "cropCombo"
        Layout.fillWidth: true
        delegate: Choice { box: cropCombo }
        visible: root.crop !== null && root.crop.cropTypeIsValue
        model: root.crop ? root.crop.cropModel : null
        textRole: "translated"
        valueRole: "english"
        currentIndex: root.crop ? root.crop.cropIndex : 0
        onActivated: function(index) { if (index >= 0) root.crop.cropIndex = index }
        Connections {
            target: root.crop
            function onCropModelChanged() { cropCombo.currentIndex = root.crop.cropIndex }
        }
    }
    TextField {
        Layout.fillWidth: true
        visible: root.crop !== null && root.crop.showCropOtherField
        placeholderText: qsTr("Specify crop")
        maximumLength: root.maximumLength
        text: root.crop ? root.crop.cropOtherText : ""
        onTextEdited: root.crop.cropOtherText = text
    }
    Label { text: qsTr("Growth stage"); visible: stageCombo.visible }
    ComboBox {
        id: stageCombo
        objectName: "growthStageCombo"
        Layout.fillWidth: true
        delegate: Choice { box: stageCombo }
        visible: root.crop !== null && root.crop.showGrowthStageDropdown
        model: root.crop ? root.crop.growthStageModel : null
        textRole: "translated"
        valueRole: "english"
        currentIndex: root.crop ? root.crop.growthStageIndex : 0
        onActivated: function(index) { if (index >= 0) root.crop.growthStageIndex = index }
        Connections {
            target: root.crop
            function onGrowthStageModelChanged() { stageCombo.currentIndex = root.crop.growthStageIndex }
        }
    }
    TextField {
        Layout.fillWidth: true
        visible: root.crop !== null && root.crop.growthStageIsOther
        placeholderText: qsTr("Specify growth stage")
        maximumLength: root.maximumLength
        text: root.crop ? root.crop.growthStageOtherText : ""
        onTextEdited: root.crop.growthStageOtherText = text
    }
    Label { text: qsTr("Notes"); visible: notes.visible }
    TextField {
        id: notes
        objectName: "plantCountingNotes"
        Layout.fillWidth: true
        visible: root.crop !== null && root.crop.terminalStateReached
        placeholderText: qsTr("E.g. \"weeds\", \"replanting\"")
        maximumLength: root.maximumLength
        onTextChanged: if (root.backend) root.backend.setUserNotes(text)
        onAccepted: if (root.backend && root.backend.canGoToNextState) root.backend.goToNextState()
    }
}
