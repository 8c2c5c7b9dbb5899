import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI
import com.kwarel.Tellan 1.0

// The zones: how many, which value of a cell, how much detail. The layer is created from the
// "Zonation settings" panel, so this step has no next button.
StateSidebarBase {
    id: page
    objectName: "zonationSetup"

    readonly property var zonation: wizard ? wizard.zonation : null

    description: qsTr("Configure how the cells are pre-filled based on the index layer")
    nextVisible: false

    Label {
        objectName: "zonationLearnMore"
        readonly property string url: AppManager.product && AppManager.product.zonationTopsLearnMoreUrl !== undefined
                                      ? String(AppManager.product.zonationTopsLearnMoreUrl) : ""
        visible: url !== ""
        text: "<a href=\"" + url + "\">" + LinkTexts.learnMore() + "</a>"
        textFormat: Text.RichText
        font: Theme.normal11
        // The address comes from the product descriptor; only an https page is handed to the
        // system browser, never a file or script address.
        onLinkActivated: function(link) { if (link.startsWith("https://")) Qt.openUrlExternally(link) }
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        Label {
            text: qsTr("Number of zones")
            font: Theme.normal11
        }
        ComboBox {
            objectName: "numberOfZones"
            model: [1, 2, 3, 4, 5, 6, 7]
            currentIndex: page.zonation ? Math.max(0, page.zonation.numberOfRates - 1) : 0
            onActivated: function(index) { page.zonation.numberOfRates = index + 1 }
        }
        Label {
            text: qsTr("Index value of cell")
            font: Theme.normal11
        }
        ComboBox {
            objectName: "indexValueOfCell"
            textRole: "text"
            valueRole: "value"
            model: [{ text: qsTr("Mean"), value: Zonation.IndexCellMode.MEAN },
                    { text: qsTr("Min"), value: Zonation.IndexCellMode.MIN },
                    { text: qsTr("Max"), value: Zonation.IndexCellMode.MAX }]
            currentIndex: page.zonation ? Math.max(0, indexOfValue(page.zonation.indexCellMode)) : 0
            onActivated: page.zonation.indexCellMode = currentValue
        }
    }
    Label {
        text: qsTr("Zone detail") + ":"
        font: Theme.normal11
    }
    Slider {
        objectName: "zoneDetail"
        Layout.fillWidth: true
        from: page.zonation ? page.zonation.minMergeCells : 0
        to: page.zonation ? page.zonation.maxMergeCells : 10
        stepSize: 1
        snapMode: Slider.SnapOnRelease
        enabled: page.zonation !== null && page.zonation.minMergeCells !== page.zonation.maxMergeCells
        value: page.zonation ? page.zonation.mergeCells : 0
        onMoved: page.zonation.mergeCells = value
        onPressedChanged: page.zonation.isSliderPressed = pressed
    }
    RowLayout {
        Layout.fillWidth: true
        Label { text: qsTr("Fine"); font: Theme.light10; color: Theme.inactiveColor }
        Item { Layout.fillWidth: true }
        Label { text: qsTr("Coarse"); font: Theme.light10; color: Theme.inactiveColor }
    }
}
