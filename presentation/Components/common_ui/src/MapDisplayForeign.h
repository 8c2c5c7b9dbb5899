#pragma once

// QML declarations of the map and raster display classes that screens read: the zone grid's
// set-up handler and render back end, the published shader pictures, a layer's colour map and the
// TURBO mode's extra values, a project's map service and the placement of a raster on the map.

#include "kwimage/ColorMapData.h"
#include "kwimage/ColorModes.h"
#include "kwimage/GridRenderBackend.h"
#include "kwimage/GridSetupHandler.h"
#include "kwimage/ShaderTextureImageProvider.h"
#include "kwmap/MapImageData.h"
#include "kwmap/MapService.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

struct GridRenderBackendForeign {
    Q_GADGET
    QML_FOREIGN(corv::image::GridRenderBackend)
    QML_NAMED_ELEMENT(GridRenderBackend)
    QML_UNCREATABLE("Only creatable in c++")
};

struct GridSetupHandlerForeign {
    Q_GADGET
    QML_FOREIGN(corv::image::GridSetupHandler)
    QML_NAMED_ELEMENT(GridSetupHandler)
    QML_UNCREATABLE("Only creatable in c++")
};

struct ShaderTextureImageSourceForeign {
    Q_GADGET
    QML_FOREIGN(corv::image::ShaderTextureImageSource)
    QML_NAMED_ELEMENT(ShaderTextureImageProvider)
    QML_UNCREATABLE("Only creatable in c++")
};

struct ColorMapDataForeign {
    Q_GADGET
    QML_FOREIGN(ColorMapData)
    QML_ANONYMOUS
};

struct TurboColorModeDataForeign {
    Q_GADGET
    QML_FOREIGN(TurboColorModeData)
    QML_ANONYMOUS
};

struct MapServiceForeign {
    Q_GADGET
    QML_FOREIGN(MapService)
    QML_ANONYMOUS
};

struct MapImageDataForeign {
    Q_GADGET
    QML_FOREIGN(MapImageData)
    QML_ANONYMOUS
};
