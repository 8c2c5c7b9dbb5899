#pragma once

#include "plant_counting/PlantCountingBackend.h"

#include <QCoreApplication>
#include <QElapsedTimer>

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
    static void prepareLayerData(PlantCountingBackend& backend) { backend.prepareLayerData(); }
    // Waits for the trimming that leaving the first step started; true when the tool then moved on
    // to the crop step (a failed trimming leaves it in the first step).
    static bool waitForPreparation(const PlantCountingBackend& backend, int timeoutMs = 120000)
    {
        QElapsedTimer timer;
        timer.start();
        while (backend.isPreparingLayer() && timer.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The workflow's end reaches the back end through the event loop.
        QElapsedTimer settle;
        settle.start();
        while (state(backend) != PlantCountingState::CROP_SELECTION && settle.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return state(backend) == PlantCountingState::CROP_SELECTION;
    }
};

} // namespace plant_counting
