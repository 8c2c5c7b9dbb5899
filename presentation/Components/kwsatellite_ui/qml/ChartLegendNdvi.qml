import QtQuick
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.CommonUI

// The legend of the NDVI circles.
Row {
    height: 15
    spacing: 5
    Rectangle {
        width: 15
        height: 15
        radius: Theme.buttonRadius
        color: Theme.foregroundDarkColor
    }
    KwfText {
        anchors.verticalCenter: parent.verticalCenter
        text: LayerTypeTexts.ndvi()
        font: Theme.bold10
        color: Theme.foregroundDarkColor
    }
}
