import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI
import "../../RightSidebar/TargetedOperations"

// The histogram step: the index layer's own colour map range is the value range of the zonation.
StateSidebarBase {
    id: page
    objectName: "histogramStep"

    readonly property var indexLayer: wizard ? wizard.selectedLayer : null

    nextText: ButtonTexts.continueStr()
    description: qsTr("Adjust the coloring and transparency of the index layer pixels. Only visible pixels will be used for the zonation. This can be used to mask out soil if needed.")

    Histogram {
        Layout.fillWidth: true
        visible: page.indexLayer !== null && page.indexLayer.imageLayerType !== undefined
                 && (page.indexLayer.imageLayerType === ApplicationEnum.ImageLayerType.INDEX
                     || page.indexLayer.imageLayerType === ApplicationEnum.ImageLayerType.DSM)
        colorMapData: page.indexLayer && page.indexLayer.colorMapData ? page.indexLayer.colorMapData : null
        // The layer's own histogram: the zonation's comes only with its first calculation.
        histogramLegendData: page.indexLayer && page.indexLayer.histogramLegendData ? page.indexLayer.histogramLegendData : null
        ratesNumber: page.wizard ? page.wizard.zonation.numberOfRates : 0
        generationMode: page.wizard ? page.wizard.zonation.binGenerationMode : 0
        customLines: page.wizard ? page.wizard.zonation.lineRanges : []
    }
}
