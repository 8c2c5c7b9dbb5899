import QtQuick
import QtPositioning
import Tillora.MapView

// A raster drawn on the map by its georeference: a colour picture as it is, a one-band picture
// through the colour table of its colour map (transparent where it has no value).
MapQuickItem {
    id: root

    property var map: null
    property var mapImageData: null
    property var colorMapData: null
    readonly property bool coloured: colorMapData !== null && colorMapData !== undefined
                                     && colorMapData.colorConversionShaderImageSource !== ""
    readonly property bool shown: mapImageData !== null && mapImageData !== undefined && mapImageData.visible
                                  && mapImageData.imageSource !== ""

    coordinate: shown ? mapImageData.coordinate : QtPositioning.coordinate()
    zoomLevel: shown ? mapImageData.zoomLevel : 0
    visible: shown
    sourceItem: Item {
        width: picture.implicitWidth
        height: picture.implicitHeight
        transform: Matrix4x4 { matrix: root.shown ? root.mapImageData.transform : Qt.matrix4x4() }

        Image {
            id: picture
            objectName: "mapImageSource"
            visible: !root.coloured
            cache: false
            smooth: true
            source: root.shown ? root.mapImageData.imageSource : ""
        }
        Image {
            id: colorTable
            visible: false
            cache: false
            smooth: false
            source: root.shown && root.coloured ? root.colorMapData.colorConversionShaderImageSource : ""
        }
        ShaderEffect {
            objectName: "mapImageEffect"
            anchors.fill: parent
            visible: root.coloured
            property variant grayscaleImage: picture
            property variant colorConversionImage: colorTable
            property int colorMode: root.coloured ? root.colorMapData.mode : 0
            property real colorMapMinValue: root.coloured ? root.colorMapData.userSetMinValue : 0
            property real colorMapMaxValue: root.coloured ? root.colorMapData.userSetMaxValue : 1
            property real colorMapImageMinValue: root.coloured ? root.colorMapData.imageMinValue : 0
            property real colorMapImageMaxValue: root.coloured ? root.colorMapData.imageMaxValue : 1
            // The colour table already spreads the picture's range: no out-of-range colour.
            property vector4d colorMapOutOfBoundsColor: Qt.vector4d(-1, 0, 0, 0)
            // The ground size and height span of the picture, as the shader declares them.
            property real widthInMeters: root.coloured ? root.colorMapData.turboColorModeData.widthInMeters : 0
            property real heightInMeters: root.coloured ? root.colorMapData.turboColorModeData.heightInMeters : 0
            property real altitudeScale: root.coloured ? root.colorMapData.turboColorModeData.altitudeScale : 0
            fragmentShader: "qrc:/shaders/indexFragmentShader.frag"
        }
    }
}
