import QtQuick
import QtQuick.Controls.Material
import com.kwarel.Style 1.0

// Semantic colour names over the style module's dark palette.
Item {
    id: root

    function replaceAlpha(color, alpha) {
        return Qt.rgba(color.r, color.g, color.b, alpha)
    }

    DarkPalette { id: basePalette }
    StyleBoundary { id: styleBoundary }
    StyleAnnotation { id: styleAnnotation }
    StyleCursorShape { id: styleCursorShape }

    property int materialTheme: Material.Dark
    readonly property color noColor: "white"

    property color primaryColor: basePalette.primaryBlue
    property color primaryHighlightColor: basePalette.hoverPrimaryBlue
    property color selectionColor: basePalette.selectionDark
    property color selectionHighlightColor: Qt.lighter(selectionColor, 1.15)
    property color selectionLightColor: "#B6D2EF"
    property color errorColor: "#F44336"
    property color errorHighlightColor: Qt.lighter(errorColor, 1.15)
    property color warningColor: "#FFAB00"
    property color warningHighlightColor: Qt.lighter(warningColor, 1.15)
    property color okayColor: "#4CAF50"
    property color okayHighlightColor: Qt.lighter(okayColor, 1.15)
    property color rippleColor: "#10FFFFFF"
    property color boundaryTopsColor: "#00E0FF"
    property color fullCyanColor: "#00FFFF"
    property color infoColor: basePalette.primaryBlue
    property color infoHighlightColor: basePalette.hoverPrimaryBlue
    property color inactiveColor: basePalette.neutralBarelyDark
    property color sliderDotColor: "#D9D9D9"

    property color foregroundLighterColor: basePalette.neutralLightest
    property color foregroundLightColor: basePalette.neutralLight
    property color foregroundColor: basePalette.neutralAlmostLight
    property color foregroundDarkColor: basePalette.hoverLight
    property color foregroundDarkerColor: basePalette.neutralBarelyDark
    property color overlayForegroundLighterColor: basePalette.neutralLightest
    property color overlayForegroundLightColor: basePalette.neutralLight
    property color overlayForegroundColor: basePalette.neutralAlmostLight
    property color overlayBackgroundDarkColor: basePalette.neutralDarker
    property color overlayBackgroundDarkerColor: basePalette.neutralDarkest
    property color backgroundLighterColor: basePalette.hoverDark
    property color backgroundLightColor: basePalette.neutralAlmostDark
    property color backgroundColor: basePalette.neutralDark
    property color backgroundAlmostDarkColor: basePalette.neutralAlmostDarker
    property color backgroundDarkColor: basePalette.neutralDarker
    property color backgroundDarkerColor: basePalette.neutralDarkest
    property color backgroundShadowColor: "black"
    property color backgroundBlackColor: "black"
    property real overlayUIAlpha: 0.5
    property real overlayPopupAlpha: 0.75

    property color boundaryColor: styleBoundary.color
    property color boundaryHolesColor: styleBoundary.color
    property color boundaryHolesHighlightColor: basePalette.neutralAlmostLight
    property color boundaryNodeColor: basePalette.neutralAlmostLight
    property color boundaryHighlightColor: basePalette.neutralLightest
    property color boundaryNodeHighlightColor: basePalette.neutralLightest
    property real geometryFillAlpha: 0.35
    property real boundaryPreviewPathAlpha: 0.5

    property color dataRedColor: "#FF5252"
    property color dataOrangeColor: "#FFAB40"
    property color dataYellowColor: "#FFE600"
    property color dataGreenColor: "#69F0AE"
    property color dataBlueColor: "#40C4FF"
    property color dataLightBlueColor: "#18FFFF"
    property color dataDarkBlueColor: "#448AFF"
    property color dataMagentaColor: "#FF4081"
    property color dataVioletColor: "#7C4DFF"
    property color dataBrighterVioletColor: "#D999EF"
    property color imageSelectionColor: "#334AD1"
    property color topsGridLineColor: "#CCFFFFFF"

    property var annotationsColorItemList: styleAnnotation.colorObjectsList
    property var annotationsColorList: styleAnnotation.colorList

    property color didarAdarGridLineColor: "#80FFFFFF"
    property color didarAdarPredictionOverlayColor: "#00F0FF"
    property color didarAdarSidebarLabelSelectionNegativeColor: "#FFCE36"
    property color didarAdarPosLabelColor: "#F03D5AFE"
    property color didarAdarNegLabelColor: replaceAlpha(didarAdarSidebarLabelSelectionNegativeColor, 240 / 255)
    property color didarAdarLabelHoverColor: "#A0FFFFFF"
    property color didarAdarCleanBrushPosColor: replaceAlpha(didarAdarPosLabelColor, 0.7)
    property color didarAdarCleanBrushNegColor: replaceAlpha(didarAdarNegLabelColor, 0.7)
    property color plantCountingPredictionOverlayColor: "#00F0FF"
    property color plantCountingPosLabelColor: "#F03D5AFE"
    property color plantCountingNegLabelColor: "#F0FFCE36"
    property color plantCountingInvalidLabelColor: "#F0FF4444"
    property color plantCountingLabelHoverColor: "#A0FFFFFF"
    property color creditsTextOrangeColor: "#FFAB40"
    property color creditsYellowBackground: "#FDAE01"
    property color creditsBackgroundYellowColor: replaceAlpha(creditsYellowBackground, 0.2)
    property color creditsTextBlueColor: "#40C4FF"
    property color creditsBlueBackground: "#3D5AFE"
    property color creditBackgroundBlueColor: replaceAlpha(creditsBlueBackground, 0.2)
    property color creditsTextRedColor: "#F44336"
    property color creditsRedBackground: "#FF0033"
    property color creditsBackgroundRedColor: replaceAlpha(creditsRedBackground, 0.2)

    property alias defaultCursorShape: styleCursorShape.defaultShape
    property alias clickableMapItemCursorShape: styleCursorShape.clickableMapItem
    property alias draggableMapItemCursorShape: styleCursorShape.draggableMapItem
    property alias holdingMapItemCursorShape: styleCursorShape.holdingMapItem
    property alias addingMapItemCursorShape: styleCursorShape.addingMapItem
}
