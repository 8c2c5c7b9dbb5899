import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI

// The exclusion step: cells with fewer visible pixels than this share stay empty.
StateSidebarBase {
    id: page
    objectName: "exclusionStep"

    readonly property var zonation: wizard ? wizard.zonation : null
    readonly property bool usable: zonation !== null && zonation.maxExclusionPixels > 1
    readonly property real percent: usable ? Math.min(Math.ceil(zonation.exclusionPixels / zonation.maxExclusionPixels * 100), 100) : 0
    function setPercent(value) {
        zonation.exclusionPixels = value * zonation.maxExclusionPixels / 100
    }

    nextText: ButtonTexts.continueStr()
    description: qsTr("Limit which cells will be used in the zonation. This can be used to target only weed nest from a certain size upwards for spot spraying applications.")

    Label {
        text: qsTr("Minimum visible pixels per cell")
        font: Theme.bold12
    }
    RowLayout {
        Layout.fillWidth: true
        Slider {
            id: exclusionSlider
            objectName: "exclusionSlider"
            Layout.fillWidth: true
            from: 0
            to: 100
            // Snaps on release to the tenth the box shows, so the box and the handle never disagree.
            stepSize: 0.1
            snapMode: Slider.SnapOnRelease
            enabled: page.usable
            value: page.percent
            onMoved: page.setPercent(value)
        }
        TextField {
            objectName: "exclusionValue"
            Layout.preferredWidth: 60
            enabled: exclusionSlider.enabled
            text: Number(page.percent).toFixed(1)
            validator: DoubleValidator { bottom: 0; top: 100; decimals: 1 }
            onEditingFinished: page.setPercent(Math.min(100, Math.max(0, Number(text))))
        }
        Label { text: "%"; font: Theme.normal11 }
    }
    RowLayout {
        Layout.fillWidth: true
        Label { objectName: "exclusionRangeFrom"; text: Number(exclusionSlider.from).toFixed(0); font: Theme.light10 }
        Item { Layout.fillWidth: true }
        Label { objectName: "exclusionRangeTo"; text: Number(exclusionSlider.to).toFixed(0); font: Theme.light10 }
    }
    RowLayout {
        Layout.fillWidth: true
        Label { text: qsTr("No exclusion"); font: Theme.light10; color: Theme.inactiveColor }
        Item { Layout.fillWidth: true }
        Label { text: qsTr("Full exclusion"); font: Theme.light10; color: Theme.inactiveColor }
    }
}
