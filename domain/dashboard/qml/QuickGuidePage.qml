import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The program's own short guide from the photos to the files for the field's machines.
SidebarPage {
    id: guidePage
    objectName: "quickGuidePage"
    title: qsTr("Quick guide")
    subPage: true

    Repeater {
        model: [
            { heading: qsTr("1. Create a project"),
              text: qsTr("Click \"New project\" or the round \"+\" button. Give the project a name; its card appears on the dashboard.") },
            { heading: qsTr("2. Import the drone photos"),
              text: qsTr("In the project use \"Import\" and choose the photos of one flight. RGB and multispectral photos are recognised by their metadata.") },
            { heading: qsTr("3. Process"),
              text: qsTr("Pick the processing type (fast or accurate) and start. The photos are calibrated, a surface model is computed and the orthomosaic is stitched; the progress bar at the bottom shows each step.") },
            { heading: qsTr("4. Draw the field boundary"),
              text: qsTr("Draw or import the boundary of the field so that indices, zones and reports cover the field only.") },
            { heading: qsTr("5. Vegetation indices"),
              text: qsTr("Open the index generator and create an index layer (for example NDVI or VARI) from the orthomosaic; the index calculator takes formulas of your own.") },
            { heading: qsTr("6. Zones and prescriptions"),
              text: qsTr("Build zones from an index layer and give each zone a rate: the targeted operation becomes a prescription map.") },
            { heading: qsTr("7. Export"),
              text: qsTr("Export layers as GeoTIFF, zones and boundaries as shapefile, GeoJSON or KML, prescriptions as ISO 11783 TaskData, or the whole project as a PDF report.") },
            { heading: qsTr("Projects between computers"),
              text: qsTr("Settings, \"Export projects\" writes project archives; \"Import projects\" reads them on another computer.") }
        ]
        delegate: ColumnLayout {
            required property var modelData
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 2
            Label { text: modelData.heading; font.bold: true; Layout.fillWidth: true; wrapMode: Text.WordWrap }
            Label { text: modelData.text; Layout.fillWidth: true; wrapMode: Text.WordWrap }
        }
    }
}
