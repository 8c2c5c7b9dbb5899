import QtQuick
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.CommonUI
import com.kwarel.KwSatellite

// The NDVI and RGB tiles of the date under inspection; a click shows that kind on the map.
Row {
    id: root

    required property PreviewModel satelliteModel
    readonly property var previewImage: satelliteModel ? satelliteModel.previewImage : null
    readonly property int previewMode: previewImage ? previewImage.previewMode : -1

    spacing: 10

    PreviewToggle {
        id: ndvi
        objectName: "ndviPreviewToggle"
        imagePath: root.previewImage ? root.previewImage.ndviSnapshot : ""
        title: LayerTypeTexts.ndvi()
        selected: root.previewMode === KwSatellitePreviewImage.PreviewMode.NDVI
        onClicked: {
            if (root.previewImage)
                root.previewImage.previewMode = KwSatellitePreviewImage.PreviewMode.NDVI
            ndvi.selected = true
            rgb.selected = false
        }
    }
    PreviewToggle {
        id: rgb
        objectName: "rgbPreviewToggle"
        imagePath: root.previewImage ? root.previewImage.orthoSnapshot : ""
        title: LayerTypeTexts.rgb()
        selected: root.previewMode === KwSatellitePreviewImage.PreviewMode.ORTHO
        onClicked: {
            if (root.previewImage)
                root.previewImage.previewMode = KwSatellitePreviewImage.PreviewMode.ORTHO
            rgb.selected = true
            ndvi.selected = false
        }
    }
}
