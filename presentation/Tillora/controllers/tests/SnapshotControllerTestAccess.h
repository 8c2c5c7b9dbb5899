/*
 * Static functions that read a controller's internal sizes, area, region and label arithmetic
 * without changing them, so tests can compare exact numbers instead of display texts. Sizes, paths
 * and estimates come back as copies, while the area and the workflow are plain pointers that stay
 * the controller's and must not be deleted or kept beyond its life.
 */
#pragma once

#include "tellan/controllers/SnapshotController.h"

namespace tellan::controllers {
// The controller's sizes, area, label arithmetic and last export, which only tests look at.
struct SnapshotControllerTestAccess {
    using OutputInfo = SnapshotController::OutputInfo;
    static QSize maximumSize(const SnapshotController& c) { return c.m_maximumSize; }
    static QSize minimumSize(const SnapshotController& c) { return c.m_minimumSize; }
    static QSize outputSize(const SnapshotController& c) { return c.m_outputSize; }
    static double defaultQuality(const SnapshotController& c) { return c.m_defaultQuality; }
    static OutputInfo latestEstimate(const SnapshotController& c) { return c.latestEstimate(); }
    static exportUI::utils::SnapshotArea* snapshotArea(const SnapshotController& c) { return c.m_area; }
    static QString outputPath(const SnapshotController& c) { return c.m_outputPath; }
    // Fetch this again after each export instead of keeping an earlier pointer.
    static Workflow* workflow(const SnapshotController& c) { return c.m_workflow.get(); }
    static QGeoRectangle region(const SnapshotController& c) { return c.region(); }
    static int labelHeight(const SnapshotController& c, application::exports::SnapshotLabelSize size)
    {
        return c.labelHeight(size);
    }
    static float labelScale(const SnapshotController& c) { return c.labelScale(); }
};
} // namespace tellan::controllers
