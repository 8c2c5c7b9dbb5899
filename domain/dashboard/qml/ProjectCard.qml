import QtQuick
import QtQuick.Controls

// The card of one stored project: picture, title, area and crop type, description and warnings.
Rectangle {
    id: card
    objectName: "projectCard"
    property string title
    property string description
    property string snapshot
    property string logoSource
    // The measurement-system helper of the application (area texts); null: hectares.
    property var measurement: null
    property real fieldSize: 0
    property string cropType
    property bool hasUnavailableDataItems: false
    property bool isSupportedVersion: true

    signal clicked()
    signal settingsClicked()

    width: 435
    height: 120
    radius: 8
    color: palette.base
    border.width: hover.hovered ? 2 : 1
    border.color: hover.hovered ? palette.highlight : Qt.rgba(palette.text.r, palette.text.g, palette.text.b, 0.35)

    HoverHandler { id: hover }
    TapHandler { onTapped: card.clicked() }

    Rectangle {
        id: picture
        width: 120
        height: 120
        radius: 8
        color: palette.alternateBase
        clip: true
        Image {
            anchors.fill: parent
            visible: card.snapshot !== ""
            source: card.snapshot
            fillMode: Image.PreserveAspectCrop
        }
        // Without a snapshot: the product's logo at half size, centred.
        Image {
            objectName: "cardLogo"
            anchors.centerIn: parent
            width: parent.width / 2
            height: parent.height / 2
            visible: card.snapshot === "" && card.logoSource !== ""
            source: card.logoSource
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
        }
        Label {
            anchors.centerIn: parent
            width: parent.width - 12
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            visible: card.snapshot === "" && card.logoSource === ""
            text: Qt.application.displayName
            font.bold: true
            color: "#9aa3ab"
        }
    }

    Column {
        anchors.left: picture.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 10
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 4

        Label {
            width: parent.width - 30
            text: card.title
            font.bold: true
            elide: Text.ElideMiddle
        }
        Label {
            id: areaLine
            objectName: "cardAreaLine"
            width: parent.width
            readonly property bool hasArea: Math.abs(card.fieldSize) > 1e-9
            readonly property string separator: typeof spaceTr === "function" ? spaceTr() : " "
            visible: hasArea || card.cropType !== ""
            // The area in the user's units, the crop type after it.
            text: (hasArea ? qsTr("Boundary area") + ":" + separator
                             + (card.measurement ? card.measurement.areaToString(card.fieldSize, 2)
                                                 : (card.fieldSize / 10000).toFixed(2) + " ha") + "  " : "")
                  + card.cropType
            elide: Text.ElideRight
            font.pixelSize: 12
        }
        Label {
            id: descriptionText
            objectName: "cardDescription"
            width: parent.width
            text: card.description
            wrapMode: Text.WordWrap
            maximumLineCount: areaLine.visible ? 1 : 2
            elide: Text.ElideRight
            font.pixelSize: 12
            // The whole text when it does not fit.
            HoverHandler { id: descriptionHover }
            ToolTip.visible: descriptionHover.hovered && truncated
            ToolTip.delay: 600
            ToolTip.text: card.description
        }
        Label {
            visible: !card.isSupportedVersion || card.hasUnavailableDataItems
            text: !card.isSupportedVersion ? qsTranslate("commonStrings::MiscTexts", "Project created in a newer version")
                                           : qsTr("This project has missing data")
            color: "#c07000"
            font.pixelSize: 12
        }
    }

    ToolButton {
        objectName: "projectSettingsButton"
        anchors.right: parent.right
        anchors.top: parent.top
        icon.source: "qrc:/images/settings.svg"
        // The text names the button for screen readers; the icon alone is drawn.
        text: "\u2699"
        display: AbstractButton.IconOnly
        onClicked: card.settingsClicked()
    }
}
