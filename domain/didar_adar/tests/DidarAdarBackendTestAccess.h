#pragma once

#include "didar_adar/DidarAdarBackend.h"

#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItem.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace didar_adar {

// What the tests look at beyond the tool's interface: whether leaving would throw work away, the
// consent rule on its own, and the end of the preparation run.
struct DidarAdarBackendTestAccess {
    // The first step's boundary ticked, handed over as the sidebar's tick list hands it.
    static void tickBoundary(DidarAdarBackend& backend, LayerItem* boundary)
    {
        backend.setCheckedItems({boundary});
        backend.setBoundaryGeometries({{static_cast<int>(boundary->geometry()->visualType()), boundary->id(),
                                        boundary->toFeatureGroup(false)}});
    }
    static bool hasWorkToDiscard(const DidarAdarBackend& backend) { return backend.hasWorkToDiscard(); }
    static bool consentDialogRequired(bool enabled, const QString& appVersion, const QString& storedOptInVersion)
    {
        return DidarAdarBackend::consentDialogRequired(enabled, appVersion, storedOptInVersion);
    }
    static bool isPreparing(const DidarAdarBackend& backend) { return backend.isPreparing(); }
    // Waits for the preparation that leaving the grid step started; true when the tool then
    // reached the search-term step (a failed run leaves it in the grid step).
    static bool waitForPreparation(const DidarAdarBackend& backend, int timeoutMs = 300000)
    {
        QElapsedTimer timer;
        timer.start();
        while (backend.isPreparing() && timer.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The workflow's end reaches the back end through the event loop.
        QElapsedTimer settle;
        settle.start();
        while (backend.state() != enums::MagicToolState::SEARCH_TERM && settle.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return backend.state() == enums::MagicToolState::SEARCH_TERM;
    }
};

} // namespace didar_adar
