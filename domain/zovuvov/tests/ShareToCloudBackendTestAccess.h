#pragma once

#include "kwproject/helpers/Workflow/Workflow.h"
#include "zovuvov/ShareToCloudBackend.h"

// What only the tests read of the back end: the annotation preparation on its own, the record
// of the last share and its workflow.
struct ShareToCloudBackendTestAccess {
    static QList<corv::geometry::Geometry<>> prepareAnnotations(QList<corv::geometry::Geometry<>> geometries)
    {
        return ShareToCloudBackend::prepareAnnotations(std::move(geometries));
    }
    static const cloud::entities::ShareToCloudData& record(const ShareToCloudBackend& backend) { return backend.data; }
    static Workflow* workflow(const ShareToCloudBackend& backend) { return backend.workflow.get(); }
    static bool isRunning(const ShareToCloudBackend& backend) { return backend.isRunning(); }
};
