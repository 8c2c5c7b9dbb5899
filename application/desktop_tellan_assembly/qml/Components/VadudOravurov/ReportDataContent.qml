import QtQuick
import QtQuick.Layouts
import Theme

// The body of the report dialog for one report item: title, layer, period, place and language,
// the weather table and the four sections. Every text from the report service is plain text.
ColumnLayout {
    id: root
    objectName: "reportDataContent"
    property var reportItem: null
    spacing: 10

    component PlainText: Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        font: Theme.light12
        color: Theme.foregroundColor
    }

    PlainText {
        objectName: "reportTitle"
        text: root.reportItem ? root.reportItem.title : ""
        font: Theme.bold16
    }
    PlainText {
        text: "Vadud Oravurov for index layer: " + (root.reportItem ? root.reportItem.layerName : "")
        font: Theme.bold12
    }
    Repeater {
        model: root.reportItem ? [root.reportItem.interval, root.reportItem.location, root.reportItem.language] : []
        PlainText {
            visible: modelData !== ""
            text: "\u2022 " + modelData
        }
    }
    WeatherTable {
        Layout.fillWidth: true
        Layout.topMargin: 6
        weatherData: root.reportItem ? root.reportItem.weatherData : null
    }
    Repeater {
        model: root.reportItem ? [[root.reportItem.cropHealthTitle, root.reportItem.cropHealthInsights],
                                  [root.reportItem.cropDevelopmentTitle, root.reportItem.cropDevelopmentInsights],
                                  [root.reportItem.soilAnalysisTitle, root.reportItem.soilAnalysisInsights],
                                  [root.reportItem.conclusionTitle, root.reportItem.conclusionInsights]] : []
        ColumnLayout {
            objectName: "reportSection"
            Layout.fillWidth: true
            spacing: 4
            PlainText {
                text: modelData[0]
                font: Theme.bold13
            }
            PlainText {
                text: modelData[1]
            }
        }
    }
    Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        linkColor: "#0091EA"
        text: "<a href=\"feedback\">" + qsTr("Help shape the future of Vadud Oravurov! Share your feedback here.") + "</a>"
        font: Theme.light12
        onLinkActivated: if (AppManager.product && AppManager.product.vadudOravurovFeedbackUrl)
                             Qt.openUrlExternally(AppManager.product.vadudOravurovFeedbackUrl)
    }
    PlainText {
        text: qsTr("Note: You can always re-open this report from the index layer for which it was generated.")
        color: Theme.inactiveColor
    }
}
