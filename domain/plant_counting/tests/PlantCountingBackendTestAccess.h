#pragma once

#include "plant_counting/PlantCountingBackend.h"

namespace plant_counting {

// What the tests look at beyond the tool's interface: its state as the enumeration, the working
// file of the current run and whether the trimming workflow still runs.
struct PlantCountingBackendTestAccess {
    static PlantCountingState state(const PlantCountingBackend& backend)
    {
        return static_cast<PlantCountingState>(backend.currentState());
    }
    static QString workingFilePath(const PlantCountingBackend& backend) { return backend.m_workingFile; }
    static bool isPreparingLayer(const PlantCountingBackend& backend) { return backend.isPreparingLayer(); }
};

} // namespace plant_counting
