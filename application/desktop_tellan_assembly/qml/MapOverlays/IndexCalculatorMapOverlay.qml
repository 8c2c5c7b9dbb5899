import QtQuick
import QtPositioning
import Tillora.MapView

// The custom index calculator's overlay: the preview of the formula over the source layer, placed
// by the source's georeference and coloured through the preview's colour table.
MapItemGroup {
    id: root
    objectName: "IndexCalculatorMapOverlay"

    property var map: null
    property var project: null

    readonly property var indexes: project && project.customProperties ? project.customProperties.indexes : null
    readonly property var backend: indexes ? indexes.indexCalculatorBackend : null
    readonly property var imageData: backend ? backend.previewMapImageData : null
    readonly property var colorMap: backend ? backend.previewColorMapData : null
    readonly property bool shown: imageData !== null && colorMap !== null && imageData.visible
                                  && imageData.imageSource !== "" && colorMap.colorConversionShaderImageSource !== ""

    MapQuickItem {
        objectName: "indexPreviewImage"
        coordinate: root.imageData ? root.imageData.coordinate : QtPositioning.coordinate()
        zoomLevel: root.imageData ? root.imageData.zoomLevel : 0
        visible: root.shown
        sourceItem: Item {
            width: preview.implicitWidth
            height: preview.implicitHeight
            transform: Matrix4x4 { matrix: root.imageData ? root.imageData.transform : Qt.matrix4x4() }

            Image {
                id: preview
                objectName: "indexPreviewSource"
                visible: false
                cache: false
                source: root.shown ? root.imageData.imageSource : ""
            }
            Image {
                id: colorTable
                visible: false
                cache: false
                smooth: false
                source: root.shown ? root.colorMap.colorConversionShaderImageSource : ""
            }
            ShaderEffect {
                objectName: "indexPreviewEffect"
                anchors.fill: parent
                property variant grayscaleImage: preview
                property variant colorConversionImage: colorTable
                property int colorMode: root.colorMap ? root.colorMap.mode : 0
                property real colorMapMinValue: root.colorMap ? root.colorMap.userSetMinValue : 0
                property real colorMapMaxValue: root.colorMap ? root.colorMap.userSetMaxValue : 1
                property real colorMapImageMinValue: root.colorMap ? root.colorMap.imageMinValue : 0
                property real colorMapImageMaxValue: root.colorMap ? root.colorMap.imageMaxValue : 1
                // The colour table already spreads the preview's range: no out-of-range colour.
                property vector4d colorMapOutOfBoundsColor: Qt.vector4d(-1, 0, 0, 0)
                fragmentShader: "qrc:/shaders/indexFragmentShader.frag"
            }
        }
    }
}
