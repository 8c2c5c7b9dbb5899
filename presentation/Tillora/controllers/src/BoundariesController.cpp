/*
 * Supplies the boundary pages with two sorted lists, boundaries and obstacles, and passes on the
 * current project's boundary state. The constructor connects to the project that is current at
 * that moment, while the getters ask ProjectService again on each call. Both lists are filters
 * over the one item model of the project's boundary layer. They are built at once if that model
 * can be reached, and otherwise when the project next reports a change of its boundary model.
 */
#include "tellan/controllers/BoundariesController.h"

#include "core/NotificationService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/project/ProjectService.h"
#include "utils/Log.h"

#include <utility>

namespace tellan::controllers {

namespace {
// Walks from the project to its boundary layer, the layer's item controller and that controller's
// model, and gives null at the first missing link. With log set to false the same walk is a quiet
// probe, for callers to whom a missing model is a normal state.
LayerItemsModel* boundaryItems(const std::shared_ptr<Project>& project, bool log)
{
    BoundaryLayer* layer = project ? project->boundaryLayer() : nullptr;
    if (!layer) {
        if (log)
            CORV_LOG(corv::log::Error) << "BoundariesController: Couldn't create filtered models. Missing boundaryLayer.";
        return nullptr;
    }
    LayerItemsController* controller = layer->layerItemsController();
    if (!controller) {
        if (log)
            CORV_LOG(corv::log::Error)
                << "BoundariesController: Couldn't create filtered models. Missing layerItemsController.";
        return nullptr;
    }
    LayerItemsModel* model = controller->itemsModel();
    if (!model && log)
        CORV_LOG(corv::log::Error) << "BoundariesController: Couldn't create filtered models. Missing boundaryModel.";
    return model;
}
} // namespace

BoundariesController::BoundariesController(QObject* parent) : QObject(parent)
{
    if (const auto project = ProjectService::instance()->currentProject()) {
        connect(project.get(), &Project::boundaryBackendChanged, this, &BoundariesController::boundaryBackendChanged);
        connect(project.get(), &Project::projectStateChanged, this, &BoundariesController::isBoundaryMenuActiveChanged);
        if (boundaryItems(project, false)) {
            buildFilteredModels();
        } else {
            CORV_LOG(corv::log::Notice) << "BoundariesController: Couldn't build filtered models yet.";
            // The connection ends with its first signal, so later changes of the model do not
            // rebuild the lists through it.
            connect(project.get(), &Project::boundaryModelChanged, this, &BoundariesController::buildFilteredModels,
                    Qt::SingleShotConnection);
        }
    } else {
        CORV_LOG(corv::log::Error) << "BoundariesController: Couldn't setup connections.";
    }
    emit isBoundaryMenuActiveChanged();
    emit boundaryBackendChanged();
}

BoundariesController::~BoundariesController() = default;

bool BoundariesController::isBoundaryMenuActive() const
{
    const auto project = ProjectService::instance()->currentProject();
    return project && project->projectState() == application::ProjectState::BOUNDARY;
}

BoundaryBackend* BoundariesController::backend() const
{
    const auto project = ProjectService::instance()->currentProject();
    return project ? project->boundaryBackend() : nullptr;
}

void BoundariesController::notifyItemMissingData() const
{
    NotificationService::publish(NotificationService::composeNotification(
        notification::Type::WARNING, notification::Code::UNAVAILABLE_DATA_ITEM, 1));
}

// Looks the model up again instead of taking it as an argument, since it also runs as a slot of a
// signal. If a link is missing, that is logged and the lists stay as they were.
void BoundariesController::buildFilteredModels()
{
    LayerItemsModel* items = boundaryItems(ProjectService::instance()->currentProject(), true);
    if (!items)
        return;
    // Builds one list as a chain: a filter that passes a single geometry type, wrapped by a model
    // that sorts by display name. The filter is created as a child of this controller.
    const auto sorted = [this, items](geometry::VisualGeometryType type) {
        auto* filter = new BoundaryFilterModel(items, this);
        filter->addVisualGeometryType(type);
        return std::make_unique<SortedDisplayNamesModel>(filter);
    };
    // The previous models live until the pages have read the new ones.
    auto oldBoundaries = std::exchange(m_boundariesModel, sorted(geometry::VisualGeometryType::BOUNDARY));
    // The member is exchanged before the signal goes out, so a page that reads the property in
    // reply already gets the new model.
    emit boundariesModelChanged();
    auto oldObstacles = std::exchange(m_obstaclesModel, sorted(geometry::VisualGeometryType::OBSTACLE));
    emit obstaclesModelChanged();
}

} // namespace tellan::controllers
