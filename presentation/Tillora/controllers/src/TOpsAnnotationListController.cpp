/*
 * Splits the current project's annotation model into two filtered views, one for boundaries and
 * one for obstacles. The constructor subscribes to the backend's model change signal and runs the
 * first rebuild itself, and each later signal builds both filters again. The getters hand out raw
 * pointers that this controller owns, so callers must read them again after a change signal.
 */
#include "tellan/controllers/TOpsAnnotationListController.h"

#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/project/ProjectService.h"

#include <utility>

namespace tellan::controllers {

TOpsAnnotationListController::TOpsAnnotationListController(QObject* parent) : QObject(parent)
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project || !project->annotationBackend())
        return;
    // Bound to the backend of the project that is current now; without one, no subscription is
    // made and both getters return null.
    connect(project->annotationBackend(), &AnnotationBackend::annotationModelChanged, this,
            &TOpsAnnotationListController::rebuild);
    rebuild();
}

TOpsAnnotationListController::~TOpsAnnotationListController() = default;

VisualTypeFilterModel<AnnotationModel>* TOpsAnnotationListController::boundariesModel() const
{
    return m_boundariesModel.get();
}

VisualTypeFilterModel<AnnotationModel>* TOpsAnnotationListController::obstaclesModel() const
{
    return m_obstaclesModel.get();
}

void TOpsAnnotationListController::rebuild()
{
    const auto project = ProjectService::instance()->currentProject();
    AnnotationModel* model =
        project && project->annotationBackend() ? project->annotationBackend()->annotationModel() : nullptr;
    if (!model)
        return;
    const auto filtered = [model](geometry::VisualGeometryType type) {
        auto filter = std::make_unique<VisualTypeFilterModel<AnnotationModel>>(model);
        filter->addAcceptedType(type);
        return filter;
    };
    // The previous models are deleted only after the change signals: the pages hold them until they
    // have read the new ones, and a model deleted before would be read freed.
    auto oldBoundaries = std::exchange(m_boundariesModel, filtered(geometry::VisualGeometryType::BOUNDARY_TOPS));
    emit boundariesModelChanged();
    auto oldObstacles = std::exchange(m_obstaclesModel, filtered(geometry::VisualGeometryType::OBSTACLE_TOPS));
    emit obstaclesModelChanged();
}

} // namespace tellan::controllers
