#pragma once

#include "plant_counting/PlantCountingService.h"

#include "kwproject/helpers/Workflow/Workflow.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoDataset.h"

#include <QSignalSpy>

#include <optional>

namespace plant_counting {

// The service's test hooks: a stand-in for its project, one export of given circles, the file
// writer alone and the running export's workflow.
struct PlantCountingServiceTestAccess {
    using ProjectAccess = PlantCountingService::ProjectAccess;
    static constexpr int kNothingImported = ProjectAccess::kNothingImported;
    static constexpr int kNoAnnotationBackend = ProjectAccess::kNoAnnotationBackend;

    static ProjectAccess accessOf(QPointer<Project> project) { return ProjectAccess::of(std::move(project)); }
    static void setProjectAccess(PlantCountingService& service, ProjectAccess access) { service.m_project = std::move(access); }
    static void startExport(PlantCountingService& service, const std::vector<CircleLabel>& circles, const QString& title)
    {
        service.startExport(circles, title);
    }
    static QString writeGeoJson(const QString& folder, const QString& projectId, const std::vector<CircleLabel>& circles,
                                const QString& title)
    {
        return PlantCountingService::writeGeoJson(folder, projectId, circles, title);
    }
    static bool hasDataset(const PlantCountingService& service, const PlantCountingBackend& backend)
    {
        bool areaMissing = false;
        return service.datasetOf(backend, areaMissing).has_value() && !areaMissing;
    }
    static Workflow* exportWorkflow(const PlantCountingService& service) { return service.m_exportWorkflow.get(); }
    static bool isExporting(const PlantCountingService& service)
    {
        return service.m_exportWorkflow && service.m_exportWorkflow->isRunning();
    }
    // Whether the running export ended as a success; empty when it did not end in time.
    static std::optional<bool> waitForExport(const PlantCountingService& service, int timeoutMs)
    {
        Workflow* workflow = exportWorkflow(service);
        if (!workflow)
            return std::nullopt;
        if (workflow->isRunning()) {
            QSignalSpy finished(workflow, &Workflow::uiProcessFinished);
            if (!finished.wait(timeoutMs))
                return std::nullopt;
        }
        return workflow->report().result() == application::Result::SUCCESS;
    }
    // A circle with only its centre, as the export reads it.
    static CircleLabel circleAt(const QGeoCoordinate& centre)
    {
        CircleLabel circle;
        circle.center = centre;
        return circle;
    }
};

} // namespace plant_counting
