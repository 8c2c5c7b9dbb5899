import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0
import AppWidgets.Notifications 1.0
import com.kwarel.CommonUI
import com.kwarel.KwSatellite

// The notices beside the high-resolution chart: the preview's resolution against the purchased
// one, the suggestion to buffer a small area, and the note on expanded multipolygons.
Item {
    id: root

    required property SatelliteController controller
    readonly property var satelliteModel: controller ? controller.satelliteData : null
    readonly property var selectedDates: satelliteModel ? satelliteModel.selectedDates : []
    readonly property bool datesSelected: selectedDates.length > 0
    readonly property bool bufferingSuggested: controller !== null && controller.bufferOptionEnabled && !controller.addBuffer
    readonly property bool showMessageBox: satelliteModel !== null && (datesSelected || bufferingSuggested)
    readonly property int itemMargin: width < 230 ? 5 : 10
    readonly property var measurement: AppManager.measurementSystemHelper
    readonly property string minimumAreaText: measurement && controller ? measurement.areaToString(controller.minimumArea, 0) : ""

    KwfScrollView {
        anchors.fill: parent
        anchors.topMargin: 15
        anchors.bottomMargin: 10
        anchors.leftMargin: root.itemMargin
        anchors.rightMargin: root.itemMargin
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: 5

            NotificationBox {
                objectName: "previewResolutionNotice"
                Layout.fillWidth: true
                hasRoundCorners: true
                visible: root.datesSelected
                text: qsTr("Showing preview resolution (%1). The full resolution (%2) will be created when you purchase the data.")
                      .arg(root.satelliteModel ? root.satelliteModel.previewGsdRange : "")
                      .arg(root.satelliteModel ? root.satelliteModel.gsdRange : "")
                learnMoreLink: root.controller ? String(root.controller.hdLearnMoreUrl) : ""
            }
            NotificationBox {
                objectName: "bufferNotice"
                Layout.fillWidth: true
                hasRoundCorners: true
                visible: root.bufferingSuggested
                text: qsTr("Minimum charged area is %1. Enable").arg(root.minimumAreaText)
                      + " \"" + qsTr("Buffer to %1").arg(root.minimumAreaText) + "\" "
                      + qsTr("to enlarge the downloaded area at no extra charge.")
            }
            NotificationBox {
                objectName: "multipolygonNotice"
                Layout.fillWidth: true
                hasRoundCorners: true
                visible: root.satelliteModel !== null && root.satelliteModel.isMultipolygon
                text: SatelliteLabels.hdMultipolygonText()
            }
        }
    }
}
