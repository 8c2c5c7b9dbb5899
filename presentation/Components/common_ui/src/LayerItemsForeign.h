#pragma once

// QML declarations of the layer classes that the item lists and the boundary tools share: the layer
// items, the display-name sorted lists and the boundary back end. Screens receive them from C++
// and read them through these types; none of them is created by QML.

#include "kwproject/models/LayerItem.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/services/BoundaryBackend.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

struct LayerItemForeign {
    Q_GADGET
    QML_FOREIGN(LayerItem)
    QML_NAMED_ELEMENT(LayerItem)
    QML_UNCREATABLE("Only creatable in c++")
};

struct EditableLayerItemForeign {
    Q_GADGET
    QML_FOREIGN(EditableLayerItem)
    QML_NAMED_ELEMENT(EditableLayerItem)
    QML_UNCREATABLE("Only creatable in c++")
};

struct SortedDisplayNamesModelForeign {
    Q_GADGET
    QML_FOREIGN(SortedDisplayNamesModel)
    QML_NAMED_ELEMENT(SortedDisplayNamesModel)
    QML_UNCREATABLE("Only creatable in c++")
};

struct BoundaryBackendForeign {
    Q_GADGET
    QML_FOREIGN(BoundaryBackend)
    QML_NAMED_ELEMENT(BoundaryBackend)
    QML_UNCREATABLE("Only creatable in c++")
};
