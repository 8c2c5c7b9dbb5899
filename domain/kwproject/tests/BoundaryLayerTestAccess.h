#pragma once

#include "kwproject/models/BoundaryLayer.h"

#include <utility>

// Lets a test stand in for the store of the boundary record that a save names.
struct BoundaryLayerTestAccess {
    static void setSaver(BoundaryLayer& layer, BoundaryLayer::Saver saver) { layer.setSaver(std::move(saver)); }
};
