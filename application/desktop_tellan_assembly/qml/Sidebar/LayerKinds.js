.pragma library

// Image layer types as the layers give them (ApplicationEnum.ImageLayerType).
var orthomosaic = 0
var index = 1
var surfaceModel = 2
var empty = 3
// Layer types (ApplicationEnum.LayerType).
var imageLayer = 0
var boundaryLayer = 2
var operationLayer = 12

// What kind of layer this is, in a few words: the subtitle of a layer row and of the layer
// settings.
function kindText(layer) {
    if (!layer)
        return ""
    if (layer.layerType === boundaryLayer)
        return qsTr("Boundaries")
    if (layer.layerType === operationLayer)
        return qsTr("Targeted operation")
    if (layer.layerType !== imageLayer)
        return ""
    switch (layer.imageLayerType) {
    case orthomosaic:
        return layer.isSatelliteLayer ? qsTr("Satellite image")
             : layer.isBasemapLayer ? qsTr("Layer from basemap") : qsTr("Orthomosaic")
    case index:
        return layer.imageIndexName !== "" ? qsTr("Vegetation index %1").arg(layer.imageIndexName) : qsTr("Vegetation index")
    case surfaceModel:
        return qsTr("Surface model (heights)")
    case empty:
        return qsTr("No image")
    }
    return ""
}

// The subtitle of a layer row: the kind, unless the name already says it (the kind begins
// with the name).
function rowSubtitle(name, kind) {
    const shownName = name.trim().toLowerCase()
    if (kind === "" || shownName === "" || kind.toLowerCase().startsWith(shownName))
        return ""
    return kind
}
