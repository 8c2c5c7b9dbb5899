#pragma once

#include "kwproject/models/MultiPointGeometryItem.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

// The map-side geometry of a multi-point annotation, created by the annotation overlays: its
// markers answer clicks and double clicks through the project's map item picker.
struct MultiPointGeometryItemForeign {
    Q_GADGET
    QML_FOREIGN(MultiPointGeometryItem)
    QML_NAMED_ELEMENT(MultiPointGeometryItem)
};
