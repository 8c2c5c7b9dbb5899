#pragma once

// QML declarations of the layers and the layer services: the layer bases, the image layer, the
// layer lists and their filter base, the statistics of layers, and the on-demand map images.
// Screens receive them from the open project; QML never creates them.

#include "kwproject/DynamicMapImageRequester.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/AsyncStatistics.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/models/ListModels.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

struct AbstractAsyncStatisticsForeign {
    Q_GADGET
    QML_FOREIGN(AbstractAsyncStatistics)
    QML_NAMED_ELEMENT(AbstractAsyncStatistics)
    QML_UNCREATABLE("Only creatable in c++")
};

struct AbstractLayerWithImageForeign {
    Q_GADGET
    QML_FOREIGN(AbstractLayerWithImage)
    QML_NAMED_ELEMENT(AbstractLayerWithImage)
    QML_UNCREATABLE("Only creatable in c++")
};

struct ImageLayerForeign {
    Q_GADGET
    QML_FOREIGN(ImageLayer)
    QML_NAMED_ELEMENT(ImageLayer)
    QML_UNCREATABLE("Only creatable in c++")
};

struct LayerAsyncStatisticsForeign {
    Q_GADGET
    QML_FOREIGN(LayerAsyncStatistics)
    QML_NAMED_ELEMENT(LayerAsyncStatistics)
    QML_UNCREATABLE("Only creatable in c++")
};

struct AbstractLayerForeign {
    Q_GADGET
    QML_FOREIGN(AbstractLayer)
    QML_ANONYMOUS
};

struct AbstractLayerModelForeign {
    Q_GADGET
    QML_FOREIGN(AbstractLayerModel)
    QML_ANONYMOUS
};

struct AbstractListFilterModelForeign {
    Q_GADGET
    QML_FOREIGN(AbstractListFilterModel)
    QML_ANONYMOUS
};

struct DynamicMapImageRequesterForeign {
    Q_GADGET
    QML_FOREIGN(DynamicMapImageRequester)
    QML_ANONYMOUS
};

struct LayersListModelForeign {
    Q_GADGET
    QML_FOREIGN(LayersListModel)
    QML_ANONYMOUS
};
