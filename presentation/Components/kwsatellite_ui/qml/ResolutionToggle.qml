import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0
import AppWidgets
import com.kwarel.KwSatellite
// The workspace's learn-more button.
import "qrc:/Workspace/Sidebar"

// The choice between standard (10 m) and high-resolution imagery, with the "new" marker and the
// learn-more link of high-resolution imagery.
Rectangle {
    id: root

    required property SatelliteController controller
    readonly property var measurement: AppManager.measurementSystemHelper
    readonly property int resolution: controller ? controller.resolution : SatelliteEnum.Resolution.NONE

    implicitWidth: row.implicitWidth
    implicitHeight: 40
    width: implicitWidth
    height: 40
    color: Theme.backgroundColor
    radius: Theme.barRadius

    ButtonGroup { id: group }

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 0

        KwfRadioButton {
            objectName: "standardResolutionButton"
            ButtonGroup.group: group
            font: Theme.normal14
            Layout.leftMargin: 5
            text: qsTr("Standard (%1)").arg(root.measurement ? root.measurement.lengthWithOptimalUnit(10) : "")
            checked: root.resolution === SatelliteEnum.Resolution.STANDARD
            onClicked: if (root.controller) root.controller.changeResolution(SatelliteEnum.Resolution.STANDARD)
        }
        KwfRadioButton {
            objectName: "highResolutionButton"
            ButtonGroup.group: group
            font: Theme.normal14
            text: qsTr("High resolution (%1)").arg(root.measurement ? root.measurement.lengthRangeWithOptimalUnit(0.3, 0.75) : "")
            checked: root.resolution === SatelliteEnum.Resolution.HIGH_RESOLUTION
            onClicked: if (root.controller) root.controller.changeResolution(SatelliteEnum.Resolution.HIGH_RESOLUTION)
        }
        NewTextIcon {
            objectName: "newMarker"
            Layout.preferredHeight: 20
            Layout.leftMargin: -3
        }
        LearnMoreButton {
            objectName: "hdLearnMoreButton"
            Layout.leftMargin: 25
            Layout.rightMargin: 5
            // Only an https address from the product's settings; none hides the button.
            link: root.controller ? root.controller.hdLearnMoreUrl : ""
            visible: String(link) !== ""
        }
    }
}
